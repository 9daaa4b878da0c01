// The export into a SQLite database: applications, their answers and the fields, in one
// transaction. An application already in the database (the same path) is updated when its
// content hash changed and left alone when it did not, so exporting twice doubles nothing.
#include <memory>

#include "tools/tovdata/export.hpp"
#include "tools/tovdata/office_sqlite.hpp"

namespace tov::datatool {

namespace {

const char* const kSchema = R"(
CREATE TABLE IF NOT EXISTS fields(
    number INTEGER PRIMARY KEY, page INTEGER NOT NULL, prompt TEXT NOT NULL,
    type TEXT NOT NULL, length INTEGER NOT NULL, column_name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS applications(
    id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, layout TEXT NOT NULL,
    modified TEXT, size INTEGER, content_hash TEXT NOT NULL,
    essay TEXT, essay_modified TEXT);
CREATE TABLE IF NOT EXISTS answers(
    application INTEGER NOT NULL REFERENCES applications(id), field INTEGER NOT NULL,
    page INTEGER NOT NULL, column_name TEXT NOT NULL, value TEXT NOT NULL,
    PRIMARY KEY(application, field)) WITHOUT ROWID;
)";

// The answers are found by their primary key (application, field) and the applications by
// their path. An index of the answers by field and value, for "who answered X", costs a
// quarter of the export's time; the office adds it when it wants it (see the README).
const char* const kIndexes = R"(
CREATE INDEX IF NOT EXISTS applications_by_hash ON applications(content_hash);
)";

class SqliteExport : public ExportWriter {
public:
    SqliteExport(const std::filesystem::path& file, const OfficeDataSet& dataSet)
        : db_(file), dataSet_(dataSet) {
        // The file is a temporary copy that replaces the output only once committed (synced
        // to the disk first), so SQLite's own journal and syncs would guard nothing.
        db_.execute("PRAGMA page_size=8192; PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
                    " PRAGMA locking_mode=EXCLUSIVE; PRAGMA cache_size=-32768;");
        db_.execute("BEGIN");
        db_.execute(kSchema);
        writeFields();
        find_ = std::make_unique<Statement>(db_, "SELECT id, content_hash FROM applications WHERE path = ?");
        insert_ = std::make_unique<Statement>(
            db_, "INSERT INTO applications(path, layout, modified, size, content_hash, essay, essay_modified)"
                 " VALUES(?, ?, ?, ?, ?, ?, ?)");
        update_ = std::make_unique<Statement>(
            db_, "UPDATE applications SET path = ?, layout = ?, modified = ?, size = ?, content_hash = ?,"
                 " essay = ?, essay_modified = ? WHERE id = ?");
        dropAnswers_ = std::make_unique<Statement>(db_, "DELETE FROM answers WHERE application = ?");
        addAnswer_ = std::make_unique<Statement>(db_, answerInsert(1));
        addAnswers_ = std::make_unique<Statement>(db_, answerInsert(kAnswersAtOnce));
    }

    void add(const ExportedApplication& application) override {
        const ApplicationFile& file = application.file;
        find_->bind(1, file.path);
        const bool known = find_->step();
        const std::int64_t id = known ? find_->integer(0) : 0;
        const bool unchanged = known && find_->text(1) == file.contentHash;
        find_->reset();
        if (unchanged) {
            ++unchanged_;
            return;
        }
        bindFile(*(known ? update_ : insert_), file);
        if (known) {
            update_->bind(8, id).run();
            dropAnswers_->bind(1, id).run();
            ++updated_;
        } else {
            insert_->run();
            ++added_;
        }
        addAnswers(known ? id : db_.lastInsertId(), application.answers);
    }

    void finish() override {
        db_.execute(kIndexes);
        db_.execute("COMMIT");
    }

    std::string summary() const override {
        return std::to_string(added_) + " added, " + std::to_string(updated_) + " updated, " +
               std::to_string(unchanged_) + " unchanged";
    }

private:
    void writeFields() {
        db_.execute("DELETE FROM fields");
        Statement insert(db_, "INSERT INTO fields(number, page, prompt, type, length, column_name)"
                              " VALUES(?, ?, ?, ?, ?, ?)");
        for (const OfficeField& field : dataSet_.fields)
            insert.bind(1, std::int64_t{field.number}).bind(2, std::int64_t{field.page}).bind(3, field.prompt)
                .bind(4, field.typeCode).bind(5, std::int64_t{field.length}).bind(6, field.column).run();
    }

    static void bindFile(Statement& statement, const ApplicationFile& file) {
        statement.bind(1, file.path).bind(2, file.layout).bind(3, file.modified)
            .bind(4, static_cast<std::int64_t>(file.size)).bind(5, file.contentHash).bind(6, file.essay)
            .bind(7, file.essayModified);
    }

    static std::string answerInsert(int rows) {
        std::string sql = "INSERT INTO answers(application, field, page, column_name, value) VALUES(?, ?, ?, ?, ?)";
        for (int row = 1; row < rows; ++row) sql += ", (?, ?, ?, ?, ?)";
        return sql;
    }

    // Unanswered fields have no row. The rows go in by the batch: one statement per row
    // would take most of the export's time.
    void addAnswers(std::int64_t id, const std::vector<std::string>& answers) {
        std::vector<std::size_t> answered;
        for (std::size_t f = 0; f < answers.size(); ++f)
            if (!answers[f].empty()) answered.push_back(f);
        std::size_t next = 0;
        for (; next + kAnswersAtOnce <= answered.size(); next += kAnswersAtOnce) {
            for (int row = 0; row < kAnswersAtOnce; ++row)
                bindAnswer(*addAnswers_, row, id, answered[next + static_cast<std::size_t>(row)], answers);
            addAnswers_->run();
        }
        for (; next < answered.size(); ++next) {
            bindAnswer(*addAnswer_, 0, id, answered[next], answers);
            addAnswer_->run();
        }
    }

    void bindAnswer(Statement& insert, int row, std::int64_t id, std::size_t f, const std::vector<std::string>& answers) {
        const OfficeField& field = dataSet_.fields[f];
        const int first = row * 5 + 1;
        insert.bind(first, id).bind(first + 1, std::int64_t{field.number}).bind(first + 2, std::int64_t{field.page})
            .bindLasting(first + 3, field.column).bindLasting(first + 4, answers[f]);
    }

    Database db_;
    const OfficeDataSet& dataSet_;
    static constexpr int kAnswersAtOnce = 50;
    std::unique_ptr<Statement> find_, insert_, update_, dropAnswers_, addAnswer_, addAnswers_;
    long added_ = 0, updated_ = 0, unchanged_ = 0;
};

}  // namespace

std::unique_ptr<ExportWriter> makeSqliteExport(const std::filesystem::path& database, const OfficeDataSet& dataSet) {
    return std::make_unique<SqliteExport>(database, dataSet);
}

}  // namespace tov::datatool
