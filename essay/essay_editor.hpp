#pragma once

#include "essay/essay_form.hpp"
#include "essay/essay_state.hpp"
#include "essay/spelling.hpp"

namespace tov::console {
class FileSystem;
}
namespace tov::forms {
class Application;
}

namespace tov::essay {

// The essay editor: Form1 and the handlers of its events.
class EssayEditor {
public:
    // Without a dictionary the Spelling menu says so and nothing is checked.
    EssayEditor(forms::Application& application, console::FileSystem& files,
                std::unique_ptr<console::SpellChecker> dictionary = nullptr);

    // Shows Form1 and runs it until it is unloaded.
    void run();
    // The terminal went away: unsaved work goes to essay.sav beside essay.zru.
    void keepUnsavedWork();

    const EssayState& state() const { return state_; }
    EssayForm& form() { return form_; }

private:
    void bindEvents();
    void essayEdited(const forms::TextChange& change);
    void textSaved();   // the text as it now stands is the one on the diskette (or a new one)

    // The window and the instructions.
    void startEditor();
    void showInstructions();
    void nextInstructionsPage();
    void closeInstructions();
    void newEssay();
    void exitEditor();

    // The essay file.
    bool confirmDiscard();   // true: go on
    void openEssay();
    void saveEssay();
    bool offerRescuedEssay();   // true: essay.sav was loaded

    void printEssay();

    // Spelling.
    void bindSpelling();
    void nextUnknownWord();
    void addWord();
    void switchSpelling();
    void addOwnWord(std::string word);
    void readOwnWords(char drive);
    void essayOnDrive(char drive);   // the essay was opened or saved there

    forms::Application& application_;
    console::FileSystem& files_;
    EssayForm form_;
    EssayState state_;
    std::size_t words_ = 0;             // in the edit box, kept up to date change by change
    std::uint64_t savedVersion_ = 0;    // of the text last opened, saved or started anew
    Spelling spelling_;
    char essayDrive_ = 'A';              // where the essay was last opened or saved: essay.dic lives there
};

// The title of every message box of the editor.
inline constexpr const char* kBoxTitle = "TOV";

}  // namespace tov::essay
