#pragma once

#include <string>

namespace tov::forms {

// The text that Cut and Copy keep for Paste; one per application, shared by its text boxes.
class Clipboard {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }

private:
    std::string text_;
};

}  // namespace tov::forms
