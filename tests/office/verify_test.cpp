// tovdata verify over a generated office: exactly the planted failures, with the page, the field
// and the message the entry program shows for them.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <tuple>

#include "office/office_fixture.hpp"
#include "tools/tovdata/office_application.hpp"
#include "tools/tovdata/office_sqlite.hpp"
#include "tools/tovdata/verify.hpp"
#include "engine/messages.hpp"

namespace tov::testing {
namespace {

constexpr int kApplications = 40;
constexpr int kPlantEvery = 4;   // 10 planted, so every failure of the table is planted once

// For "AB  " the last other character is at 1 and the text is cut from 2. In a blank text nothing
// is found, and npos + 1 wraps round to 0, which empties it.
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

using Failure = std::tuple<std::string, int, int, std::string>;   // path, page, field, message

// Asks the generator which applicants carry a planted failure, with the same count and interval
// the test gave to generate(). The result is a set, so the order of the report is not compared.
std::set<Failure> plantedFailures(const OfficeTest& test, int count, int plantEvery) {
    std::set<Failure> planted;
    for (int i = 0; i < count; ++i)
        if (const auto p = generatedApplication(i, plantEvery).planted) planted.insert({test.pathOf(i), p->page, p->field, p->message});
    return planted;
}

class Verify : public OfficeTest {
protected:
    // "PATH: page P, field F (column): MESSAGE" lines of the report.
    std::set<Failure> reported(const std::string& out) {
        // The line "x/APP95.ZRU: page 3, field 41 (town): WRONG" gives x/APP95.ZRU, 3, 41 and
        // WRONG: the path ends at ": page ", the numbers are scanned from there, and the message
        // starts three characters after the closing bracket. The summary has no ": page " and is
        // passed over.
        std::set<Failure> failures;
        std::istringstream lines(out);
        std::string line;
        while (std::getline(lines, line)) {
            const auto colon = line.find(": page ");
            if (colon == std::string::npos) continue;
            int page = 0, field = 0;
            std::sscanf(line.c_str() + colon, ": page %d, field %d", &page, &field);
            failures.insert({line.substr(0, colon), page, field, line.substr(line.find("): ") + 3)});
        }
        return failures;
    }
};

// Sets are compared whole, so a failure reported without having been planted breaks the test just
// as a missed one does. Every fourth of 40 applicants gives the 10 in the summary, which names no
// bad inputs when there are none.
TEST_F(Verify, ListsExactlyThePlantedFailuresAndTheSummary) {
    generate(kApplications, kPlantEvery);
    const CommandResult result = verify();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(reported(result.out), plantedFailures(*this, kApplications, kPlantEvery)) << result.out;
    EXPECT_TRUE(result.out.ends_with("40 applications, 10 with failures, 10 failures\n")) << result.out;
    EXPECT_EQ(result.log, "");
}

TEST_F(Verify, AnOfficeWithoutFailuresEndsWithStatus0) {
    generate(12, 0);
    const CommandResult result = verify();
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(result.out, "12 applications, 0 with failures, 0 failures\n");
}

TEST_F(Verify, TheFailuresGoToACsvFileFieldByField) {
    generate(kApplications, kPlantEvery);
    // Writing the failures to a file does not change the status: 1 still says that some were
    // found.
    ASSERT_EQ(verify(output("failures.csv")).status, 1);
    const auto records = parseCsv(readFile(output(""), "failures.csv"));
    ASSERT_EQ(records.size(), 11u);
    EXPECT_EQ(records[0], (std::vector<std::string>{"path", "page", "field", "checked_field", "column_name",
                                                    "message_number", "message", "counted"}));
    std::set<Failure> written;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const auto& record = records[r];
        // Columns 0, 1, 2 and 6 are the path, page, field and message, in the order of Failure, so
        // the file can be held against the same planted set as the printed report.
        written.insert({record[0], std::stoi(record[1]), std::stoi(record[2]), record[6]});
        // For the planted failures the field stopped on is also the field that was checked, and
        // each counts once.
        EXPECT_EQ(record[2], record[3]);
        EXPECT_EQ(record[7], "1");
    }
    EXPECT_EQ(written, plantedFailures(*this, kApplications, kPlantEvery));
}

TEST_F(Verify, ASecondRunReplacesTheFailuresOfTheApplicationsItChecked) {
    generate(kApplications, kPlantEvery);
    ASSERT_EQ(verify(output("office.sqlite")).status, 1);
    // Applicant 1 corrects the answer that was planted.
    writeFile(office() / generatedApplication(1, 0).folder, "APP95.ZRU", savedLayout(generatedApplication(1, 0).answers));
    // Still 1, because nine of the ten planted failures are left.
    ASSERT_EQ(verify(output("office.sqlite")).status, 1);

    datatool::Database db(output("office.sqlite"));
    datatool::Statement rows(db, "SELECT count(*), count(DISTINCT path) FROM failures");
    ASSERT_TRUE(rows.step());
    // Rows simply added by the second run would make 10 + 9 = 19. Had applicant 1's old row stayed
    // because nothing new replaced it, there would be 10. Both the rows and the distinct paths
    // must come to 9.
    EXPECT_EQ(rows.integer(0), 9);
    EXPECT_EQ(rows.integer(1), 9);
}

// The entry program itself, F6 on the same saved application: it stops on the field, page and
// message verify reports, and after Ctrl+N on the next one.
TEST_F(Verify, StopsWhereTheEntryProgramStops) {
    auto application = generatedApplication(0, 0);
    const auto& plants = samplePlantedFailures();
    // The three answers are put into one application that is otherwise free of planted failures,
    // so the check has to go on after the first stop to find the others.
    for (const PlantedFailure* p : {&plants[2], &plants[6], &plants[8]}) application.answers[p->field] = p->answer;
    std::filesystem::create_directories(office() / "three");
    writeFile(office() / "three", "APP95.ZRU", savedLayout(application.answers));

    datatool::OfficeMachine machine(sampleDataSet(), office() / "three");
    const auto dataSet = datatool::loadOfficeDataSet(sampleDataSet());
    // The order matters: the machine is started, then the application is loaded into it, and only
    // then does the check pass run over the answers.
    machine.startUp();
    datatool::loadApplication(machine, dataSet, {office() / "three" / "APP95.ZRU", datatool::SavedLayout::Application, {}});
    const std::vector<datatool::CheckFailure> failures = datatool::runCheckPass(machine);
    // Ends the test on a wrong count; with an empty list the loop below would compare nothing.
    ASSERT_EQ(failures.size(), 3u);

    EngineHarness h(CompiledDataSet{sampleDataSet()});
    writeFile(h.driveA(), "APP95.ZRU", savedLayout(application.answers));
    h.press(keys::Esc);
    h.press(keys::F6);
    h.run();
    for (const datatool::CheckFailure& failure : failures) {
        // Stops at once if the program has left the check, as the keys that follow would then go
        // to some other screen.
        ASSERT_EQ(h.engine().entryMode, EntryMode::Checking) << h.screenDump();
        EXPECT_EQ(h.engine().currentField, failure.field);
        EXPECT_EQ(h.engine().currentPage, failure.page);
        EXPECT_EQ(trimmed(h.row(1)), failure.text);
        h.press(keys::ctrl('N'));
        // Goes on from the keyboard loop with the state as it is, instead of starting the program
        // afresh, so Ctrl+N leads to the next failure of the same check.
        h.runFrom(Step::KeyboardLoop);
    }
    EXPECT_EQ(h.row(2), messageText(h.engine(), 160)) << "the question whether to check again";
    // The tally is kept in the slot after the last field, with a blank before the single digit,
    // and must agree with the three failures found by verify.
    EXPECT_EQ(h.engine().answers[h.engine().pages.fieldCount + 1], " 3") << "the tally of F6";
}

}  // namespace
}  // namespace tov::testing
