/*
 * Checks how RandomFile cuts a file into fixed-length records numbered from one, both when it is
 * opened by name through FileSystem and when it is built over bytes in memory. The Records tests
 * run once for each store: most of them put a file on a diskette, open it and compare what read
 * returns. Failures are compared as DOS error numbers, which dosErrorOf takes from the failing
 * call.
 */
#include <gtest/gtest.h>

#include "console/dos_error.hpp"
#include "console/files.hpp"
#include "diskettes.hpp"

namespace tov::console {
namespace {

using testing_support::dosErrorOf;

class Records : public testing_support::EitherStore {
protected:
    // Built from config() after the EitherStore base, so it works on the store of the current run.
    FileSystem files{config()};
};

INSTANTIATE_TEST_SUITE_P(Stores, Records, testing_support::bothStores, testing_support::storeNamed);

TEST_P(Records, ReadsFixedLengthRecordsFromOne) {
    put("program", "ENTRY.ZRU", "aaaabbbbcc");
    RandomFile entry = files.openRandom("ENTRY.ZRU", 4);
    EXPECT_EQ(entry.recordLength(), 4);
    // Counts whole records: 10 bytes / 4 = 2, though read(3) still returns the two bytes left
    // over.
    EXPECT_EQ(entry.recordCount(), 2);
    EXPECT_EQ(entry.read(1), "aaaa");
    EXPECT_EQ(entry.read(2), "bbbb");
    EXPECT_EQ(entry.read(3), "cc  ");    // the partial last record is padded with blanks
    EXPECT_EQ(entry.read(4), "    ");    // past the end: blanks
    // Record 1000000000 would start at byte 3999999996, more than a signed 32-bit integer holds,
    // and must still count as past the end.
    EXPECT_EQ(entry.read(1000000000L), "    ");
    EXPECT_EQ(entry.read(1), "aaaa");    // records can be read in any order
    // Starts longer than a record, so a read that replaced the first four characters and left the
    // rest would fail here.
    std::string record = "left from a longer record";
    for (auto [number, expected] : {std::pair{3L, "cc  "}, {2L, "bbbb"}, {4L, "    "}}) {
        entry.read(number, record);
        EXPECT_EQ(record, expected);
    }
}

TEST(RecordsInMemory, ReadAsTheFileWithTheirBytes) {
    RandomFile entry = RandomFile::ofContents(std::make_shared<const std::string>("aaaabbbbcc"), "ENTRY.ZRU", 4);
    EXPECT_EQ(entry.recordCount(), 2);
    for (auto [number, record] : {std::pair{1L, "aaaa"}, {3L, "cc  "}, {4L, "    "}, {1000000000L, "    "}})
        EXPECT_EQ(entry.read(number), record);
    EXPECT_EQ(dosErrorOf([&] { entry.read(0); }), dos::BadRecordNumber);
    entry.close();
    EXPECT_EQ(dosErrorOf([&] { entry.read(1); }), dos::BadFileNameOrNumber);
    // A record length of zero is refused when the object is built, with a C++ exception instead of
    // a DOS error number.
    EXPECT_THROW(RandomFile::ofContents(std::make_shared<const std::string>(), "ENTRY.ZRU", 0), std::invalid_argument);
}

TEST_P(Records, BadRecordNumbers) {
    put("program", "ENTRY.ZRU", "aaaa");
    RandomFile entry = files.openRandom("ENTRY.ZRU", 4);
    EXPECT_EQ(dosErrorOf([&] { entry.read(0); }), dos::BadRecordNumber);
    EXPECT_EQ(dosErrorOf([&] { entry.read(-5); }), dos::BadRecordNumber);
}

TEST_P(Records, MissingFileIsNotFoundAndNothingIsCreated) {
    EXPECT_EQ(dosErrorOf([&] { files.openRandom("SCREEN.ZRU", 87); }), dos::FileNotFound);
    EXPECT_EQ(entries("program"), 0u);
}

TEST_P(Records, ADirectoryIsNoFile) {
    makeFolder("program/SUB");
    EXPECT_EQ(dosErrorOf([&] { files.openRandom("SUB", 4); }), dos::PathFileAccessError);
}

TEST_P(Records, ClosedFileIsABadFileNumber) {
    put("program", "ENTRY.ZRU", "aaaa");
    RandomFile entry = files.openRandom("ENTRY.ZRU", 4);
    entry.close();
    EXPECT_EQ(dosErrorOf([&] { entry.read(1); }), dos::BadFileNameOrNumber);
}

TEST_P(Records, DriveThatGoesNotReadyFailsTheNextRead) {
    put("a1", "DATA.ZRU", "aaaa");
    RandomFile data = files.openRandom("A:DATA.ZRU", 4);
    // The fault is set after a successful open, so the error has to come from read.
    files.faults('A').notReady = true;
    EXPECT_EQ(dosErrorOf([&] { data.read(1); }), dos::DiskNotReady);
}

}  // namespace
}  // namespace tov::console
