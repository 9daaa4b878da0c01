#pragma once
// tovdata verify: the entry program's whole check pass over every saved application.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "tools/tovdata/export.hpp"
#include "tools/tovdata/office_data_set.hpp"
#include "tools/tovdata/office_machine.hpp"

namespace tov::datatool {

// One stop of the check pass.
struct CheckFailure {
    int page = 0;
    int field = 0;          // the field the applicant is sent to
    int checkedField = 0;   // the field whose rule failed (another one for a few rules)
    int message = 0;        // its message number; 0 for a file error of the data set
    std::string text;       // the message as row 1 shows it, trimmed, UTF-8
    bool counted = true;    // false: an unknown code of a description field, which F6 does not count
};

// The whole check pass (F6) on the application loaded into the machine, as if the applicant
// pressed Ctrl+N at every stop and N when asked to check again.
std::vector<CheckFailure> runCheckPass(OfficeMachine& machine);

// Where --to puts the failures, application after application in input order.
class VerifyWriter {
public:
    virtual ~VerifyWriter() = default;
    virtual void add(const std::string& path, const std::vector<CheckFailure>& failures) = 0;
    virtual void finish() = 0;
};

std::unique_ptr<VerifyWriter> makeCsvFailures(std::ostream& out, const OfficeDataSet& dataSet);
std::unique_ptr<VerifyWriter> makeJsonLinesFailures(std::ostream& out, const OfficeDataSet& dataSet);
std::unique_ptr<VerifyWriter> makeSqliteFailures(const std::filesystem::path& database, const OfficeDataSet& dataSet);

// The command: every failure and the summary line to `out`, bad inputs to `log`.
int runVerify(const OfficeRun& run, std::ostream& out, std::ostream& log);

}  // namespace tov::datatool
