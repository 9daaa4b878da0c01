// The search for saved applications below the folders named on the command line.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "tools/tovdata/office_inputs.hpp"

namespace tov::datatool {
namespace {

namespace fs = std::filesystem;

// A walk down a chain of folders holds one open folder a level; with few files allowed open it
// cannot reach the bottom, as a walk over a failing disk cannot.
class FewOpenFiles {
public:
    explicit FewOpenFiles(rlim_t count) {
        getrlimit(RLIMIT_NOFILE, &saved_);
        rlimit fewer = saved_;
        fewer.rlim_cur = count;
        setrlimit(RLIMIT_NOFILE, &fewer);
    }
    ~FewOpenFiles() { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

TEST(OfficeInputs, AFolderThatCannotBeSearchedToTheEndIsReportedNotTakenAsWhole) {
    const fs::path office = fs::temp_directory_path() / ("tov-office-inputs-" + std::to_string(getpid()));
    fs::create_directories(office / "applicant");
    std::ofstream(office / "applicant" / "APP95.ZRU") << "answers\r\n";
    fs::path chain = office / "deep";
    for (int depth = 0; depth < 200; ++depth) chain /= "d";
    fs::create_directories(chain);

    std::vector<OfficeInput> inputs;
    {
        FewOpenFiles few(64);
        inputs = findOfficeInputs({office}, "ZRU");
    }
    fs::remove_all(office);

    bool reported = false;
    for (const OfficeInput& input : inputs)
        if (input.file == office.generic_string() && input.problem.starts_with("could not be searched to the end: "))
            reported = true;
    EXPECT_TRUE(reported) << "a walk that stopped was taken for a complete one";
}

}  // namespace
}  // namespace tov::datatool
