#include "essay/essay_editor.hpp"

#include "essay/instructions.hpp"
#include "essay/word_count.hpp"
#include "forms/application.hpp"

namespace tov::essay {

EssayEditor::EssayEditor(forms::Application& application, console::FileSystem& files,
                         std::unique_ptr<console::SpellChecker> dictionary)
    : application_(application), files_(files), form_(application), spelling_(std::move(dictionary)) {
    bindEvents();
    bindSpelling();
}

void EssayEditor::bindEvents() {
    EssayForm& f = form_;
    f.Form1.onLoad = [this] { startEditor(); };
    f.Form1.onUnload = [this](bool& cancel) {
        if (!confirmDiscard()) cancel = true;
    };
    f.txtEdit.onChange = [this](const forms::TextChange& change) { essayEdited(change); };
    f.BHelp.onClick = f.cmdIntro.onClick = [this] { showInstructions(); };
    f.BPrint.onClick = f.cmdPrint.onClick = [this] { printEssay(); };
    f.BExit.onClick = f.cmdExit.onClick = [this] { exitEditor(); };
    f.BOpen.onClick = f.cmdOpen.onClick = [this] { openEssay(); };
    f.BTSave.onClick = f.mnuFileSave.onClick = [this] { saveEssay(); };
    f.cmdNew.onClick = [this] { newEssay(); };
    f.Inszru.onKeyDown = [this](const console::Key&) { nextInstructionsPage(); };
    f.clearInst.onClick = [this] { closeInstructions(); };
}

void EssayEditor::run() { application_.run(form_.Form1); }

// The essay counts as changed while its text is not the one last opened, saved or started anew;
// undoing back to that text makes it unchanged again.
void EssayEditor::essayEdited(const forms::TextChange& change) {
    state_.essayChanged = form_.txtEdit.editor().version() != savedVersion_;
    words_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(words_) +
                                      wordCountChange(change, form_.txtEdit.editor().buffer()));
    form_.Form1.setFooter(wordCountText(words_));
}

void EssayEditor::textSaved() {
    state_.essayChanged = false;
    savedVersion_ = form_.txtEdit.editor().version();
}

void EssayEditor::startEditor() {
    state_.essayFileName = "essay.zru";
    form_.Form1.setTitle("TOV " + state_.essayFileName);
    form_.Form1.setFooter(wordCountText(words_));
    state_.essayChanged = false;
    state_.driveLetters = "AB";
    form_.enableFunctionButtons(false);
    form_.Inszru.setText(instructionsPage1());
    form_.Inszru.setVisible(true);
    form_.clearInst.setEnabled(false);
    form_.clearInst.setDefault(false);
    form_.Form1.setFocus(form_.Inszru);
}

void EssayEditor::showInstructions() {
    state_.introPage = 0;
    form_.txtEdit.setEnabled(false);
    form_.Inszru.setText("");
    form_.Inszru.setVisible(true);
    form_.enableFunctionButtons(false);
    form_.Inszru.setText(instructionsPage1());
    form_.Inszru.setVisible(true);
    form_.clearInst.setEnabled(false);
    form_.clearInst.setDefault(false);
}

// The key itself does not matter: the first shows page 2, the second closes the instructions.
void EssayEditor::nextInstructionsPage() {
    ++state_.introPage;
    form_.Inszru.setText(instructionsPage2());
    if (state_.introPage != 1) closeInstructions();
}

void EssayEditor::closeInstructions() {
    form_.txtEdit.setEnabled(true);
    form_.Inszru.setVisible(false);
    form_.clearInst.setVisible(false);
    form_.enableFunctionButtons(true);
    form_.Form1.setFocus(form_.txtEdit);
    if (!state_.introDoneOnce) {
        state_.introDoneOnce = true;
        if (!offerRescuedEssay()) openEssay();
        form_.txtEdit.forgetHistory();   // undoing goes back to the essay as it was loaded
    }
}

void EssayEditor::newEssay() {
    if (!confirmDiscard()) return;
    form_.txtEdit.setText("");
    textSaved();
}

// The unload asks about unsaved changes, so that Exit, the close box and Alt+F4 ask the one
// same question once: No ends without saving, Cancel keeps the window.
void EssayEditor::exitEditor() { form_.Form1.close(); }

}  // namespace tov::essay
