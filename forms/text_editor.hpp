#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "console/keys.hpp"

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
    const std::string& text() const { return text_; }
    void setText(std::string text);          // cursor to the start, nothing marked

    std::size_t cursor() const { return cursor_; }
    void placeCursor(std::size_t offset);    // clears the mark
    bool hasSelection() const { return anchor_ && *anchor_ != cursor_; }
    std::pair<std::size_t, std::size_t> selection() const;   // [from, to), empty when none
    bool overtype() const { return overtype_; }
    void setLocked(bool locked) { locked_ = locked; }       // keys move and copy, never change

    // One key. Answers true when the text changed.
    bool apply(const console::Key& key, TextView view, Clipboard& clipboard);

private:
    bool move(const console::Key& key, TextView view);
    bool edit(const console::Key& key, Clipboard& clipboard);
    std::optional<std::size_t> target(std::uint8_t scan, TextView view) const;
    std::size_t rowMove(int rows, TextView view) const;
    void replaceSelection(std::string_view with);
    void eraseAround(bool forward);
    void typeCharacter(char c);
    std::size_t snapped(std::size_t offset) const;

    std::string text_;
    std::size_t cursor_ = 0;
    std::optional<std::size_t> anchor_;
    bool overtype_ = false;
    bool locked_ = false;
};

}  // namespace tov::forms
