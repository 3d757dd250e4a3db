#pragma once
// An SQLite connection with a cache of prepared statements. It either owns the connection (Open,
// OpenInMemory) or borrows one that someone else owns and closes (a service keeping its own tables
// in the settings store's file). Failures throw DatabaseError; callers that must not throw catch it.
//
//   Database db = Database::Open(path);
//   db.Execute("CREATE TABLE IF NOT EXISTS t(k TEXT PRIMARY KEY, v INTEGER)");
//   db.Prepare("INSERT INTO t VALUES(?1, ?2)").Bind(1, name).Bind(2, 5).Run();

#include "services/Statement.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace services {

class Database {
public:
    /// Opens (creating if needed) the file at `path`. Throws DatabaseError.
    [[nodiscard]] static Database Open(const std::filesystem::path& path);
    [[nodiscard]] static Database OpenInMemory();
    /// Opens an existing file for reading only; `immutable` also tells SQLite that nothing else
    /// writes it, so no journal or shared-memory file is needed beside it (in a folder that
    /// cannot be written). Throws DatabaseError.
    [[nodiscard]] static Database OpenReadOnly(const std::filesystem::path& path, bool immutable);
    /// Wraps a connection owned elsewhere; it is not closed by this object.
    explicit Database(sqlite3* borrowed) noexcept : db_(borrowed) {}

    ~Database();
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs SQL that carries no outside values (pragmas, table definitions, BEGIN/COMMIT).
    void Execute(std::string_view sql);
    /// The cached statement for `sql`, prepared on first use, reset and with no bindings.
    [[nodiscard]] Statement& Prepare(std::string_view sql);

    /// SQLite's integrity check of the whole file (it reads every page): "ok", or what it found,
    /// on one line. Throws DatabaseError when the file cannot be read at all.
    [[nodiscard]] std::string IntegrityVerdict();

    /// Rows changed by the last INSERT, UPDATE or DELETE.
    [[nodiscard]] int changes() const noexcept;
    [[nodiscard]] sqlite3* handle() const noexcept { return db_; }

private:
    Database(sqlite3* db, bool owned) noexcept : db_(db), owned_(owned) {}
    void Close() noexcept;

    sqlite3* db_ = nullptr;
    bool owned_ = false;
    std::map<std::string, std::unique_ptr<Statement>, std::less<>> statements_;
};

}  // namespace services
