// Inputs that cannot be read are reported with their path and reason, counted, and the run goes
// on with the others.
#include <gtest/gtest.h>

#include "office/office_fixture.hpp"

namespace tov::testing {
namespace {

struct BadCase {
    const char* folder;
    const char* fileName;
    std::string bytes;
    const char* reason;
};

// Each line carries its own CR LF, so `count` is also the number of line ends: lines(395) is one
// line short of the 396 wanted and lines(397) is one too long.
std::string lines(int count, const std::string& line = "X") {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += line + "\r\n";
    return bytes;
}

std::vector<BadCase> badCases() {
    std::string binary = savedLayout(generatedApplication(0, 0).answers);
    binary[binary.find("\r\n") + 5] = '\0';
    return {
        {"short", "APP95.ZRU", lines(395), "short: 396 lines are wanted"},
        {"long", "APP95.ZRU", lines(397), "long: 396 lines are wanted"},
        {"binary", "APP95.ZRU", binary, "not code page 437 text: byte 0x00 on line 2"},
        {"other", "APP95.XYZ", lines(396), "of another data set: .XYZ, this data set's files are .ZRU"},
        {"commonshort", "UNIV95.ZRU", lines(970), "short: 971 lines are wanted"},
    };
}

class BadInputs : public OfficeTest {
protected:
    // GTEST_SKIP in the base SetUp returns from that function alone. Without the IsSkipped test
    // the code below would go on with an empty office() and write its folders into the working
    // directory.
    void SetUp() override {
        OfficeTest::SetUp();
        if (IsSkipped()) return;
        generate(5, 0);
        for (const BadCase& bad : badCases()) {
            std::filesystem::create_directories(office() / bad.folder);
            writeFile(office() / bad.folder, bad.fileName, bad.bytes);
        }
        std::filesystem::create_directories(office() / "empty");
    }
    // The folder "empty" lies below office() too, but is named by itself to get its own report;
    // "nowhere" is never created. With the five bad files that makes the 7 bad inputs of the
    // summaries.
    std::vector<std::filesystem::path> inputs() const { return {office(), office() / "empty", office() / "nowhere"}; }
    void expectEveryBadInputReported(const std::string& log) {
        for (const BadCase& bad : badCases())
            EXPECT_NE(log.find((office() / bad.folder / bad.fileName).generic_string() + ": " + bad.reason + "\n"),
                      std::string::npos) << log;
        EXPECT_NE(log.find((office() / "empty").generic_string() + ": no saved application in it\n"), std::string::npos);
        EXPECT_NE(log.find((office() / "nowhere").generic_string() + ": not found\n"), std::string::npos);
    }
};

// Bad inputs turn the status to 1 but do not stop the output: the CSV file still has six records,
// the header and the five good applications.
TEST_F(BadInputs, ExportReportsThemAndWritesTheOthers) {
    const CommandResult result = exportTo(output("office.csv"), inputs());
    EXPECT_EQ(result.status, 1);
    expectEveryBadInputReported(result.log);
    EXPECT_NE(result.log.find("5 applications exported to"), std::string::npos) << result.log;
    EXPECT_NE(result.log.find(", 7 bad inputs"), std::string::npos) << result.log;
    EXPECT_EQ(parseCsv(readFile(output(""), "office.csv")).size(), 6u);
}

TEST_F(BadInputs, VerifyCountsThemInTheSummary) {
    const CommandResult result = verify({}, inputs());
    EXPECT_EQ(result.status, 1);
    expectEveryBadInputReported(result.log);
    EXPECT_EQ(result.out, "5 applications, 0 with failures, 0 failures, 7 bad inputs\n");
}

}  // namespace
}  // namespace tov::testing
