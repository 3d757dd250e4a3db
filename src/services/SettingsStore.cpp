#include "services/SettingsStore.h"

#include "engine/Log.h"
#include "services/Database.h"
#include "services/DatabaseError.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

namespace services {

namespace {

constexpr int kBusyTimeoutMs = 3000;

constexpr std::string_view kSelect = "SELECT value FROM settings WHERE key = ?1";
// The WHERE clause leaves a row that already holds the value untouched, so the page is not rewritten.
constexpr std::string_view kUpsert =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value WHERE value IS NOT excluded.value";

/// Reads the whole file: a file that is damaged anywhere, not only in its structure, throws.
void CheckIntegrity(Database& db) {
    Statement& check = db.Prepare("PRAGMA integrity_check");
    std::string verdict = check.Step() ? check.ColumnText(0) : std::string("no answer");
    check.Reset();
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
    if (verdict != "ok") throw DatabaseError(SQLITE_CORRUPT, "integrity check failed: " + verdict);
}

void Configure(Database& db) {
    sqlite3_busy_timeout(db.handle(), kBusyTimeoutMs);
    // Until the file has passed its check, closing must not copy the journal into it: a damaged
    // file is moved aside as it was found.
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The first statement that reads the file: a file that is not a database fails here.
    db.Execute("PRAGMA journal_mode=WAL");
    CheckIntegrity(db);
    db.Execute("PRAGMA synchronous=FULL");
    db.Execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)");
    sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const std::string& suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

/// Renames the file (and the journal files SQLite keeps beside it, which must not be replayed into
/// a fresh database) to the first free "<file>.corrupt-<n>". Returns the new name, or nothing.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        const std::filesystem::path target = WithSuffix(path, ".corrupt-" + std::to_string(n));
        if (std::filesystem::exists(target, ec) || ec) continue;
        std::filesystem::rename(path, target, ec);
        if (ec) {
            engine::Log::Error("Settings: cannot move " + path.string() + " aside: " + ec.message());
            return std::nullopt;
        }
        for (const char* journal : {"-wal", "-shm", "-journal"}) {
            const std::filesystem::path from = WithSuffix(path, journal);
            if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, WithSuffix(target, journal), ec);
        }
        return target;
    }
    engine::Log::Error("Settings: no free name to move " + path.string() + " aside");
    return std::nullopt;
}

bool IsNotADatabase(const DatabaseError& e) { return e.code() == SQLITE_NOTADB || e.code() == SQLITE_CORRUPT; }

/// True when `path` is a non-empty regular file without SQLite's header. Checked before SQLite
/// opens it: SQLite would drop the journal files beside a file it cannot read, and they are kept.
bool HasForeignHeader(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) == 0 || ec) return false;
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    std::array<char, 16> header{};
    std::ifstream in(path, std::ios::binary);
    in.read(header.data(), header.size());
    return in.gcount() != static_cast<std::streamsize>(header.size()) ||
           std::string_view(header.data(), header.size()) != kMagic;
}

}  // namespace

struct SettingsStore::Impl {
    Database db;
    bool persistent = false;
    bool readOnly = false;
    std::optional<std::filesystem::path> movedAside;
    int depth = 0;             // open Transaction scopes
    bool batchFailed = false;  // a write of the open batch failed: the batch is undone at its end

    explicit Impl(Database database, bool onDisk) : db(std::move(database)), persistent(onDisk) {}

    static std::unique_ptr<Impl> OpenFile(const std::filesystem::path& path);
    static std::unique_ptr<Impl> OpenMemory();
    static std::unique_ptr<Impl> TryOpen(const std::filesystem::path& path) {
        Database db = Database::Open(path);
        Configure(db);
        auto impl = std::make_unique<Impl>(std::move(db), true);
        // SQLite opens a file it may not write for reading only, without a word.
        impl->readOnly = sqlite3_db_readonly(impl->db.handle(), "main") == 1;
        if (impl->readOnly) engine::Log::Error("Settings: " + path.string() + " cannot be written; reading it only");
        return impl;
    }
    /// The stored game of a file that cannot be written (a read-only folder, a full disk): read
    /// through SQLite's journal where it can, else as the file alone.
    static std::unique_ptr<Impl> TryOpenReadOnly(const std::filesystem::path& path);
};

