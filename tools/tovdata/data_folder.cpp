/*
 * Gives the checker its view of a data-set folder: a file is found by name regardless of case, and
 * its bytes are then cut into fixed records or into lines. A sequential file keeps one position, a
 * line and a column, which list reads and line reads share, so the two can be mixed and each goes
 * on where the other stopped.
 */
#include "tools/tovdata/data_folder.hpp"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "tools/tovdata/text_file.hpp"

namespace tov::datatool {

std::string dosName(std::string name) {
    for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::optional<std::string> DataFolder::read(const std::string& name) const {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, error))
        if (entry.is_regular_file() && dosName(entry.path().filename().string()) == dosName(name))
            return readFileBytes(entry.path());
    return std::nullopt;
}

// A length below 1 is raised to 1, since recordCount and hasWholeRecords divide by it.
RandomFile::RandomFile(std::string name, std::string bytes, int recordLength)
    : name_(std::move(name)), bytes_(std::move(bytes)), recordLength_(std::max(1, recordLength)) {}

std::string RandomFile::record(int number) const {
    if (number < 1 || number > recordCount()) return "";
    return bytes_.substr(static_cast<std::size_t>(number - 1) * recordLength_, recordLength_);
}

SequentialFile::SequentialFile(std::string name, const std::string& bytes) : name_(std::move(name)) {
    std::string::size_type start = 0;
    while (start < bytes.size()) {
        // A last line without a line end runs to the end of the bytes. CR LF is skipped as a pair;
        // otherwise it would add an empty line.
        const auto end = std::min(bytes.find_first_of("\r\n", start), bytes.size());
        lines_.push_back(bytes.substr(start, end - start));
        const bool crLf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
}

// From the line "Smith, J",12 the first call returns Smith, J as quoted and the second returns 12.
// An empty line gives one empty item.
std::optional<ListItem> SequentialFile::nextItem() {
    while (line_ < lines_.size()) {
        const std::string& line = lines_[line_];
        while (column_ < line.size() && line[column_] == ' ') ++column_;
        ListItem item{"", static_cast<int>(line_) + 1, false};
        if (column_ < line.size() && line[column_] == '"') {
            auto close = line.find('"', column_ + 1);
            // A quote that is never closed takes the rest of its line, not the next one.
            if (close == std::string::npos) close = line.size();
            item.text = line.substr(column_ + 1, close - column_ - 1);
            item.quoted = true;
            column_ = close + 1;
            while (column_ < line.size() && line[column_] != ',') ++column_;
        } else {
            auto comma = line.find(',', column_);
            if (comma == std::string::npos) comma = line.size();
            item.text = line.substr(std::min(column_, line.size()), comma - std::min(column_, line.size()));
            while (!item.text.empty() && item.text.back() == ' ') item.text.pop_back();
            column_ = comma;
        }
        // After a comma at the very end of a line the position stays on that line, so "A," gives A
        // and then an empty item.
        if (column_ < line.size()) ++column_;  // past the comma
        else { ++line_; column_ = 0; }
        return item;
    }
    return std::nullopt;
}

std::optional<std::string> SequentialFile::nextLine() {
    if (line_ >= lines_.size()) return std::nullopt;
    std::string rest = lines_[line_].substr(std::min(column_, lines_[line_].size()));
    ++line_;
    column_ = 0;
    return rest;
}

}  // namespace tov::datatool
