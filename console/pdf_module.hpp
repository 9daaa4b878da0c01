#pragma once

#include <cstddef>

// The PDF printer's renderer (cairo, fontconfig and what they pull in, some 2 MiB of a
// process) lives in a module of its own, tov-pdf-printer.so, loaded at the first PDF job: a
// program that never prints a PDF maps none of it. Program and module each carry their own C++
// runtime, so only the C types below cross between them, and no exception does.
extern "C" {

// One printed line: code page 437 bytes without the line end.
struct TovPrintedLine {
    const char* bytes;
    std::size_t length;
};

// Takes the next piece of the document; anything but 0 stops the rendering.
typedef int (*TovPdfSink)(void* closure, const char* bytes, std::size_t length);

// What the module offers. A failing call leaves the reason, ended by a NUL, in `why`.
struct TovPdfModule {
    int version;   // kTovPdfModuleVersion of the module's build
    // A renderer for sheets of a paper size (0 Letter, 1 A4), or null.
    void* (*open)(int paper, char* why, std::size_t whySize);
    // A PDF of `sheets` sheets of kLinesPerPage lines each (`lines` holds them all, in order),
    // handed to `sink` whole, in one call. 0 on success.
    int (*render)(void* renderer, const TovPrintedLine* lines, std::size_t sheets, TovPdfSink sink,
                  void* closure, char* why, std::size_t whySize);
    void (*close)(void* renderer);
};

// The module's one exported symbol.
const TovPdfModule* tov_pdf_module(void);
}

namespace tov::console {

inline constexpr int kTovPdfModuleVersion = 1;
inline constexpr const char* kPdfModuleFile = "tov-pdf-printer.so";
inline constexpr const char* kPdfModuleEntry = "tov_pdf_module";

}  // namespace tov::console
