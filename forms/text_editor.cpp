/*
 * Applies keys to the text of a text box, along with its cursor, marked text and history. apply()
 * tries a key as a cursor movement first, then as Ins or copy, then as undo or redo, and last as
 * an edit. Keyed changes reach the text through replace(), which keeps lastChange_, the buffer and
 * the rows in step. Marked text lies between anchor_ and cursor_, in either order. A CR LF pair
 * counts as one line end, so cursor moves and erasing take both characters together.
 */
#include "forms/text_editor.hpp"

#include <algorithm>

#include "forms/clipboard.hpp"
#include "forms/text_layout.hpp"

namespace tov::forms {

namespace scan = console::scan;
namespace ascii = console::ascii;

namespace {

// A marking key and the plain cursor key it moves like.
std::optional<std::uint8_t> unshifted(std::uint8_t code) {
    switch (code) {
        case scan::ShiftLeft: return scan::Left;
        case scan::ShiftRight: return scan::Right;
        case scan::ShiftUp: return scan::Up;
        case scan::ShiftDown: return scan::Down;
        case scan::ShiftHome: return scan::Home;
        case scan::ShiftEnd: return scan::End;
        case scan::ShiftCtrlLeft: return scan::CtrlLeft;
        case scan::ShiftCtrlRight: return scan::CtrlRight;
        case scan::ShiftCtrlHome: return scan::CtrlHome;
        case scan::ShiftCtrlEnd: return scan::CtrlEnd;
        default: return std::nullopt;
    }
}

// Codes above 127 are text too; 127 itself is Ctrl+Backspace.
bool isTypable(std::uint8_t code) { return code >= 32 && code != 127; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

constexpr char kCtrlBackspace = 127;

}  // namespace

void TextEditor::setText(std::string text) {
    const TextMarks before = marks();
    lastChange_ = {0, text_.str(), std::move(text)};
    // `text` has been moved into the change by now, so the buffer is built from there.
    text_ = TextBuffer(lastChange_.inserted);
    rows_.layOut(text_, rows_.width());
    cursor_ = 0;
    anchor_.reset();
    if (!locked_) history_.record(lastChange_, before, marks(), false);
}

void TextEditor::setWidth(int width) {
    if (width != rows_.width()) rows_.layOut(text_, width);
}

// Every change of the text goes through here, so the rows and the last change follow it.
void TextEditor::replace(std::size_t at, std::size_t count, std::string_view with) {
    lastChange_.at = at;
    // The old characters must be copied before the buffer changes, and the rows updated after it,
    // because they are worked out from the new text.
    lastChange_.removed = text_.substr(at, count);
    lastChange_.inserted.assign(with);
    text_.replace(at, count, with);
    rows_.update(text_, lastChange_);
}

void TextEditor::placeCursor(std::size_t offset) {
    cursor_ = snapped(std::min(offset, text_.size()));
    anchor_.reset();
}

void TextEditor::mark(std::size_t from, std::size_t to) {
    anchor_ = snapped(std::min(from, text_.size()));
    cursor_ = snapped(std::min(to, text_.size()));
    history_.breakJoin();
}

bool TextEditor::replaceMarked(std::string_view with) {
    if (locked_) return false;
    const TextMarks before = marks();
    if (!replaceSelection(with)) return false;
    history_.record(lastChange_, before, marks(), false);
    return true;
}

std::pair<std::size_t, std::size_t> TextEditor::selection() const {
    if (!hasSelection()) return {cursor_, cursor_};
    // Marking leftward puts the cursor before the anchor: anchor 9 and cursor 4 give {4, 9}.
    return std::minmax(*anchor_, cursor_);
}

// Length of the line end at `offset`: 2 for CR LF, 1 for a lone CR, 0 otherwise.
std::size_t TextEditor::lineEndAt(std::size_t offset) const {
    if (offset >= text_.size() || text_[offset] != '\r') return 0;
    return offset + 1 < text_.size() && text_[offset + 1] == '\n' ? 2 : 1;
}

// Off the LF of a CR LF pair, back onto the CR.
std::size_t TextEditor::snapped(std::size_t offset) const {
    if (offset > 0 && offset < text_.size() && text_[offset] == '\n' && text_[offset - 1] == '\r') return offset - 1;
    return offset;
}

bool TextEditor::apply(const console::Key& key, TextView view, Clipboard& clipboard) {
    // The width comes first, because moves such as Up, Home and End work on the wrapped rows.
    setWidth(view.width);
    if (move(key, view)) {
        history_.breakJoin();
        return false;
    }
    if (key == console::extendedKey(scan::Ins)) {
        overtype_ = !overtype_;
        return false;
    }
    if (key == console::characterKey(ascii::ctrl('C'))) {
        if (hasSelection()) {
            auto [from, to] = selection();
            clipboard.setText(text_.substr(from, to - from));
        }
        return false;
    }
    // Moving, marking and copying are dealt with above, so they still work in a locked text; what
    // follows can change it.
    if (locked_) return false;
    if (key == console::characterKey(ascii::ctrl('Z'))) return undoOrRedo(true);
    if (key == console::characterKey(ascii::ctrl('Y'))) return undoOrRedo(false);
    // Taken before edit() moves the cursor and drops the marking, so that undo can bring both
    // back.
    const TextMarks before = marks();
    if (!edit(key, clipboard)) return false;
    // Typing and runs of Backspace or Del join into one step; a cut, a paste or typing over
    // marked text is a step of its own.
    const bool joins = !before.anchor && (key == console::characterKey(ascii::Backspace) ||
                                          key == console::extendedKey(scan::Del) || console::characterCode(key) >= 32);
    history_.record(lastChange_, before, marks(), joins);
    return true;
}

// The text, the cursor and the marked text as they were before the step (or after it).
bool TextEditor::undoOrRedo(bool undo) {
    const TextStep* step = undo ? history_.undo() : history_.redo();
    if (!step) return false;
    const TextChange& change = step->change;
    // If "ab" at 5 gave way to "xyz", undo replaces 3 characters at 5 with "ab" and redo replaces
    // 2 with "xyz". No new step is recorded, but lastChange_ describes this replacement for the
    // change event.
    if (undo) replace(change.at, change.inserted.size(), change.removed);
    else replace(change.at, change.removed.size(), change.inserted);
    const TextMarks& marks = undo ? step->before : step->after;
    cursor_ = std::min(marks.cursor, text_.size());
    anchor_ = marks.anchor;
    return true;
}

bool TextEditor::move(const console::Key& key, TextView view) {
    if (!console::isExtended(key)) return false;
    const std::uint8_t code = console::scanCode(key);
    const auto plain = unshifted(code);
    const auto to = target(plain.value_or(code), view);
    // Keys without a target, such as Del, leave everything as it was, and apply() goes on to try
    // them as something else.
    if (!to) return false;
    if (plain) {
        // Only the first marking key sets the anchor: from 3 in plain text, Shift+Right twice
        // gives anchor 3 and cursor 5. A plain move drops it.
        if (!anchor_) anchor_ = cursor_;
    } else {
        anchor_.reset();
    }
    cursor_ = *to;
    return true;
}

std::optional<std::size_t> TextEditor::target(std::uint8_t code, TextView view) const {
    const DisplayLine row = rows_.rowAt(cursor_);
    switch (code) {
        case scan::Left:
            if (cursor_ == 0) return cursor_;
            // In "ab\r\ncd", Left from 4 would land on the LF at 3 and is snapped to 2; Right from
            // 2 steps over both characters to 4.
            return snapped(cursor_ - 1);
        case scan::Right:
            if (cursor_ >= text_.size()) return cursor_;
            return cursor_ + std::max<std::size_t>(lineEndAt(cursor_), 1);
        case scan::Up: return rowMove(-1);
        case scan::Down: return rowMove(1);
        case scan::PgUp: return rowMove(-view.pageRows);
        case scan::PgDn: return rowMove(view.pageRows);
        case scan::Home: return row.start;
        case scan::End: return lastCursorOffset(row);
        case scan::CtrlLeft: return previousWordStart();
        case scan::CtrlRight: return nextWordStart();
        case scan::CtrlHome: return std::size_t{0};
        case scan::CtrlEnd: return text_.size();
        default: return std::nullopt;
    }
}

// Words are runs of characters between blanks, tabs and line ends: the start of the word before
// the cursor (or of the one it stands in), and the start of the next word (or the end).
std::size_t TextEditor::previousWordStart() const {
    // Blanks are skipped before the word: in "one two", offset 4 goes to 0 and offset 6 to 4.
    std::size_t at = cursor_;
    while (at > 0 && isBlank(text_[at - 1])) --at;
    while (at > 0 && !isBlank(text_[at - 1])) --at;
    return at;
}

std::size_t TextEditor::nextWordStart() const {
    // The rest of the current word goes first, then the blanks, line ends included: in "one two",
    // offset 1 goes to 4.
    std::size_t at = cursor_;
    while (at < text_.size() && !isBlank(text_[at])) ++at;
    while (at < text_.size() && isBlank(text_[at])) ++at;
    return at;
}

// The same column `rows` rows further on, as far as the text goes.
std::size_t TextEditor::rowMove(int rows) const {
    const std::size_t here = rows_.rowOf(cursor_);
    // The column is taken afresh from the cursor on each move, so a short row shortens it: from
    // column 12 onto a row ending at 5, the next Down starts from 5.
    const std::size_t column = cursor_ - rows_[here].start;
    // Signed, so that a move above the first row can be clamped: PgUp by 10 from row 2 wants -8
    // and gets 0.
    const long wanted = static_cast<long>(here) + rows;
    const std::size_t there =
        static_cast<std::size_t>(std::clamp<long>(wanted, 0, static_cast<long>(rows_.count()) - 1));
    const DisplayLine row = rows_[there];
    return std::min(row.start + column, lastCursorOffset(row));
}

bool TextEditor::edit(const console::Key& key, Clipboard& clipboard) {
    if (key == console::extendedKey(scan::Del)) return eraseAround(true);
    if (key == console::characterKey(ascii::Backspace)) return eraseAround(false);
    if (key == console::extendedKey(scan::CtrlDel)) return eraseWord(true);
    if (key == console::characterKey(kCtrlBackspace)) return eraseWord(false);
    if (key == console::characterKey(ascii::Enter)) return replaceSelection("\r\n");
    if (key == console::characterKey(ascii::ctrl('X'))) {
        if (!hasSelection()) return false;
        auto [from, to] = selection();
        clipboard.setText(text_.substr(from, to - from));
        return replaceSelection("");
    }
    if (key == console::characterKey(ascii::ctrl('V'))) {
        // An empty clipboard leaves marked text standing instead of erasing it.
        if (clipboard.text().empty()) return false;
        return replaceSelection(clipboard.text());
    }
    if (key.size() == 1 && isTypable(console::characterCode(key))) return typeCharacter(key[0]);
    return false;
}

// Answers whether the text changed.
bool TextEditor::replaceSelection(std::string_view with) {
    // Equal text counts as no change, so callers record no step, yet the marking still goes and
    // the cursor moves behind the text.
    auto [from, to] = selection();
    anchor_.reset();
    const bool same = to - from == with.size() && text_.substr(from, to - from) == with;
    if (!same) replace(from, to - from, with);
    cursor_ = from + with.size();
    return !same;
}

bool TextEditor::eraseAround(bool forward) {
    if (hasSelection()) return replaceSelection("");
    anchor_.reset();
    if (forward) {
        if (cursor_ >= text_.size()) return false;
        // Del before a CR LF takes both characters, so no lone LF stays behind.
        replace(cursor_, std::max<std::size_t>(lineEndAt(cursor_), 1), "");
        return true;
    }
    if (cursor_ == 0) return false;
    // Backspace does the same from the other side: at 4 in "ab\r\ncd" it removes 2 and 3.
    const std::size_t from = snapped(cursor_ - 1);
    replace(from, cursor_ - from, "");
    cursor_ = from;
    return true;
}

// Ctrl+Del to the start of the next word, Ctrl+Backspace back to the start of this one.
bool TextEditor::eraseWord(bool forward) {
    if (hasSelection()) return replaceSelection("");
    // The stretch is marked and then erased like any marked text: Ctrl+Del at 0 in "one two"
    // leaves "two". With nothing to erase, replaceSelection() drops the anchor again and answers
    // false.
    anchor_ = forward ? nextWordStart() : previousWordStart();
    return replaceSelection("");
}

bool TextEditor::typeCharacter(char c) {
    // Overtyping spares line ends: there, at the end of the text or over marked text, the
    // character goes through replaceSelection() as in insert mode.
    const bool replaces = overtype_ && !hasSelection() && cursor_ < text_.size() &&
                          lineEndAt(cursor_) == 0;
    if (!replaces) return replaceSelection(std::string_view(&c, 1));
    anchor_.reset();
    // Overtyping a character with itself only moves the cursor, with no step in the history and no
    // change event.
    if (text_[cursor_] == c) {
        ++cursor_;
        return false;
    }
    replace(cursor_, 1, std::string_view(&c, 1));
    ++cursor_;
    return true;
}

}  // namespace tov::forms
