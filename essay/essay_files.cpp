// The essay file commands of the editor: the question about unsaved changes, open and save
// with the drive search, and keeping the work when the terminal goes away.
#include <optional>
#include <string>

#include "console/dos_error.hpp"
#include "console/files.hpp"
#include "essay/essay_disk.hpp"
#include "essay/essay_editor.hpp"
#include "forms/application.hpp"

namespace tov::essay {

namespace {

constexpr const char* kRescueFileName = "essay.sav";

struct UnreadableEssay {
    std::string path;
    int error;
};

// No essay file on that drive, or no diskette: the search goes on without a word.
bool meansNoEssayThere(int error) {
    return error == console::dos::FileNotFound || error == console::dos::PathNotFound ||
           error == console::dos::DiskNotReady;
}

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
    std::optional<UnreadableEssay> unreadable;
    for (char drive : std::string(state_.driveLetters)) {
        const std::string path = essayPath(drive, state_.essayFileName);
        std::string text;
        try {
            text = readEssayFile(files_, path);
        } catch (const console::DosError& error) {
            if (!unreadable && !meansNoEssayThere(error.number())) unreadable = UnreadableEssay{path, error.number()};
            continue;
        }
        form_.txtEdit.setText(std::move(text));
        textSaved();
        essayOnDrive(drive);
        break;
    }
    // An essay that is there but cannot be read is never replaced without a word, also when
    // another drive's essay was opened instead: the applicant learns why, and only a save after
    // that writes over it.
    if (unreadable)
        application_.notify(kBoxTitle, unreadable->path + " could not be read:\r" +
                                           std::string(console::standardErrorText(unreadable->error)) +
                                           "\r\rIt stays as it is unless you save.");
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
            essayOnDrive(drive);
            if (drive != state_.driveLetters.front()) state_.driveLetters.insert(0, 1, drive);
            return;
        }
        application_.notify(kBoxTitle, std::string(console::standardErrorText(reportedError)) +
                                           "\r\rPlease insert TOV disk in drive");
    }
}

// After a hang-up, essay.sav may hold work newer than the saved essay on its drive: the
// applicant decides whether to go on with it. True when it was loaded.
bool EssayEditor::offerRescuedEssay() {
    for (char drive : std::string(state_.driveLetters)) {
        const std::string rescuePath = essayPath(drive, kRescueFileName);
        std::optional<console::FileStamp> rescue;
        std::optional<console::FileStamp> saved;
        try {
            rescue = files_.lastWritten(rescuePath);
            saved = files_.lastWritten(essayPath(drive, state_.essayFileName));
        } catch (const console::DosError&) {
            continue;
        }
        if (!rescue || (saved && saved->nanoseconds >= rescue->nanoseconds)) continue;
        const std::string question = "Load the essay rescued on " + rescue->date + " at " + rescue->time +
                                     "\rfrom " + rescuePath + "?";
        if (application_.ask(kBoxTitle, question) != forms::Answer::Yes) return false;
        try {
            form_.txtEdit.setText(readEssayFile(files_, rescuePath));
        } catch (const console::DosError& error) {
            application_.notify(kBoxTitle, rescuePath + " could not be read:\r" +
                                               std::string(console::standardErrorText(error.number())));
            return false;
        }
        state_.essayChanged = true;   // not yet in essay.zru
        return true;
    }
    return false;
}

void EssayEditor::keepUnsavedWork() {
    if (!state_.essayChanged) return;
    for (char drive : state_.driveLetters) {
        try {
            writeEssayFile(files_, essayPath(drive, kRescueFileName), form_.txtEdit.text());
            return;
        } catch (const console::DosError&) {
        }
    }
}

}  // namespace tov::essay
