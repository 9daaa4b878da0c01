#pragma once

#include <cstdint>
#include <limits>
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
inline constexpr double kForever = std::numeric_limits<double>::infinity();

class Console {
public:
    Console(Backend& backend, DriveConfig drives, std::unique_ptr<Printer> printer,
            std::uint32_t randomSeed = std::random_device{}());

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // Reads a key without waiting. Keys already typed are handed out before anything is
    // presented, so a burst of keys (a paste) reaches the terminal as one update. When no key
    // is waiting, the screen goes to the terminal and the console sleeps until a key comes or
    // `seconds` have passed (kForever: no limit); then it returns "" and the next poll reads the key.
    Key pollKey(double seconds);
    Key pollKey(int) = delete;   // seconds, not ticks
    // Poll until a key arrives.
    Key waitKey();
    // Whether a key is typed and not read yet; it stays for the next poll.
    bool keyWaiting();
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
    Key held_;           // a key read by keyWaiting() and not handed out yet
    Screen presented_;   // what the backend was last handed: a blank screen before the first present
    std::uint64_t presentedVersion_ = ~std::uint64_t{0};
    double lastPresent_ = -1;
};

}  // namespace tov::console
