// Every input under inputs/<target>/ once crashed, hung or exhausted the memory of fuzz_<target>;
// each is replayed through the driver of its target. A replay that returns has passed: the
// program ended, ran out of keys or refused the data set with its message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/compile_driver.hpp"
#include "fuzz/data_file_driver.hpp"
#include "fuzz/file_reader_driver.hpp"

namespace tov::fuzzing {
namespace {

namespace fs = std::filesystem;

struct CrashInput {
    std::string target;
    fs::path file;
};

std::vector<CrashInput> crashInputs() {
    std::vector<CrashInput> inputs;
    std::error_code none;
    for (const fs::directory_entry& folder : fs::directory_iterator(TOV_FUZZ_INPUTS_DIR, none)) {
        if (!folder.is_directory()) continue;
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path()))
            if (file.is_regular_file()) inputs.push_back({folder.path().filename().string(), file.path()});
    }
    return inputs;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void replay(const std::string& target, const std::string& bytes) {
    const std::span<const std::uint8_t> keys(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    if (target == "keys_engine") runEngineKeys(keys);
    else if (target == "keys_essay") runEssayKeys(keys);
    else if (target == "compile") compileWithSource(bytes);
    else if (target.rfind("read_", 0) == 0) readFile(target.substr(5), bytes);
    else runDataFile(target, bytes);
}

class CrashInputReplay : public ::testing::TestWithParam<CrashInput> {};

TEST_P(CrashInputReplay, RunsToItsEnd) {
    const CrashInput& input = GetParam();
    EXPECT_NO_THROW(replay(input.target, bytesOf(input.file))) << input.file;
}

INSTANTIATE_TEST_SUITE_P(Found, CrashInputReplay, ::testing::ValuesIn(crashInputs()), [](const auto& info) {
    std::string name = info.param.target + "_" + info.param.file.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CrashInputReplay);

}  // namespace
}  // namespace tov::fuzzing
