#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "console/backend.hpp"
#include "console/files.hpp"
#include "console/keys.hpp"
#include "console/printer.hpp"
#include "console/screen.hpp"

namespace tov::console {

// The PC as the programs see it: screen, keyboard, clock, random source, bell, drives
// and printer. The programs never touch the terminal or the operating system otherwise.
class Console {
public:
    Console(Backend& backend, DriveConfig drives, std::unique_ptr<Printer> printer,
            std::uint32_t randomSeed = std::random_device{}());

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // Read a key without waiting. The screen goes to the terminal first; a poll that finds
    // no key sleeps one short tick, so a polling loop never spins.
    Key pollKey();
    // The same, but a poll that finds no key sleeps `ticks` ticks (a key still ends the sleep):
    // for animations that are paced by their polls and should not run at the full tick rate.
    Key pollKey(int ticks);
    // Poll until a key arrives.
    Key waitKey();
    // A line typed with echo at the cursor, ended by Enter (Backspace edits), as the classic
    // line input does. Returned without the Enter.
    std::string readLine(std::size_t maxLength = 79);

    // During long work: present the screen if the last present is 50 ms or more ago.
    void presentIfDue();
    void present();

    double secondsOfDay();          // time of day in seconds, with the change of day
    double random();                // in [0, 1)
    void beep();
    bool monochromeAdapter() const { return backend_.monochromeAdapter(); }

    void enableMouse() { backend_.enableMouse(); }
    std::optional<MouseClick> takeMouseClick() { return backend_.takeMouseClick(); }

    FileSystem& files() { return files_; }
    Printer& printer() { return *printer_; }

private:
    // The backend's next key; the diskette key changes the diskette in A: on the way.
    Key readKey();

    Backend& backend_;
    Screen screen_;
    FileSystem files_;
    std::unique_ptr<Printer> printer_;
    std::mt19937 random_;
    Screen presented_;   // what the backend was last handed: a blank screen before the first present
    std::uint64_t presentedVersion_ = ~std::uint64_t{0};
    double lastPresent_ = -1;
};

}  // namespace tov::console
