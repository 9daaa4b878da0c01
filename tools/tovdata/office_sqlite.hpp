#pragma once
// A thin hold on the system's SQLite: a database and prepared statements that raise
// std::runtime_error with SQLite's message when a step fails.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace tov::datatool {

class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void execute(const std::string& sql);
    std::int64_t lastInsertId() const;
    sqlite3* handle() { return db_; }

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(Database& db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, const std::string& text) { return bind(index, std::string_view(text)); }
    Statement& bind(int index, std::int64_t number);
    Statement& bind(int index, const std::optional<std::string>& text);   // NULL when absent
    // Without a copy: for text that outlives the next run() of the statement.
    Statement& bindLasting(int index, std::string_view text);
    bool step();                 // true while a row is ready
    void run();                  // step to the end, then reset for the next use
    void reset();
    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    Database& db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace tov::datatool
