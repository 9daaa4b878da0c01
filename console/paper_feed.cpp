/*
 * Lays a stream of printer bytes out on sheets. feed sorts each byte into a carriage move, a sheet
 * move or a printed character, and every finished sheet leaves through ejectSheet into pages_. The
 * position and the two sheet flags outlive a call, so a job may be cut into feeds at any byte.
 * Line and column count from 0 here.
 */
#include "console/paper_feed.hpp"

namespace tov::console {

namespace {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kTab = 9;
constexpr unsigned char kLineFeed = 10;
constexpr unsigned char kFormFeed = 12;
constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kDelete = 127;
constexpr int kTabWidth = 8;

}  // namespace

void PaperFeed::feed(std::string_view bytes) {
    for (const char byte : bytes) {
        const auto character = static_cast<unsigned char>(byte);
        switch (character) {
            case kCarriageReturn: column_ = 0; break;
            case kLineFeed: lineFeed(); break;
            case kFormFeed: formFeed(); break;
            case kBackspace: column_ = column_ > 0 ? column_ - 1 : 0; break;
            // Goes to the next stop even from a stop: column 3 gives 8, column 8 gives 16.
            case kTab: column_ = (column_ / kTabWidth + 1) * kTabWidth; break;
            default:
                if (character >= ' ' && character != kDelete) print(character);
        }
    }
}

void PaperFeed::print(unsigned char character) {
    // The wrap waits for the next printed character, so 80 characters followed by CR LF use up one
    // line, not two.
    if (column_ >= kColumnsPerLine) lineFeed();
    sheetUsed_ = true;
    std::string& line = sheet_.lines[static_cast<std::size_t>(line_)];
    // A blank only moves the carriage, so trailing blanks are not stored; a later mark fills the
    // gap up to its column.
    if (character != ' ') {
        if (line.size() <= static_cast<std::size_t>(column_)) line.resize(static_cast<std::size_t>(column_) + 1, ' ');
        line[static_cast<std::size_t>(column_)] = static_cast<char>(character);
    }
    ++column_;
}

void PaperFeed::lineFeed() {
    column_ = 0;
    if (line_ + 1 < kLinesPerPage) {
        ++line_;
        sheetUsed_ = true;
        return;
    }
    ejectSheet();
    // Set after ejectSheet, which clears it.
    sheetByOverflow_ = true;
}

void PaperFeed::formFeed() {
    // Text that ran off the bottom already brought this sheet in: its form feed is no new one.
    if (sheetByOverflow_ && !sheetUsed_) {
        sheetByOverflow_ = false;
        return;
    }
    ejectSheet();
}

void PaperFeed::finishPage() {
    if (sheetUsed_) ejectSheet();
}

void PaperFeed::ejectSheet() {
    pages_.push_back(std::move(sheet_));
    // A moved-from page has no dependable contents, so the next sheet starts from a new one.
    sheet_ = PrintedPage{};
    line_ = 0;
    column_ = 0;
    sheetUsed_ = false;
    sheetByOverflow_ = false;
}

}  // namespace tov::console
