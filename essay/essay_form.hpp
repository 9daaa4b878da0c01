#pragma once

#include "forms/command_button.hpp"
#include "forms/text_box.hpp"
#include "forms/window.hpp"

namespace tov::forms {
class Application;
}

namespace tov::essay {

// The spelling item's caption says what choosing it does.
inline constexpr const char* kSpellingOffCaption = "Spelling &off";
inline constexpr const char* kSpellingOnCaption = "Spelling &on";

// The editor's window as designed: Form1 with its controls, their places, colours, captions
// and tab order, and its menus with their shortcut keys. No behaviour lives here.
struct EssayForm {
    explicit EssayForm(forms::Application& application);

    forms::Window Form1;
    forms::TextBox& txtEdit;
    forms::CommandButton& BHelp;
    forms::CommandButton& BPrint;
    forms::CommandButton& BExit;
    forms::CommandButton& BOpen;
    forms::CommandButton& BTSave;
    forms::TextBox& Inszru;
    forms::CommandButton& clearInst;

    forms::MenuItem& cmdIntro;
    forms::MenuItem& cmdNew;
    forms::MenuItem& cmdOpen;
    forms::MenuItem& mnuFileSave;
    forms::MenuItem& cmdPrint;
    forms::MenuItem& cmdExit;
    forms::MenuItem& cmdNextWord;
    forms::MenuItem& cmdAddWord;
    forms::MenuItem& cmdSpellingOnOff;
    forms::MenuItem& cmdNoDictionary;

    void enableFunctionButtons(bool enabled);
};

}  // namespace tov::essay
