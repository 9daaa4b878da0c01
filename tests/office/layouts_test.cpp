// The three saved files a diskette may hold: APP95.<ext> and APP95.SAV in the application's
// order, UNIV95.<ext> in the common order, read back through MAPUNIV as the entry program does.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "office/office_fixture.hpp"

namespace tov::testing {
namespace {

// The field numbers MAPUNIV names: their answers are in UNIV95, no others.
std::set<int> mappedFields() {
    // The text and the expression are kept in named variables because the iterator refers to both
    // while it runs. Each run of digits counts as one field number, and a number named twice is
    // kept once.
    const std::string map = readFile(sampleDataSet(), "MAPUNIV.ZRU");
    std::set<int> fields;
    const std::regex number("[0-9]+");
    for (auto it = std::sregex_iterator(map.begin(), map.end(), number); it != std::sregex_iterator(); ++it)
        fields.insert(std::stoi(it->str()));
    return fields;
}

class Layouts : public OfficeTest {};

TEST_F(Layouts, UniversityCopyAndHangUpFileGiveTheAnswersTheEntryProgramSaved) {
    const GeneratedApplication application = generatedApplication(5, 0);
    // The entry program saves the application: APP95.ZRU and UNIV95.ZRU.
    EngineHarness h(CompiledDataSet{sampleDataSet()});
    // The saved application has to be on drive A before h.run() starts the program, which then
    // reads it and saves it again in both layouts.
    writeFile(h.driveA(), "APP95.ZRU", savedLayout(application.answers));
    h.press(keys::Esc);
    h.press(keys::F10);
    h.type("Y");
    h.run();
    ASSERT_TRUE(fileExists(h.driveA(), "UNIV95.ZRU")) << h.screenDump();

    // Each file gets a folder of its own, since several saved files in one folder count as a
    // single application, as the next test shows.
    for (const char* folder : {"common", "rescued"}) std::filesystem::create_directories(office() / folder);
    writeFile(office() / "common", "UNIV95.ZRU", readFile(h.driveA(), "UNIV95.ZRU"));
    // The .SAV file is given the bytes of APP95.ZRU, as both are in the application's order.
    writeFile(office() / "rescued", "APP95.SAV", readFile(h.driveA(), "APP95.ZRU"));
    ASSERT_EQ(exportTo(output("office.csv")).status, 0);

    const auto records = parseCsv(readFile(output(""), "office.csv"));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1][0], (office() / "common" / "UNIV95.ZRU").generic_string());
    EXPECT_EQ(records[2][0], (office() / "rescued" / "APP95.SAV").generic_string());
    const std::set<int> mapped = mappedFields();
    // Starts at 1 because column 0 is the path. A field MAPUNIV does not name must be empty in the
    // row from UNIV95 even when the applicant answered it, while the .SAV row has to give back all
    // the answers.
    for (std::size_t f = 1; f < records[0].size(); ++f) {
        const auto answer = application.answers.find(static_cast<int>(f));
        const std::string saved = answer == application.answers.end() ? "" : utf8(answer->second);
        EXPECT_EQ(records[1][f], mapped.count(static_cast<int>(f)) ? saved : "") << "field " << f;
        EXPECT_EQ(records[2][f], saved) << "field " << f;
    }
}

TEST_F(Layouts, ADisketteWithSeveralFilesGivesOneApplicationFromAPP95) {
    const GeneratedApplication application = generatedApplication(2, 0);
    std::filesystem::create_directories(office() / "both");
    // The name is in lower case on purpose: the file must be found all the same, and the path in
    // the export keeps the spelling of the disk.
    writeFile(office() / "both", "app95.zru", savedLayout(application.answers));
    // This one has no answers, so if it were taken instead of APP95 the family name checked below
    // would be empty.
    writeFile(office() / "both", "APP95.SAV", savedLayout({}));
    ASSERT_EQ(exportTo(output("office.csv")).status, 0);
    const auto records = parseCsv(readFile(output(""), "office.csv"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1][0], (office() / "both" / "app95.zru").generic_string());
    EXPECT_EQ(records[1][2], application.answers.at(2));
}

}  // namespace
}  // namespace tov::testing
