// Every reader target takes its own seeds: what a reader reads besides the fuzzed file (the
// filled application, the other institution's diskette, the delivered data set) is there, and
// a seed ends in a reading or in the refusal the program itself gives.
#include <gtest/gtest.h>

#include <ostream>

#include "fuzz/file_reader_driver.hpp"

namespace tov::fuzzing {

void PrintTo(const FileReaderTarget& target, std::ostream* out) { *out << "read_" << target.id; }

namespace {

class ReaderSeeds : public ::testing::TestWithParam<FileReaderTarget> {};

TEST_P(ReaderSeeds, AreReadWithoutAFault) {
    const FileReaderTarget& target = GetParam();
    const std::vector<std::string> seeds = readerSeeds(target);
    ASSERT_FALSE(seeds.empty());
    for (std::size_t n = 0; n < seeds.size(); ++n) {
        SCOPED_TRACE("seed " + std::to_string(n + 1));
        EXPECT_NO_THROW(readFile(target.id, seeds[n]));
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, ReaderSeeds, ::testing::ValuesIn(fileReaderTargets()),
                         [](const auto& info) { return info.param.id; });

}  // namespace
}  // namespace tov::fuzzing