std::unique_ptr<SettingsStore::Impl> SettingsStore::Impl::TryOpenReadOnly(const std::filesystem::path& path) {
    for (const bool immutable : {false, true}) {
        try {
            Database db = Database::OpenReadOnly(path, immutable);
            sqlite3_busy_timeout(db.handle(), kBusyTimeoutMs);
            CheckIntegrity(db);
            auto impl = std::make_unique<Impl>(std::move(db), true);
            impl->readOnly = true;
            engine::Log::Error("Settings: reading " + path.string() + " only; nothing will be stored this run");
            return impl;
        } catch (const std::exception& e) {
            engine::Log::Error("Settings: cannot read " + path.string() + (immutable ? " as a plain file: " : ": ") +
                               e.what());
        }
    }
    return nullptr;
}

std::unique_ptr<SettingsStore::Impl> SettingsStore::Impl::OpenMemory() {
    try {
        Database db = Database::OpenInMemory();
        Configure(db);
        return std::make_unique<Impl>(std::move(db), false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Settings: cannot open a memory store: ") + e.what());
        return nullptr;
    }
}

std::unique_ptr<SettingsStore::Impl> SettingsStore::Impl::OpenFile(const std::filesystem::path& path) {
    std::error_code ec;
    std::optional<std::filesystem::path> moved;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        engine::Log::Error("Settings: cannot create the folder " + path.parent_path().string() + ": " + ec.message());
    } else {
        try {
            if (HasForeignHeader(path)) throw DatabaseError(SQLITE_NOTADB, "the file has no database header");
            return TryOpen(path);
        } catch (const DatabaseError& e) {
            std::error_code typeError;
            const bool regular = std::filesystem::is_regular_file(path, typeError);
            if (!IsNotADatabase(e) || !regular) {
                engine::Log::Error("Settings: cannot use " + path.string() + ": " + e.what());
                // An intact file that cannot be written is still the player's saved game.
                if (regular) {
                    if (auto impl = TryOpenReadOnly(path)) return impl;
                }
            } else if ((moved = MoveAside(path))) {
                engine::Log::Error("Settings: " + path.string() + " is not a usable database (" + e.what() +
                                   "); kept as " + moved->string() + ", starting with an empty store");
                try {
                    auto impl = TryOpen(path);
                    impl->movedAside = moved;
                    return impl;
                } catch (const std::exception& again) {
                    engine::Log::Error("Settings: cannot create a new " + path.string() + ": " + again.what());
                }
            }
        } catch (const std::exception& e) {
            engine::Log::Error("Settings: cannot use " + path.string() + ": " + e.what());
        }
    }
    engine::Log::Error("Settings: keeping settings in memory for this run; nothing will be stored");
    auto impl = OpenMemory();
    if (impl) impl->movedAside = moved;
    return impl;
}

SettingsStore::SettingsStore(const std::filesystem::path& path) : impl_(Impl::OpenFile(path)), path_(path) {}

SettingsStore::SettingsStore() : impl_(Impl::OpenMemory()) {}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::SetInt(std::string_view key, std::int32_t value) {
    if (!impl_) return false;
    if (impl_->depth > 0 && impl_->batchFailed) return false;  // the batch is undone anyway
    try {
        impl_->db.Prepare(kUpsert).Bind(1, key).Bind(2, value).Run();
        if (impl_->depth == 0) Committed();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("Settings: cannot write \"" + std::string(key) + "\": " + e.what());
        if (impl_->depth > 0) impl_->batchFailed = true;
        return false;
    }
}

