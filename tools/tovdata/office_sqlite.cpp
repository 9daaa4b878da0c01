/*
 * Wraps SQLite's C calls so that a failed open, prepare, bind, step or execute becomes a
 * std::runtime_error. A Database owns the connection and a Statement borrows it, so each Statement
 * has to be destroyed before its Database: sqlite3_close refuses to close while a statement is
 * still unfinalized. The usual cycle is to prepare once, bind by 1-based index, then run, or step
 * and read the columns.
 */
#include "tools/tovdata/office_sqlite.hpp"

#include <sqlite3.h>

#include <mutex>
#include <stdexcept>

namespace tov::datatool {

namespace {

void require(sqlite3* db, int status, int wanted = SQLITE_OK) {
    if (status != wanted) throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    // SQLite's count of the memory it holds takes a lock at every allocation; nothing reads it.
    static std::once_flag configured;
    // SQLite accepts sqlite3_config only before the library is initialised, so this has to come
    // before the first open; the flag keeps later databases from calling it again.
    std::call_once(configured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    // Only the thread that writes the output uses the database.
    const int status = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                       nullptr);
    if (status != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // A failed open can still leave a handle to be released, and the destructor does not run
        // when a constructor throws. The message is copied first because it belongs to the handle.
        sqlite3_close(db_);
        throw std::runtime_error(file.string() + ": SQLite: " + message);
    }
}

Database::~Database() { sqlite3_close(db_); }

void Database::execute(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "error";
        sqlite3_free(message);
        throw std::runtime_error("SQLite: " + text);
    }
}

std::int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

Statement::Statement(Database& db, const std::string& sql) : db_(db) {
    require(db.handle(), sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &statement_, nullptr));
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may go away at once.
    require(db_.handle(), sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                            SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bindLasting(int index, std::string_view text) {
    require(db_.handle(), sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                            SQLITE_STATIC));
    return *this;
}

Statement& Statement::bind(int index, std::int64_t number) {
    require(db_.handle(), sqlite3_bind_int64(statement_, index, number));
    return *this;
}

Statement& Statement::bind(int index, const std::optional<std::string>& text) {
    if (text) return bind(index, std::string_view(*text));
    require(db_.handle(), sqlite3_bind_null(statement_, index));
    return *this;
}

bool Statement::step() {
    const int status = sqlite3_step(statement_);
    if (status == SQLITE_ROW) return true;
    // Any status but a row or the normal end throws.
    require(db_.handle(), status, SQLITE_DONE);
    return false;
}

void Statement::run() {
    while (step()) {
    }
    // A reset keeps the bound values; only the position in the results is lost.
    reset();
}

void Statement::reset() { sqlite3_reset(statement_); }

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    // An SQL NULL comes back as a null pointer and is read as empty text.
    return bytes ? reinterpret_cast<const char*>(bytes) : "";
}

}  // namespace tov::datatool
