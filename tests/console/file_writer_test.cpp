#include <gtest/gtest.h>

#include "console/dos_error.hpp"
#include "console/files.hpp"
#include "diskettes.hpp"

namespace tov::console {
namespace {

using testing_support::dosErrorOf;

class WholeFile : public testing_support::Diskettes {
protected:
    FileSystem files{config()};
};

TEST_F(WholeFile, WritesCrLfLinesOnCommit) {
    FileWriter out = files.createForOutput("A:APP95.ZRU");
    out.writeLine("first");
    out.writeLine("");
    out.write("raw");
    EXPECT_FALSE(std::filesystem::exists(dir("a1") / "APP95.ZRU"));   // nothing before commit
    out.commit();
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "first\r\n\r\nraw");
    EXPECT_EQ(entries("a1"), 1u);   // no temporary file left
}

TEST_F(WholeFile, ReplacesTheOldFileKeepingItsName) {
    put("a1", "app95.zru", "old");
    FileWriter out = files.createForOutput("A:APP95.ZRU");
    out.writeLine("new");
    out.commit();
    EXPECT_EQ(contents("a1", "app95.zru"), "new\r\n");
    EXPECT_EQ(entries("a1"), 1u);
}

TEST_F(WholeFile, DroppedWithoutCommitLeavesTheDiskAsItWas) {
    put("a1", "APP95.ZRU", "old");
    {
        FileWriter out = files.createForOutput("A:APP95.ZRU");
        out.writeLine("half");
    }
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "old");
    EXPECT_EQ(entries("a1"), 1u);
}

TEST_F(WholeFile, DiskFullMidWriteKeepsTheOldFile) {
    put("a1", "APP95.ZRU", "old answers");
    files.faults('A').bytesUntilFull = 10;
    {
        FileWriter out = files.createForOutput("A:APP95.ZRU");
        out.writeLine("1234567");   // 9 bytes: fits
        EXPECT_EQ(dosErrorOf([&] { out.writeLine("89"); }), dos::DiskFull);
        EXPECT_EQ(dosErrorOf([&] { out.commit(); }), dos::DiskFull);   // a broken file is never committed
    }
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "old answers");
    EXPECT_EQ(entries("a1"), 1u);
}

TEST_F(WholeFile, WriteProtectedDiskette) {
    put("a1", "APP95.ZRU", "old");
    files.faults('A').writeProtected = true;
    EXPECT_EQ(dosErrorOf([&] { files.createForOutput("A:APP95.ZRU"); }), dos::PermissionDenied);
    EXPECT_EQ(contents("a1", "APP95.ZRU"), "old");
    // Reading a protected diskette is fine.
    EXPECT_EQ(files.openForInput("A:APP95.ZRU").lineRead(), "old");
}

TEST_F(WholeFile, ProtectionSetDuringAWriteStopsIt) {
    FileWriter out = files.createForOutput("A:APP95.ZRU");
    files.faults('A').writeProtected = true;
    EXPECT_EQ(dosErrorOf([&] { out.writeLine("x"); }), dos::PermissionDenied);
    EXPECT_EQ(dosErrorOf([&] { out.commit(); }), dos::PermissionDenied);
    EXPECT_FALSE(std::filesystem::exists(dir("a1") / "APP95.ZRU"));
}

TEST_F(WholeFile, ADirectoryCannotBeReplaced) {
    std::filesystem::create_directory(dir("a1") / "APP95.ZRU");
    EXPECT_EQ(dosErrorOf([&] { files.createForOutput("A:APP95.ZRU"); }), dos::PathFileAccessError);
}

TEST_F(WholeFile, CommitTwiceIsABadFileNumber) {
    FileWriter out = files.createForOutput("ESSAY.ZRU");
    out.commit();
    EXPECT_EQ(dosErrorOf([&] { out.commit(); }), dos::BadFileNameOrNumber);
    EXPECT_EQ(contents("program", "ESSAY.ZRU"), "");
}

}  // namespace
}  // namespace tov::console
