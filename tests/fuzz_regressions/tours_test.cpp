// The tours of the data-file fuzz targets must make the program read the file the target
// replaces: otherwise the fuzzer would spend its time on bytes nothing looks at. A run over
// the delivered file and a run over a damaged one must show something different.
#include <gtest/gtest.h>

#include "fuzz/data_file_driver.hpp"

namespace tov::fuzzing {
namespace {

class TourOfTarget : public ::testing::TestWithParam<std::string> {};

std::uint64_t digestOf(const std::vector<RunResult>& results) {
    std::uint64_t digest = 0;
    for (const RunResult& r : results) digest = digest * 31 + r.screenDigest + static_cast<std::uint64_t>(r.ending);
    return digest;
}

TEST_P(TourOfTarget, ReadsItsFile) {
    const DataFileTarget& target = dataFileTarget(GetParam());
    const std::string delivered = deliveredFile(target);
    const auto asDelivered = runDataFile(target, delivered, true);
    for (const RunResult& r : asDelivered) {
        EXPECT_NE(r.ending, Ending::DataSetRefused) << r.refusal;
        EXPECT_GT(r.keysTaken, 5);
    }
    // A file of the wrong shape with no usable content, and one of zeros (refusing flags).
    const auto garbled = runDataFile(target, "9999999999,\r\n\x1a", true);
    const auto zeros = runDataFile(target, std::string(1000, '0'), true);
    EXPECT_TRUE(digestOf(asDelivered) != digestOf(garbled) || digestOf(asDelivered) != digestOf(zeros))
        << "the tours of " << target.id << " never read " << target.file;
}

std::vector<std::string> targetIds() {
    std::vector<std::string> ids;
    for (const DataFileTarget& target : dataFileTargets()) ids.push_back(target.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(DataFiles, TourOfTarget, ::testing::ValuesIn(targetIds()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tov::fuzzing
