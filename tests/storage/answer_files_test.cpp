/*
 * Runs saves and loads of the answers against files in the fixture's drive directories and reads
 * DOS errors back as numbers. A save puts 396 answers into APP95.ZRU and, through the numbers in
 * MAPUNIV.ZRU, 971 lines into UNIV95.ZRU, so a fault can leave the first file new and the second
 * old. A load fills the slots line by line from APP95.ZRU. answersChangedSinceSave links the two:
 * it turns false once the application file is written or fully loaded, even if the copy then
 * fails.
 */
#include "storage/answer_files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "console/dos_error.hpp"
#include "storage_fixture.hpp"

namespace tov {
namespace {

namespace dos = console::dos;
using testing_storage::StorageFixture;

// Gives 0 when nothing is raised, so a comparison with an expected error number also fails if the
// action succeeds. Exceptions of other types pass through and fail the test.
int dosErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const console::DosError& error) {
        return error.number();
    }
    return 0;
}

class AnswerFiles : public StorageFixture, public testing::Test {
protected:
    std::vector<std::string> savedLines(const char* name) { return crlfLines(readFile(driveA() / name)); }
};

TEST_F(AnswerFiles, SaveWritesTheApplicationAndItsCommonOrderCopy) {
    e.answers.set(1, "SMITH");
    e.answers.set(2, " 12, \"quoted\"");
    e.answers.set(396, "LAST");
    // Slot 397 is the first one past the file's range; the count of 396 lines below shows that it
    // stays out.
    e.answers.set(397, "NOT IN THE FILE");
    // Two numbers on one line; 0 is slot 0; 1 twice; numbers that name no slot give empty lines.
    std::vector<int> map(971, 0);
    // The map counts lines from 0, the answers count from 1: map[2] = 396 puts LAST on the third
    // line of the copy. 5000 and -3 must give empty lines and no error, and map[970] fills the
    // last line, which shows that the map is read to its end.
    map[0] = 1, map[2] = 396, map[3] = 1, map[4] = 5000, map[5] = -3, map[970] = 2;
    // This line already holds the first two numbers, so the loop starts at 2.
    std::string mapText = "1,0\r\n";
    for (std::size_t j = 2; j < map.size(); ++j) mapText += std::to_string(map[j]) + "\r\n";
    writeFile(program() / "MAPUNIV.ZRU", mapText);

    saveApplication(e);

    const auto application = savedLines("APP95.ZRU");
    ASSERT_EQ(application.size(), 396u);
    EXPECT_EQ(application[0], "SMITH");
    EXPECT_EQ(application[1], " 12, \"quoted\"");
    EXPECT_EQ(application[4], "");
    EXPECT_EQ(application[395], "LAST");

    const auto common = savedLines("UNIV95.ZRU");
    ASSERT_EQ(common.size(), 971u);
    const std::vector<std::string> start(common.begin(), common.begin() + 6);
    EXPECT_EQ(start, (std::vector<std::string>{"SMITH", "", "LAST", "SMITH", "", ""}));
    EXPECT_EQ(common[970], " 12, \"quoted\"");
    EXPECT_FALSE(answersChangedSinceSave(e));
}

// Each file is replaced whole or not at all, the application first: a copy that cannot be
// made never costs the applicant the answers.
TEST_F(AnswerFiles, AFailedSaveLeavesEachFileWholeAndTheAnswersFirst) {
    writeIdentityMap();
    const std::string oldApplication = "OLD APPLICATION\r\n";
    const std::string oldCopy = "OLD COPY\r\n";

    struct Fault {
        const char* what;
        int error;
        std::function<void(console::DriveFaults&)> set;
        bool applicationSaved;
    };
    // The limits follow from the file sizes. With NEW in slot 1 and the other answers empty, the
    // application takes 396 * 2 + 3 = 795 bytes: too many for 100, but within 1000. The 205 bytes
    // then left cannot hold the copy, whose 971 line ends alone take 1942.
    const Fault faults[] = {
        {"full in the application", dos::DiskFull, [](auto& f) { f.bytesUntilFull = 100; }, false},
        {"full after the application", dos::DiskFull, [](auto& f) { f.bytesUntilFull = 1000; }, true},
        {"write-protected", dos::PermissionDenied, [](auto& f) { f.writeProtected = true; }, false},
        {"not ready", dos::DiskNotReady, [](auto& f) { f.notReady = true; }, false},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // An earlier round may have replaced the application, so the files and the remembered
        // answers are set up again for each fault.
        writeFile(driveA() / "APP95.ZRU", oldApplication);
        writeFile(driveA() / "UNIV95.ZRU", oldCopy);
        e.answers.set(1, "OLD APPLICATION");
        rememberSavedAnswers(e);
        e.answers.set(1, "NEW");
        console::DriveFaults& drive = console.files().faults('A');
        // The reference leads to the console's own settings for drive A, so assigning {} removes
        // whatever the last round set.
        drive = {};
        fault.set(drive);
        EXPECT_EQ(dosErrorOf([&] { saveApplication(e); }), fault.error);
        drive = {};
        EXPECT_EQ(savedLines("APP95.ZRU").at(0), fault.applicationSaved ? "NEW" : "OLD APPLICATION");
        EXPECT_EQ(readFile(driveA() / "UNIV95.ZRU"), oldCopy);
        EXPECT_EQ(answersChangedSinceSave(e), !fault.applicationSaved);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(driveA()), {}), 2) << "no file left beside them";
    }
}

