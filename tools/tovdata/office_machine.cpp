/*
 * Builds a console over the data set's folder and an optional diskette folder, then an engine on
 * that console.
 */
#include "tools/tovdata/office_machine.hpp"

#include "console/printer.hpp"
#include "program/startup.hpp"

namespace tov::datatool {

namespace {
constexpr std::uint32_t kRandomSeed = 1;   // nothing of the check pass draws on it
}

OfficeMachine::OfficeMachine(const std::filesystem::path& dataSet, const std::filesystem::path& diskette) {
    console::DriveConfig drives;
    drives.programDiskette = dataSet;
    if (!diskette.empty()) drives.disketteA = {diskette};
    // The console is given keyboard_ and the engine the console; members are destroyed in reverse
    // order, so each outlives its user.
    console_ = std::make_unique<console::Console>(keyboard_, drives, std::make_unique<console::CapturePrinter>(),
                                                  kRandomSeed);
    engine_ = std::make_unique<Engine>(*console_);
}

void OfficeMachine::startUp() { tov::startUp(*engine_); }

}  // namespace tov::datatool
