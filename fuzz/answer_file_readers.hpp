#pragma once
// The reader targets of the answer files, and of what the save and the transfer read beside
// them: each input handed to the program's own reading of that file alone, no drive, no
// engine, no screen. No page is entered or painted, no key is read and nothing is written;
// the steps around the reading are the tours' (data_file_driver.cpp: app95, mapuniv,
// mapuniv_transfer, univ95_other, info_other). What a reader takes besides its file (the
// filled application, the other institution's lines, the map, the field lengths) is read
// once per process from the delivered sample, by the program's readers too.

#include <string>
#include <string_view>
#include <vector>

namespace tov::fuzzing {

// APP95.ZRU, in the layout every load of an application reads (start-up, F9, Ctrl+W, the rescue).
void savedApplicationRead(std::string_view bytes);
// MAPUNIV.ZRU, as the save makes the UNIV95 lines of the filled application with it.
void mapReadForSave(std::string_view bytes);
// MAPUNIV.ZRU, as the transfer maps the other institution's lines with it and fits them.
void mapReadForTransfer(std::string_view bytes);
// The other institution's INFO, as the transfer reads it: the extension and the UNIV95 name it makes.
void otherInfoRead(std::string_view bytes);
// The other institution's UNIV95.QSU, as the transfer reads it, maps it and fits its lines.
void otherCommonOrderRead(std::string_view bytes);

// The seeds of these targets: the delivered file cut into pieces of a few lines each (the same
// piece once). The file whole is a run of the tour target; a piece keeps the inputs short.
std::vector<std::string> answerFilePieces(const std::string& delivered);

}  // namespace tov::fuzzing
