#include "essay/word_count.hpp"

namespace tov::essay {

namespace {
bool separates(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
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

std::string wordCountText(std::size_t words) {
    return std::to_string(words) + (words == 1 ? " word" : " words");
}

}  // namespace tov::essay
