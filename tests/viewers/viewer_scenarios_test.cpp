// The viewers in the whole program, on the viewers fixture: page 1 holds LAST_NAME (1),
// CAPS (2, typed in capitals) and COUNTRY (3, a pick list); page 2 STREET (4) and CITY (5).
#include <gtest/gtest.h>

#include "support/engine_harness.hpp"

namespace tov::testing {
namespace {

using console::characterKey;

constexpr int kLastName = 1, kCaps = 2;

// Each test queues its keys and pauses first, then calls run, which plays them until the script
// ends, and only then looks at the screen and the engine. The Esc queued by the constructor comes
// before the test's own keys, so those reach page 1 and not the intro.
class ViewerScenario : public ::testing::Test {
protected:
    ViewerScenario() { h.press(keys::Esc); }   // past the intro pages

    // Running out of keys is the expected ending; any other one fails with the screen as it stood.
    // The assertion returns from this helper only, so the calling test still goes on to its own
    // checks.
    void run() { ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded) << h.screenDump(); }
    bool showsPageOne() const { return h.text(4, 27, 27) == "TEST UNIVERSITY APPLICATION"; }
    std::string helpTitle() const { return h.text(2, 1, 40); }
    // Reads the same row as helpTitle, since a message on the page and a help title both begin at
    // row 2, column 1.
    std::string messageLine() const { return h.text(2, 1, 50); }

