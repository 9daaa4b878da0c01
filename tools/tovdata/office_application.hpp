#pragma once
// One saved application read for the office: its answers go into the engine exactly as the
// entry program loads them (the APP95 layout line by line, UNIV95 through MAPUNIV), after
// the file itself has been looked at for what the entry program could never have written.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/tovdata/office_data_set.hpp"
#include "tools/tovdata/office_inputs.hpp"
#include "tools/tovdata/office_machine.hpp"

namespace tov::datatool {

// An input that is reported and counted instead of read: short, long, not text, unreadable,
// of another data set.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the office keeps of one application besides its answers.
struct ApplicationFile {
    std::string path;             // as found from the command line
    std::string layout;           // "APP95" or "UNIV95"
    std::string modified;         // the saved file's time, UTC, ISO 8601
    std::uintmax_t size = 0;
    std::string contentHash;      // of the saved file and the essay together
    std::optional<std::string> essay;           // essay.zru beside it: UTF-8, lines ended by LF
    std::optional<std::string> essayModified;
};

// Loads the input's answers into the machine's engine (started up or not); raises BadInput.
ApplicationFile loadApplication(OfficeMachine& machine, const OfficeDataSet& dataSet, const OfficeInput& input);

// Answers 1 to fieldCount of the engine, converted to UTF-8.
std::vector<std::string> answersInUtf8(const Engine& e, int fieldCount);

}  // namespace tov::datatool
