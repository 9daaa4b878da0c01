#pragma once
// The output file of an office command: everything is written to a temporary file beside it,
// which replaces the output only when the run has finished, so a failed run leaves the old
// output as it was.

#include <filesystem>
#include <fstream>
#include <string>

namespace tov::datatool {

enum class OutputFormat { Csv, JsonLines, Sqlite, Unknown };

// By the file's extension: .csv, .jsonl, .sqlite.
OutputFormat outputFormatOf(const std::filesystem::path& file);

class ReplacedOutput {
public:
    // keepOld: the temporary file starts as a copy of the output (a database to add to).
    ReplacedOutput(std::filesystem::path target, bool keepOld);
    ~ReplacedOutput();   // without commit(): the temporary file is removed
    ReplacedOutput(const ReplacedOutput&) = delete;
    ReplacedOutput& operator=(const ReplacedOutput&) = delete;

    const std::filesystem::path& temporary() const { return temporary_; }
    void commit();   // renames the temporary file over the output; raises on failure

private:
    std::filesystem::path target_, temporary_;
    bool committed_ = false;
};

// The temporary file as a stream, for the text formats; both raise when the file fails.
std::ofstream openTextOutput(const ReplacedOutput& output);
void closeTextOutput(std::ofstream& stream, const ReplacedOutput& output);

}  // namespace tov::datatool
