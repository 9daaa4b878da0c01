#pragma once
// The compile target's input: a source file name of the sample, a line end, and the file's new
// bytes ("01-name.page\n..."); the data-set compiler runs over the sample's sources with that
// one replaced (or added). Faults of the source are the compiler's answer.

#include <string_view>

namespace tov::fuzzing {

void compileWithSource(std::string_view input);

}  // namespace tov::fuzzing
