// Where verify --to puts the failures: CSV, JSON lines, or the failures table of a database.
#include <ostream>

#include "tools/tovdata/office_sqlite.hpp"
#include "tools/tovdata/office_text.hpp"
#include "tools/tovdata/verify.hpp"

namespace tov::datatool {

namespace {

// The column name of a 1-based field number, or an empty string when the number is out of range.
// The SQLite table declares column_name NOT NULL, so a missing name has to be empty text.
std::string columnOf(const OfficeDataSet& dataSet, int field) {
    return field >= 1 && field <= dataSet.fieldCount() ? dataSet.fields[static_cast<std::size_t>(field - 1)].column
                                                       : std::string();
}

// Writes the heading in the constructor, so a run without failures still leaves a file with its
// heading line. The stream and the data set are held by reference and must outlive the writer.
class CsvFailures : public VerifyWriter {
public:
    CsvFailures(std::ostream& out, const OfficeDataSet& dataSet) : out_(out), dataSet_(dataSet) {
        out_ << "path,page,field,checked_field,column_name,message_number,message,counted\r\n";
    }
    void add(const std::string& path, const std::vector<CheckFailure>& failures) override {
        // One row per failure, so an application without failures leaves no trace in the CSV. The
        // order of the values must match the heading, and counted is written as 1 or 0.
        for (const CheckFailure& f : failures)
            out_ << csvField(path) << ',' << f.page << ',' << f.field << ',' << f.checkedField << ','
                 << csvField(columnOf(dataSet_, f.field)) << ',' << f.message << ',' << csvField(f.text) << ','
                 << (f.counted ? 1 : 0) << "\r\n";
    }
    void finish() override { out_.flush(); }

private:
    std::ostream& out_;
    const OfficeDataSet& dataSet_;
};

// One object per failure and no heading, so a run without failures writes nothing. The keys are
// the CSV column names, but counted is a JSON true or false here.
class JsonLinesFailures : public VerifyWriter {
public:
    JsonLinesFailures(std::ostream& out, const OfficeDataSet& dataSet) : out_(out), dataSet_(dataSet) {}
    void add(const std::string& path, const std::vector<CheckFailure>& failures) override {
        for (const CheckFailure& f : failures)
            out_ << "{\"path\":" << jsonString(path) << ",\"page\":" << f.page << ",\"field\":" << f.field
                 << ",\"checked_field\":" << f.checkedField << ",\"column_name\":"
                 << jsonString(columnOf(dataSet_, f.field)) << ",\"message_number\":" << f.message
                 << ",\"message\":" << jsonString(f.text) << ",\"counted\":" << (f.counted ? "true" : "false")
                 << "}\n";
    }
    void finish() override { out_.flush(); }

private:
    std::ostream& out_;
    const OfficeDataSet& dataSet_;
};

// A second verify into the same database replaces the failures of the applications it checked.
class SqliteFailures : public VerifyWriter {
public:
    SqliteFailures(const std::filesystem::path& file, const OfficeDataSet& dataSet)
        : db_(file), dataSet_(dataSet) {
        // Both settings come before BEGIN because SQLite does not change them inside a
        // transaction. With the journal off there is no rollback, so a run that breaks off cannot
        // be undone in this file; runVerify passes the path of a temporary file.
        db_.execute("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
        // The whole run is one transaction, which spares a commit for each row. It stays open
        // until finish.
        db_.execute("BEGIN");
        // Rows already in the table stay. The index lets the DELETE for each application find its
        // rows without reading the whole table.
        db_.execute("CREATE TABLE IF NOT EXISTS failures("
                    "path TEXT NOT NULL, page INTEGER NOT NULL, field INTEGER NOT NULL,"
                    " checked_field INTEGER NOT NULL, column_name TEXT NOT NULL,"
                    " message_number INTEGER NOT NULL, message TEXT NOT NULL, counted INTEGER NOT NULL);"
                    "CREATE INDEX IF NOT EXISTS failures_by_path ON failures(path);");
        // Prepared after the CREATE TABLE, since SQLite cannot compile a statement for a table
        // that does not exist yet.
        drop_ = std::make_unique<Statement>(db_, "DELETE FROM failures WHERE path = ?");
        insert_ = std::make_unique<Statement>(
            db_, "INSERT INTO failures(path, page, field, checked_field, column_name, message_number, message,"
                 " counted) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    }
    void add(const std::string& path, const std::vector<CheckFailure>& failures) override {
        // Runs even when failures is empty, so an application that has been put right loses its
        // old rows. If a path comes twice in one run, the rows of the second call replace those of
        // the first.
        drop_->bind(1, path).run();
        for (const CheckFailure& f : failures)
            insert_->bind(1, path).bind(2, std::int64_t{f.page}).bind(3, std::int64_t{f.field})
                .bind(4, std::int64_t{f.checkedField}).bind(5, columnOf(dataSet_, f.field))
                .bind(6, std::int64_t{f.message}).bind(7, f.text).bind(8, std::int64_t{f.counted ? 1 : 0}).run();
    }
    // Until this COMMIT the rows of the run are not final; a writer destroyed without it leaves
    // them uncommitted.
    void finish() override { db_.execute("COMMIT"); }

private:
    // Declared before the statements so that it is destroyed after them: they must be finalized
    // while the connection is still open.
    Database db_;
    const OfficeDataSet& dataSet_;
    std::unique_ptr<Statement> drop_, insert_;
};

}  // namespace

std::unique_ptr<VerifyWriter> makeCsvFailures(std::ostream& out, const OfficeDataSet& dataSet) {
    return std::make_unique<CsvFailures>(out, dataSet);
}

std::unique_ptr<VerifyWriter> makeJsonLinesFailures(std::ostream& out, const OfficeDataSet& dataSet) {
    return std::make_unique<JsonLinesFailures>(out, dataSet);
}

std::unique_ptr<VerifyWriter> makeSqliteFailures(const std::filesystem::path& database, const OfficeDataSet& dataSet) {
    return std::make_unique<SqliteFailures>(database, dataSet);
}

}  // namespace tov::datatool
