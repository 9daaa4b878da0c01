// The answer files, the recovery and the transfer in the whole engine, driven by keys.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>

#include "support/engine_harness.hpp"

namespace tov {
namespace {

using testing::EngineHarness;
using testing::HarnessSetup;
using testing::fileExists;
using testing::fixturePath;
using testing::readFile;
using testing::readLines;
using testing::writeFile;
namespace keys = testing::keys;

std::filesystem::path storageFixture() { return fixturePath("storage/fixtures/storage"); }

// For text that is empty or all blanks, find_last_not_of returns npos, and npos + 1 wraps to 0, so
// the whole text is erased. "AB  " has its last letter at index 1, so the erase starts at 2 and
// leaves "AB".
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Row 2 of the screen is where the engine shows prompts and messages. The trailing blanks go, so
// that a test can compare with the bare text.
std::string messageLine(const EngineHarness& h) { return trimmed(h.row(2)); }

// A saved application in the APP95 layout: the given answers, then empty lines up to 396.
std::string savedLayout(std::vector<std::string> answers) {
    // 396 is the number of lines the program itself writes to APP95.STO, as the save test below
    // checks. A shorter file makes the start-up report an error, so tests that want a good restore
    // need the padding.
    answers.resize(396);
    std::string text;
    for (const std::string& answer : answers) text += answer + "\r\n";
    return text;
}

// Only queues keys: nothing reaches the engine until the harness runs. Each answer is followed by
// Enter, which commits it and moves to the next field, so the list must follow the order of the
// fields on the page.
void typeAnswers(EngineHarness& h, std::initializer_list<const char*> answers) {
    for (const char* answer : answers) {
        h.type(answer);
        h.press(keys::Enter);
    }
}

// F10 brings up the save question and the Y answers it. That question takes a single key, so no
// Enter follows; an extra one would go to whatever comes after the save.
void pressSave(EngineHarness& h) {
    h.press(keys::F10);
    h.type("Y");
}

// The empty drive A: is the normal first start: the missing file must cause neither a message nor
// a beep, and the first field's prompt must already be on the message line.
TEST(StorageScenario, StartUpWithoutASavedApplicationShowsPageOneQuietly) {
    EngineHarness h(storageFixture());
    EXPECT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(messageLine(h), "TYPE YOUR LAST NAME") << h.screenDump();
    EXPECT_EQ(h.beeps(), 0);
    EXPECT_EQ(h.engine().entryMode, EntryMode::Normal);
    EXPECT_EQ(h.engine().currentPage, 1);
}

// A round trip in two engines with separate drives. Only the bytes of APP95.STO are carried over,
// so the second start has to rebuild the answers from that file alone; UNIV95.STO is checked but
// not handed on.
TEST(StorageScenario, SavedAnswersComeBackAtTheNextStart) {
    std::string application;
    {
        EngineHarness h(storageFixture());
        typeAnswers(h, {"PEREZ", "MARIA", "PARIS"});
        h.press(keys::F7);
        h.type("YY");   // save before quitting, and save
        ASSERT_EQ(h.run(), EngineHarness::Ending::Finished) << h.screenDump();

        const auto lines = readLines(h.driveA(), "APP95.STO");
        // ASSERT, not EXPECT: the lines below take begin() + 4, which would run past the end of a
        // shorter list.
        ASSERT_EQ(lines.size(), 396u);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
                  (std::vector<std::string>{"PEREZ", "MARIA", "PARIS", ""}));
        const auto common = readLines(h.driveA(), "UNIV95.STO");
        ASSERT_EQ(common.size(), 971u);
        for (int j = 1; j <= 971; ++j) {
            const char* expected = j == 1 || j == 971 ? "PEREZ" : j == 2 ? "MARIA" : j == 5 || j == 40 ? "PARIS" : "";
            EXPECT_EQ(common[j - 1], expected) << "line " << j;
        }
        // Read here because the harness, and with it this drive, goes out of scope at the end of
        // the block.
        application = readFile(h.driveA(), "APP95.STO");
    }
    EngineHarness again(storageFixture());
    writeFile(again.driveA(), "APP95.STO", application);
    again.run();
    // Answers count from 1 and file lines from 0, so answers[3] is the third line of the file,
    // lines[2] above.
    EXPECT_EQ(again.engine().answers[1], "PEREZ");
    EXPECT_EQ(again.engine().answers[3], "PARIS");
    // The arguments are row, column and number of characters. Checking the screen as well as the
    // slots shows that the page was painted after the restore, not before it.
    EXPECT_EQ(again.text(5, 13, 5), "PEREZ") << again.screenDump();
    EXPECT_EQ(again.text(6, 8, 5), "PARIS");
    EXPECT_EQ(again.engine().entryMode, EntryMode::Normal);
}

TEST(StorageScenario, AnErrorBeforeTheSavedApplicationIsLoadedStillLoadsIt) {
    EngineHarness h(storageFixture());
    removeFile(h.programDiskette(), "INTRO.STO");   // the intro ends in the recovery
    // The file is in place before the run starts, so an empty answers[1] at the end could only
    // mean that the recovery skipped the restore.
    writeFile(h.driveA(), "APP95.STO", savedLayout({"PEREZ", "MARIA"}));
    h.type("k");   // acknowledges message 155
    h.run();
    EXPECT_EQ(h.engine().answers[1], "PEREZ") << h.screenDump();
    EXPECT_EQ(h.text(5, 13, 5), "PEREZ");
    EXPECT_EQ(h.engine().entryMode, EntryMode::Normal);
    // So a save now writes the saved answers back, not an empty application.
}

// A run that stops where its keys run out, and what it must show there.
struct Scenario {
    const char* name;
    HarnessSetup setup;
    // Runs once, before the engine does: it places files, sets drive faults and queues keys. It
    // can't react to the screen, so every key of the run must be queued here, in the order the
    // prompts will take them.
    std::function<void(EngineHarness&)> arrangeAndType;
    const char* messageLine;   // nullptr: the message line does not matter
    // Looks at the engine and the drives after the run. nullptr gives an empty std::function,
    // which the test skips; calling it would throw.
    std::function<void(EngineHarness&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Scenario. Without it a failing case would be shown as raw bytes instead of by its name.
void PrintTo(const Scenario& s, std::ostream* out) { *out << s.name; }

class StorageScenarios : public ::testing::TestWithParam<Scenario> {};

// ScriptEnded means that the engine was still waiting for a key when the queue ran dry, so the
// message line is the one of that waiting state. The checks are EXPECTs, so a wrong message still
// lets the case's own check report.
TEST_P(StorageScenarios, StopsWhereExpected) {
    const Scenario& s = GetParam();
    EngineHarness h(storageFixture(), s.setup);
    s.arrangeAndType(h);
    EXPECT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    // Comparing a std::string with a null pointer is undefined, so cases without an expected
    // message must not reach the comparison.
    if (s.messageLine) {
        EXPECT_EQ(messageLine(h), s.messageLine) << h.screenDump();
    }
    if (s.check) s.check(h);
}

// Leaves the run at the message for the write-protected diskette. One answer has been committed,
// so the cursor belongs to field 2, and that is where a declined save must return.
void writeProtectedSave(EngineHarness& h) {
    h.faults('A').writeProtected = true;
    typeAnswers(h, {"PEREZ"});
    pressSave(h);
}

// Covers both files a save writes, so a save that got only halfway is noticed too.
void noFilesOn(const testing::DriveFolder& drive) {
    EXPECT_FALSE(fileExists(drive, "APP95.STO"));
    EXPECT_FALSE(fileExists(drive, "UNIV95.STO"));
}

// Drive A: fails and B: holds no diskette: the start-up restore already meets the notice
// 143 (declined here with N); then a save runs the whole sequence.
void saveWithNoDiskette(EngineHarness& h) {
    h.faults('A').notReady = true;
    // Must be queued before the answers: the start-up question takes the first key, and without
    // this N it would get the P of PEREZ.
    h.type("N");
    typeAnswers(h, {"PEREZ"});
    pressSave(h);
}

// Drive B: without a diskette takes away the drive the engine would otherwise switch to when A: is
// not ready.
HarnessSetup noDisketteInB() {
    HarnessSetup setup;
    setup.diskettesInB = 0;
    return setup;
}

// Several neighbouring entries share a beginning and add one key each, which pins the state after
// every step. For the write-protected diskette: the save ends at the message, k leads back to the
// save question, and N leads from there to field entry. A change to a shared helper therefore
// moves all entries of its group.
const Scenario kScenarios[] = {
    {"write-protected: message 153 waits for a key", {}, writeProtectedSave,
     "THE DISKETTE IS WRITE-PROTECTED", nullptr},
    {"write-protected: the save question comes again", {},
     [](EngineHarness& h) { writeProtectedSave(h); h.type("k"); },
     "SAVE YOUR APPLICATION?  (Y/N)", nullptr},
    {"write-protected: N returns to field entry", {},
     [](EngineHarness& h) { writeProtectedSave(h); h.type("kN"); },
     "TYPE YOUR FIRST NAME",
     [](EngineHarness& h) { noFilesOn(h.driveA()); EXPECT_EQ(h.engine().currentField, 2); }},
    {"disk full: message 151 and the previous files stay", {},
     [](EngineHarness& h) {
         // Known bytes from an earlier save; the check compares them exactly, so even a truncated
         // or partly replaced file fails.
         writeFile(h.driveA(), "APP95.STO", "BEFORE\r\n");
         // Too little for any application: 396 line ends of two bytes take 792 bytes before a
         // single letter, and PEREZ makes it 797. The write must fail partway.
         h.faults('A').bytesUntilFull = 100;
         typeAnswers(h, {"PEREZ"});
         pressSave(h);
     },
     "THE DISKETTE IS FULL",
     [](EngineHarness& h) {
         EXPECT_EQ(readFile(h.driveA(), "APP95.STO"), "BEFORE\r\n");
         EXPECT_FALSE(fileExists(h.driveA(), "UNIV95.STO"));
     }},
    {"diskette in B: only: the drive switches once and stays", {},
     [](EngineHarness& h) {
         h.faults('A').notReady = true;
         typeAnswers(h, {"PEREZ"});
         pressSave(h);
         // A second save in the same run shows that the switch lasts: MARIA can only be in the
         // file on B: if this save went there too.
         typeAnswers(h, {"MARIA"});
         pressSave(h);
     },
     "TYPE YOUR CITY",
     [](EngineHarness& h) {
         EXPECT_EQ(h.engine().storage.dataDrive, "B:");
         // at() throws on a file that is too short, where [] would read past the end. Index 1 is
         // the second answer.
         EXPECT_EQ(readLines(h.driveB(), "APP95.STO").at(1), "MARIA");
         EXPECT_EQ(h.engine().storage.diskRetryCount, 0);
     }},
    {"no diskette: message 143 and the save question's key again", noDisketteInB(), saveWithNoDiskette,
     "PUT YOUR DISKETTE IN DRIVE A OR B AND PRESS A KEY",
     [](EngineHarness& h) {
         // Neither drive worked, so the engine is back on A: and the retry count stands at 2. The
         // next two entries go on from here: Y leads to the message for both drives, and a further
         // key to the restart, which clears the count.
         EXPECT_EQ(h.engine().storage.dataDrive, "A:");
         EXPECT_EQ(h.engine().storage.diskRetryCount, 2);
     }},
    {"no diskette: message 158 after one more silent retry", noDisketteInB(),
     [](EngineHarness& h) { saveWithNoDiskette(h); h.type("Y"); },
     "NO DISKETTE IN EITHER DRIVE",
     [](EngineHarness& h) { EXPECT_EQ(h.engine().storage.dataDrive, "A:"); }},
    {"no diskette: the restart at page 1", noDisketteInB(),
     [](EngineHarness& h) { saveWithNoDiskette(h); h.type("Yk"); },
     "TYPE YOUR LAST NAME",
     [](EngineHarness& h) {
         EXPECT_EQ(h.engine().currentPage, 1);
         EXPECT_EQ(h.engine().currentField, 1);
         EXPECT_EQ(h.engine().storage.diskRetryCount, 0);
         EXPECT_EQ(h.engine().answers[1], "PEREZ") << "the restart keeps the answers";
     }},
    {"no map: message 155", {},
     [](EngineHarness& h) {
         removeFile(h.programDiskette(), "MAPUNIV.STO");
         typeAnswers(h, {"PEREZ", "MARIA"});
         // Written before the run like everything else here, although it stands after the answers;
         // it plays the copy left by an earlier save.
         writeFile(h.driveA(), "UNIV95.STO", "OLD COPY\r\n");
         pressSave(h);
     },
     "FILE NOT FOUND",
     [](EngineHarness& h) {
         // The two checks together fix the order in a save: the answers are written before the
         // missing map stops it, and the old UNIV95.STO is not touched until the map has been
         // found.
         EXPECT_EQ(readLines(h.driveA(), "APP95.STO").at(1), "MARIA") << "the answers are saved all the same";
         EXPECT_EQ(readFile(h.driveA(), "UNIV95.STO"), "OLD COPY\r\n");
     }},
    {"no map: then page 1, field 1", {},
     [](EngineHarness& h) {
         removeFile(h.programDiskette(), "MAPUNIV.STO");
         typeAnswers(h, {"PEREZ", "MARIA"});
         pressSave(h);
         h.type("k");
     },
     "TYPE YOUR LAST NAME",
     [](EngineHarness& h) { EXPECT_EQ(h.engine().currentField, 1); }},
    {"a saved application of two lines: message 200", {},
     [](EngineHarness& h) { writeFile(h.driveA(), "APP95.STO", "PEREZ\r\nMARIA\r\n"); },
     "AN ERROR OCCURRED", nullptr},
    {"a saved application of two lines: the lines read stay", {},
     [](EngineHarness& h) {
         // Two lines where 396 are expected, so the read runs into the end of the file. The two
         // answers read by then are kept and shown on page 1 once the message has been
         // acknowledged.
         writeFile(h.driveA(), "APP95.STO", "PEREZ\r\nMARIA\r\n");
         h.type("k");
     },
     "TYPE YOUR LAST NAME",
     [](EngineHarness& h) {
         EXPECT_EQ(h.text(5, 13, 5), "PEREZ");
         EXPECT_EQ(h.text(5, 35, 5), "MARIA");
         EXPECT_EQ(h.engine().entryMode, EntryMode::Normal);
     }},
    {"restore from a named file: the listing", {},
     [](EngineHarness& h) {
         writeFile(h.driveA(), "APP95.SAV", savedLayout({"PEREZ", "MARIA", "PARIS"}));
         h.type("N");   // not at start-up: the rescued answers are offered
         h.press(keys::ctrl('W'));
         // Answers the first question after Ctrl-W; the listing and the file name prompt follow.
         // No name is typed, so the run stops with both still on the screen.
         h.type("A");
     },
     nullptr,
     [](EngineHarness& h) {
         EXPECT_TRUE(h.screenShows("APP95.SAV")) << h.screenDump();
         EXPECT_TRUE(h.screenShows("Bytes free"));
         // This prompt stands on row 24, not on the message line, so the case gives nullptr for
         // the message.
         EXPECT_EQ(h.text(24, 1, 24), "PLEASE TYPE FILE NAME ? ");
     }},
    {"restore from a named file: the answers", {},
     [](EngineHarness& h) {
         writeFile(h.driveA(), "APP95.SAV", savedLayout({"PEREZ", "MARIA", "PARIS"}));
         h.type("N");   // not at start-up: the rescued answers are offered
         h.press(keys::ctrl('W'));
         // Two inputs in one string: the first A answers the question before the listing, and the
         // name typed is A:APP95.SAV.
         h.type("AA:APP95.SAV");
         h.press(keys::Enter);
     },
     "TYPE YOUR LAST NAME",
     [](EngineHarness& h) {
         EXPECT_EQ(h.text(6, 8, 5), "PARIS");
         EXPECT_EQ(h.engine().answers[2], "MARIA");
     }},
    {"restore from a named file: a host path is a bad file name", {},
     [](EngineHarness& h) {
         // No N is needed first, unlike above: without APP95.SAV on the drive the start-up asks
         // nothing.
         h.press(keys::ctrl('W'));
         // Again the first A answers the question; the name typed is /etc/passwd, which must be
         // refused as a name instead of being looked up on the host.
         h.type("A/etc/passwd");
         h.press(keys::Enter);
     },
     "BAD FILE NAME", nullptr},
    {"restore from a named file: a directory is a bad file name", {},
     [](EngineHarness& h) {
         // The name is well formed and exists on the drive, so only its being a directory can lead
         // to the refusal.
         makeFolder(h.driveA(), "OLD.SAV");
         h.press(keys::ctrl('W'));
         h.type("AA:OLD.SAV");
         h.press(keys::Enter);
     },
     "BAD FILE NAME", nullptr},
    {"restore from a named file: an empty name shows the page again", {},
     [](EngineHarness& h) {
         typeAnswers(h, {"PEREZ"});
         h.press(keys::ctrl('W'));
         h.type("X");
         // Enter without a name gives up the restore. PEREZ must be back on the page and the
         // prompt must be that of field 2, where Ctrl-W was pressed.
         h.press(keys::Enter);
     },
     "TYPE YOUR FIRST NAME",
     [](EngineHarness& h) { EXPECT_EQ(h.text(5, 13, 5), "PEREZ") << h.screenDump(); }},
    {"the save gate saves and goes on to the next page", {},
     [](EngineHarness& h) {
         typeAnswers(h, {"PEREZ", "MARIA", "PARIS", "B"});
         // Goes to the gate's question, which comes up right after the fourth answer without F10
         // being pressed.
         h.type("Y");
     },
     "TYPE YOUR LAST NAME",
     [](EngineHarness& h) {
         EXPECT_EQ(h.engine().currentPage, 1);
         EXPECT_EQ(readLines(h.driveA(), "APP95.STO").at(3), "B");
         // The action that was to follow the save has been carried out and cleared; if it stayed,
         // a later save could trigger it again.
         EXPECT_EQ(h.engine().storage.pendingAction, PendingAction::None);
     }},
    {"the save gate declined goes on to the next field", {},
     [](EngineHarness& h) {
         typeAnswers(h, {"PEREZ", "MARIA", "PARIS", "B"});
         h.type("N");
     },
     "TYPE YOUR ANSWER",
     [](EngineHarness& h) {
         noFilesOn(h.driveA());
         // The same keys with N instead of Y stay on page 2 and move to field 6, whereas the saved
         // run above ends on page 1.
         EXPECT_EQ(h.engine().currentPage, 2);
         EXPECT_EQ(h.engine().currentField, 6);
     }},
};

// No name generator is given, so the cases are numbered by their place in the table. An entry
// inserted in the middle shifts the numbers of those after it; the readable name appears through
// PrintTo.
INSTANTIATE_TEST_SUITE_P(Runs, StorageScenarios, ::testing::ValuesIn(kScenarios));

// A saved application that exists but cannot be read (a file of another owner) is kept as it
// is: the start-up says why and goes on to page 1, and F7 ends the program.
TEST(StorageScenario, AnUnreadableSavedApplicationIsNeverWrittenOver) {
    // Kept for the comparison at the end, which wants the very same bytes back.
    const std::string saved = savedLayout({"PEREZ", "MARIA"});
    // Shared by both runs, so that they differ only in what follows the start-up: the first stops
    // in field entry, the second quits.
    auto unreadableAtStart = [&](EngineHarness& h) {
        writeFile(h.driveA(), "APP95.STO", saved);
        h.faults('A').unreadable = true;
        h.press(keys::Enter);   // the message's key
        // Enter twice passes the last and the first name unanswered, so the run must stop at the
        // third field, the city.
        h.press(keys::Enter, 2);
    };
    {
        EngineHarness h(storageFixture());
        unreadableAtStart(h);
        EXPECT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
        EXPECT_EQ(messageLine(h), "TYPE YOUR CITY") << h.screenDump();
        EXPECT_EQ(h.engine().entryMode, EntryMode::Normal);
    }
    EngineHarness h(storageFixture());
    unreadableAtStart(h);
    h.press(keys::F7);
    // Declines the save that F7 offers. The program must then end without having touched the file
    // it could not read.
    h.type("N");
    EXPECT_EQ(h.run(), EngineHarness::Ending::Finished) << h.screenDump();
    EXPECT_EQ(readFile(h.driveA(), "APP95.STO"), saved);
    EXPECT_FALSE(fileExists(h.driveA(), "UNIV95.STO"));
}

TEST(StorageScenario, TransferBringsTheOtherInstitutionsAnswersThroughTheMap) {
    EngineHarness h(storageFixture());
    std::string other;
    for (int j = 1; j <= 971; ++j) {
        const char* line = j == 1 ? "GARCIA MARQUEZ" : j == 2 ? " ANA,MARIA" : j == 5 ? "LYON"
                         : j == 40 ? "TOULOUSE" : j == 100 ? "AFTERWARDS" : j == 971 ? "LAST" : "";
        other += std::string(line) + "\r\n";
    }
    // The second item, OTH, is the extension under which the other institution's UNIV95 file is
    // looked for.
    writeFile(h.driveA(), "INFO", "\"OTHER UNIVERSITY\",OTH,0,0,1,2\r\n");
    writeFile(h.driveA(), "UNIV95.OTH", other);
    typeAnswers(h, {"TYPED"});
    h.press(keys::F8);
    h.type("xk");   // the first prompt; the other diskette's answers are read; "reinserted"
    EXPECT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);

    // The copy is byte for byte the other file, now under this institution's extension.
    EXPECT_EQ(readFile(h.driveA(), "UNIV95.STO"), other);
    const Engine& e = h.engine();
    EXPECT_EQ(e.answers[1], "LAST") << "slot 971 is mapped to the last name too, and comes last";
    EXPECT_EQ(e.answers[2], " ANA,MARIA") << "whole lines, blanks and commas kept";
    EXPECT_EQ(e.answers[3], "TOULOUSE");
    EXPECT_EQ(e.answers[6], "AFTER") << "cut to its field";
    EXPECT_EQ(h.text(5, 35, 10), " ANA,MARIA") << h.screenDump();
    EXPECT_EQ(h.text(6, 8, 8), "TOULOUSE");
    // A transfer fills the answers but does not save the application; that takes a save of its
    // own.
    EXPECT_FALSE(fileExists(h.driveA(), "APP95.STO"));
}

// The rescue must include the field still being typed: PEREZ was committed with Enter, MARIA was
// not, and both are expected in the file. It goes to APP95.SAV and leaves APP95.STO to real saves.
TEST(StorageScenario, HangUpKeepsWhatWasTypedInAPP95SAV) {
    EngineHarness h(storageFixture());
    typeAnswers(h, {"PEREZ"});
    h.type("MARIA");   // not yet committed
    h.keys().hangUp(SIGHUP);
    h.runApplication();
    const auto lines = readLines(h.driveA(), "APP95.SAV");
    ASSERT_EQ(lines.size(), 396u);
    EXPECT_EQ(lines[0], "PEREZ");
    EXPECT_EQ(lines[1], "MARIA");
    EXPECT_FALSE(fileExists(h.driveA(), "APP95.STO"));
}

// After a hang-up the next start offers the rescued answers when they are newer than the
// saved application; the rescue file stays either way.
struct RescueOfferCase {
    const char* name;
    bool saved;             // APP95.STO is there
    // Subtracted from the common time stamp: 60 puts the rescue a minute before the saved
    // application, -60 a minute after it.
    int rescueAgeSeconds;   // how long before APP95.STO the rescue was written (< 0: after it)
    const char* key;        // the answer to the question, if one comes
    bool asks;
    const char* firstAnswer;
};

void PrintTo(const RescueOfferCase& c, std::ostream* out) { *out << c.name; }

class RescueOffer : public ::testing::TestWithParam<RescueOfferCase> {};

TEST_P(RescueOffer, AsksOnlyForNewerRescuedAnswers) {
    const RescueOfferCase& c = GetParam();
    EngineHarness h(storageFixture(), HarnessSetup{.onHost = true});   // stamps set on the host's files
    // Taken once for both files, so their stamps differ by exactly the seconds of the case,
    // however slowly the test runs.
    const auto now = std::filesystem::file_time_type::clock::now();
    writeFile(h.driveA(), "APP95.SAV", savedLayout({"RESCUED"}));
    // Must come after the write, which sets the stamp to the current time.
    std::filesystem::last_write_time(h.driveA() / "APP95.SAV", now - std::chrono::seconds(c.rescueAgeSeconds));
    if (c.saved) {
        writeFile(h.driveA(), "APP95.STO", savedLayout({"SAVED"}));
        std::filesystem::last_write_time(h.driveA() / "APP95.STO", now);
    }
    bool asked = false;
    bool cursorAfterQuestion = false;   // where a screen reader reads on
    // The question has left the screen by the time the run ends, so it is looked for at each key
    // poll, while the engine waits. The flags are captured by reference and outlive the run.
    h.onEveryKeyPoll([&] {
        const std::string question = h.row(2);
        // Returns once the question has been seen, so that the cursor is judged at its first
        // appearance and not at a later poll.
        if (asked || question.find("FROM A:APP95.SAV?  (Y/N)") == std::string::npos) return;
        asked = true;
        const console::Screen& screen = h.console().screen();
        // The index counts from 0 and columns from 1, so the question's last character is in
        // column index + 1. One blank follows, then the cursor: a last index of 29 means column
        // 30, and the cursor belongs in column 32.
        cursorAfterQuestion = screen.cursorRow() == 2 &&
                              screen.cursorColumn() == static_cast<int>(question.find_last_not_of(' ')) + 3;
    });
    h.type(c.key);
    EXPECT_EQ(h.run(), EngineHarness::Ending::ScriptEnded);
    EXPECT_EQ(asked, c.asks) << h.screenDump();
    // Stays false when no question came, so the same expected value serves both checks.
    EXPECT_EQ(cursorAfterQuestion, c.asks);
    EXPECT_EQ(h.engine().answers[1], c.firstAnswer);
    EXPECT_EQ(h.engine().entryMode, EntryMode::Normal);
    EXPECT_TRUE(fileExists(h.driveA(), "APP95.SAV"));
}

// The names become part of the test names, so they must be unique and made of letters and digits
// only. The third case answers with a small y, which must count as well.
INSTANTIATE_TEST_SUITE_P(
    StartUp, RescueOffer,
    ::testing::Values(RescueOfferCase{"NewerRescueAnsweredYes", true, -60, "Y", true, "RESCUED"},
                      RescueOfferCase{"NewerRescueAnsweredNo", true, -60, "N", true, "SAVED"},
                      RescueOfferCase{"RescueWithoutASavedApplication", false, 0, "y", true, "RESCUED"},
                      RescueOfferCase{"OlderRescueIsNotOffered", true, 60, "", false, "SAVED"}),
    [](const auto& info) { return std::string(info.param.name); });

// The rescue holds answers, never the keys of a prompt.
TEST(StorageScenario, HangUpDuringCtrlJKeepsNoPageDigits) {
    EngineHarness h(storageFixture());
    typeAnswers(h, {"PEREZ"});
    h.press(keys::ctrl('J'));
    // Typed into the Ctrl-J prompt and left there without Enter, so the hang-up arrives while the
    // prompt is open. The rescue must take field 2 as it was, empty, and not the text being typed.
    h.type("2");
    h.keys().hangUp(SIGHUP);
    h.runApplication();
    const auto lines = readLines(h.driveA(), "APP95.SAV");
    ASSERT_EQ(lines.size(), 396u);
    EXPECT_EQ(lines[0], "PEREZ");
    EXPECT_EQ(lines[1], "") << "the page number typed is no answer";
}

TEST(StorageScenario, AQuitNeverWritesAPP95SAV) {
    EngineHarness h(storageFixture());
    typeAnswers(h, {"PEREZ"});
    h.press(keys::F7);
    h.type("N");
    // The same call as in the hang-up tests, so the missing APP95.SAV is due to the quit and not
    // to a different way of running the program.
    h.runApplication();
    EXPECT_FALSE(fileExists(h.driveA(), "APP95.SAV"));
    EXPECT_FALSE(fileExists(h.driveA(), "APP95.STO"));
}

}  // namespace
}  // namespace tov
