/*
 * Wraps one SQLite statement from compilation to finalizing and turns failing result codes into
 * DatabaseError. The constructor compiles the SQL, Bind fills the parameters, Step moves through
 * the rows, and the Column readers look at the row Step last reached. Reset has to come between a
 * run and the next Bind, because SQLite rejects a bind on a statement stepped since its last
 * reset.
 */
#include "services/Statement.h"

#include "services/DatabaseError.h"

#include <sqlite3.h>

#include <climits>

namespace services {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    // The length goes to SQLite as an int, and a negative one would mean "read up to the first
    // NUL".
    if (sql.size() > static_cast<std::size_t>(INT_MAX)) throw DatabaseError(SQLITE_TOOBIG, "SQL text too long");
    const int rc =
        sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    // Empty or comment-only SQL gives SQLITE_OK with a null statement; it is reported as
    // SQLITE_MISUSE.
    if (rc != SQLITE_OK || stmt_ == nullptr) {
        const std::string message = std::string("cannot prepare \"") + std::string(sql) + "\": " + sqlite3_errmsg(db_);
        // The destructor does not run when a constructor throws, so the handle is released here.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DatabaseError(rc == SQLITE_OK ? SQLITE_MISUSE : rc, message);
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::Check(int rc, const char* what) const {
    if (rc != SQLITE_OK) throw DatabaseError(rc, std::string(what) + ": " + sqlite3_errmsg(db_));
}

Statement& Statement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(stmt_, index, value), "cannot bind an integer");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
    Check(sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          "cannot bind a text");
    return *this;
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // The text is taken before the reset, since later calls on the connection may replace it.
    const std::string message = std::string("statement \"") + sqlite3_sql(stmt_) + "\" failed: " + sqlite3_errmsg(db_);
    sqlite3_reset(stmt_);
    throw DatabaseError(rc, message);
}

void Statement::Run() {
    while (Step()) {
    }
}

void Statement::Reset() noexcept {
    sqlite3_reset(stmt_);
    // sqlite3_reset alone keeps the bound values; cleared parameters read as NULL.
    sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::ColumnInt64(int column) const noexcept { return sqlite3_column_int64(stmt_, column); }

// Ask for the type before reading the value: once SQLite has converted a column, its reported type
// is undefined.
bool Statement::ColumnIsInteger(int column) const noexcept {
    return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER;
}

bool Statement::ColumnIsText(int column) const noexcept { return sqlite3_column_type(stmt_, column) == SQLITE_TEXT; }

// For example, 4294967301 (2^32 + 5) reads as 5.
std::int32_t Statement::ColumnInt(int column) const noexcept {
    // Stored values are 32-bit; a wider value written by another program keeps its low 32 bits.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(sqlite3_column_int64(stmt_, column)));
}

std::string Statement::ColumnText(int column) const {
    // Text first, then bytes: the conversion to UTF-8 can change the length. NULL gives an empty
    // string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

}  // namespace services
