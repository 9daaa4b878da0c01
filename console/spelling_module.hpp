#pragma once

#include <hunspell.h>

// The essay editor's spelling lives in a module of its own, tov-spelling.so, loaded at the first
// word asked about: Hunspell is a C++ library that brings the shared C++ runtime with it (some
// 1 MiB of a process), which the programs otherwise do without. The module is Hunspell's C
// interface, as a table.
extern "C" {

struct TovSpellingModule {
    int version;   // kTovSpellingModuleVersion of the module's build
    Hunhandle* (*create)(const char* affixes, const char* words);
    void (*destroy)(Hunhandle* dictionary);
    int (*spell)(Hunhandle* dictionary, const char* word);
    int (*suggest)(Hunhandle* dictionary, char*** list, const char* word);
    void (*freeList)(Hunhandle* dictionary, char*** list, int count);
};

// The module's one exported symbol.
const TovSpellingModule* tov_spelling_module(void);
}

namespace tov::console {

inline constexpr int kTovSpellingModuleVersion = 1;
inline constexpr const char* kSpellingModuleFile = "tov-spelling.so";
inline constexpr const char* kSpellingModuleEntry = "tov_spelling_module";

}  // namespace tov::console
