#pragma once
// The office tests: a generated office of the sample application in a temporary folder, and
// the export and verify commands run in the test's own process.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/engine_harness.hpp"
#include "support/office_generator.hpp"

namespace tov::testing {

struct CommandResult {
    int status = 0;
    std::string out, log;
};

class OfficeTest : public ::testing::Test {
public:
    // The path export and verify give a generated applicant's saved application.
    std::string pathOf(int index) const;

protected:
    void SetUp() override;
    void TearDown() override;

    // `count` diskettes below office(), every `plantEvery`-th with a planted failure.
    void generate(int count, int plantEvery);
    const std::filesystem::path& office() const { return office_; }
    std::filesystem::path output(const std::string& name) const { return root_ / name; }

    CommandResult exportTo(const std::filesystem::path& file, std::vector<std::filesystem::path> inputs = {});
    CommandResult verify(const std::filesystem::path& file = {}, std::vector<std::filesystem::path> inputs = {});

private:
    std::filesystem::path root_, office_;
};

// The records of an RFC 4180 text (CR LF between records, quoted fields may hold anything).
std::vector<std::vector<std::string>> parseCsv(const std::string& text);

// Code page 437 to UTF-8, as the exports write text.
std::string utf8(const std::string& cp437);

}  // namespace tov::testing
