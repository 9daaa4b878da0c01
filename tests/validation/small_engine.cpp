/*
 * Builds an engine by hand around a headless console and a temporary folder, so that a single
 * check rule can run without a data set or a key script. Tests replace field definitions, answers
 * and table files first, then call check(), which returns the rule's verdict. Definitions go
 * through the engine's own record parser, so a test's field is read in the same way as a record.
 * The console and the folder must outlive the engine, which decides the order of construction and
 * of teardown.
 */
#include "validation/small_engine.hpp"

#include <cstdio>
#include <fstream>

#include "console/printer.hpp"
#include "support/engine_harness.hpp"
#include "validation/run_field_check.hpp"

namespace tov::testing {

namespace {

// Right-aligned in two columns, so 5 becomes " 5". A number of three digits would take three
// characters and shift every later position of the record.
std::string twoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%2d", n);
    return text;
}

// Cuts a longer text as well as filling a shorter one, so the result has exactly the given length.
std::string padded(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

}  // namespace

// The parts add up to 2 + 2 + 2 + 16 + 2 + 5 + 3 = 32 characters. The 16 blanks cover positions 7
// to 22, which puts the type code at 23 and the parameters at 25.
std::string definitionRecord(const FieldSpec& spec) {
    std::string record = twoDigits(spec.row) + twoDigits(spec.column) + twoDigits(spec.width);
    record += padded("", 16);   // prompt, up, down, jump, Enter rule
    record += padded(spec.typeCode, 2);
    record += padded(spec.parameters, 5);
    record += "  1";            // help topic
    return record;
}

SmallEngine::SmallEngine() : folder_(makeTemporaryFolder("tov-rules")) {
    console::DriveConfig drives;
    drives.programDiskette = folder_;
    drives.disketteA = {folder_};
    console_ = std::make_unique<console::Console>(backend_, drives,
                                                  std::make_unique<console::CapturePrinter>(), 1);
    // The engine is built on the console and the console on the backend, so the order of these
    // steps is fixed.
    engine_ = std::make_unique<Engine>(*console_);
    Engine& e = *engine_;
    e.fileExt = "ZRU";
    e.pages.pageCount = 1;
    e.pages.fieldCount = kFields;
    e.pages.firstField[1] = 1;
    e.pages.lastField[1] = kFields;
    e.currentPage = 1;
    e.pageShown = 1;
    e.currentField = 1;
    e.entryMode = EntryMode::Checking;
    // Every field starts with the same type 20 definition; a test calls define() for the fields
    // whose rule it wants to run.
    e.pageFieldDefs.assign(kFields, parseFieldDefinition(definitionRecord({"20", "99900"})));
    // One slot more than there are fields, since the answer behind the last field also has a use:
    // the tally of a pass.
    e.answers.reserveThrough(kFields + 1);
    for (int m = 0; m < kMessageSlots; ++m) e.messages[static_cast<std::size_t>(m)] = std::string(kMessageLength, ' ');
}

// The engine goes before the console it refers to, and the folder last. The error_code form of
// remove_all reports a failure without throwing, which a destructor must not do.
SmallEngine::~SmallEngine() {
    engine_.reset();
    console_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

// The page begins at field 1, so field n has index n - 1; a number outside 1 to 700 throws.
void SmallEngine::define(int field, const FieldSpec& spec) {
    engine_->pageFieldDefs.at(static_cast<std::size_t>(field - 1)) = parseFieldDefinition(definitionRecord(spec));
}

void SmallEngine::answer(int field, std::string text) { engine_->answers.set(field, std::move(text)); }

void SmallEngine::answer(std::initializer_list<std::pair<int, std::string>> answers) {
    for (const auto& [field, text] : answers) answer(field, text);
}

void SmallEngine::answer(const std::vector<std::pair<int, std::string>>& answers) {
    for (const auto& [field, text] : answers) answer(field, text);
}

void SmallEngine::writeFile(std::string_view name, std::string_view bytes) {
    tov::testing::writeFile(folder_, name, bytes);
}

// Records follow each other without separators, so record n starts at byte (n - 1) * recordLength.
// A text longer than the record is cut rather than moving the records behind it.
void SmallEngine::writeRecords(std::string_view name, int recordLength,
                               std::initializer_list<std::string> records) {
    std::string bytes;
    for (const std::string& record : records) bytes += padded(record, static_cast<std::size_t>(recordLength));
    writeFile(name, bytes);
}

// The field number is set in the pass state as well as handed over, so both name the same field
// while the rule runs.
Verdict SmallEngine::check(int field) {
    engine_->check.checkedField = field;
    return runFieldCheck(*engine_, field);
}

std::string SmallEngine::screenRow(int row) const {
    return console_->screen().rowText(row);
}

std::string describe(const Verdict& verdict) {
    switch (verdict.kind) {
    case Verdict::Kind::Accept: return "accept";
    case Verdict::Kind::Fail:
        return std::to_string(verdict.messageNumber) + " on " + std::to_string(verdict.fieldToCorrect);
    case Verdict::Kind::Suspend: return "suspend";
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return "?";
}

}  // namespace tov::testing