TEST_F(AnswerFiles, AMissingOrShortMapStillSavesTheApplication) {
    struct BadMap {
        const char* what;
        int error;
        std::function<void()> arrange;
    };
    // The order matters: the first case needs the map to be absent, and the second one writes it.
    const BadMap maps[] = {
        {"no map", dos::FileNotFound, [] {}},
        {"a map of two numbers", dos::InputPastEndOfFile, [&] { writeFile(program() / "MAPUNIV.ZRU", "1\r\n2\r\n"); }},
    };
    for (const BadMap& map : maps) {
        SCOPED_TRACE(map.what);
        writeFile(driveA() / "UNIV95.ZRU", "OLD COPY\r\n");
        map.arrange();
        e.answers.set(1, "NEW");
        EXPECT_EQ(dosErrorOf([&] { saveApplication(e); }), map.error);
        EXPECT_EQ(savedLines("APP95.ZRU").size(), 396u);
        EXPECT_EQ(savedLines("APP95.ZRU").at(0), "NEW");
        EXPECT_EQ(readFile(driveA() / "UNIV95.ZRU"), "OLD COPY\r\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(driveA()), {}), 2) << "no file left beside them";
    }
}

TEST_F(AnswerFiles, ALoadTakesExactly396LinesAsStored) {
    std::string file;
    // The length is given because the literal contains a zero byte, where a string made from the
    // pointer alone would end.
    const std::string junk("\x01\xff\x00 \"a,b\"  ", 11);
    const std::string huge(200000, 'x');
    for (int i = 1; i <= 400; ++i)
        file += (i == 2 ? junk : i == 3 ? huge : "LINE " + std::to_string(i)) + "\r\n";
    writeFile(driveA() / "APP95.ZRU", file);
    e.answers.set(397, "KEPT");
    e.entryMode = EntryMode::StartUp;
    e.storage.diskRetryCount = 2;

    EXPECT_EQ(startupRestore(e), Step::EnterPageFromSkipTest);
    EXPECT_EQ(e.answers[1], "LINE 1");
    EXPECT_EQ(e.answers[2], junk);
    EXPECT_EQ(e.answers[3], huge);
    EXPECT_EQ(e.answers[396], "LINE 396");
    EXPECT_EQ(e.answers[397], "KEPT");
    EXPECT_EQ(e.entryMode, EntryMode::Normal);
    EXPECT_EQ(e.storage.diskRetryCount, 0);
    EXPECT_FALSE(answersChangedSinceSave(e));
}

// Lines go into their slots as they are read and are not rolled back: slots 1 to 3 are already
// replaced when the fourth read fails, and slot 4 keeps its earlier answer.
TEST_F(AnswerFiles, AShortFileKeepsTheLinesReadAndRaises) {
    writeFile(driveA() / "APP95.ZRU", "ONE\r\nTWO\r\nTHREE\r\n");
    e.answers.set(4, "EARLIER");
    e.entryMode = EntryMode::StartUp;
    EXPECT_EQ(dosErrorOf([&] { loadSavedApplication(e); }), dos::InputPastEndOfFile);
    EXPECT_EQ(e.answers[3], "THREE");
    EXPECT_EQ(e.answers[4], "EARLIER");
    EXPECT_EQ(e.entryMode, EntryMode::StartUp) << "only a completed load ends the start-up restore";
}

// The extension becomes part of a path, and this one would lead out of the drive's directory, so
// saving and loading must both refuse it.
TEST_F(AnswerFiles, ExtensionsThatAreNoPlainExtensionNeverReachAFileName) {
    e.fileExt = "../../x";
    writeIdentityMap();
    EXPECT_EQ(dosErrorOf([&] { saveApplication(e); }), dos::BadFileName);
    EXPECT_EQ(dosErrorOf([&] { startupRestore(e); }), dos::BadFileName);
}

}  // namespace
}  // namespace tov
