/*
 * Runs a Console on a scripted HeadlessBackend and checks its keys, clock, screen output and line
 * input. A test queues keys and pauses, calls the console, then reads the returned key, the
 * scripted time and the backend's counters. Order in the script matters: a queued pause holds back
 * the keys behind it until the clock has passed it.
 */
#include "console/console.hpp"

#include <gtest/gtest.h>

#include <csignal>

#include "console/headless.hpp"

namespace tov::console {
namespace {

class HeadlessConsole : public ::testing::Test {
protected:
    // Declared before pc, which is built on it and must be destroyed first.
    HeadlessBackend backend;
    Console pc{backend, DriveConfig{}, nullptr, 1995};
};

TEST_F(HeadlessConsole, PollPresentsChangesOnceAndSleepsWhenIdle) {
    // Longer than the two polls of 0.01 s together, so both run out their time. The clock,
    // starting at noon, ends 0.02 s later.
    backend.pause(0.05);
    pc.screen().write("x");
    EXPECT_EQ(pc.pollKey(0.01), "");
    EXPECT_EQ(backend.presents(), 1);
    EXPECT_EQ(pc.pollKey(0.01), "");
    EXPECT_EQ(backend.presents(), 1);   // nothing changed: nothing sent
    EXPECT_NEAR(pc.secondsOfDay(), 12 * 3600 + 0.02, 1e-9);
}

TEST_F(HeadlessConsole, APollSleepsUntilAKeyComesOrItsTimeIsUp) {
    backend.setSecondsOfDay(100);
    backend.pause(1);
    backend.type("a");
    EXPECT_EQ(pc.pollKey(0.1), "");
    EXPECT_NEAR(pc.secondsOfDay(), 100.1, 1e-9);
    // The first poll used 0.1 s of the one-second pause; this one sleeps the other 0.9 s and
    // returns empty at 101, before the key is taken.
    EXPECT_EQ(pc.pollKey(kForever), "");   // the rest of the pause in one sleep
    EXPECT_NEAR(pc.secondsOfDay(), 101, 1e-9);
    EXPECT_EQ(backend.polls(), 2);
    EXPECT_EQ(pc.pollKey(10.0), "a");
    EXPECT_NEAR(pc.secondsOfDay(), 101, 1e-9);   // a key waiting: no sleep
}

TEST_F(HeadlessConsole, KeysTypedAheadAreHandedOutBeforeTheScreenIsPresented) {
    backend.type("ab");
    backend.pause(0.5);
    pc.screen().write("x");
    EXPECT_EQ(pc.pollKey(1.0), "a");
    pc.screen().write("y");
    EXPECT_EQ(pc.pollKey(1.0), "b");
    EXPECT_EQ(backend.presents(), 0);
    EXPECT_EQ(pc.pollKey(1.0), "");   // nothing waiting: now the screen goes out, once
    EXPECT_EQ(backend.presents(), 1);
}

TEST_F(HeadlessConsole, KeyWaitingKeepsTheKeyForTheNextPoll) {
    backend.type("k");
    // Asked twice to show that looking does not use the key up.
    EXPECT_TRUE(pc.keyWaiting());
    EXPECT_TRUE(pc.keyWaiting());
    EXPECT_EQ(pc.waitKey(), "k");
    backend.pause(1);
    EXPECT_FALSE(pc.keyWaiting());
}

TEST_F(HeadlessConsole, WaitKeyLetsThePauseRunOnTheClock) {
    backend.setSecondsOfDay(100);
    backend.pause(2);
    backend.type("a");
    EXPECT_EQ(pc.waitKey(), "a");
    EXPECT_NEAR(pc.secondsOfDay(), 102, 0.011);
    EXPECT_EQ(backend.keysLeft(), 0u);
    EXPECT_THROW(pc.waitKey(), ScriptEnded);
}

TEST_F(HeadlessConsole, ClockWrapsAtMidnight) {
    backend.setSecondsOfDay(86399.995);
    // 86399.995 + 0.01 is 86400.005, which wraps to 0.005.
    backend.advance(0.01);
    EXPECT_NEAR(pc.secondsOfDay(), 0.005, 1e-6);
}

TEST_F(HeadlessConsole, HangUpEndsTheWait) {
    backend.type("a");
    backend.hangUp(SIGHUP);
    // The key typed before the hang-up is still delivered; only the next wait throws.
    EXPECT_EQ(pc.waitKey(), "a");
    try {
        pc.waitKey();
        FAIL() << "no hang-up";
    } catch (const TerminalGone& gone) {
        EXPECT_EQ(gone.signal, SIGHUP);
    }
}

TEST_F(HeadlessConsole, PresentIfDueWaitsFiftyMilliseconds) {
    pc.screen().write("1");
    pc.presentIfDue();
    EXPECT_EQ(backend.presents(), 1);
    pc.screen().write("2");
    backend.advance(0.03);
    pc.presentIfDue();
    EXPECT_EQ(backend.presents(), 1);
    // 0.03 s was too early; 0.03 + 0.025 = 0.055 s since the last present is past the limit.
    backend.advance(0.025);
    pc.presentIfDue();
    EXPECT_EQ(backend.presents(), 2);
}

TEST_F(HeadlessConsole, ReadLineEchoesAndEdits) {
    pc.screen().locate(24, 1);
    // The backspace removes the x, leaving "abc" and the cursor in column 4.
    backend.type("abx\bc");
    backend.press(extendedKey(scan::F1));   // ignored
    backend.type("\r");
    EXPECT_EQ(pc.readLine(), "abc");
    EXPECT_EQ(pc.screen().text(24, 1, 4), "abc ");
    EXPECT_EQ(pc.screen().cursorColumn(), 4);
}

TEST_F(HeadlessConsole, ReadLineEscapeWipesAndLengthIsBounded) {
    // Escape wipes "wrong"; of "right now" only the first five characters fit, and Enter still
    // ends the line.
    backend.type("wrong\x1bright now\r");
    EXPECT_EQ(pc.readLine(5), "right");
    EXPECT_EQ(pc.screen().text(1, 1, 6), "right ");
}

TEST_F(HeadlessConsole, RandomStaysBelowOne) {
    for (int i = 0; i < 1000; ++i) {
        const double r = pc.random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST_F(HeadlessConsole, BeepsAreCountedAndMonochromeIsReported) {
    pc.beep();
    pc.beep();
    EXPECT_EQ(backend.beeps(), 2);
    EXPECT_FALSE(pc.monochromeAdapter());
    backend.setMonochrome(true);
    EXPECT_TRUE(pc.monochromeAdapter());
}

}  // namespace
}  // namespace tov::console
