#pragma once
// The entry program's engine on a headless console, for the office commands: the delivered
// data set as the program diskette and one applicant's diskette in drive A:. Keys come from
// whoever drives the machine; without a driver the keyboard has no keys at all.

#include <filesystem>
#include <functional>
#include <memory>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "engine/engine.hpp"

namespace tov::datatool {

class OfficeMachine {
public:
    // diskette: the folder that drive A: holds (empty: the program diskette).
    OfficeMachine(const std::filesystem::path& dataSet, const std::filesystem::path& diskette);
    OfficeMachine(const OfficeMachine&) = delete;
    OfficeMachine& operator=(const OfficeMachine&) = delete;

    // The engine's own start-up: INFO, messages, page table, definition files. A data set
    // it cannot run on raises DataSetError.
    void startUp();

    // Who answers the keyboard: called for every key the engine reads.
    void driveKeys(std::function<console::Key()> nextKey) { keyboard_.nextKey = std::move(nextKey); }

    Engine& engine() { return *engine_; }
    console::Console& console() { return *console_; }

private:
    struct Keyboard : console::HeadlessBackend {
        std::function<console::Key()> nextKey;
        console::Key readKey() override { return nextKey ? nextKey() : HeadlessBackend::readKey(); }
    };

    Keyboard keyboard_;
    std::unique_ptr<console::Console> console_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace tov::datatool
