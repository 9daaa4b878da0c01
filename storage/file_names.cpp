/*
 * Builds the DOS file names of the storage code from a fixed stem, an extension and, for some, a
 * drive. Names with a variable extension pass through fileNameWithExtension, so an unfit extension
 * raises an error before any file is touched.
 */
#include "storage/file_names.hpp"

#include "console/dos_error.hpp"

namespace tov {

namespace {

constexpr std::string_view kDosNamePunctuation = "!#$%&'()-@^_`{}~";

bool isDosNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kDosNamePunctuation.find(c) != std::string_view::npos;
}

}  // namespace

bool isPlainDosExtension(std::string_view ext) {
    // "ABCD" fails here by length; "A.B" passes this test and fails on its dot below.
    if (ext.empty() || ext.size() > 3) return false;
    for (char c : ext)
        if (!isDosNameCharacter(c)) return false;
    return true;
}

std::string fileNameWithExtension(std::string_view stem, std::string_view ext) {
    if (!isPlainDosExtension(ext))
        throw console::DosError(console::dos::BadFileName, std::string(stem) + "." + std::string(ext));
    return std::string(stem) + "." + std::string(ext);
}

// The drive is read at each call, so a retry after a drive switch gets the new name: B:APP95.<ext>
// instead of A:APP95.<ext>.
std::string savedApplicationName(const Engine& e) {
    return e.storage.dataDrive + fileNameWithExtension("APP95", e.fileExt);
}

std::string commonOrderCopyName(const Engine& e, std::string_view ext) {
    return commonOrderCopyName(e.storage.dataDrive, ext);
}

std::string commonOrderCopyName(std::string_view drive, std::string_view ext) {
    return std::string(drive) + fileNameWithExtension("UNIV95", ext);
}

// Without a drive prefix the name refers to the current drive, whatever dataDrive says.
std::string commonOrderMapName(const Engine& e) {
    return fileNameWithExtension("MAPUNIV", e.fileExt);
}

std::string fieldDefinitionFileName(const Engine& e) {
    return fileNameWithExtension("ENTRY", e.fileExt);
}

std::string otherDisketteInfoName(std::string_view drive) { return std::string(drive) + "INFO"; }

// Takes the drive as an argument because the rescue may try the other drive without changing
// dataDrive.
std::string hangUpRescueName(std::string_view drive) {
    return std::string(drive) + "APP95.SAV";
}

}  // namespace tov
