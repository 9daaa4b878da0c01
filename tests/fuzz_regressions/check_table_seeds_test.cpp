// The seeds of the sorted check tables are cut from the delivered tables: each must be a table
// of its own (its count in record 1, every entry found by its code), and together they must
// hold every delivered entry, or the fuzzing starts from look-ups that never find anything.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "console/files.hpp"
#include "console/memory_volume.hpp"
#include "format/sorted_table_file.hpp"
#include "format/sorted_table_search.hpp"
#include "fuzz/file_reader_driver.hpp"
#include "fuzz/sample_workspace.hpp"
#include "validation/check_table_names.hpp"

namespace tov::fuzzing {
namespace {

struct SortedTable {
    const char* target;
    std::string_view name;
    int recordLength;
    int codeWidth;
    int probeLimit;
};

void PrintTo(const SortedTable& table, std::ostream* out) { *out << table.name; }

class SortedTableSeeds : public ::testing::TestWithParam<SortedTable> {};

TEST_P(SortedTableSeeds, AreTablesThatFindEveryEntryAndTogetherHoldTheDeliveredOnes) {
    const SortedTable& table = GetParam();
    const auto length = static_cast<std::size_t>(table.recordLength);
    auto volume = std::make_shared<console::MemoryVolume>();
    volume->makeFolder("/program");
    console::FileSystem files(console::DriveConfig{"/program", {}, {}, volume});

    std::string entries;
    for (const std::string& seed : readerSeeds({table.target, std::string(table.name)})) {
        volume->put("/program/" + std::string(table.name), seed);
        SortedTableFile file(files.openRandom(table.name, table.recordLength));
        const int n = file.entryCount();
        ASSERT_GT(n, 0);
        EXPECT_EQ(seed.size(), static_cast<std::size_t>(n + 1) * length);
        for (int k = 1; k <= n; ++k) {
            const std::string entry = file.entry(k);
            EXPECT_EQ(file.find(n, entry.substr(0, static_cast<std::size_t>(table.codeWidth)), table.codeWidth,
                                table.probeLimit), k);
            entries += entry;
        }
    }
    EXPECT_EQ(entries, sampleWorkspace().original(table.name).substr(length));
}

INSTANTIATE_TEST_SUITE_P(CheckTables, SortedTableSeeds,
                         ::testing::Values(SortedTable{"check1", checkTable::check1, checkTable::check1RecordLength,
                                                       checkTable::check1CodeWidth, probeLimit::check1},
                                           SortedTable{"code00", checkTable::code00, checkTable::code00RecordLength,
                                                       checkTable::code00CodeWidth, probeLimit::code00}),
                         [](const auto& info) { return std::string(info.param.target); });

}  // namespace
}  // namespace tov::fuzzing
