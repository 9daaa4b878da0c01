// F4 on the sample application prints every template with the answers merged in.
#include <gtest/gtest.h>

#include <regex>

#include "support/engine_harness.hpp"

namespace tov::testing {
namespace {

// What the templates give for answers that fit their markers: each "@&" + digits + blank
// becomes the answer right-aligned in the width of "@&" and the digits, followed by the blank.
std::string expectedPrint(const std::vector<std::string>& templateLines, const Answers& answers) {
    static const std::regex marker("@&([0-9]*) ");
    std::string printed;
    for (const std::string& line : templateLines) {
        if (line.rfind("END FILE", 0) == 0) return printed + "\f";
        if (line.rfind("END PAGE", 0) == 0) {
            printed += "\f\r\n";
            continue;
        }
        std::string merged;
        auto from = line.cbegin();
        for (std::sregex_iterator m(line.begin(), line.end(), marker), end; m != end; ++m) {
            const std::string digits = (*m)[1];
            const std::string answer = answers[digits.empty() ? 0 : std::stoi(digits)];
            const std::size_t width = 2 + digits.size();
            EXPECT_LE(answer.size(), width) << "the answers are chosen to fit";
            merged.append(from, (*m)[0].first);
            merged += std::string(width - std::min(width, answer.size()), ' ') + answer + " ";
            from = (*m)[0].second;
        }
        merged.append(from, line.cend());
        printed += merged + "\r\n";
    }
    ADD_FAILURE() << "a template without END FILE";
    return printed;
}

TEST(SamplePrint, AllOfTheAbovePrintsEveryTemplateWithTheAnswers) {
    if (sampleDataSet().empty()) GTEST_SKIP() << "the sample application is not built";
    EngineHarness h{CompiledDataSet{sampleDataSet()}};
    std::string saved;
    for (int i = 1; i <= 396; ++i) saved += std::string(1, static_cast<char>('A' + i % 26)) + "\r\n";
    writeFile(h.driveA(), "APP95.ZRU", saved);

    h.press(keys::Esc);   // the intro
    h.press(keys::F4);
    h.type("5");          // four templates: 5 is "All of the above"
    h.press(keys::Enter);
    h.press(console::characterKey(' '));
    ASSERT_EQ(h.run(), EngineHarness::Ending::ScriptEnded) << h.screenDump();
    ASSERT_EQ(h.text(12, 1, 20), " 5  All of the above");

    std::string expected;
    for (int k = 1; k <= 4; ++k)
        expected += expectedPrint(readLines(h.programDiskette(), "PRINT" + std::to_string(k) + ".ZRU"), h.engine().answers);
    EXPECT_EQ(h.printed(), expected);
    EXPECT_EQ(h.printJobs(), 1);
    EXPECT_NE(h.printed().find("NAME:"), std::string::npos);
}

}  // namespace
}  // namespace tov::testing
