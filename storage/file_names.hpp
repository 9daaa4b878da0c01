#pragma once

#include <string>
#include <string_view>

#include "engine/engine.hpp"

namespace tov {

// A plain DOS extension: 1 to 3 letters, digits or DOS name characters; never a dot,
// a drive or a path separator. Extensions come from INFO files, which may be another
// institution's, so nothing else may reach a file name.
bool isPlainDosExtension(std::string_view ext);

// stem + "." + ext; raises DosError 64 (bad file name) when ext is not a plain extension.
std::string fileNameWithExtension(std::string_view stem, std::string_view ext);

// The files of this module.
std::string savedApplicationName(const Engine& e);                    // dataDrive + APP95.<ext>
std::string commonOrderCopyName(const Engine& e, std::string_view ext);  // dataDrive + UNIV95.<ext>
std::string commonOrderCopyName(std::string_view drive, std::string_view ext);
std::string commonOrderMapName(const Engine& e);                       // MAPUNIV.<ext>, program diskette
std::string fieldDefinitionFileName(const Engine& e);                  // ENTRY.<ext>, program diskette
std::string otherDisketteInfoName(std::string_view drive);             // drive + INFO
std::string hangUpRescueName(std::string_view drive);                  // drive + APP95.SAV

}  // namespace tov
