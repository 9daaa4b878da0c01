// The answer files and the transfer on the sample application (build/apps/zru) and the
// other institution's diskette delivered with it (build/apps/other-diskette).
#include <gtest/gtest.h>

#include <sstream>

#include "console/numbers.hpp"
#include "support/engine_harness.hpp"

namespace tov {
namespace {

using testing::CompiledDataSet;
using testing::EngineHarness;
using testing::buildPath;
using testing::readFile;
using testing::sampleDataSet;
using testing::writeFile;
namespace keys = testing::keys;

// The numbers of a map file, one list item each (lines or commas).
std::vector<int> mapNumbers(const std::string& text) {
    // Lines are split again at commas, so "1,0" gives two numbers. A carriage return stays
    // attached to the last number of its line and is left to numericValue.
    std::vector<int> numbers;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, '\n')) {
        std::istringstream line(item);
        std::string number;
        while (std::getline(line, number, ',')) numbers.push_back(roundToInt(numericValue(number)));
    }
    return numbers;
}

// The last line gets its CR and LF too, which a comparison byte for byte depends on.
std::string crlfJoined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

class Sample : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so the bodies can use h without
    // checking it for null.
    void SetUp() override {
        if (sampleDataSet().empty()) GTEST_SKIP() << "the sample application is not built";
        h = std::make_unique<EngineHarness>(CompiledDataSet{sampleDataSet()});
        h->press(keys::Esc);   // ends the intro pages
    }
    // A pointer, because the harness may be built only after the data set is known to exist.
    std::unique_ptr<EngineHarness> h;
};

TEST_F(Sample, F10WritesBothFilesByteExact) {
    for (const char* answer : {"123-45-6789", "GARCIA", "ANA"}) {
        h->type(answer);
        h->press(keys::Enter);
    }
    // Keys are only queued here; run() feeds them to the engine, where F10 brings up the save
    // question and Y answers it.
    h->press(keys::F10);
    h->type("Y");
    ASSERT_EQ(h->run(), EngineHarness::Ending::ScriptEnded);
    const Engine& e = h->engine();
    ASSERT_EQ(e.answers[2], "GARCIA") << h->screenDump();

    // The expected text comes from the engine's own answers, so the comparison covers order, line
    // ends and empty answers as well as the three typed ones.
    std::vector<std::string> application;
    for (int i = 1; i <= 396; ++i) application.push_back(e.answers[i]);
    EXPECT_EQ(readFile(h->driveA(), "APP95.ZRU"), crlfJoined(application));

    const std::vector<int> map = mapNumbers(readFile(h->programDiskette(), "MAPUNIV.ZRU"));
    // The loop below reads map up to index 970, so a shorter map must stop the test here.
    ASSERT_GE(map.size(), 971u);
    std::vector<std::string> common;
    for (int j = 0; j < 971; ++j) common.push_back(e.answers[map[static_cast<std::size_t>(j)]]);
    EXPECT_EQ(readFile(h->driveA(), "UNIV95.ZRU"), crlfJoined(common));
    // The copy was compared with a list made through the same map; these fixed values also pin
    // where the map puts two of the typed answers.
    EXPECT_EQ(common[0], "123-45-6789");
    EXPECT_EQ(common[2], "ANA");
}

TEST_F(Sample, F8BringsTheOtherInstitutionsAnswersIn) {
    const std::filesystem::path other = buildPath("apps/other-diskette");
    if (!std::filesystem::exists(other / "UNIV95.QSU")) GTEST_SKIP() << "no other institution's diskette";
    std::string copy = readFile(other, "UNIV95.QSU");
    // A last name longer than ZRU's field of 20 characters.
    copy.replace(copy.find("TANAKA"), 6, "TANAKA-WATANABE-YAMAMOTO");
    // Both files of the other diskette are on drive A from the start, so the test has no diskettes
    // to swap at the prompts.
    writeFile(h->driveA(), "INFO", readFile(other, "INFO"));
    writeFile(h->driveA(), "UNIV95.QSU", copy);

    // This goes into slot 1, which the transfer must overwrite with 987-65-4321.
    h->type("TYPED BEFORE");
    h->press(keys::Enter);
    h->press(keys::F8);
    h->type("xk");   // the first prompt, then "reinsert your diskette"
    ASSERT_EQ(h->run(), EngineHarness::Ending::ScriptEnded);

    const Engine& e = h->engine();
    EXPECT_EQ(readFile(h->driveA(), "UNIV95.ZRU"), copy);
    EXPECT_EQ(e.answers[1], "987-65-4321");
    // The name has 24 characters, so the answer loses MOTO, while the file UNIV95.ZRU checked
    // above keeps it whole.
    EXPECT_EQ(e.answers[2], "TANAKA-WATANABE-YAMA") << "cut to the field's 20 characters";
    EXPECT_EQ(e.answers[3], "MICHAEL");
    EXPECT_EQ(e.answers[606], "X");
    EXPECT_TRUE(h->screenShows("TANAKA-WATANABE-YAMA")) << h->screenDump();
    EXPECT_TRUE(h->screenShows("MICHAEL"));
}

}  // namespace
}  // namespace tov
