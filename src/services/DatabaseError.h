#pragma once
// The error thrown by Database and Statement when SQLite reports a failure. It carries SQLite's
// primary result code, so callers can tell a file that is not a database (SQLITE_NOTADB,
// SQLITE_CORRUPT) from one that is merely locked or unreadable.

#include <stdexcept>
#include <string>

namespace services {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

    /// SQLite's primary result code (extended codes are reduced to their low byte).
    [[nodiscard]] int code() const noexcept { return code_ & 0xff; }

private:
    int code_;
};

}  // namespace services
