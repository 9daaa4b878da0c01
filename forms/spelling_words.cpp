/*
 * Finds the words of a text in one pass from left to right, taking only ASCII letters.
 */
#include "forms/spelling_words.hpp"

namespace tov::forms {

bool isSpellingLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::vector<WordPlace> spellingWords(std::string_view text) {
    std::vector<WordPlace> words;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!isSpellingLetter(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        // An apostrophe needs a letter after it: "dogs' don't" gives {0, 4} and {6, 5}.
        while (end < text.size() &&
               (isSpellingLetter(text[end]) ||
                (text[end] == '\'' && end + 1 < text.size() && isSpellingLetter(text[end + 1]))))
            ++end;
        words.push_back({at, end - at});
        at = end;
    }
    return words;
}

}  // namespace tov::forms
