#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "console/spell_checker.hpp"
#include "forms/spelling_words.hpp"

namespace tov::forms {
class TextBuffer;
}

namespace tov::essay {

// The essay's spelling: the system dictionary, the applicant's own words (essay.dic) and
// whether spelling is on. Each word is asked of the dictionary once; the answer is kept.
class Spelling {
public:
    explicit Spelling(std::unique_ptr<console::SpellChecker> dictionary);

    bool hasDictionary() const { return dictionary_ != nullptr; }
    bool on() const { return on_ && dictionary_; }
    void setOn(bool on) { on_ = on; }

    bool knows(std::string_view word);
    // The dictionary's suggestions, a swapped pair of letters first: the commonest slip.
    std::vector<std::string> suggestions(std::string_view word) const;
    // The first word from `from` (the start of a word or a place between words) that is not
    // known, searching to the end of the text.
    std::optional<forms::WordPlace> nextUnknownWord(const forms::TextBuffer& text, std::size_t from);

    // The applicant's own words: essay.dic holds one a line. The text is without the last line
    // end, which the essay file's writing adds.
    void addOwnWord(std::string word);
    void readOwnWords(std::string_view fileText);
    std::string ownWordsText() const;

private:
    std::unique_ptr<console::SpellChecker> dictionary_;
    std::unordered_map<std::string, bool> known_;
    std::set<std::string> ownWords_;
    bool on_ = true;
};

inline constexpr std::size_t kMostSuggestions = 8;

}  // namespace tov::essay
