// `tovdata new`: the skeleton compiles, checks clean and runs as an application.
#include <gtest/gtest.h>

#include "dataset_fixture.hpp"
#include "support/engine_harness.hpp"
#include "tools/tovdata/check.hpp"
#include "tools/tovdata/compile.hpp"
#include "tools/tovdata/skeleton.hpp"

namespace tov::datatool::testing {
namespace {

using namespace tov::testing;

std::string allProblems(const Problems& problems) {
    std::string text;
    for (const auto& problem : problems) text += describe(problem) + "\n";
    return text;
}

TEST(Skeleton, CompilesAndChecksClean) {
    ScratchDir source, data;
    ASSERT_EQ(allProblems(writeSkeleton(source / "my-college")), "");
    ASSERT_EQ(allProblems(compileDataSet(source / "my-college", data.path())), "");
    EXPECT_EQ(allProblems(checkDataSet(data.path())), "");
}

TEST(Skeleton, IsNotWrittenOverAnotherFolder) {
    ScratchDir source;
    writeBytes(source / "notes.txt", "mine");
    EXPECT_FALSE(writeSkeleton(source.path()).empty());
    EXPECT_EQ(readBytes(source / "notes.txt"), "mine");
}

// An applicant answers the page and saves it from the save gate.
TEST(Skeleton, RunsAndSavesAnApplication) {
    ScratchDir source;
    ASSERT_EQ(allProblems(writeSkeleton(source / "app")), "");
    EngineHarness h(source / "app");
    h.press(keys::Esc);   // past the intro page
    for (const char* answer : {"PEREZ", "MARIA", "6", "14", "77", "CA"}) {
        h.type(answer);
        h.press(keys::Enter);
    }
    h.press(keys::Enter);   // the check pass of the check gate found nothing: on to the save gate
    h.press(keys::Enter);   // yes, save on the diskette
    h.run();
    EXPECT_TRUE(h.screenShows("MY COLLEGE  APPLICATION FOR ADMISSION")) << h.screenDump();
    EXPECT_EQ(h.engine().answers[1], "PEREZ");
    EXPECT_EQ(h.engine().answers[6], "CA");
    ASSERT_TRUE(fileExists(h.driveA(), "APP95.APP")) << h.screenDump();
    EXPECT_EQ(readLines(h.driveA(), "APP95.APP").at(0), "PEREZ");
}

}  // namespace
}  // namespace tov::datatool::testing
