// The essay file: the drive search, saving whole, the retry box and the way back in.
#include <gtest/gtest.h>

#include <functional>

#include "console/files.hpp"
#include "essay_desk.hpp"

namespace tov::essay_test {
namespace {

namespace scan = console::scan;
using console::characterKey;

TEST(EssayFile, WithTheDisketteInBOnlyOpenAndSaveFallThroughAToB) {
    EssayDesk desk;
    desk.files().faults('A').notReady = true;
    desk.putFile('B', "essay.zru", "From B\r\n");
    desk.pastInstructions();
    desk.script.then([&] { EXPECT_EQ(desk.form().txtEdit.text(), "From B"); })
        .key(key(scan::End))
        .type("!")
        .key(key(scan::F10))
        .then([&] {
            EXPECT_EQ(desk.state().driveLetters, "BAB");
            EXPECT_FALSE(desk.state().essayChanged);
            desk.files().faults('A').notReady = false;
        })
        .type("?")
        .key(key(scan::F10));   // B is tried first now
    desk.run();
    EXPECT_EQ(desk.file('B'), "From B!?\r\n");
    EXPECT_FALSE(desk.hasFile('A', "essay.zru"));
    EXPECT_EQ(desk.state().driveLetters, "BAB");
}

// The file holds the text and one CR LF; opening it gives back the text as it was saved.
TEST(EssayFile, SaveThenOpenGivesBackTheSameText) {
    EssayDesk desk;
    desk.pastInstructions();
    desk.script.type("line one").key(characterKey('\r')).type("line two").key(characterKey('\r'));
    for (int cycle = 0; cycle < 3; ++cycle) desk.script.key(key(scan::F10)).key(key(scan::F9));
    desk.run();
    EXPECT_EQ(desk.form().txtEdit.text(), "line one\r\nline two\r\n");
    EXPECT_EQ(desk.file('A'), "line one\r\nline two\r\n\r\n");
    EXPECT_EQ(desk.state().driveLetters, "AB");
}

// An essay that is there but cannot be read (a file of another owner) is named with the
// reason, and kept until the applicant, told so, saves.
TEST(EssayFile, AnUnreadableEssayIsNamedAndKeptUntilASave) {
    EssayDesk desk;
    desk.putFile('A', "essay.zru", "my old essay\r\n");
    desk.files().faults('A').unreadable = true;
    bool told = false;
    desk.pastInstructions();
    desk.script
        .then([&] {
            told = desk.shows("A:\\essay.zru could not be read:") && desk.shows("Permission denied");
        })
        .key(characterKey('\r'))   // OK
        .type("new")
        .key(key(scan::F7))
        .key(characterKey('n'));
    EXPECT_TRUE(desk.run());
    EXPECT_TRUE(told);
    EXPECT_EQ(desk.file('A'), "my old essay\r\n");

    EssayDesk saving;
    saving.putFile('A', "essay.zru", "my old essay\r\n");
    saving.files().faults('A').unreadable = true;
    saving.pastInstructions();
    saving.script.key(characterKey('\r')).type("new").key(key(scan::F10));
    saving.run();
    EXPECT_EQ(saving.file('A'), "new\r\n") << "a save after the notice is the applicant's choice";
}

// B:'s essay may be opened in its place, but not without a word: the next save goes to A: first
// and would write over the essay there.
TEST(EssayFile, AnUnreadableEssayIsNamedAlsoWhenAnotherDriveHasOne) {
    EssayDesk desk;
    desk.putFile('A', "essay.zru", "my old essay\r\n");
    desk.putFile('B', "essay.zru", "the copy on B\r\n");
    desk.files().faults('A').unreadable = true;
    bool told = false;
    desk.pastInstructions();
    desk.script
        .then([&] { told = desk.shows("A:\\essay.zru could not be read:"); })
        .key(characterKey('\r'))   // OK
        .then([&] { EXPECT_TRUE(desk.shows("the copy on B")); })
        .key(key(scan::F7));
    EXPECT_TRUE(desk.run());
    EXPECT_TRUE(told);
    EXPECT_EQ(desk.file('A'), "my old essay\r\n");
}

TEST(EssayFile, AFailedSaveLeavesTheOldFileWhole) {
    EssayDesk desk;
    desk.putFile('A', "essay.zru", "old essay\r\n");
    desk.files().faults('A').bytesUntilFull = 4;
    desk.pastInstructions();
    desk.script.key(key(scan::CtrlEnd)).type(" grows longer").key(key(scan::F10));
    desk.run();
    EXPECT_EQ(desk.file('A'), "old essay\r\n");
    EXPECT_EQ(desk.file('B'), "old essay grows longer\r\n");
    EXPECT_EQ(desk.state().driveLetters, "BAB");
}

TEST(EssayFile, WriteProtectedDisketteAsksAgainAfterEveryOkUntilOneTakesTheFile) {
    EssayDesk desk;
    desk.files().faults('A').writeProtected = true;
    desk.files().faults('B').writeProtected = true;
    int boxes = 0;
    const auto countBox = [&] {
        if (desk.shows("Permission denied") && desk.shows("Please insert TOV disk in drive")) ++boxes;
    };
    desk.pastInstructions();
    desk.script.type("essay")
        .key(key(scan::F10))
        .then(countBox)
        .key(characterKey('\r'))
        .then(countBox)
        .key(characterKey('\x1b'))
        .then([&] {
            countBox();
            desk.files().faults('A').writeProtected = false;
        })
        .key(characterKey('\r'))
        .then([&] { EXPECT_FALSE(desk.shows("Permission denied")); });
    desk.run();
    EXPECT_EQ(boxes, 3);
    EXPECT_EQ(desk.file('A'), "essay\r\n");
    EXPECT_FALSE(desk.state().essayChanged);
}

// Only drive A: holds a diskette: the box says what A: answered, not that B: is empty.
TEST(EssayFile, TheRetryBoxNamesTheFaultOfTheDriveThatHoldsADiskette) {
    struct Case { std::function<void(console::DriveFaults&)> fault; const char* said; };
    const Case cases[] = {{[](console::DriveFaults& a) { a.writeProtected = true; }, "Permission denied"},
                          {[](console::DriveFaults& a) { a.bytesUntilFull = 0; }, "Disk full"}};
    for (const Case& c : cases) {
        EssayDesk desk;
        c.fault(desk.files().faults('A'));
        desk.files().faults('B').notReady = true;
        bool said = false, notReady = false;
        desk.pastInstructions();
        desk.script.type("essay").key(key(scan::F10)).then([&] {
            said = desk.shows(c.said);
            notReady = desk.shows("Disk not ready");
            desk.files().faults('B').notReady = false;
        }).key(characterKey('\r'));
        desk.run();
        EXPECT_TRUE(said) << c.said;
        EXPECT_FALSE(notReady) << c.said;
    }
}

TEST(EssayFile, TheRetryBoxShowsTheErrorTwoLineEndsAndTheRequest) {
    EssayDesk desk;
    desk.files().faults('A').notReady = true;
    desk.files().faults('B').notReady = true;
    std::vector<std::string> rows;
    desk.pastInstructions();
    desk.script.key(key(scan::F10))
        .then([&] {
            for (int r = 0; r < 25; ++r) rows.push_back(desk.row(r));
            desk.files().faults('B').notReady = false;
        })
        .key(characterKey('\r'));
    desk.run();
    auto at = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
        return row.find("Disk not ready") != std::string::npos;
    });
    ASSERT_NE(at, rows.end());
    ASSERT_LT(at + 2, rows.end());
    const std::size_t column = at->find("Disk not ready");
    EXPECT_EQ(at[1].substr(column, 31), std::string(31, ' '));
    EXPECT_EQ(at[2].substr(column, 31), "Please insert TOV disk in drive");
    EXPECT_EQ(desk.file('B'), "\r\n");
}

