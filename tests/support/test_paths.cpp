/*
 * Finds the source tree, the build tree and the sample data set for tests, and makes scratch
 * folders. Fixture and build paths are worked out at each call, an environment variable going
 * before the path built into the program.
 */
#include <atomic>
#include <cstdlib>
#include <random>
#include <string>

#include "support/engine_harness.hpp"

namespace tov::testing {

namespace {

// ctest sets these for every test; a test program started by hand falls back to the trees
// it was built from.
std::filesystem::path treeFromEnvironment(const char* variable, const char* builtIn) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset.
    return std::filesystem::path(value && *value ? value : builtIn);
}

}  // namespace

std::filesystem::path fixturePath(std::string_view relativeToTests) {
    return treeFromEnvironment("TOV_SOURCE_DIR", TOV_DEFAULT_SOURCE_DIR) / "tests" / relativeToTests;
}

std::filesystem::path buildPath(std::string_view relativeToBuild) {
    return treeFromEnvironment("TOV_BUILD_DIR", TOV_DEFAULT_BUILD_DIR) / relativeToBuild;
}

std::filesystem::path sampleDataSet() {
    std::filesystem::path sample = buildPath("apps/zru");
    std::error_code ignored;
    // Without an INFO file the result is an empty path, which callers must test for.
    return std::filesystem::exists(sample / "INFO", ignored) ? sample : std::filesystem::path{};
}

std::filesystem::path makeTemporaryFolder(std::string_view prefix) {
    static std::atomic<unsigned> counter{0};
    std::random_device entropy;
    for (;;) {
        std::filesystem::path candidate =
            std::filesystem::temp_directory_path() /
            (std::string(prefix) + "-" + std::to_string(entropy()) + "-" + std::to_string(++counter));
        // False means the folder already existed, so another name is tried; two callers never
        // share one.
        if (std::filesystem::create_directories(candidate)) return candidate;
    }
}

}  // namespace tov::testing
