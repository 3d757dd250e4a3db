#pragma once
// A prepared SQLite statement. Values go in only through bound parameters (1-based, as SQLite
// numbers them), never by building SQL text. Step() advances to the next row; when it returns
// false the statement is done and may be Reset() for another run with new bindings.
//
//   Statement& s = db.Prepare("SELECT value FROM settings WHERE key = ?1");
//   s.Bind(1, key);
//   if (s.Step()) value = s.ColumnInt(0);

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace services {

class Statement {
public:
    /// Prepares `sql` on `db`; throws DatabaseError when it does not compile.
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::int32_t value) { return Bind(index, static_cast<std::int64_t>(value)); }
    /// The text is copied, so `value` need not outlive the statement.
    Statement& Bind(int index, std::string_view value);
    Statement& Bind(int index, const char* value) { return Bind(index, std::string_view(value)); }

    /// Runs to the next row: true when a row is there to read, false when done. Throws DatabaseError.
    bool Step();
    /// Steps until done (for statements that return no rows).
    void Run();
    /// Makes the statement ready to run again and clears its bindings.
    void Reset() noexcept;

    [[nodiscard]] std::int64_t ColumnInt64(int column) const noexcept;
    [[nodiscard]] std::int32_t ColumnInt(int column) const noexcept;
    [[nodiscard]] std::string ColumnText(int column) const;
    /// Whether the column holds an integer (rather than text, a real, a blob or null).
    [[nodiscard]] bool ColumnIsInteger(int column) const noexcept;
    /// Whether the column holds text.
    [[nodiscard]] bool ColumnIsText(int column) const noexcept;

private:
    void Check(int rc, const char* what) const;

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace services
