/*
 * Tests saving whole files through FileWriter, whose lines collect in a temporary file that takes
 * the place of the named one at commit. The tests seed a diskette folder, save under a DOS name
 * such as A:APP95.ZRU, then compare the folder's contents and its number of entries, which would
 * show a temporary file left behind. Full, protected and unreadable disks are simulated through
 * files.faults. Most tests run on both stores; the one that kills a process needs the host's
 * folders. The second group saves over files that are open or looks at their time stamps.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "console/dos_error.hpp"
#include "console/files.hpp"
#include "diskettes.hpp"

namespace tov::console {
namespace {

using testing_support::dosErrorOf;

class WholeFile : public testing_support::EitherStore {
protected:
    // Built from the base fixture's config(), so the base has to be constructed first. Each test
    // gets a fresh fixture and with it a fresh FileSystem.
    FileSystem files{config()};
};

INSTANTIATE_TEST_SUITE_P(Stores, WholeFile, testing_support::bothStores, testing_support::storeNamed);

// Other processes see only the host's folders.
class HostWholeFile : public testing_support::Diskettes {
protected:
    FileSystem files{config()};
};

TEST_P(WholeFile, WritesCrLfLinesOnCommit) {
    FileWriter out = files.createForOutput("A:APP95.ZRU");
    out.writeLine("first");
    out.writeLine("");
    out.write("raw");
    EXPECT_FALSE(there("a1", "APP95.ZRU"));   // nothing before commit
    out.commit();
    // writeLine ends even an empty line with CR LF, while write adds nothing after "raw".
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "first\r\n\r\nraw");
    EXPECT_EQ(entries("a1"), 1u);   // no temporary file left
}

TEST_P(WholeFile, ReplacesTheOldFileKeepingItsName) {
    put("a1", "app95.zru", "old");
    // The file on disk is spelled in lower case and asked for in upper case. The lookup has to
    // match them, or the commit would leave two files side by side instead of one.
    FileWriter out = files.createForOutput("A:APP95.ZRU");
    out.writeLine("new");
    out.commit();
    EXPECT_EQ(contents("a1", "app95.zru"), "new\r\n");
    EXPECT_EQ(entries("a1"), 1u);
}

TEST_P(WholeFile, DroppedWithoutCommitLeavesTheDiskAsItWas) {
    put("a1", "APP95.ZRU", "old");
    {
        // The inner block destroys the writer before the checks, since its clean-up is what is
        // tested.
        FileWriter out = files.createForOutput("A:APP95.ZRU");
        out.writeLine("half");
    }
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "old");
    EXPECT_EQ(entries("a1"), 1u);
}

TEST_P(WholeFile, DiskFullMidWriteKeepsTheOldFile) {
    put("a1", "APP95.ZRU", "old answers");
    files.faults('A').bytesUntilFull = 10;
    {
        FileWriter out = files.createForOutput("A:APP95.ZRU");
        out.writeLine("1234567");   // 9 bytes: fits
        // The 9 bytes already written leave room for 1, and "89" with its CR LF needs 4.
        EXPECT_EQ(dosErrorOf([&] { out.writeLine("89"); }), dos::DiskFull);
        EXPECT_EQ(dosErrorOf([&] { out.commit(); }), dos::DiskFull);   // a broken file is never committed
    }
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "old answers");
    EXPECT_EQ(entries("a1"), 1u);
}

// A program killed in the middle of a save (kill -9, a power cut) leaves its temporary file;
// the next save of the same file takes it over instead of adding another.
TEST_F(HostWholeFile, SavesKilledHalfWayLeaveOneTemporaryFileAtMost) {
    put("a1", "APP95.ZRU", "old");
    for (int kill = 0; kill < 3; ++kill) {
        // The child works on its own copy of the fixture, but the folder on the host is shared, so
        // the parent can see what the child left there.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileWriter out = files.createForOutput("A:APP95.ZRU");
            out.writeLine("half");
            // After finish() the new text is written but has not replaced anything, so the kill
            // falls between finish and commit.
            out.finish();
            // SIGKILL cannot be caught: no destructor runs to remove the temporary file, and the
            // child does not go on into the parent's part of the loop.
            std::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        // The two entries are the old file and one temporary file. The count stays at 2 on each
        // round because every child reuses the name left by the one before.
        EXPECT_EQ(entries("a1"), 2u) << "after " << kill + 1 << " kills";
    }
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "old");
    FileWriter out = files.createForOutput("A:APP95.ZRU");
    out.writeLine("new");
    out.commit();
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "new\r\n");
    // The last save took over the leftover temporary file and renamed it away, so one entry
    // remains.
    EXPECT_EQ(entries("a1"), 1u);
}

// Two saves of the same file at once (two programs on one diskette): the later one takes the
// temporary name over, and the earlier one must then fail rather than put the later one's
// unfinished file in place of the old answers.
TEST_P(WholeFile, ASaveWhoseTemporaryFileWasTakenOverFailsAndKeepsTheOldFile) {
    put("a1", "APP95.ZRU", "old");
    FileWriter first = files.createForOutput("A:APP95.ZRU");
    first.writeLine("first");
    // From here the temporary name belongs to second, although first still has its writer open.
    FileWriter second = files.createForOutput("A:APP95.ZRU");
    second.writeLine("second");
    EXPECT_EQ(dosErrorOf([&] { first.commit(); }), dos::PathFileAccessError);
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "old");
    { FileWriter dropped = std::move(first); }   // its clean-up leaves the other save's file alone
    // Neither the failed commit nor the destruction of first may have touched this save's text.
    second.commit();
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "second\r\n");
    EXPECT_EQ(entries("a1"), 1u);
}

TEST_P(WholeFile, FinishedFilesReplaceNothingUntilCommitted) {
    put("a1", "APP95.ZRU", "old");
    FileWriter out = files.createForOutput("A:APP95.ZRU");
    out.writeLine("new");
    out.finish();
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "old");
    // finish() closes the writer to more text, yet the commit below is still allowed.
    EXPECT_EQ(dosErrorOf([&] { out.writeLine("more"); }), dos::BadFileNameOrNumber);
    out.commit();
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "new\r\n");
}

TEST_P(WholeFile, WriteProtectedDiskette) {
    put("a1", "APP95.ZRU", "old");
    files.faults('A').writeProtected = true;
    // Protection is noticed when the writer is created, before a byte is written.
    EXPECT_EQ(dosErrorOf([&] { files.createForOutput("A:APP95.ZRU"); }), dos::PermissionDenied);
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "old");
    // Reading a protected diskette is fine.
    EXPECT_EQ(files.openForInput("A:APP95.ZRU").lineRead(), "old");
}

TEST_P(WholeFile, ProtectionSetDuringAWriteStopsIt) {
    FileWriter out = files.createForOutput("A:APP95.ZRU");
    // Set after the writer was created, so this time the write and the commit each have to notice
    // it.
    files.faults('A').writeProtected = true;
    EXPECT_EQ(dosErrorOf([&] { out.writeLine("x"); }), dos::PermissionDenied);
    EXPECT_EQ(dosErrorOf([&] { out.commit(); }), dos::PermissionDenied);
    EXPECT_FALSE(there("a1", "APP95.ZRU"));
}

TEST_P(WholeFile, ADirectoryCannotBeReplaced) {
    makeFolder("a1/APP95.ZRU");
    EXPECT_EQ(dosErrorOf([&] { files.createForOutput("A:APP95.ZRU"); }), dos::PathFileAccessError);
}

TEST_P(WholeFile, CommitTwiceIsABadFileNumber) {
    // A name without a drive goes to the program folder. Committing with nothing written gives an
    // empty file.
    FileWriter out = files.createForOutput("ESSAY.ZRU");
    out.commit();
    EXPECT_EQ(dosErrorOf([&] { out.commit(); }), dos::BadFileNameOrNumber);
    EXPECT_EQ(contents("program", "ESSAY.ZRU"), "");
}

}  // namespace
}  // namespace tov::console

namespace tov::console {
namespace {

using testing_support::dosErrorOf;

class SavedOver : public testing_support::EitherStore {
protected:
    FileSystem files{config()};

    // Saves text as it stands, with no line end added, so that record positions in the tests can
    // be counted from the string.
    void save(const std::string& dosName, const std::string& text) {
        FileWriter out = files.createForOutput(dosName);
        out.write(text);
        out.commit();
    }
};

INSTANTIATE_TEST_SUITE_P(Stores, SavedOver, testing_support::bothStores, testing_support::storeNamed);

// A file open for reading goes on reading what it held when it was opened.
TEST_P(SavedOver, AnOpenFileKeepsWhatItHeldWhenOpened) {
    put("a1", "APP95.ZRU", "old!");
    // With records of 4 bytes, "old!" is one record. The saved "new!more" has two, so the open
    // file must still count 1 while a newly opened one finds "more" as record 2.
    RandomFile open = files.openRandom("A:APP95.ZRU", 4);
    save("A:APP95.ZRU", "new!more");
    EXPECT_EQ(open.read(1), "old!");
    EXPECT_EQ(open.recordCount(), 1);
    EXPECT_EQ(files.openRandom("A:APP95.ZRU", 4).read(2), "more");
}

TEST_P(SavedOver, LastWrittenStampsFilesOnly) {
    // A missing file and a folder both give an empty stamp rather than an error.
    EXPECT_FALSE(files.lastWritten("A:APP95.ZRU"));
    makeFolder("a1/SUB");
    EXPECT_FALSE(files.lastWritten("A:SUB"));
    EXPECT_FALSE(files.exists("A:SUB"));
    // Two seconds of slack on either side keep the checks from needing the file's stamp and this
    // clock to agree exactly.
    const auto before = std::chrono::system_clock::now() - std::chrono::seconds(2);
    save("A:APP95.ZRU", "x");
    const auto stamp = files.lastWritten("A:APP95.ZRU");
    ASSERT_TRUE(stamp);
    const auto written = std::chrono::system_clock::time_point(std::chrono::nanoseconds(stamp->nanoseconds));
    EXPECT_GE(written, before);
    EXPECT_LE(written, std::chrono::system_clock::now() + std::chrono::seconds(2));
    EXPECT_EQ(stamp->date.size(), 10u);   // 12-25-1995
    EXPECT_EQ(stamp->time.size(), 5u);    // 14:05
    EXPECT_EQ(dosErrorOf([&] { files.lastWritten("B:APP95.ZRU"); }), 0);
    files.faults('A').unreadable = true;
    EXPECT_EQ(dosErrorOf([&] { files.openForInput("A:APP95.ZRU"); }), dos::PermissionDenied);
    // On an unreadable disk a missing file is still reported as missing; the read fault shows just
    // for a file that is there.
    EXPECT_EQ(dosErrorOf([&] { files.openForInput("A:OTHER.ZRU"); }), dos::FileNotFound);
}

}  // namespace
}  // namespace tov::console
