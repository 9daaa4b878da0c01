// tovdata export over a generated office: every answer of every application, compared field by
// field with what the generator wrote, in CSV, JSON lines and SQLite.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "office/office_fixture.hpp"
#include "tools/tovdata/office_data_set.hpp"
#include "tools/tovdata/office_sqlite.hpp"
#include "tools/tovdata/office_text.hpp"

namespace tov::testing {
namespace {

using datatool::Database;
using datatool::Statement;

constexpr int kApplications = 30;
constexpr int kPlantEvery = 7;

int sampleFieldCount() { return datatool::loadOfficeDataSet(sampleDataSet()).fieldCount(); }

// A field the generator left out and one it left empty both come back as an empty string, as both
// are an empty cell in the CSV file.
std::string answerOf(const GeneratedApplication& application, int field) {
    const auto answer = application.answers.find(field);
    return answer == application.answers.end() ? std::string() : utf8(answer->second);
}

// The essay as the export keeps it: UTF-8, LF between the lines, no line end after the last.
std::string exportedEssay(std::string text) {
    // CR goes wherever it stands, then one LF at the end: "A\r\nB\r\n" becomes "A\nB\n" and then
    // "A\nB". An essay that ends in an empty line keeps the LF before it.
    std::string lines;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r') lines += text[i];
    if (lines.ends_with('\n')) lines.pop_back();
    return utf8(lines);
}

// path -> field -> value, from the answers table.
std::map<std::string, std::map<int, std::string>> answersIn(Database& db) {
    // An application without a row in answers has no entry here, so callers look a path up with
    // find() or at() rather than take it for granted.
    std::map<std::string, std::map<int, std::string>> answers;
    Statement rows(db, "SELECT path, field, value FROM answers JOIN applications ON applications.id = application");
    while (rows.step()) answers[rows.text(0)][static_cast<int>(rows.integer(1))] = rows.text(2);
    return answers;
}

// For count(*) queries, which give one row even over an empty table; that is why the result of
// step() is not looked at.
long countOf(Database& db, const std::string& sql) {
    Statement count(db, sql);
    count.step();
    return static_cast<long>(count.integer(0));
}

class Export : public OfficeTest {};

// The generator is asked again for applicant i with the same two numbers instead of keeping what
// generate() wrote. This holds as long as it gives the same application for the same arguments, so
// a change that makes it random breaks these comparisons.
TEST_F(Export, CsvHasTheHeaderAndOneRowPerApplicationWithEveryAnswer) {
    generate(kApplications, kPlantEvery);
    const CommandResult result = exportTo(output("office.csv"));
    ASSERT_EQ(result.status, 0) << result.log;

    // output("") is the temporary folder itself, the place where the exports are written beside
    // the office.
    const std::string text = readFile(output(""), "office.csv");
    const auto records = parseCsv(text);
    ASSERT_EQ(records.size(), static_cast<std::size_t>(kApplications + 1));
    const int fields = sampleFieldCount();
    // Column 0 is the path, so field f stands in column f and the loop over the fields below needs
    // no shift.
    ASSERT_EQ(records[0].size(), static_cast<std::size_t>(fields + 1));
    EXPECT_EQ(records[0][0], "path");
    EXPECT_EQ(records[0][2], "type_your_last_family_name");
    // Record i + 1 must be applicant i: the fixture runs several workers, and the rows still have
    // to come out in the order of the applicants.
    for (int i = 0; i < kApplications; ++i) {
        const auto& row = records[static_cast<std::size_t>(i + 1)];
        const GeneratedApplication application = generatedApplication(i, kPlantEvery);
        ASSERT_EQ(row.size(), records[0].size());
        EXPECT_EQ(row[0], pathOf(i));
        for (int f = 1; f <= fields; ++f)
            EXPECT_EQ(row[static_cast<std::size_t>(f)], answerOf(application, f)) << "applicant " << i << ", field " << f;
    }
    // One physical line per record: the quoted town holds a comma, nothing holds a line end.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kApplications + 1);
    // C3 89 is É in UTF-8. The quotes are there because of the comma in the town, and the commas
    // around them show that it is still one cell.
    EXPECT_NE(text.find(",\"M\xC3\x89RIDA, YUC\","), std::string::npos);
}

// getline cuts at each LF, so the line ends inside an essay have to be written as escapes. A raw
// one would split an object in two and upset both the comparisons and the count of lines at the
// end.
TEST_F(Export, JsonLinesHoldOneObjectPerApplicationWithItsEssay) {
    generate(kApplications, kPlantEvery);
    ASSERT_EQ(exportTo(output("office.jsonl")).status, 0);

    std::ifstream in(output("office.jsonl"));
    std::string line;
    int i = 0;
    for (; std::getline(in, line); ++i) {
        const GeneratedApplication application = generatedApplication(i, kPlantEvery);
        EXPECT_TRUE(line.starts_with("{\"path\":" + datatool::jsonString(pathOf(i)) + ",\"layout\":\"APP95\""));
        EXPECT_NE(line.find("\"type_your_last_family_name\":" + datatool::jsonString(answerOf(application, 2))),
                  std::string::npos) << line;
        // An application without an essay must say null, which keeps it apart from one whose essay
        // is empty.
        const std::string essay = application.essay ? datatool::jsonString(exportedEssay(*application.essay)) : "null";
        EXPECT_NE(line.find(",\"essay\":" + essay + ","), std::string::npos) << line;
        EXPECT_TRUE(line.ends_with("}}"));
    }
    // The loop compares just the lines it finds; this catches a file that is empty or too short.
    EXPECT_EQ(i, kApplications);
}

TEST_F(Export, SqliteHoldsTheApplicationsTheirAnswersAndTheFields) {
    generate(kApplications, kPlantEvery);
    ASSERT_EQ(exportTo(output("office.sqlite")).status, 0);

    Database db(output("office.sqlite"));
    EXPECT_EQ(countOf(db, "SELECT count(*) FROM applications"), kApplications);
    EXPECT_EQ(countOf(db, "SELECT count(*) FROM fields"), sampleFieldCount());
    EXPECT_EQ(countOf(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'applications_by_hash'"), 1);

    const auto stored = answersIn(db);
    for (int i = 0; i < kApplications; ++i) {
        const GeneratedApplication application = generatedApplication(i, kPlantEvery);
        // Empty answers are left out of what is expected because the table holds no row for them.
        // Whole maps are compared, so a row too many fails as well as a missing one.
        std::map<int, std::string> expected;
        for (const auto& [field, answer] : application.answers)
            if (!answer.empty()) expected[field] = utf8(answer);
        const auto found = stored.find(pathOf(i));
        ASSERT_NE(found, stored.end()) << "applicant " << i;
        EXPECT_EQ(found->second, expected) << "applicant " << i;
    }
    Statement essay(db, "SELECT essay FROM applications WHERE path = ?");
    // SQLite counts parameters from 1 but result columns from 0, hence bind(1) here and text(0)
    // below. Applicant 10 must be one the generator gives an essay, as it is dereferenced without
    // a test.
    essay.bind(1, pathOf(10));
    ASSERT_TRUE(essay.step());
    EXPECT_EQ(essay.text(0), exportedEssay(*generatedApplication(10, kPlantEvery).essay));
}

// The first run stores applicants 0 to 9. Then applicant 3 gets another family name and applicant
// 10 is new, so the second run must report 1 added, 1 updated and 9 unchanged, 11 in all.
TEST_F(Export, ASecondExportAddsTheNewUpdatesTheChangedAndDoublesNothing) {
    generate(10, 0);
    ASSERT_EQ(exportTo(output("office.sqlite")).status, 0);

    auto changed = generatedApplication(3, 0);
    changed.answers[2] = "NAVARRO";
    writeFile(office() / changed.folder, "APP95.ZRU", savedLayout(changed.answers));
    const auto added = generatedApplication(10, 0);
    std::filesystem::create_directories(office() / added.folder);
    writeFile(office() / added.folder, "APP95.ZRU", savedLayout(added.answers));

    const CommandResult again = exportTo(output("office.sqlite"));
    ASSERT_EQ(again.status, 0) << again.log;
    EXPECT_NE(again.log.find("1 added, 1 updated, 9 unchanged"), std::string::npos) << again.log;

    Database db(output("office.sqlite"));
    EXPECT_EQ(countOf(db, "SELECT count(*) FROM applications"), 11);
    const auto stored = answersIn(db);
    EXPECT_EQ(stored.at(pathOf(3)).at(2), "NAVARRO");
    // Applicant 4 was not touched and serves as the measure: the update of applicant 3 must not
    // lose the answers that stayed the same. This needs two applicants with equally many filled
    // fields.
    EXPECT_EQ(stored.at(pathOf(3)).size(), stored.at(pathOf(4)).size());
    EXPECT_EQ(stored.at(pathOf(10)).at(2), utf8(added.answers.at(2)));
}

// The existing output is no SQLite database, so the export throws instead of returning a status.
// The old bytes must survive, and the listing of the folder may show nothing beside them but the
// office itself; a temporary file left behind would add a name.
TEST_F(Export, AFailedRunLeavesTheOldOutputAndNoTemporaryFile) {
    generate(3, 0);
    writeFile(output(""), "office.sqlite", "this is not a database, and it stays as it is\n");
    EXPECT_THROW(exportTo(output("office.sqlite")), std::runtime_error);
    EXPECT_EQ(readFile(output(""), "office.sqlite"), "this is not a database, and it stays as it is\n");
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(output(""))) left.insert(entry.path().filename());
    EXPECT_EQ(left, (std::set<std::string>{"office", "office.sqlite"}));
}

TEST_F(Export, AnOutputOfAnotherKindIsRefused) {
    generate(1, 0);
    // Status 2 tells a refused output from the 1 that a run with bad inputs returns.
    EXPECT_EQ(exportTo(output("office.xlsx")).status, 2);
    EXPECT_FALSE(fileExists(output(""), "office.xlsx"));
}

}  // namespace
}  // namespace tov::testing
