#include "console/spell_checker.hpp"

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "console/program_module.hpp"
#include "console/spelling_module.hpp"

namespace tov::console {

namespace {

// The folders Debian's dictionaries are installed in.
constexpr const char* kDictionaryFolders[] = {"/usr/share/hunspell/", "/usr/share/myspell/"};

// The dictionary is UTF-8 and CP437's letters below 128 are ASCII: only those are asked about.
bool isAscii(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

}  // namespace

// Loaded and read at the first word asked about: the English dictionary takes some 7 MiB of
// memory and Hunspell brings the shared C++ runtime, which an editor that shows no words yet
// does not need.
struct SpellChecker::Dictionary {
    std::string affixes;
    std::string words;
    std::optional<ProgramModule> module;
    const TovSpellingModule* hunspell = nullptr;
    Hunhandle* handle = nullptr;
    bool read = false;

    // Null when the module or the files cannot be read.
    Hunhandle* opened() {
        if (!read) handle = load();
        read = true;
        return handle;
    }
    Hunhandle* load() {
        try {
            module.emplace(kSpellingModuleFile);
            hunspell = &module->table<TovSpellingModule>(kSpellingModuleEntry, kTovSpellingModuleVersion);
            return hunspell->create(affixes.c_str(), words.c_str());
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }
    ~Dictionary() {
        if (handle) hunspell->destroy(handle);
    }
};

SpellChecker::SpellChecker(std::unique_ptr<Dictionary> dictionary) : dictionary_(std::move(dictionary)) {}
SpellChecker::~SpellChecker() = default;

std::unique_ptr<SpellChecker> SpellChecker::openEnglish() {
    if (!ProgramModule::isInstalled(kSpellingModuleFile)) return nullptr;
    for (const char* folder : kDictionaryFolders) {
        const std::string affixes = std::string(folder) + "en_US.aff";
        const std::string words = std::string(folder) + "en_US.dic";
        if (access(affixes.c_str(), R_OK) != 0 || access(words.c_str(), R_OK) != 0) continue;
        auto dictionary = std::make_unique<Dictionary>();
        dictionary->affixes = affixes;
        dictionary->words = words;
        return std::unique_ptr<SpellChecker>(new SpellChecker(std::move(dictionary)));
    }
    return nullptr;
}

bool SpellChecker::knows(std::string_view word) const {
    if (word.empty() || !isAscii(word)) return true;
    Hunhandle* handle = dictionary_->opened();
    return !handle || dictionary_->hunspell->spell(handle, std::string(word).c_str()) != 0;
}

std::vector<std::string> SpellChecker::suggestions(std::string_view word, std::size_t most) const {
    std::vector<std::string> found;
    if (word.empty() || !isAscii(word)) return found;
    Hunhandle* handle = dictionary_->opened();
    if (!handle) return found;
    char** list = nullptr;
    const int count = dictionary_->hunspell->suggest(handle, &list, std::string(word).c_str());
    for (int i = 0; i < count && found.size() < most; ++i)
        if (isAscii(list[i])) found.emplace_back(list[i]);
    dictionary_->hunspell->freeList(handle, &list, count);
    return found;
}

}  // namespace tov::console
