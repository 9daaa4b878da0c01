// The essay file commands of the editor: the question about unsaved changes, open and save
// with the drive search, and keeping the work when the terminal goes away.
#include <string>

#include "console/dos_error.hpp"
#include "console/files.hpp"
#include "essay/essay_disk.hpp"
#include "essay/essay_editor.hpp"
#include "forms/application.hpp"

namespace tov::essay {

namespace {

std::string withoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

bool EssayEditor::confirmDiscard() {
    if (!state_.essayChanged) return true;
    const forms::Answer answer =
        application_.ask(kBoxTitle, "Save changes to " + withoutTrailingBlanks(state_.essayFileName) + "?");
    if (answer == forms::Answer::Cancel) return false;
    if (answer == forms::Answer::Yes) saveEssay();
    return true;
}

void EssayEditor::openEssay() {
    if (state_.essayChanged &&
        application_.ask(kBoxTitle, "You have made changes, Return to Edit?") != forms::Answer::No)
        return;
    for (char drive : std::string(state_.driveLetters)) {
        std::string text;
        try {
            text = readEssayFile(files_, essayPath(drive, state_.essayFileName));
        } catch (const console::DosError&) {
            continue;
        }
        form_.txtEdit.setText(std::move(text));
        textSaved();
        return;
    }
}

// Tries every drive until one takes the file; while none does, the applicant is asked for the
// diskette and the search starts over. The box says what the first drive holding a diskette
// answered: an empty drive B: is not why a full diskette in A: failed.
void EssayEditor::saveEssay() {
    for (;;) {
        int reportedError = 0;
        for (char drive : std::string(state_.driveLetters)) {
            try {
                writeEssayFile(files_, essayPath(drive, state_.essayFileName), form_.txtEdit.text());
            } catch (const console::DosError& error) {
                if (reportedError == 0 || reportedError == console::dos::DiskNotReady) reportedError = error.number();
                continue;
            }
            textSaved();
            if (drive != state_.driveLetters.front()) state_.driveLetters.insert(0, 1, drive);
            return;
        }
        application_.notify(kBoxTitle, std::string(console::standardErrorText(reportedError)) +
                                           "\r\rPlease insert TOV disk in drive");
    }
}

void EssayEditor::keepUnsavedWork() {
    if (!state_.essayChanged) return;
    for (char drive : state_.driveLetters) {
        try {
            writeEssayFile(files_, essayPath(drive, "essay.sav"), form_.txtEdit.text());
            return;
        } catch (const console::DosError&) {
        }
    }
}

}  // namespace tov::essay
