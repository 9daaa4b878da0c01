#include "essay/word_count.hpp"

#include "forms/text_buffer.hpp"
#include "forms/text_change.hpp"

namespace tov::essay {

namespace {

bool separates(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A character that stands in a word; the ends of the text stand in none.
bool inWord(const forms::TextBuffer& text, std::size_t offset) { return offset < text.size() && !separates(text[offset]); }

// The words `part` adds when it stands between two characters, each in a word or not: its own
// words, less one for each end where it joins a word on that side.
std::ptrdiff_t wordsBetween(bool wordBefore, std::string_view part, bool wordAfter) {
    if (part.empty()) return wordBefore && wordAfter ? -1 : 0;
    return static_cast<std::ptrdiff_t>(countWords(part)) - (wordBefore && !separates(part.front())) -
           (wordAfter && !separates(part.back()));
}

}  // namespace

std::size_t countWords(std::string_view text) {
    std::size_t words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool letter = !separates(c);
        if (letter && !inWord) ++words;
        inWord = letter;
    }
    return words;
}

std::ptrdiff_t wordCountChange(const forms::TextChange& change, const forms::TextBuffer& textAfter) {
    const bool before = change.at > 0 && inWord(textAfter, change.at - 1);
    const bool after = inWord(textAfter, change.insertedEnd());
    return wordsBetween(before, change.inserted, after) - wordsBetween(before, change.removed, after);
}

std::string wordCountText(std::size_t words) {
    return std::to_string(words) + (words == 1 ? " word" : " words");
}

}  // namespace tov::essay
