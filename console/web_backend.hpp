#pragma once

#include <string>

#include "console/backend.hpp"

namespace tov::console {

// The browser tab as the PC's screen, keyboard and clock: each row of the screen one element
// of the page, a span per run of one colour; the keys typed in the page queued as DOS keys,
// and the left button's presses on the screen as clicks on cells once the program asks.
// The page's side lives in web_console.js. A wait for a key hands control back to the browser
// (the build's ASYNCIFY) and, when keys or clicks were read since, has the drives written to
// the browser's storage in the background, so a save survives a reload. A diskette the page
// uploads for drive B:, or as another diskette for A:, joins the drive before the next key is
// read; the drives' status line is shown below the screen. Closing or reloading the tab ends
// the wait as a hang-up does in the terminal (TerminalGone), so the program keeps what was
// typed.
class WebBackend : public Backend {
public:
    WebBackend();

    void present(const Screen& screen, const ScreenChanges& changes) override;
    Key readKey() override;
    void waitForKey(double seconds) override;
    double secondsOfDay() override;
    void beep() override;
    bool monochromeAdapter() const override { return false; }
    void enableMouse() override;
    std::optional<MouseClick> takeMouseClick() override;
    void attachDrives(FileSystem& files) override;
    void drivesChanged() override;

    // The program is over: drive A: is written to the browser's storage, then the page takes
    // the tab back (its start page, or `fault` said on the page when there is one).
    void programEnded(int status, const std::string& fault = {});

private:
    void presentRow(const Screen& screen, int row);
    void takeUploadedDiskettes();
    void showDriveStatus();

    FileSystem* files_ = nullptr;

    std::string rowText_;   // UTF-8 of the row being handed over, kept to spare allocations
};

}  // namespace tov::console
