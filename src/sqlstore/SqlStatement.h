#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace Halvesk {

/// A prepared statement whose parameters are bound in order, from 1. A refusal or a failure of the database throws
/// `std::runtime_error` with its message.
class SqlStatement {
public:
    SqlStatement(sqlite3* database, const char* sql);
    SqlStatement(sqlite3* database, const std::string& sql) : SqlStatement(database, sql.c_str()) {}
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    ~SqlStatement();

    SqlStatement& Bind(const std::string& text);
    SqlStatement& Bind(std::int64_t number);

    /// True while there is a row to read; false when the statement is done.
    bool Step();

    std::string Text(int column) const;
    std::int64_t Number(int column) const;
    bool IsNull(int column) const;

private:
    void Check(int result) const;

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
    int bound = 0;
};

} // namespace Halvesk