std::int32_t SettingsStore::GetInt(std::string_view key) const {
    if (!impl_) return 0;
    try {
        Statement& s = impl_->db.Prepare(kSelect).Bind(1, key);
        const std::int32_t value = s.Step() ? s.ColumnInt(0) : 0;
        s.Reset();
        return value;
    } catch (const std::exception& e) {
        engine::Log::Error("Settings: cannot read \"" + std::string(key) + "\": " + e.what());
        return 0;
    }
}

bool SettingsStore::HasKey(std::string_view key) const {
    if (!impl_) return false;
    try {
        Statement& s = impl_->db.Prepare(kSelect).Bind(1, key);
        const bool found = s.Step();
        s.Reset();
        return found;
    } catch (const std::exception& e) {
        engine::Log::Error("Settings: cannot read \"" + std::string(key) + "\": " + e.what());
        return false;
    }
}

bool SettingsStore::DeleteAll() {
    if (!impl_) return false;
    try {
        impl_->db.Prepare("DELETE FROM settings").Run();
        if (impl_->depth == 0) Committed();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Settings: cannot delete the stored keys: ") + e.what());
        if (impl_->depth > 0) impl_->batchFailed = true;
        return false;
    }
}

bool SettingsStore::persistent() const noexcept { return impl_ && impl_->persistent; }

bool SettingsStore::readOnly() const noexcept { return impl_ && impl_->readOnly; }

std::optional<std::filesystem::path> SettingsStore::movedAside() const {
    return impl_ ? impl_->movedAside : std::nullopt;
}

sqlite3* SettingsStore::database() const noexcept { return impl_ ? impl_->db.handle() : nullptr; }

void SettingsStore::SetCommitListener(std::function<void()> listener) { committed_ = std::move(listener); }

void SettingsStore::Committed() const {
    if (committed_ && persistent() && !readOnly()) committed_();
}

// Each scope is a savepoint: releasing the outermost one commits, rolling back to one undoes only
// the writes made since it was opened. A write that failed anywhere in the batch undoes all of it
// at the outermost scope's end, so the file keeps the previous save whole rather than a mix.
SettingsStore::Transaction::Transaction(SettingsStore& store) : store_(store), uncaught_(std::uncaught_exceptions()) {
    if (!store_.impl_) return;
    try {
        store_.impl_->db.Execute("SAVEPOINT settings_batch");
        open_ = true;
        if (store_.impl_->depth++ == 0) store_.impl_->batchFailed = false;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Settings: cannot start a batch of writes: ") + e.what());
    }
}

SettingsStore::Transaction::~Transaction() {
    if (open_) (void)Finish(std::uncaught_exceptions() > uncaught_);
}

bool SettingsStore::Transaction::Commit() {
    if (open_) stored_ = Finish(false);
    return stored_;
}

bool SettingsStore::Transaction::Finish(bool undo) {
    open_ = false;
    Impl& impl = *store_.impl_;
    const bool outermost = --impl.depth == 0;
    const bool failedWrite = impl.batchFailed;
    try {
        if (undo || (outermost && failedWrite)) impl.db.Execute("ROLLBACK TO settings_batch");
        impl.db.Execute("RELEASE settings_batch");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Settings: a batch of writes was not stored: ") + e.what());
        // Leave no half-open transaction behind: later writes must not join a batch nobody ends.
        if (impl.depth == 0 && sqlite3_get_autocommit(impl.db.handle()) == 0) {
            try {
                impl.db.Execute("ROLLBACK");
            } catch (const std::exception& again) {
                engine::Log::Error(std::string("Settings: cannot roll the batch back: ") + again.what());
            }
        }
        if (impl.depth > 0) impl.batchFailed = true;
        return false;
    }
    if (outermost && failedWrite && !undo) {
        engine::Log::Error(
            "Settings: a write of the batch failed; the batch was undone, the file holds the one before");
    }
    const bool stored = !undo && !failedWrite;
    if (outermost && stored) store_.Committed();
    return stored;
}

SettingsStore& SettingsStore::Instance() { return ServiceSlot<SettingsStore>::InstalledOr<SettingsStore>(); }

}  // namespace services
