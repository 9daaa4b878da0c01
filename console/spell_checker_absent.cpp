// The browser build has no Hunspell and ships no dictionary: the essay editor's Spelling menu
// says there is none, as on a system without the English dictionary.
#include "console/spell_checker.hpp"

namespace tov::console {

struct SpellChecker::Dictionary {};

SpellChecker::SpellChecker(std::unique_ptr<Dictionary> dictionary) : dictionary_(std::move(dictionary)) {}
SpellChecker::~SpellChecker() = default;

std::unique_ptr<SpellChecker> SpellChecker::openEnglish() { return nullptr; }

bool SpellChecker::knows(std::string_view) const { return true; }

std::vector<std::string> SpellChecker::suggestions(std::string_view, std::size_t) const { return {}; }

}  // namespace tov::console
