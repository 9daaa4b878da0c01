#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tov::forms {

// A word as spelling sees it: a run of letters, with apostrophes inside it ("don't").
struct WordPlace {
    std::size_t start = 0;
    std::size_t length = 0;
};

bool isSpellingLetter(char c);
// The words of `text`, in order, offsets into it.
std::vector<WordPlace> spellingWords(std::string_view text);

}  // namespace tov::forms
