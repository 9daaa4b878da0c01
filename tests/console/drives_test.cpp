/*
 * Checks how DOS file names and drive letters are resolved to folders, which errors come back, and
 * how diskettes are swapped and listed. Fixtures build fresh program, A: and B: folders, and a
 * FileSystem is opened on their config; the tests then place files directly in the folders and
 * look for them through DOS names, or the other way round. Most fixtures run on both the host's
 * folders and the in-memory volume, so the two stores are held to the same results. The last test
 * goes through a Console instead, to cover the diskette key.
 */
#include <gtest/gtest.h>

#include "console/console.hpp"
#include "console/dos_error.hpp"
#include "console/files.hpp"
#include "console/headless.hpp"
#include "diskettes.hpp"

namespace tov::console {
namespace {

using testing_support::dosErrorOf;

using testing_support::Store;

// The base class makes the folders before the files member is built from config(), so the drives
// exist when it starts.
class Drives : public testing_support::EitherStore {
protected:
    FileSystem files{config()};
};

// Runs the TEST_P cases of Drives once on each store, with the store's name in the test name.
INSTANTIATE_TEST_SUITE_P(Stores, Drives, testing_support::bothStores, testing_support::storeNamed);

// What only the host's folders do: the look-ups DirectoryIndex keeps.
class HostDrives : public testing_support::Diskettes {
protected:
    FileSystem files{config()};
};

TEST_P(Drives, NamesFindTheirDirectories) {
    // A name without a drive letter belongs to the program diskette, not to A:.
    put("program", "MESSAGES.ZRU", "program");
    put("a1", "APP95.ZRU", "a");
    put("b1", "INFO", "b");
    EXPECT_EQ(files.openForInput("MESSAGES.ZRU").lineRead(), "program");
    EXPECT_EQ(files.openForInput("A:APP95.ZRU").lineRead(), "a");
    EXPECT_EQ(files.openForInput("a:\\app95.zru").lineRead(), "a");
    EXPECT_EQ(files.openForInput("b:info").lineRead(), "b");
}

TEST_P(Drives, NamesMatchWhateverTheCase) {
    put("a1", "essay.zru", "lower");
    put("program", "Info", "mixed");
    EXPECT_TRUE(files.exists("A:ESSAY.ZRU"));
    EXPECT_TRUE(files.exists("A:Essay.Zru"));
    EXPECT_EQ(files.openForInput("INFO").lineRead(), "mixed");
    makeFolder("a1/Sub");
    put("a1/Sub", "Deep.txt", "deep");
    // Case is ignored in folder names too: SUB finds Sub before DEEP.TXT is looked for in it.
    EXPECT_EQ(files.openForInput("A:\\SUB\\DEEP.TXT").lineRead(), "deep");
    EXPECT_FALSE(files.exists("A:ESSAY.BAK"));
}

// Up to eight letters, every spelling of a name is tried with a stat; longer names are looked
// for in a reading of the folder. Either way the exact spelling wins, then the first in byte order.
TEST_P(Drives, TheExactSpellingWinsThenTheFirstInByteOrder) {
    put("a1", "app95.zru", "lower");
    put("a1", "aPP95.zru", "other mixed");
    // Neither file has the exact spelling, so byte order decides: both start with 'a', then 'P'
    // comes before 'p'.
    EXPECT_EQ(files.openForInput("A:APP95.ZRU").lineRead(), "other mixed");
    put("a1", "App95.zru", "mixed");
    EXPECT_EQ(files.openForInput("A:APP95.ZRU").lineRead(), "mixed");   // 'A' comes before 'a'
    EXPECT_EQ(files.openForInput("A:app95.zru").lineRead(), "lower");
    put("a1", "helpstat.zru", "long, lower");
    put("a1", "HelpStat.Zru", "long, mixed");
    EXPECT_EQ(files.openForInput("A:HELPSTAT.ZRU").lineRead(), "long, mixed");
    EXPECT_EQ(files.openForInput("A:helpstat.zru").lineRead(), "long, lower");
    // Differs from the files present only in its last letter, so a match on the first letters
    // would be caught here.
    EXPECT_FALSE(files.exists("A:HELPSTAT.ZRX"));
}

// A long name that is not there is looked for in a reading of the folder kept from an earlier
// look-up; a file that comes later changes the folder, and the next look-up reads it again.
TEST_F(HostDrives, AFolderReadForAMissingNameIsReadAgainOnceItChanges) {
    put("a1", "INFO", "x");
    const auto settled = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Dating the folder an hour back makes the later put change its time visibly, even where the
    // host's clock for files is coarse.
    std::filesystem::last_write_time(dir("a1"), settled);
    EXPECT_FALSE(files.exists("A:HELPTEXT.ZRU"));
    // Repeated while the folder is unchanged, so that a kept reading can answer before the new
    // file arrives.
    EXPECT_FALSE(files.exists("A:HELPTEXT.ZRU"));
    put("a1", "HelpText.Zru", "later");
    EXPECT_TRUE(files.exists("A:HELPTEXT.ZRU"));
    remove("a1", "HelpText.Zru");
    EXPECT_FALSE(files.exists("A:HELPTEXT.ZRU"));
}

// The round for A: is a1, a2, no diskette, then a1 again, so the third change brings back the
// first.
TEST_P(Drives, TheDisketteKeyCyclesThroughTheDiskettesAndNone) {
    put("a1", "WHICH", "first");
    put("a2", "WHICH", "second");
    EXPECT_EQ(files.openForInput("A:WHICH").lineRead(), "first");
    files.changeDiskette();
    EXPECT_EQ(files.openForInput("A:WHICH").lineRead(), "second");
    files.changeDiskette();
    EXPECT_EQ(dosErrorOf([&] { files.openForInput("A:WHICH"); }), dos::DiskNotReady);
    EXPECT_NE(files.driveStatus().find("A: no diskette"), std::string::npos);
    files.changeDiskette();
    EXPECT_EQ(files.openForInput("A:WHICH").lineRead(), "first");
}

// A diskette added while the program runs (the browser's upload) joins the diskette key's
// round after the drive's own; an empty drive takes it in at once; one added twice is one.
TEST_P(Drives, ADisketteAddedLaterJoinsTheRoundOrFillsAnEmptyDrive) {
    put("a1", "WHICH", "own");
    put("a2", "WHICH", "other");
    put("b1", "WHICH", "b");
    FileSystem later{DriveConfig{dir("program"), {dir("a1")}, {}, volume()}};
    // With one diskette the round has two places, a1 and none; two changes therefore return to a1
    // before a2 is added.
    later.changeDiskette();
    EXPECT_EQ(later.driveStatus(), "A: no diskette   B: no diskette");
    later.changeDiskette();
    later.addDiskette('A', dir("a2"));
    // Adding the same folder again must not lengthen the round: the status below still says 1 of
    // 2.
    later.addDiskette('A', dir("a2"));
    EXPECT_EQ(later.driveStatus(), "A: " + dir("a1").string() + " (1 of 2)   B: no diskette");
    later.changeDiskette();
    EXPECT_EQ(later.openForInput("A:WHICH").lineRead(), "other");
    later.changeDiskette();
    EXPECT_EQ(dosErrorOf([&] { later.openForInput("A:WHICH"); }), dos::DiskNotReady);
    // B: has no diskette, so this one can be read without a change, while A: stays on its empty
    // place.
    later.addDiskette('B', dir("b1"));
    EXPECT_EQ(later.openForInput("B:WHICH").lineRead(), "b");
    EXPECT_EQ(later.driveStatus(), "A: no diskette   B: " + dir("b1").string());
    later.changeDiskette();
    EXPECT_EQ(later.openForInput("A:WHICH").lineRead(), "own");
}

TEST(DriveDefaults, AIsTheCurrentDirectoryAndBIsEmpty) {
    FileSystem files{DriveConfig{}};
    EXPECT_EQ(dosErrorOf([&] { files.exists("B:INFO"); }), dos::DiskNotReady);
    // A missing file on a ready drive is an ordinary "no" from exists; only the empty drive raises
    // an error.
    EXPECT_EQ(dosErrorOf([&] { files.exists("A:SURELY-NOT-HERE"); }), 0);
    files.changeDiskette('B');   // nothing to change
    EXPECT_EQ(dosErrorOf([&] { files.exists("B:INFO"); }), dos::DiskNotReady);
}

TEST_P(Drives, AMissingDiskDirectoryIsNotReady) {
    // The folder "gone" is never made, so the fault lies with the drive and is not reported as a
    // missing file.
    FileSystem missing{DriveConfig{dir("program"), {dir("gone")}, {}, volume()}};
    EXPECT_EQ(dosErrorOf([&] { missing.openForInput("A:APP95.ZRU"); }), dos::DiskNotReady);
}

TEST_P(Drives, NotReadyFaultStopsEveryAccess) {
    put("a1", "APP95.ZRU", "a");
    // Given in lower case, yet it applies to names written with "A:".
    files.faults('a').notReady = true;
    EXPECT_EQ(dosErrorOf([&] { files.openForInput("A:APP95.ZRU"); }), dos::DiskNotReady);
    EXPECT_EQ(dosErrorOf([&] { files.createForOutput("A:APP95.ZRU"); }), dos::DiskNotReady);
    EXPECT_EQ(dosErrorOf([&] { files.listDirectory("A:*.*"); }), dos::DiskNotReady);
    // FileNotFound shows that B: was really searched: the fault belongs to one drive only.
    EXPECT_EQ(dosErrorOf([&] { files.openForInput("B:ANY"); }), dos::FileNotFound);   // B: is fine
}

struct BadName { std::string name; int error; };

class NameRules : public testing_support::EitherStoreWith<BadName> {
protected:
    FileSystem files{config()};
};

// Creating is the strictest try, since a name let through would leave a file; the entry count
// confirms that neither folder gained one.
TEST_P(NameRules, RefusesWhatDosWouldRefuseAndEveryEscape) {
    EXPECT_EQ(dosErrorOf([&] { files.createForOutput(testCase().name); }), testCase().error) << testCase().name;
    EXPECT_EQ(entries("program") + entries("a1"), 0u);
}

// 18 names on two stores make 36 tests. Device names such as PRN get their own error number, with
// or without an extension. "A:SUB\..\..\X" is a bad name although SUB does not exist, so climbing
// out is refused ahead of a missing folder, which gives PathNotFound.
INSTANTIATE_TEST_SUITE_P(Names, NameRules, ::testing::Combine(testing_support::bothStores, ::testing::Values(
    BadName{"", dos::BadFileName}, BadName{"A:", dos::BadFileName}, BadName{"A:\\", dos::BadFileName},
    BadName{"..\\a1\\X", dos::BadFileName}, BadName{"A:..\\program\\X", dos::BadFileName},
    BadName{"A:SUB\\..\\..\\X", dos::BadFileName}, BadName{"../../etc/passwd", dos::BadFileName},
    BadName{"C:\\AUTOEXEC.BAT", dos::BadFileName}, BadName{"K*.SAV", dos::BadFileName},
    BadName{"WHAT?", dos::BadFileName}, BadName{"A B", dos::BadFileName}, BadName{"A|B", dos::BadFileName},
    BadName{".HIDDEN", dos::BadFileName}, BadName{"A.B.C", dos::BadFileName},
    BadName{"TAB\tNAME", dos::BadFileName}, BadName{"PRN", dos::BadFileNameOrNumber},
    BadName{"lpt1.txt", dos::BadFileNameOrNumber}, BadName{"NOSUCH\\FILE", dos::PathNotFound})));

TEST_P(Drives, AbsoluteHostPathsStayOnTheDrive) {
    // "/tmp/X" is the root of the current drive, then TMP, then X: never the host's /tmp.
    EXPECT_EQ(dosErrorOf([&] { files.createForOutput("/tmp/X"); }), dos::PathNotFound);
    // Once the drive has a folder of that name, the same path succeeds and the file lands inside
    // the program folder.
    makeFolder("program/tmp");
    files.createForOutput("/tmp/X").commit();
    EXPECT_TRUE(there("program/tmp", "X"));
}

TEST_P(Drives, TrailingBlanksAreNotPartOfTheName) {
    put("a1", "APP95.SAV", "saved");
    EXPECT_EQ(files.openForInput("A:APP95.SAV  ").lineRead(), "saved");
}

TEST_P(Drives, Cp437NamesBecomeUtf8OnTheHost) {
    files.createForOutput("A:CAF\x82.TXT").commit();   // 130 is é
    EXPECT_TRUE(there("a1", "CAF\xc3\xa9.TXT"));
    // The lower-case spelling finds the file too, so the conversion and the case rule work
    // together.
    EXPECT_TRUE(files.exists("A:caf\x82.txt"));
}

TEST_P(Drives, DirectoryListingWithWildcards) {
    for (const char* name : {"KATE.SAV", "kim.sav", "KATE.TXT", "APP95.SAV", "KLONG.S", "KNOEXT", "long-name.sav"})
        put("a1", name, "x");
    // KDIR.SUB fits K*.S* but is a folder, and the listing below leaves it out.
    makeFolder("a1/KDIR.SUB");
    DirectoryListing listing = files.listDirectory("A:K*.S*");
    EXPECT_EQ(listing.directory, "A:\\");
    EXPECT_EQ(listing.names, (std::vector<std::string>{"KATE.SAV", "KIM.SAV", "KLONG.S"}));
    EXPECT_GT(listing.bytesFree, 0u);
    EXPECT_EQ(files.listDirectory("A:K???.*").names, (std::vector<std::string>{"KATE.SAV", "KATE.TXT", "KIM.SAV"}));
    // A pattern without a dot matches only names without an extension.
    EXPECT_EQ(files.listDirectory("A:K*").names, (std::vector<std::string>{"KNOEXT"}));
    // Seven files were put; long-name.sav is missing because its nine-letter stem does not fit a
    // DOS name.
    EXPECT_EQ(files.listDirectory("A:*.*").names.size(), 6u);
}

TEST_P(Drives, ListingOfTheProgramDisketteAndTheFullDisk) {
    put("program", "K1.SAV", "x");
    // The limit set for the fault is also what the listing reports as free space.
    files.faults('B').bytesUntilFull = 1234;
    EXPECT_EQ(files.listDirectory("K*.S*").names, (std::vector<std::string>{"K1.SAV"}));
    EXPECT_EQ(files.listDirectory("B:*.*").bytesFree, 1234u);
    EXPECT_EQ(dosErrorOf([&] { files.listDirectory("A:NOSUB\\*.*"); }), dos::PathNotFound);
}

}  // namespace
}  // namespace tov::console

namespace tov::console {
namespace {

// Needs no FileSystem member, because the Console in the test opens the same drives itself.
class ScriptedDisketteKey : public testing_support::EitherStore {};

INSTANTIATE_TEST_SUITE_P(Stores, ScriptedDisketteKey, testing_support::bothStores, testing_support::storeNamed);

// F12 is handled inside waitKey, which goes on to return "x". INFO exists only on a2, so reading
// it proves that the diskette was changed.
TEST_P(ScriptedDisketteKey, ChangesTheDisketteAndNeverReachesTheProgram) {
    put("a2", "INFO", "second");
    HeadlessBackend backend;
    Console pc{backend, config(), nullptr, 1};
    backend.press(extendedKey(scan::F12));
    backend.type("x");
    EXPECT_EQ(pc.waitKey(), "x");
    EXPECT_EQ(pc.files().openForInput("A:INFO").lineRead(), "second");
}

}  // namespace
}  // namespace tov::console
