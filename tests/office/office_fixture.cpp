/*
 * Runs the export and verify commands inside the test process, on an office generated in a
 * temporary folder. SetUp makes the folder with the office below it, generate() fills the office,
 * and exportTo() and verify() pass string streams to the commands and return the status with the
 * texts. Outputs go beside the office, not into it, so that a second run does not search them for
 * applications. The CSV reader here is separate from the exporter, and what it reads is compared
 * with the generator's answers.
 */
#include "office/office_fixture.hpp"

#include <sstream>

#include "console/cp437.hpp"
#include "tools/tovdata/export.hpp"
#include "tools/tovdata/verify.hpp"

namespace tov::testing {

namespace {
constexpr unsigned kWorkers = 4;   // more than one, so that the order of the output is tested
}

// The skip returns before root_ is set; TearDown runs all the same and takes the empty path as
// nothing to remove.
void OfficeTest::SetUp() {
    if (sampleDataSet().empty()) GTEST_SKIP() << "the sample application is not built";
    root_ = makeTemporaryFolder("tov-office");
    office_ = root_ / "office";
    std::filesystem::create_directories(office_);
}

void OfficeTest::TearDown() {
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
}

void OfficeTest::generate(int count, int plantEvery) { writeGeneratedOffice(office_, count, plantEvery); }

std::string OfficeTest::pathOf(int index) const {
    return (office_ / generatedApplication(index, 0).folder / "APP95.ZRU").generic_string();
}

// Without inputs the whole office is searched. Exceptions of the command pass through to the test.
CommandResult OfficeTest::exportTo(const std::filesystem::path& file, std::vector<std::filesystem::path> inputs) {
    if (inputs.empty()) inputs = {office_};
    std::ostringstream log;
    const int status = datatool::runExport({sampleDataSet(), inputs, file, kWorkers}, log);
    return {status, {}, log.str()};
}

CommandResult OfficeTest::verify(const std::filesystem::path& file, std::vector<std::filesystem::path> inputs) {
    if (inputs.empty()) inputs = {office_};
    std::ostringstream out, log;
    const int status = datatool::runVerify({sampleDataSet(), inputs, file, kWorkers}, out, log);
    return {status, out.str(), log.str()};
}

std::vector<std::vector<std::string>> parseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside quotes stands for one, and ++i steps over the second: "a
            // ""b""" gives a "b".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
            else if (c == '"') quoted = false;
            else field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            // A moved-from string has no certain content, so it is cleared before the next field
            // is gathered.
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
        } else {
            field += c;
        }
    }
    // A last record without its CR LF is not added, so a missing final line end shows up as a
    // record too few.
    return records;
}

std::string utf8(const std::string& cp437) { return console::cp437ToUtf8(cp437); }

}  // namespace tov::testing
