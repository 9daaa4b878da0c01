#pragma once
// The reader targets of the country pick list's two files and of the print files: each input
// handed to the program's own reading code alone: no drive, no screen, no engine but the one
// the lists' values are stored into. What a reader takes besides its file (the other file of
// the list, the filled application, that engine) is read or made once per process from the
// delivered sample.

#include <string>
#include <string_view>
#include <vector>

namespace tov::fuzzing {

// CODE15.ZRU: every entry of the country list, its line and its returned values, through the
// delivered index.
void countryCodesRead(std::string_view bytes);
// CODE150I.ZRU: the index, the list window it shapes and the entries a run of the list shows
// (arrows, pages, the ends, a jump and Enter, which stores the values of the entry chosen into
// a country field) over the delivered CODE15.ZRU.
void countryIndexRead(std::string_view bytes);
// PRINTCTL.ZRU: the entries of the print menu.
void printChoicesRead(std::string_view bytes);
// PRINT1.ZRU: the template printed over the answers of the filled application.
void printTemplateRead(std::string_view bytes);

// The delivered CODE15.ZRU cut into data files of a few records each.
std::vector<std::string> countryCodePieces(const std::string& delivered);
// The delivered template cut into templates of a few lines each, each ended as a template is.
std::vector<std::string> templatePieces(const std::string& delivered);

}  // namespace tov::fuzzing
