#pragma once

#include <string>

namespace tov::essay {

// What the editor keeps beside its window.
struct EssayState {
    std::string essayFileName = "essay.zru";   // never changed
    bool essayChanged = false;                 // the edit box changed since the last open, save or New
    int introPage = 0;                         // keys the instructions box took since it was shown
    bool introDoneOnce = false;                // the instructions were closed once
    std::string driveLetters = "AB";           // drives tried for the essay file, in order
};

}  // namespace tov::essay
