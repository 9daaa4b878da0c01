/*
 * Splits a designed caption at its first tab into label and shortcut name, then copies the label
 * without its marks.
 */
#include "forms/caption.hpp"

#include <cctype>

namespace tov::forms {

char Caption::accessLetter() const {
    if (accessIndex < 0) return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text[static_cast<std::size_t>(accessIndex)])));
}

Caption parseCaption(std::string_view designed) {
    Caption caption;
    std::string_view label = designed;
    if (auto tab = designed.find('\t'); tab != std::string_view::npos) {
        label = designed.substr(0, tab);
        caption.shortcutName = std::string(designed.substr(tab + 1));
    }
    for (std::size_t i = 0; i < label.size(); ++i) {
        // An "&" at the very end marks nothing and stays in the text.
        if (label[i] == '&' && i + 1 < label.size()) {
            ++i;
            // The length so far is the letter's position: in "E&xit" the text holds "E", so the
            // index is 1. Later marks are dropped without moving it.
            if (label[i] != '&' && caption.accessIndex < 0)
                caption.accessIndex = static_cast<int>(caption.text.size());
        }
        caption.text += label[i];
    }
    return caption;
}

}  // namespace tov::forms
