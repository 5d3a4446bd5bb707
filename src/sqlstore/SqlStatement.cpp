/*
 * Wraps one SQLite statement: the constructor compiles it, Bind fills its parameters from left to
 * right, Step runs it row by row, and the getters read the row that Step reached last. The
 * connection is only borrowed and has to outlive the statement.
 */
#include "sqlstore/SqlStatement.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Halvesk {

SqlStatement::SqlStatement(sqlite3* database, const char* sql) : database(database) {
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string("the database refused a statement: ") + sqlite3_errmsg(database));
    }
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(statement);
}

SqlStatement& SqlStatement::Bind(const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone before Step.
    Check(sqlite3_bind_text(statement, ++bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
}

SqlStatement& SqlStatement::Bind(std::int64_t number) {
    Check(sqlite3_bind_int64(statement, ++bound, number));
    return *this;
}

bool SqlStatement::Step() {
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result != SQLITE_DONE) {
        Check(result);
    }
    return false;
}

std::string SqlStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count keeps zeros inside the text. NULL reads as an empty string; IsNull tells the
    // two apart.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

std::int64_t SqlStatement::Number(int column) const {
    return sqlite3_column_int64(statement, column);
}

bool SqlStatement::IsNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

void SqlStatement::Check(int result) const {
    if (result != SQLITE_OK) {
        throw std::runtime_error(std::string("the database failed: ") + sqlite3_errmsg(database));
    }
}

} // namespace Halvesk
