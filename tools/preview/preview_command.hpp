#pragma once
// `tovdata preview SOURCE-OR-DATA-SET [--page N] [--examples] [--to FILE]`.

#include <ostream>
#include <string>
#include <vector>

namespace tov::preview {

// The arguments after "preview". Writes the screens to `out` (the terminal) or to the --to file
// (.html, .png or .pdf); faults go to `errors`. Returns the exit status: 0, 1 for a fault, 2 for
// arguments it does not know.
int previewCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& errors);

}  // namespace tov::preview
