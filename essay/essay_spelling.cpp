// The spelling commands of the editor: F8 goes to the next unknown word and offers the
// dictionary's suggestions; the applicant's own words are kept in essay.dic beside essay.zru.
#include <string>

#include "console/dos_error.hpp"
#include "console/files.hpp"
#include "essay/essay_disk.hpp"
#include "essay/essay_editor.hpp"
#include "forms/application.hpp"
#include "forms/text_buffer.hpp"

namespace tov::essay {

namespace {

constexpr const char* kOwnWordsFileName = "essay.dic";
constexpr const char* kSpellingTitle = "Spelling";

}  // namespace

void EssayEditor::bindSpelling() {
    EssayForm& f = form_;
    f.txtEdit.isKnownWord = [this](std::string_view word) { return spelling_.knows(word); };
    f.cmdNextWord.onClick = [this] { nextUnknownWord(); };
    f.cmdAddWord.onClick = [this] { addWord(); };
    f.cmdSpellingOnOff.onClick = [this] { switchSpelling(); };
    if (spelling_.hasDictionary()) return;
    f.cmdNoDictionary.visible = true;
    f.cmdNoDictionary.enabled = false;
    for (forms::MenuItem* item : {&f.cmdNextWord, &f.cmdAddWord, &f.cmdSpellingOnOff}) item->enabled = false;
}

// From the cursor, or from the end of the word F8 marked last; a word the cursor stands in counts.
void EssayEditor::nextUnknownWord() {
    forms::TextBox& box = form_.txtEdit;
    if (!box.enabled() || !spelling_.on()) return;
    const forms::TextBuffer& text = box.editor().buffer();
    std::size_t from = box.editor().hasSelection() ? box.editor().selection().second : box.editor().cursor();
    if (!box.editor().hasSelection())
        while (from > 0 && forms::isSpellingLetter(text[from - 1])) --from;
    const auto word = spelling_.nextUnknownWord(text, from);
    if (!word) return application_.notify(kSpellingTitle, "No more unknown words after the cursor.");

    box.select(word->start, word->start + word->length);
    const std::string spelt = text.substr(word->start, word->length);
    const std::vector<std::string> suggestions = spelling_.suggestions(spelt);
    const forms::ListChoice choice =
        application_.choose(kSpellingTitle, "Not in the dictionary: " + spelt, suggestions,
                            "Enter replaces, Esc keeps, A adds the word", "A");
    if (choice.how == forms::ListChoice::How::Chosen) box.replaceSelection(suggestions[choice.entry]);
    if (choice.how == forms::ListChoice::How::Letter) addOwnWord(spelt);
}

// The marked word, or the word at the cursor.
void EssayEditor::addWord() {
    const forms::TextEditor& editor = form_.txtEdit.editor();
    const forms::TextBuffer& text = editor.buffer();
    auto [from, to] = editor.selection();
    if (from == to) {
        while (from > 0 && forms::isSpellingLetter(text[from - 1])) --from;
        while (to < text.size() && forms::isSpellingLetter(text[to])) ++to;
    }
    const std::vector<forms::WordPlace> words = forms::spellingWords(text.substr(from, to - from));
    if (words.size() != 1) return;
    addOwnWord(text.substr(from + words[0].start, words[0].length));
}

void EssayEditor::switchSpelling() {
    spelling_.setOn(!spelling_.on());
    form_.cmdSpellingOnOff.caption = forms::parseCaption(spelling_.on() ? kSpellingOffCaption : kSpellingOnCaption);
}

// The word list is written whole each time (one word a line); when the drive does not take it, the word is
// still known until the editor ends.
void EssayEditor::addOwnWord(std::string word) {
    spelling_.addOwnWord(std::move(word));
    try {
        writeEssayFile(files_, essayPath(essayDrive_, kOwnWordsFileName), spelling_.ownWordsText());
    } catch (const console::DosError&) {
    }
}

void EssayEditor::readOwnWords(char drive) {
    try {
        spelling_.readOwnWords(readEssayFile(files_, essayPath(drive, kOwnWordsFileName)));
    } catch (const console::DosError&) {
    }
}

void EssayEditor::essayOnDrive(char drive) {
    essayDrive_ = drive;
    readOwnWords(drive);
}

}  // namespace tov::essay
