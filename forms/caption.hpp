#pragma once

#include <string>
#include <string_view>

namespace tov::forms {

// A caption as designed: "&" marks the access letter ("&&" is a plain "&"), and a menu item's
// caption may hold a tab followed by the name of its shortcut key ("&Open\tF9").
struct Caption {
    std::string text;           // without the "&" marks and the shortcut name
    int accessIndex = -1;       // position of the access letter in text, -1 when none
    std::string shortcutName;   // what follows the tab

    char accessLetter() const;  // upper case, 0 when none
};

Caption parseCaption(std::string_view designed);

}  // namespace tov::forms
