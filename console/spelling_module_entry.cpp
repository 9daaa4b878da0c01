// The spelling module: Hunspell's C interface as the table of spelling_module.hpp.
#include "console/spelling_module.hpp"

extern "C" __attribute__((visibility("default"))) const TovSpellingModule* tov_spelling_module(void) {
    static const TovSpellingModule module{tov::console::kTovSpellingModuleVersion, Hunspell_create, Hunspell_destroy,
                                          Hunspell_spell, Hunspell_suggest, Hunspell_free_list};
    return &module;
}
