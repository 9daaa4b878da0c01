#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "console/keys.hpp"
#include "forms/text_change.hpp"
#include "forms/text_history.hpp"
#include "forms/text_buffer.hpp"
#include "forms/text_rows.hpp"

namespace tov::forms {

class Clipboard;

// The rows and columns a text box shows, which the cursor keys move by.
struct TextView {
    int width = 1;
    int pageRows = 1;
};

// The editing of a multi-line text: cursor, marked text, insert or overtype, and the keys
// that change it. The cursor never stands between the CR and the LF of a line end.
class TextEditor {
public:
    std::string text() const { return text_.str(); }   // a copy: for saving, not for every key
    const TextBuffer& buffer() const { return text_; }
    void setText(std::string text);          // cursor to the start, nothing marked

    // The rows of the text at the width of the last view; kept up to date by every change.
    const TextRows& rows() const { return rows_; }
    void setWidth(int width);
    // The change the last key or setText made.
    const TextChange& lastChange() const { return lastChange_; }

    std::size_t cursor() const { return cursor_; }
    void placeCursor(std::size_t offset);    // clears the mark
    void mark(std::size_t from, std::size_t to);          // the cursor at `to`
    bool replaceMarked(std::string_view with);            // one step of the history
    bool hasSelection() const { return anchor_ && *anchor_ != cursor_; }
    std::pair<std::size_t, std::size_t> selection() const;   // [from, to), empty when none
    bool overtype() const { return overtype_; }
    void setLocked(bool locked) { locked_ = locked; }       // keys move and copy, never change

    // Ctrl+Z and Ctrl+Y take changes back and make them again; the version names the text as
    // the history knows it, the same again when undoing comes back to it.
    std::uint64_t version() const { return history_.version(); }
    void forgetHistory() { history_.clear(); }

    // One key. Answers true when the text changed.
    bool apply(const console::Key& key, TextView view, Clipboard& clipboard);

private:
    void replace(std::size_t at, std::size_t count, std::string_view with);
    bool move(const console::Key& key, TextView view);
    bool undoOrRedo(bool undo);
    TextMarks marks() const { return {cursor_, anchor_}; }
    bool edit(const console::Key& key, Clipboard& clipboard);
    std::optional<std::size_t> target(std::uint8_t scan, TextView view) const;
    std::size_t rowMove(int rows) const;
    bool replaceSelection(std::string_view with);
    bool eraseAround(bool forward);
    bool eraseWord(bool forward);
    std::size_t previousWordStart() const;
    std::size_t nextWordStart() const;
    bool typeCharacter(char c);
    std::size_t snapped(std::size_t offset) const;
    std::size_t lineEndAt(std::size_t offset) const;

    TextBuffer text_;
    TextRows rows_;
    TextChange lastChange_;
    TextHistory history_;
    std::size_t cursor_ = 0;
    std::optional<std::size_t> anchor_;
    bool overtype_ = false;
    bool locked_ = false;
};

}  // namespace tov::forms
