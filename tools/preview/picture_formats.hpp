#pragma once
// The page pictures written out: for a terminal, as one HTML page, as PNG or PDF.

#include <string>
#include <vector>

#include "tools/preview/page_pictures.hpp"

namespace tov::preview {

// UTF-8 text with ANSI colour sequences, one screen after another, each headed by its page.
std::string terminalText(const std::vector<PagePicture>& pictures);

// One self-contained HTML page: the screens in order, in the 16 colours of the PC, each field's
// number shown when the pointer rests on it.
std::string htmlPage(const std::vector<PagePicture>& pictures, const std::string& title);

// The screens in their colours, each on a sheet of its own under its page number: a PDF with one
// page a screen, or one PNG picture with the sheets one under another.
std::string pdfDocument(const std::vector<PagePicture>& pictures);
std::string pngPicture(const std::vector<PagePicture>& pictures);

}  // namespace tov::preview
