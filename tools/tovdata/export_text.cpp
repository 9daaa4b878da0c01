// The two text forms of the export: CSV (one row per application, RFC 4180) and JSON lines.
#include <ostream>

#include "tools/tovdata/export.hpp"
#include "tools/tovdata/office_text.hpp"

namespace tov::datatool {

namespace {

// Only the path and the answers are written; the other properties of the file have no column. The
// header goes out on construction, so it precedes every row.
class CsvExport : public ExportWriter {
public:
    CsvExport(std::ostream& out, const OfficeDataSet& dataSet) : out_(out) {
        out_ << "path";
        for (const OfficeField& field : dataSet.fields) out_ << ',' << csvField(field.column);
        out_ << "\r\n";
    }
    // Cells match the header by position alone: the answers must come one per field in the data
    // set's order, and an unanswered field keeps its empty entry, or later cells would slide left.
    void add(const ExportedApplication& application) override {
        out_ << csvField(application.file.path);
        for (const std::string& answer : application.answers) out_ << ',' << csvField(answer);
        out_ << "\r\n";
    }
    void finish() override { out_.flush(); }

private:
    std::ostream& out_;
};

class JsonLinesExport : public ExportWriter {
public:
    // The data set is kept by reference because add takes the column names from it, so it must
    // outlive the writer.
    JsonLinesExport(std::ostream& out, const OfficeDataSet& dataSet) : out_(out), dataSet_(dataSet) {}
    void add(const ExportedApplication& application) override {
        const ApplicationFile& file = application.file;
        out_ << "{\"path\":" << jsonString(file.path) << ",\"layout\":" << jsonString(file.layout)
             << ",\"modified\":" << jsonString(file.modified) << ",\"size\":" << file.size
             << ",\"content_hash\":" << jsonString(file.contentHash)
             << ",\"essay\":" << (file.essay ? jsonString(*file.essay) : "null") << ",\"answers\":{";
        // answers[f] is named by fields[f], so there may be no more answers than fields. Empty
        // answers are written too.
        for (std::size_t f = 0; f < application.answers.size(); ++f)
            out_ << (f ? "," : "") << jsonString(dataSet_.fields[f].column) << ':' << jsonString(application.answers[f]);
        out_ << "}}\n";
    }
    void finish() override { out_.flush(); }

private:
    std::ostream& out_;
    const OfficeDataSet& dataSet_;
};

}  // namespace

std::unique_ptr<ExportWriter> makeCsvExport(std::ostream& out, const OfficeDataSet& dataSet) {
    return std::make_unique<CsvExport>(out, dataSet);
}

std::unique_ptr<ExportWriter> makeJsonLinesExport(std::ostream& out, const OfficeDataSet& dataSet) {
    return std::make_unique<JsonLinesExport>(out, dataSet);
}

}  // namespace tov::datatool