    EngineHarness h{fixturePath("viewers/fixtures/viewers")};
};

// Screen reads come back at their full width, blanks included, so an expected text must be filled
// to the same length before comparing.
std::string padded(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

TEST_F(ViewerScenario, F1ShowsTheHelpOfTheCurrentField) {
    h.press(keys::F1);
    run();
    EXPECT_EQ(helpTitle(), padded("YOUR LAST NAME", 40));
    EXPECT_EQ(h.text(2, 65, 14), " PAGE 1  OF 1 ");
    EXPECT_EQ(h.text(4, 1, 57), "Give your last name as it appears on your school records.");
    EXPECT_EQ(h.text(6, 1, 40), "Type it here and press Enter to keep it.");
}

// The \r is the Enter that ends the response. It stores the answer as typed, returns to the page
// and leaves the cursor's field unchanged; the blank after "perez" shows that nothing else was
// left in the brackets.
TEST_F(ViewerScenario, AResponseTypedInTheHelpBecomesTheAnswer) {
    h.press(keys::F1);
    h.type("perez\r");
    run();
    EXPECT_EQ(h.engine().answers[kLastName], "perez");
    EXPECT_TRUE(showsPageOne()) << h.screenDump();
    EXPECT_EQ(h.text(5, 13, 6), "perez ");
    EXPECT_EQ(h.engine().currentField, kLastName);
}

// No Enter is sent, so the help is still open and the response line on row 1 can be read while it
// is being typed.
TEST_F(ViewerScenario, TheResponseOfACapitalsFieldIsEchoedInCapitals) {
    h.press(keys::Down);   // CAPS
    h.press(keys::F1);
    h.type("abc");
    run();
    EXPECT_EQ(h.text(1, 1, 4), "ABC ");
    EXPECT_EQ(helpTitle(), padded("THE CODE IN CAPITALS", 40));
}

// With Enter the response reaches both the stored answer and the field's brackets on the page, in
// capitals in each.
TEST_F(ViewerScenario, TheResponseOfACapitalsFieldIsStoredInCapitals) {
    h.press(keys::Down);
    h.press(keys::F1);
    h.type("abc\r");
    run();
    EXPECT_EQ(h.engine().answers[kCaps], "ABC");
    EXPECT_EQ(h.text(6, 8, 3), "ABC");
}

TEST_F(ViewerScenario, CtrlLShowsTheInstructions) {
    h.press(keys::ctrl('L'));
    run();
    EXPECT_EQ(helpTitle(), padded("INSTRUCTIONS AND KEY ASSIGNMENTS", 40));
    EXPECT_EQ(h.text(6, 1, 25), "F4  PRINT THE APPLICATION");
}

TEST_F(ViewerScenario, EscLeavesTheInstructionsForThePage) {
    h.press(keys::ctrl('L'));
    h.press(keys::Esc);
    run();
    EXPECT_TRUE(showsPageOne()) << h.screenDump();
}

// Two Downs lead from field 1 to field 3, whose list is already open when F1 arrives.
TEST_F(ViewerScenario, F1InAPickListShowsTheFieldsHelp) {
    h.press(keys::Down, 2);   // COUNTRY: its list opens
    h.press(keys::F1);
    run();
    EXPECT_EQ(helpTitle(), padded("THE COUNTRY", 40));
}

TEST_F(ViewerScenario, LeavingTheHelpOfAPickListReopensTheList) {
    h.press(keys::Down, 2);
    h.press(keys::F1);
    h.press(keys::Esc);
    run();
    EXPECT_TRUE(h.screenShows("MEXICO")) << h.screenDump();
    EXPECT_FALSE(h.screenShows("THE COUNTRY"));
}

TEST_F(ViewerScenario, TheIdleScreenTakesOverFromTheHelp) {
    h.press(keys::F1);
    // Waits past the idle limit taken from the engine itself, so the test still holds if that
    // limit changes.
    h.pause(h.engine().idleLimit + 2);
    run();
    EXPECT_FALSE(h.screenShows("YOUR LAST NAME"));
    EXPECT_TRUE(h.screenShows("TOV")) << h.screenDump();
}

// The key only wakes the screen: the page comes back instead of the help, and the q does not end
// up in the answer.
TEST_F(ViewerScenario, AKeyOnTheIdleScreenFromTheHelpShowsThePageAgain) {
    h.press(keys::F1);
    h.pause(h.engine().idleLimit + 2);
    h.press(characterKey('q'));
    run();
    EXPECT_TRUE(showsPageOne()) << h.screenDump();
    EXPECT_EQ(h.engine().answers[kLastName], "");
}

// Each field of page 1 shows its own example, in the field colour, and the pick list field shows
// the short code MX.
TEST_F(ViewerScenario, F5ShowsTheExamplesOfThePageInTheBrackets) {
    h.press(keys::F5);
    run();
    EXPECT_EQ(h.text(5, 13, 6), "PEREZ ");
    EXPECT_EQ(h.colourAt(5, 13), h.paletteColour(fieldColour));
    EXPECT_EQ(h.text(6, 8, 3), "ABC");
    EXPECT_EQ(h.text(7, 11, 2), "MX");
    EXPECT_EQ(messageLine(), padded("THESE ARE EXAMPLE ANSWERS - PRESS ANY KEY TO GO ON", 50));
}

// The Z is used up by leaving the example screen, so it must not show in the stored answer, the
// edit line or the response row. CAPS was never answered, and its brackets must be blank again
// where the example stood.
TEST_F(ViewerScenario, AKeyBringsBackTheApplicantsAnswersAndDoesNothingElse) {
    h.type("ROSA\r");
    h.press(keys::Up);
    h.press(keys::F5);
    h.type("Z");
    run();
    EXPECT_EQ(h.text(5, 13, 6), "ROSA  ");
    EXPECT_EQ(h.text(6, 8, 3), "   ");
    EXPECT_EQ(h.engine().answers[kLastName], "ROSA");
    EXPECT_EQ(h.engine().editLine, "");
    EXPECT_EQ(h.text(1, 1, 1), " ");
}

// Page 2 begins at field 4, so the three example lines of page 1 have to be skipped before MAIN ST
// is found. The 13 letters of SAN FRANCISCO fill columns 8 to 20, and the ND after them is what
// remains of the page's own text.
TEST_F(ViewerScenario, F5OnALaterPagePassesOverTheEarlierFieldsLines) {
    h.press(keys::PgDn);
    h.press(keys::F5);
    run();
    EXPECT_EQ(h.text(5, 10, 7), "MAIN ST");
    // Longer than its field: written whole, over the closing bracket and the text after it.
    EXPECT_EQ(h.text(6, 8, 15), "SAN FRANCISCOND");
}

TEST_F(ViewerScenario, AnExampleFileThatEndsTooSoonIsAnError) {
    // Two lines for a page of three fields: the example for COUNTRY is missing.
    writeFile(h.programDiskette(), "EXAMPLE.TST", "PEREZ\r\nABC\r\n");
    h.press(keys::F5);
    run();
    EXPECT_EQ(messageLine(), padded("AN ERROR OCCURRED", 50));
}

// The same data set without the constructor's Esc, so the intro plays from its start.
class IntroScenario : public ::testing::Test {
protected:
    void run() { ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded) << h.screenDump(); }

    EngineHarness h{fixturePath("viewers/fixtures/viewers")};
};

// The short pause stops the typing midway: the first five letters are there, the whole first line
// is not, and the second line is still blank.
TEST_F(IntroScenario, TypesItsFirstPageAtStart) {
    h.pause(0.2);
    run();
    // Two lines: rows 12 and 15; the first, of 30 characters, begins at column 26.
    EXPECT_EQ(h.text(12, 26, 5), "WELCO");
    EXPECT_NE(h.text(12, 26, 30), "WELCOME TO THE TEST UNIVERSITY") << "typed, not printed at once";
    EXPECT_EQ(h.text(15, 28, 25), std::string(25, ' '));
    EXPECT_EQ(h.characterAt(25, 1), '*');
}

// The first pause lets page one type itself out, Enter moves on, and the second pause gives the
// last page time to finish and show its prompt.
TEST_F(IntroScenario, ShowsTheHintWithThePromptOfTheLastPage) {
    h.pause(2);
    h.press(keys::Enter);
    h.pause(2);
    run();
    EXPECT_EQ(h.text(14, 29, 23), "THIS IS THE SECOND PAGE");
    EXPECT_EQ(h.text(25, 27, 25), "(hit any key to continue)");
    EXPECT_EQ(h.text(23, 5, 15), "WHEN USING TOV,");
}

// One more key after the last page's prompt leaves the intro, and the application starts at its
// first field.
TEST_F(IntroScenario, EndsOnPageOneOfTheApplication) {
    h.pause(2);
    h.press(keys::Enter);
    h.pause(2);
    h.press(characterKey(' '));
    run();
    EXPECT_EQ(h.text(4, 27, 27), "TEST UNIVERSITY APPLICATION") << h.screenDump();
    EXPECT_EQ(h.engine().currentField, 1);
}

TEST(SampleIntro, TypesItselfOutWhenTheProgramStarts) {
    // Skipping leaves the test here, before a harness is built on an empty path.
    if (sampleDataSet().empty()) GTEST_SKIP() << "the sample application is not built";
    EngineHarness h{CompiledDataSet{sampleDataSet()}};
    h.pause(0.3);
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(h.text(8, 34, 14), "ZRU UNIVERSITY");
    EXPECT_EQ(h.text(20, 29, 23), std::string(23, ' ')) << "the last line comes later";
}

TEST(SampleIntro, EndsItsFirstPageWithThePrompt) {
    if (sampleDataSet().empty()) GTEST_SKIP() << "the sample application is not built";
    EngineHarness h{CompiledDataSet{sampleDataSet()}};
    // Five times the pause of the test before, enough for row 20, still blank there, to be typed
    // and the prompt to follow.
    h.pause(1.5);
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(h.text(20, 29, 23), "FALL 1995 - SPRING 1996");
    EXPECT_EQ(h.text(25, 27, 25), "(hit any key to continue)");
}

}  // namespace
}  // namespace tov::testing
