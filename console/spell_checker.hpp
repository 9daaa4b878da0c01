#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tov::console {

// The system's spelling dictionary (Hunspell with its English dictionary), for words of
// code page 437 letters. Words the dictionary cannot spell in its own encoding count as known,
// and so does every word when the dictionary cannot be read. Hunspell (in the spelling module,
// spelling_module.hpp) and the files are loaded at the first word asked about, not when the
// checker is made.
class SpellChecker {
public:
    // Nothing when the dictionary or the spelling module is not installed.
    static std::unique_ptr<SpellChecker> openEnglish();
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    bool knows(std::string_view word) const;
    std::vector<std::string> suggestions(std::string_view word, std::size_t most) const;

private:
    struct Dictionary;
    explicit SpellChecker(std::unique_ptr<Dictionary> dictionary);
    std::unique_ptr<Dictionary> dictionary_;
};

}  // namespace tov::console
