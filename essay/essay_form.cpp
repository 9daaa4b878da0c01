/*
 * Builds the editor's window in the constructor's initialiser list: Form1 comes first, the
 * controls are added to it, then the menus, and the other members are references to what Form1 now
 * holds. EssayEditor attaches its handlers through those references. The function keys are given
 * to the menu items, while the buttons only name them in their captions, so a changed key has to
 * be changed in both places.
 */
#include "essay/essay_form.hpp"

#include "forms/application.hpp"

namespace tov::essay {

namespace {

using console::Colour;
using console::extendedKey;
namespace scan = console::scan;

// Colours as text-mode numbers: {foreground, background}.
constexpr Colour kFormColour{15, 7};
constexpr Colour kEditColour{15, 0};
constexpr Colour kButtonColour{0, 7};
// The Ok button shares this colour with the box it lies on: rows 15 to 17 inside rows 0 to 19.
constexpr Colour kInstructionsColour{0, 15};

// The rectangle is top, left, height, width. Tops 2, 5, 8, 11 and 14 with height 3 stack the
// buttons without a gap, and column 66 clears the edit box, which ends at column 64 (2 + 63 - 1).
forms::CommandButton& functionButton(forms::Window& form, const char* name, int top, int tabIndex,
                                     const char* caption) {
    return form.add<forms::CommandButton>(name, forms::Rect{top, 66, 3, 12}, tabIndex, kButtonColour, caption);
}

// The menu bar, in its order; answers the window for the items to be looked up.
forms::Window& withMenus(forms::Window& form) {
    forms::Menu& help = form.menuBar().add("cmdHelp", "&Help   ");
    help.add("cmdIntro", "&Intro\tF1", extendedKey(scan::F1));

    forms::Menu& menu = form.menuBar().add("mnuFile", "&File");
    menu.add("cmdNew", "&New");
    menu.add("mnuSep0", "-");
    menu.add("cmdOpen", "&Open\tF9", extendedKey(scan::F9));
    menu.add("mnuFileSave", "&Save\tF10", extendedKey(scan::F10));
    menu.add("mnuSep1", "-");
    menu.add("cmdPrint", "&Print\tF4", extendedKey(scan::F4));
    menu.add("mnuSep2", "-");
    menu.add("cmdExit", "E&xit\tF7", extendedKey(scan::F7));

    forms::Menu& spelling = form.menuBar().add("mnuSpelling", "&Spelling");
    spelling.add("cmdNoDictionary", "No dictionary installed").visible = false;
    spelling.add("cmdNextWord", "&Next word\tF8", extendedKey(scan::F8));
    spelling.add("cmdAddWord", "&Add word");
    spelling.add("mnuSep3", "-");
    spelling.add("cmdSpellingOnOff", kSpellingOffCaption);
    return form;
}

// The pointer is followed unchecked, so the name must be one that withMenus has already added.
forms::MenuItem& itemOf(forms::Window& form, const char* name) { return *form.menuBar().item(name); }

}  // namespace

// Members are initialised in the order the struct declares them, whatever the order written here.
// Form1 must stay ahead of the controls, and cmdIntro ahead of the other items, because its
// initialiser runs withMenus.
EssayForm::EssayForm(forms::Application& application)
    : Form1(application, forms::Rect{2, 0, 23, 80}, kFormColour, "TOV"),
      txtEdit(Form1.add<forms::TextBox>("txtEdit", forms::Rect{0, 2, 20, 63}, 0, kEditColour,
                                        application.clipboard(), forms::TextBox::Style{.scrollBar = true})),
      BHelp(functionButton(Form1, "BHelp", 2, 1, "F1 Help")),
      BPrint(functionButton(Form1, "BPrint", 5, 2, "F4 Print")),
      BExit(functionButton(Form1, "BExit", 8, 3, "F7 Exit")),
      BOpen(functionButton(Form1, "BOpen", 11, 4, "F9 Open")),
      BTSave(functionButton(Form1, "BTSave", 14, 5, "F10 Save")),
      Inszru(Form1.add<forms::TextBox>("Inszru", forms::Rect{0, 1, 20, 65}, 6, kInstructionsColour,
                                       application.clipboard(), forms::TextBox::Style{.scrollBar = false})),
      clearInst(Form1.add<forms::CommandButton>("clearInst", forms::Rect{15, 28, 3, 12}, 7, kInstructionsColour,
                                                "Ok")),
      cmdIntro(itemOf(withMenus(Form1), "cmdIntro")),
      cmdNew(itemOf(Form1, "cmdNew")),
      cmdOpen(itemOf(Form1, "cmdOpen")),
      mnuFileSave(itemOf(Form1, "mnuFileSave")),
      cmdPrint(itemOf(Form1, "cmdPrint")),
      cmdExit(itemOf(Form1, "cmdExit")),
      cmdNextWord(itemOf(Form1, "cmdNextWord")),
      cmdAddWord(itemOf(Form1, "cmdAddWord")),
      cmdSpellingOnOff(itemOf(Form1, "cmdSpellingOnOff")),
      cmdNoDictionary(itemOf(Form1, "cmdNoDictionary")) {
    // As designed, the edit box waits under the instructions and the instructions box only
    // shows text; clearInst is the default button until the editor starts.
    txtEdit.setEnabled(false);
    Inszru.setLocked(true);
    clearInst.setDefault(true);
}

// Touches neither clearInst nor the menu items, whose enabled state stays as it was.
void EssayForm::enableFunctionButtons(bool enabled) {
    for (forms::CommandButton* button : {&BHelp, &BPrint, &BExit, &BOpen, &BTSave}) button->setEnabled(enabled);
}

}  // namespace tov::essay
