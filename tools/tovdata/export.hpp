#pragma once
// tovdata export: saved applications into one table (CSV), JSON lines, or a SQLite database.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "tools/tovdata/office_application.hpp"
#include "tools/tovdata/office_data_set.hpp"

namespace tov::datatool {

struct ExportedApplication {
    ApplicationFile file;
    std::vector<std::string> answers;   // answers[f - 1] is field f's, UTF-8
};

// Where the applications go, one after the other in input order.
class ExportWriter {
public:
    virtual ~ExportWriter() = default;
    virtual void add(const ExportedApplication& application) = 0;
    virtual void finish() = 0;   // everything is written (the database committed)
    virtual std::string summary() const { return {}; }   // what the export changed, for the log
};

std::unique_ptr<ExportWriter> makeCsvExport(std::ostream& out, const OfficeDataSet& dataSet);
std::unique_ptr<ExportWriter> makeJsonLinesExport(std::ostream& out, const OfficeDataSet& dataSet);
std::unique_ptr<ExportWriter> makeSqliteExport(const std::filesystem::path& database, const OfficeDataSet& dataSet);

struct OfficeRun {
    std::filesystem::path dataSet;
    std::vector<std::filesystem::path> inputs;
    std::filesystem::path output;   // empty: none (verify without --to)
    unsigned workers = 0;           // 0: one per core
};

// The command; messages go to `log` (standard error), the exit status is returned.
int runExport(const OfficeRun& run, std::ostream& log);

}  // namespace tov::datatool
