#pragma once
// One fault found in a data-set source or in a data set, with the place it was found. A note is
// worth knowing but harms nothing: the programs work with it.

#include <ostream>
#include <string>
#include <vector>

namespace tov::datatool {

struct Problem {
    std::string file;   // file name as given in the folder (no directory)
    int line = 0;       // source line, or record number of a random file; 0 when the whole file
    int column = 0;     // 1-based column or character position; 0 when the whole line or record
    std::string message;
    bool note = false;
};

using Problems = std::vector<Problem>;

// "FILE:LINE:COLUMN: message" (or "...: note: message"), the form editors and compilers use.
std::string describe(const Problem& problem);

// True when a problem is more than a note: the data set would make the programs misbehave.
bool hasErrors(const Problems& problems);

inline std::ostream& operator<<(std::ostream& out, const Problem& problem) {
    return out << describe(problem);
}

}  // namespace tov::datatool
