#include "console/console.hpp"

#include <utility>

#include "console/screen_changes.hpp"

namespace tov::console {

namespace {

constexpr double kPresentInterval = 0.05;   // seconds between presents during long work

}  // namespace

Console::Console(Backend& backend, DriveConfig drives, std::unique_ptr<Printer> printer,
                 std::uint32_t randomSeed)
    : backend_(backend),
      files_(std::move(drives)),
      printer_(printer ? std::move(printer) : std::make_unique<CapturePrinter>()),
      random_(randomSeed) {
    backend_.attachDrives(files_);
}

Key Console::readKey() {
    Key key = backend_.readKey();
    while (isDisketteKey(key)) {
        files_.changeDiskette('A');
        backend_.drivesChanged();
        key = backend_.readKey();
    }
    return key;
}

Key Console::pollKey(double seconds) {
    Key key = held_.empty() ? readKey() : std::exchange(held_, {});
    if (!key.empty()) return key;
    if (screen_.version() != presentedVersion_) present();
    backend_.waitForKey(seconds);
    return {};
}

Key Console::waitKey() {
    for (;;) {
        Key key = pollKey(kForever);
        if (!key.empty()) return key;
    }
}

bool Console::keyWaiting() {
    if (held_.empty()) held_ = readKey();
    return !held_.empty();
}

// Only the cells that differ from the last present are handed on; a present that changes
// nothing costs the terminal nothing.
void Console::present() {
    const ScreenChanges changes = changesBetween(presented_, screen_);
    presentedVersion_ = screen_.version();
    if (!changes.any()) return;
    presented_ = screen_;
    backend_.present(presented_, changes);
    lastPresent_ = backend_.secondsOfDay();
}

void Console::presentIfDue() {
    if (screen_.version() == presentedVersion_) return;
    const double now = backend_.secondsOfDay();
    // A clock that went back (midnight, a changed clock) counts as due.
    if (lastPresent_ < 0 || now < lastPresent_ || now - lastPresent_ >= kPresentInterval) present();
}

double Console::secondsOfDay() { return backend_.secondsOfDay(); }

double Console::random() {
    // 32 random bits over 2^32: always below 1.
    return static_cast<double>(random_()) / 4294967296.0;
}

void Console::beep() { backend_.beep(); }

}  // namespace tov::console
