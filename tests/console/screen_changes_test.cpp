/*
 * Checks the comparison of two screens, which yields a span of changed columns for each row and a
 * flag for the cursor. The first test calls changesBetween directly on a screen and an altered
 * copy. The second goes through Console::present and looks at what reaches the backend, where the
 * comparison is with the screen as last presented.
 */
#include "console/screen_changes.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "console/console.hpp"
#include "console/headless.hpp"

namespace tov::console {
namespace {

using Ranges = std::map<int, std::pair<int, int>>;   // row -> first, last column

// Rows with an empty span are left out, so an unchanged screen gives an empty map and a case lists
// just the rows it expects.
Ranges rangesOf(const ScreenChanges& changes) {
    Ranges ranges;
    for (int r = 1; r <= kRows; ++r)
        if (!changes.row(r).empty()) ranges[r] = {changes.row(r).first, changes.row(r).last};
    return ranges;
}

struct ChangeCase {
    const char* what;
    std::function<void(Screen&)> change;
    Ranges expected;
    bool cursorMoved;
};

TEST(ScreenChanges, NameTheChangedSpanOfEachRowAndTheCursor) {
    const ChangeCase cases[] = {
        {"nothing", [](Screen&) {}, {}, false},
        {"the same text again", [](Screen& s) { s.writeAt(1, 1, "ab"); }, {}, false},
        {"one cell", [](Screen& s) { s.writeAt(3, 10, "x"); }, {{3, {10, 10}}}, true},
        {"two cells apart on a row: the span between them",
         [](Screen& s) { s.writeAt(5, 2, "x"); s.writeAt(5, 70, "y"); }, {{5, {2, 70}}}, true},
        {"a colour alone",
         [](Screen& s) { s.setColour({14, 1}); s.writeAt(1, 2, "b"); s.locate(1, 3); }, {{1, {2, 2}}}, false},
        {"text over the end of a row", [](Screen& s) { s.writeAt(7, 79, "abc"); }, {{7, {79, 80}}, {8, {1, 1}}}, true},
        {"the cursor alone", [](Screen& s) { s.locate(20, 40); }, {}, true},
        {"a cleared screen", [](Screen& s) { s.clear(); s.locate(1, 3); }, {{1, {1, 2}}}, false},
    };
    for (const ChangeCase& c : cases) {
        Screen shown;
        // Leaves the cursor at row 1, column 3. Cases that change something but expect no cursor
        // move must end there: writing "ab" again does so by itself, while the colour and clear
        // cases call locate(1, 3).
        shown.writeAt(1, 1, "ab");
        Screen now = shown;
        c.change(now);
        const ScreenChanges changes = changesBetween(shown, now);
        EXPECT_EQ(rangesOf(changes), c.expected) << c.what;
        EXPECT_EQ(changes.cursorMoved, c.cursorMoved) << c.what;
        EXPECT_EQ(changes.any(), !c.expected.empty() || c.cursorMoved) << c.what;
    }
}

// Records what the console hands it.
class RecordingBackend : public HeadlessBackend {
public:
    void present(const Screen& screen, const ScreenChanges& changes) override {
        HeadlessBackend::present(screen, changes);
        // Replaced at each present, so a test sees the ranges of the latest one and not a sum.
        last = rangesOf(changes);
        shownText = screen.rowText(2);
    }
    Ranges last;
    std::string shownText;
};

TEST(ScreenChanges, TheConsoleHandsOnOnlyWhatChangedSinceItsLastPresent) {
    RecordingBackend backend;
    Console pc{backend, DriveConfig{}, nullptr, 1};
    pc.screen().writeAt(2, 1, "hello");
    pc.present();
    EXPECT_EQ(backend.last, (Ranges{{2, {1, 5}}}));
    pc.screen().writeAt(2, 5, "p");
    pc.screen().writeAt(9, 1, "x");
    pc.present();
    // On row 2 just column 5 differs, o having become p; columns 1 to 4 were already shown by the
    // first present.
    EXPECT_EQ(backend.last, (Ranges{{2, {5, 5}}, {9, {1, 1}}}));
    EXPECT_EQ(backend.shownText.substr(0, 5), "hellp");
    pc.screen().writeAt(9, 1, "x");   // painted again, the same: nothing to present
    pc.present();
    // Writing x at (9, 1) again leaves the cursor at (9, 2), where it already was, so neither a
    // cell nor the cursor differs and the third call adds no present.
    EXPECT_EQ(backend.presents(), 2);
}

}  // namespace
}  // namespace tov::console
