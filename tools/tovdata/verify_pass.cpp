// The check pass of the entry program, run headless: the engine goes through its own steps
// from the page entry on, and the keyboard answers as an office clerk would who wants to see
// every failure once: F6, then Ctrl+N at every stop, and N when asked to check again.
#include <string>

#include "console/cp437.hpp"
#include "console/dos_error.hpp"
#include "console/keys.hpp"
#include "engine/messages.hpp"
#include "program/run.hpp"
#include "tools/tovdata/verify.hpp"

namespace tov::datatool {

namespace {

constexpr int kQuestionCheckAgain = 160;
// No pass of a real data set needs as many keys: one that does goes round in circles.
constexpr long kKeyLimit = 100000;

struct PassEnded {};

std::string trimmedUtf8(const std::string& text) {
    const auto last = text.find_last_not_of(' ');
    const auto first = text.find_first_not_of(' ');
    if (last == std::string::npos) return {};
    return console::cp437ToUtf8(text.substr(first, last - first + 1));
}

class Clerk {
public:
    explicit Clerk(Engine& e) : e_(e) {}

    console::Key nextKey() {
        if (++keys_ > kKeyLimit) throw std::runtime_error("the check pass did not end");
        if (e_.check.kind == CheckPassState::Kind::None) {
            if (passStarted_) throw PassEnded{};
            passStarted_ = true;
            return console::extendedKey(console::scan::F6);
        }
        passStarted_ = true;
        if (askedToCheckAgain()) return "N";
        noteStop();
        return console::characterKey(console::ascii::ctrl('N'));
    }

    void noteFileError(const console::DosError& error) {
        std::string text = std::string(console::standardErrorText(error.number()));
        if (!error.detail().empty()) text = error.detail() + ": " + text;
        failures_.push_back({e_.check.pageUnderCheck, e_.check.checkedField, e_.check.checkedField, 0,
                             "file error " + std::to_string(error.number()) + ", " + text, true});
    }

    std::vector<CheckFailure> takeFailures() { return std::move(failures_); }

private:
    // The question comes once the last page's fields are done.
    bool askedToCheckAgain() const {
        return e_.messageNo == kQuestionCheckAgain && e_.check.checkedField > e_.check.lastFieldOfPage;
    }

    void noteStop() {
        const CheckPassState& c = e_.check;
        failures_.push_back({c.stoppedAtPage, c.stoppedAtField, c.checkedField, c.stopMessage,
                             trimmedUtf8(messageText(e_, c.stopMessage)), !c.stopWasSuspension});
    }

    Engine& e_;
    bool passStarted_ = false;
    long keys_ = 0;
    std::vector<CheckFailure> failures_;
};

}  // namespace

std::vector<CheckFailure> runCheckPass(OfficeMachine& machine) {
    Engine& e = machine.engine();
    Clerk clerk(e);
    machine.driveKeys([&] { return clerk.nextKey(); });
    // From the page entry after the intro pages, with the answers already loaded: the
    // start-up restore has nothing left to do but end the start-up mode.
    Step step = Step::EnterPage;
    try {
        while (step != Step::Finished) {
            if (step == Step::StartupRestore) {
                e.entryMode = EntryMode::Normal;
                step = Step::EnterPageFromSkipTest;
                continue;
            }
            e.errorContext = contextOf(step);
            step = performStep(e, step);
        }
    } catch (const PassEnded&) {
    } catch (const console::DosError& error) {
        clerk.noteFileError(error);   // a table of the data set that the pass could not read
    }
    machine.driveKeys(nullptr);
    return clerk.takeFailures();
}

}  // namespace tov::datatool
