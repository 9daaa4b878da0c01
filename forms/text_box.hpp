#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "forms/control.hpp"
#include "forms/text_editor.hpp"

namespace tov::forms {

class Clipboard;

// A multi-line text box: lines separated by CR LF, word-wrapped at the box width for display,
// with an optional vertical scroll bar. Every change of the text raises the change event with
// what changed; every key first raises the key-down event.
class TextBox : public Control {
public:
    struct Style {
        bool border = true;
        bool scrollBar = false;
    };

    TextBox(std::string name, Rect bounds, int tabIndex, console::Colour colour, Clipboard& clipboard,
            Style style);

    std::string text() const { return editor_.text(); }   // a copy of the whole text
    void setText(std::string text);
    void setLocked(bool locked) { editor_.setLocked(locked); }
    void forgetHistory() { editor_.forgetHistory(); }   // Ctrl+Z goes back no further than here
    const TextEditor& editor() const { return editor_; }
    TextView view() const;
    std::size_t topRow() const { return topRow_; }

    // Marks `from` to `to` (the cursor at `to`) and shows it.
    void select(std::size_t from, std::size_t to);
    // The marked text gives way to `with`, as one step of the history; raises the change event.
    void replaceSelection(std::string_view with);

    // With it, the words it does not know are shown in a colour of their own.
    std::function<bool(std::string_view word)> isKnownWord;

    std::function<void(const TextChange& change)> onChange;
    std::function<void(const console::Key&)> onKeyDown;
    std::function<void()> onGotFocus;

    void paint(Painter& painter, Point origin, bool focused) const override;
    Point cursorCell(Point origin) const override;
    void keyDown(const console::Key& key) override;
    void click(Point inside) override;
    void gotFocus() override;

private:
    Rect textArea() const;   // relative to the control
    void apply(const console::Key& key);
    void scrollToCursor();
    void paintScrollBar(Painter& painter, Point origin, std::size_t rowCount) const;
    std::vector<bool> unknownWordsOf(const std::string& row) const;
    void clickScrollBar(int row);

    Clipboard& clipboard_;
    Style style_;
    TextEditor editor_;
    std::size_t topRow_ = 0;
};

}  // namespace tov::forms
