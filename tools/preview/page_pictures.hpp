#pragma once
// The pages of a data set as tovzru95 paints them: the program itself runs on a headless
// console, each page is entered as the applicant would first see it, and its screen is kept.

#include <filesystem>
#include <string>
#include <vector>

#include "console/screen.hpp"

namespace tov::preview {

struct FieldPlace {
    int number = 0;   // the field's number in the application
    int row = 0, column = 0, length = 0;   // the opening bracket and the answer's width
};

struct PagePicture {
    int page = 0;
    console::Screen screen;
    std::vector<FieldPlace> fields;
};

struct PictureRequest {
    int onlyPage = 0;        // 0: every page
    bool examples = false;   // the example screen (F5) of each page instead of the page itself
};

// A data set the program cannot start on raises std::runtime_error with the program's reason.
std::vector<PagePicture> paintPages(const std::filesystem::path& dataSet, const PictureRequest& request);

}  // namespace tov::preview
