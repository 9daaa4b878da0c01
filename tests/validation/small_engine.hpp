#pragma once
// An Engine without a data set, for testing check rules: one page of fields 1..700 with
// blank definitions, a program diskette in a temporary folder for the check tables, and
// the screen readable through the console. Field definitions and answers are set by hand.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "engine/engine.hpp"
#include "validation/verdict.hpp"

namespace tov::testing {

struct FieldSpec {
    std::string typeCode;     // positions 23-24
    std::string parameters;   // positions 25-29, as written
    int width = 10;           // positions 5-6
    int row = 5;              // positions 1-2
    int column = 2;           // positions 3-4
};

// An ENTRY record of 32 characters.
std::string definitionRecord(const FieldSpec& spec);

class SmallEngine {
public:
    static constexpr int kFields = 700;

    SmallEngine();
    ~SmallEngine();

    Engine& engine() { return *engine_; }
    console::HeadlessBackend& backend() { return backend_; }
    const std::filesystem::path& programDiskette() const { return folder_; }

    void define(int field, const FieldSpec& spec);
    void answer(int field, std::string text);
    void answer(std::initializer_list<std::pair<int, std::string>> answers);
    void answer(const std::vector<std::pair<int, std::string>>& answers);
    const std::string& answerOf(int field) const { return engine_->answers[field]; }
    void writeFile(std::string_view name, std::string_view bytes);
    // A random-access file of fixed records, each text blank-padded to the record length.
    void writeRecords(std::string_view name, int recordLength,
                      std::initializer_list<std::string> records);

    Verdict check(int field);   // the rule of the field's type code
    std::string screenRow(int row) const;

private:
    std::filesystem::path folder_;
    console::HeadlessBackend backend_;
    std::unique_ptr<console::Console> console_;
    std::unique_ptr<Engine> engine_;
};

// A readable verdict for failure messages and comparisons: "accept", "193 on 10", "suspend".
std::string describe(const Verdict& verdict);

}  // namespace tov::testing
