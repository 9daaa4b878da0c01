#pragma once

#include <memory>
#include <string>

#include "console/console.hpp"
#include "console/headless.hpp"
#include "forms/application.hpp"
#include "forms/scripted_input.hpp"

namespace tov::forms_test {

// A headless console with a scripted event source and an application over them.
struct HeadlessDesk {
    console::HeadlessBackend backend;
    console::Console pc{backend, console::DriveConfig{}, std::make_unique<console::CapturePrinter>(), 1};
    forms::ScriptedInput script;
    forms::Application application{pc, script};

    // The text of a screen row, 0-based.
    std::string row(int row) const { return pc.screen().rowText(row + 1); }
    bool shows(const std::string& text) const {
        for (int r = 0; r < console::kRows; ++r)
            if (row(r).find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace tov::forms_test