TEST(EssayFile, OpeningWithNoFileAnywhereChangesNothing) {
    EssayDesk desk;
    desk.pastInstructions();
    desk.script.type("kept").key(key(scan::F9)).key(characterKey('n')).then([&] {
        EXPECT_FALSE(desk.shows(" TOV ") && desk.shows("<  OK  >"));
    });
    desk.run();
    EXPECT_EQ(desk.form().txtEdit.text(), "kept");
    EXPECT_TRUE(desk.state().essayChanged);
}

// Any bytes at all: they load as they are and the editor goes on working with them.
TEST(EssayFile, AnyBytesLoadAsTheyAreAndStayEditable) {
    std::string bytes;
    for (int c = 0; c < 256; ++c) bytes += static_cast<char>(c);
    bytes += "\r\r\n\n\r";
    EssayDesk desk;
    desk.putFile('A', "essay.zru", bytes + "\r\n");
    desk.pastInstructions();
    desk.script.then([&] { EXPECT_EQ(desk.form().txtEdit.text(), bytes); });
    for (auto code : {scan::CtrlEnd, scan::Up, scan::Up, scan::PgUp, scan::End, scan::ShiftDown, scan::Del,
                      scan::Home, scan::PgDn, scan::Right})
        desk.script.key(key(code));
    desk.script.key(key(scan::F4)).key(key(scan::F10));
    desk.run();
    EXPECT_EQ(desk.file('A'), desk.form().txtEdit.text() + "\r\n");
}

// An empty file, and one that holds only the closing CR LF, both open as an empty essay; a file
// of trailing blanks keeps them.
TEST(EssayFile, ShortFilesLoadWhole) {
    for (const std::string bytes : {"", "\r\n", "a  ", "\r\n\r\n"}) {
        EssayDesk desk;
        desk.putFile('A', "essay.zru", bytes);
        desk.pastInstructions();
        desk.run();
        EXPECT_EQ(desk.form().txtEdit.text(), bytes.ends_with("\r\n") ? bytes.substr(0, bytes.size() - 2) : bytes)
            << "file of " << bytes.size() << " bytes";
        EXPECT_FALSE(desk.state().essayChanged);
    }
}

}  // namespace
}  // namespace tov::essay_test
