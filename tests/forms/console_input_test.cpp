/*
 * Checks how ConsoleInput turns what a headless backend plays back into events. The backend
 * supplies pauses and typed keys, an optional callback supplies mouse clicks, and next() hands
 * over one event per call. The second test runs a whole application on such a source to see when
 * its window is painted.
 */
#include "forms/input.hpp"

#include <gtest/gtest.h>

#include <deque>

#include "forms/text_box.hpp"
#include "forms/window.hpp"
#include "forms_fixture.hpp"

namespace tov::forms {
namespace {

TEST(ConsoleInput, DeliversKeysAndClicksAndWaitsWithoutSpinning) {
    forms_test::HeadlessDesk desk;
    std::deque<MouseClick> clicks{{3, 4}};
    // Answering nullopt once the queue is empty lets the second next() go on to the key instead of
    // meeting the same click again.
    ConsoleInput input(desk.pc, [&]() -> std::optional<MouseClick> {
        if (clicks.empty()) return std::nullopt;
        MouseClick click = clicks.front();
        clicks.pop_front();
        return click;
    });
    desk.backend.pause(0.5);
    desk.backend.type("a");
    const InputEvent first = input.next();
    // The click is on hand at once while the key lies behind the pause, so the click comes first.
    ASSERT_TRUE(std::holds_alternative<MouseClick>(first));
    EXPECT_EQ(std::get<MouseClick>(first).column, 4);
    EXPECT_EQ(std::get<console::Key>(input.next()), "a");
    EXPECT_LT(desk.backend.polls(), 100);   // the pause passed in sleeping ticks, not a spin
}

// Keys typed ahead (a paste) are all handled before the window is painted and presented again.
TEST(ConsoleInput, APasteIsPaintedOnceAfterItsLastKey) {
    console::HeadlessBackend backend;
    console::Console pc{backend, console::DriveConfig{}, std::make_unique<console::CapturePrinter>(), 1};
    ConsoleInput input(pc);
    Application application(pc, input);
    Window window{application, Rect{0, 0, 12, 40}, console::Colour{15, 7}, "Paste"};
    TextBox& text = window.add<TextBox>("text", Rect{0, 0, 5, 20}, 0, console::Colour{15, 0},
                                        application.clipboard(), TextBox::Style{});
    bool shownDuringThePaste = false;
    // Runs while a key is being handled, so a paint between two keys would already show "he" in
    // the row.
    text.onChange = [&](const TextChange&) {
        if (pc.screen().rowText(4).find("he") != std::string::npos) shownDuringThePaste = true;
    };
    backend.type("hello");
    backend.pause(1);
    // The script's end leaves run() as a ScriptEnded exception, which is the expected way out
    // here.
    try {
        application.run(window);
    } catch (const console::ScriptEnded&) {
    }
    EXPECT_FALSE(shownDuringThePaste);
    EXPECT_NE(pc.screen().rowText(4).find("hello"), std::string::npos);
    EXPECT_EQ(backend.presents(), 1);   // the window with the pasted text, once
}

}  // namespace
}  // namespace tov::forms
