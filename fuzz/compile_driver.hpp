#pragma once
// The compile target's input: a source file name of the sample, a line end, and the file's new
// bytes ("01-name.page\n..."). The data-set compiler reads that one source and resolves it
// against the sample's other sources, compiled once per process. Faults of the source are the
// compiler's answer.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tov::fuzzing {

void compileWithSource(std::string_view input);

// Seeds: each source of the sample as an input, the long ones cut into pieces that still read
// as that kind of source.
std::vector<std::pair<std::string, std::string>> compileSeeds();

}  // namespace tov::fuzzing
