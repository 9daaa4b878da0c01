#pragma once
// A data-set folder as the checker sees it: random files of fixed records and sequential files of
// CR LF lines read by list reads and line reads.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/tovdata/problem.hpp"

namespace tov::datatool {

// A file name as DOS compares it: letter case does not count (the name in upper case).
std::string dosName(std::string name);

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}
    // The bytes of the file named as DOS would find it (letter case ignored); nothing when missing.
    std::optional<std::string> read(const std::string& name) const;

private:
    std::filesystem::path dir_;
};

// Fixed-length records without line ends, numbered from 1.
class RandomFile {
public:
    RandomFile(std::string name, std::string bytes, int recordLength);
    const std::string& name() const { return name_; }
    int recordLength() const { return recordLength_; }
    int recordCount() const { return static_cast<int>(bytes_.size()) / recordLength_; }
    bool hasWholeRecords() const { return bytes_.size() % recordLength_ == 0; }
    std::string record(int number) const;  // empty when beyond the file

private:
    std::string name_, bytes_;
    int recordLength_;
};

// One item of a list read, with the line it came from.
struct ListItem {
    std::string text;
    int line = 0;
    bool quoted = false;
};

// A sequential file: its lines and list reads over them. A line ends in CR LF, CR or LF, as the
// programs read it.
class SequentialFile {
public:
    SequentialFile(std::string name, const std::string& bytes);
    const std::string& name() const { return name_; }
    const std::vector<std::string>& lines() const { return lines_; }

    // The next list item from the current position, or nothing at the end of the file.
    std::optional<ListItem> nextItem();
    // The next whole line (line read), or nothing at the end of the file.
    std::optional<std::string> nextLine();
    int currentLine() const { return line_ + 1; }

private:
    std::string name_;
    std::vector<std::string> lines_;
    std::size_t line_ = 0, column_ = 0;
};

}  // namespace tov::datatool
