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
        default: return std::nullopt;
    }
}

bool isTypable(std::uint8_t code) { return code >= 32 && code != 127; }

}  // namespace

void TextEditor::setText(std::string text) {
    text_ = std::move(text);
    cursor_ = 0;
    anchor_.reset();
}

void TextEditor::placeCursor(std::size_t offset) {
    cursor_ = snapped(std::min(offset, text_.size()));
    anchor_.reset();
}

std::pair<std::size_t, std::size_t> TextEditor::selection() const {
    if (!hasSelection()) return {cursor_, cursor_};
    return std::minmax(*anchor_, cursor_);
}

// Off the LF of a CR LF pair, back onto the CR.
std::size_t TextEditor::snapped(std::size_t offset) const {
    if (offset > 0 && offset < text_.size() && text_[offset] == '\n' && text_[offset - 1] == '\r') return offset - 1;
    return offset;
}

bool TextEditor::apply(const console::Key& key, TextView view, Clipboard& clipboard) {
    if (move(key, view)) return false;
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
    if (locked_) return false;
    return edit(key, clipboard);
}

bool TextEditor::move(const console::Key& key, TextView view) {
    if (!console::isExtended(key)) return false;
    const std::uint8_t code = console::scanCode(key);
    const auto plain = unshifted(code);
    const auto to = target(plain.value_or(code), view);
    if (!to) return false;
    if (plain) {
        if (!anchor_) anchor_ = cursor_;
    } else {
        anchor_.reset();
    }
    cursor_ = *to;
    return true;
}

std::optional<std::size_t> TextEditor::target(std::uint8_t code, TextView view) const {
    const auto rows = layoutText(text_, view.width);
    const DisplayLine& row = rows[rowOf(rows, cursor_)];
    switch (code) {
        case scan::Left:
            if (cursor_ == 0) return cursor_;
            return snapped(cursor_ - 1);
        case scan::Right:
            if (cursor_ >= text_.size()) return cursor_;
            return cursor_ + std::max<std::size_t>(lineEndLength(text_, cursor_), 1);
        case scan::Up: return rowMove(-1, view);
        case scan::Down: return rowMove(1, view);
        case scan::PgUp: return rowMove(-view.pageRows, view);
        case scan::PgDn: return rowMove(view.pageRows, view);
        case scan::Home: return row.start;
        case scan::End: return lastCursorOffset(row);
        case scan::CtrlHome: return std::size_t{0};
        case scan::CtrlEnd: return text_.size();
        default: return std::nullopt;
    }
}

// The same column `rows` rows further on, as far as the text goes.
std::size_t TextEditor::rowMove(int rows, TextView view) const {
    const auto layout = layoutText(text_, view.width);
    const std::size_t here = rowOf(layout, cursor_);
    const std::size_t column = cursor_ - layout[here].start;
    const long wanted = static_cast<long>(here) + rows;
    const std::size_t there =
        static_cast<std::size_t>(std::clamp<long>(wanted, 0, static_cast<long>(layout.size()) - 1));
    const DisplayLine& row = layout[there];
    return std::min(row.start + column, lastCursorOffset(row));
}

bool TextEditor::edit(const console::Key& key, Clipboard& clipboard) {
    const std::string before = text_;
    if (key == console::extendedKey(scan::Del)) {
        eraseAround(true);
    } else if (key == console::characterKey(ascii::Backspace)) {
        eraseAround(false);
    } else if (key == console::characterKey(ascii::Enter)) {
        replaceSelection("\r\n");
    } else if (key == console::characterKey(ascii::ctrl('X'))) {
        if (!hasSelection()) return false;
        auto [from, to] = selection();
        clipboard.setText(text_.substr(from, to - from));
        replaceSelection("");
    } else if (key == console::characterKey(ascii::ctrl('V'))) {
        if (clipboard.text().empty()) return false;
        replaceSelection(clipboard.text());
    } else if (key.size() == 1 && isTypable(console::characterCode(key))) {
        typeCharacter(key[0]);
    } else {
        return false;
    }
    return text_ != before;
}

void TextEditor::replaceSelection(std::string_view with) {
    auto [from, to] = selection();
    text_.replace(from, to - from, with);
    cursor_ = from + with.size();
    anchor_.reset();
}

void TextEditor::eraseAround(bool forward) {
    if (hasSelection()) return replaceSelection("");
    anchor_.reset();
    if (forward) {
        if (cursor_ >= text_.size()) return;
        text_.erase(cursor_, std::max<std::size_t>(lineEndLength(text_, cursor_), 1));
    } else {
        if (cursor_ == 0) return;
        const std::size_t from = snapped(cursor_ - 1);
        text_.erase(from, cursor_ - from);
        cursor_ = from;
    }
}

void TextEditor::typeCharacter(char c) {
    const bool replaces = overtype_ && !hasSelection() && cursor_ < text_.size() &&
                          lineEndLength(text_, cursor_) == 0;
    if (replaces) {
        text_[cursor_] = c;
        ++cursor_;
        anchor_.reset();
        return;
    }
    replaceSelection(std::string_view(&c, 1));
}

}  // namespace tov::forms
