/*
 * Answers whether a word is spelled acceptably, walks a text to the next word that is not, and
 * keeps the applicant's own words. Each check in the walk goes through knows(), which asks the
 * cache, then the own words, then the dictionary, and stores the answer. Adding an own word writes
 * into that cache as well, so an earlier refusal of it no longer stands.
 */
#include "essay/spelling.hpp"

#include <algorithm>
#include <cctype>

#include "forms/text_buffer.hpp"

namespace tov::essay {

namespace {

std::string lowerCase(std::string_view word) {
    std::string lower(word);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The same letters in another order: "The" for "Teh".
bool sameLetters(std::string_view a, std::string_view b) {
    std::string x = lowerCase(a), y = lowerCase(b);
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
}

}  // namespace

Spelling::Spelling(std::unique_ptr<console::SpellChecker> dictionary) : dictionary_(std::move(dictionary)) {}

bool Spelling::knows(std::string_view word) {
    // Returned before the cache is touched, so answers given while spelling is off are not kept
    // for later.
    if (!on()) return true;
    const std::string key(word);
    if (const auto found = known_.find(key); found != known_.end()) return found->second;
    const bool known = ownWords_.contains(key) || dictionary_->knows(word);
    known_.emplace(key, known);
    return known;
}

std::vector<std::string> Spelling::suggestions(std::string_view word) const {
    if (!dictionary_) return {};
    // Asks for more than will be returned, so that a swapped-letter word ranked twelfth can still
    // move into the first eight.
    std::vector<std::string> found = dictionary_->suggestions(word, 32);
    std::stable_partition(found.begin(), found.end(), [&](const std::string& s) { return sameLetters(s, word); });
    if (found.size() > kMostSuggestions) found.resize(kMostSuggestions);
    return found;
}

std::optional<forms::WordPlace> Spelling::nextUnknownWord(const forms::TextBuffer& text, std::size_t from) {
    if (!on()) return std::nullopt;
    constexpr std::size_t kPiece = 4096;
    for (std::size_t start = from; start < text.size();) {
        // A piece of the text, cut after a character that ends no word in it.
        std::size_t end = std::min(text.size(), start + kPiece);
        while (end < text.size() && (forms::isSpellingLetter(text[end]) || text[end] == '\'')) ++end;
        const std::string piece = text.substr(start, end - start);
        // Places count from the start of the piece, so `start` is added back: a word at 10 in a
        // piece that begins at 4096 lies at 4106.
        for (const forms::WordPlace& word : forms::spellingWords(piece))
            if (!knows(std::string_view(piece).substr(word.start, word.length)))
                return forms::WordPlace{start + word.start, word.length};
        start = end;
    }
    return std::nullopt;
}

void Spelling::addOwnWord(std::string word) {
    // The map takes its copy of the word first, because the next line moves it away.
    known_[word] = true;
    ownWords_.insert(std::move(word));
}

void Spelling::readOwnWords(std::string_view fileText) {
    std::size_t start = 0;
    while (start < fileText.size()) {
        std::size_t end = fileText.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = fileText.size();
        // The empty stretch between a CR and its LF, or a blank line, adds nothing.
        if (end > start) addOwnWord(std::string(fileText.substr(start, end - start)));
        start = end + 1;
    }
}

std::string Spelling::ownWordsText() const {
    std::string text;
    for (const std::string& word : ownWords_) text += (text.empty() ? "" : "\r\n") + word;
    return text;
}

}  // namespace tov::essay
