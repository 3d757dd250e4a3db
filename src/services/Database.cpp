/*
 * Wraps an SQLite connection and turns failures to open it or run SQL into DatabaseError. The
 * three open functions return an owning object, and Close, shared by the destructor and move
 * assignment, releases the connection only when it is owned. Prepare keeps one statement per SQL
 * text for as long as the connection is held, and IntegrityVerdict goes through that same cache.
 */
#include "services/Database.h"

#include "services/DatabaseError.h"

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <utility>

namespace services {

Database Database::Open(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message is copied out of
        // it first, and then it must still be closed or it would leak.
        const std::string message =
            "cannot open " + path.string() + ": " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw DatabaseError(rc, message);
    }
    return Database(db, true);
}

namespace {

// A file name as an SQLite URI: the characters the URI gives a meaning to are escaped.
std::string FileUri(const std::filesystem::path& path, bool immutable) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        if (c == '?' || c == '#' || c == '%') {
            constexpr const char* kHex = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            // The two hex digits are the high and low half of the byte: '#' is 0x23, so "a#1.db"
            // becomes "file:a%231.db" before the query part is added.
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
}

}  // namespace

Database Database::OpenReadOnly(const std::filesystem::path& path, bool immutable) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(FileUri(path, immutable).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = "cannot open " + path.string() +
                                    " for reading: " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw DatabaseError(rc, message);
    }
    return Database(db, true);
}

Database Database::OpenInMemory() {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = std::string("cannot open a memory database: ") + sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        throw DatabaseError(rc, message);
    }
    return Database(db, true);
}

Database::~Database() { Close(); }

// The source is left with a null handle, so its destructor closes nothing even though its owned_
// flag stays set.
Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), owned_(other.owned_), statements_(std::move(other.statements_)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        Close();
        db_ = std::exchange(other.db_, nullptr);
        owned_ = other.owned_;
        statements_ = std::move(other.statements_);
    }
    return *this;
}

void Database::Close() noexcept {
    statements_.clear();  // statements are finalized before their connection closes
    if (owned_ && db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Database::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a string_view does not promise.
    const std::string text(sql);
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = "\"" + text + "\" failed: " + (error != nullptr ? error : sqlite3_errstr(rc));
        // The error text is allocated by SQLite and freed here, after message has taken its copy.
        sqlite3_free(error);
        throw DatabaseError(rc, message);
    }
}

Statement& Database::Prepare(std::string_view sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        // The map holds pointers, so a returned reference stays valid as more statements are
        // added. Asking for the same text again gives the same object and resets it, even if a
        // caller is still stepping through it.
        it = statements_.emplace(std::string(sql), std::make_unique<Statement>(db_, sql)).first;
    }
    it->second->Reset();
    return *it->second;
}

std::string Database::IntegrityVerdict() {
    Statement& check = Prepare("PRAGMA integrity_check");
    std::string verdict = check.Step() ? check.ColumnText(0) : std::string("no answer");
    // The verdict is already copied from the first row. Without this reset the cached statement
    // would stay in mid-read and keep its read lock.
    check.Reset();
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    return verdict;
}

int Database::changes() const noexcept { return sqlite3_changes(db_); }

}  // namespace services
