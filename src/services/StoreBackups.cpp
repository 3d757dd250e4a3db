#include "services/StoreBackups.h"

#include "engine/Log.h"
#include "services/Database.h"
#include "services/DatabaseError.h"
#include "services/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <utility>

namespace services {

namespace {

constexpr std::string_view kPrefix = "kariera-";
constexpr std::string_view kSuffix = ".db";
constexpr std::string_view kPart = ".part";
constexpr std::string_view kLifeTable = "backup_life";
constexpr std::string_view kLifeKey = "life";

bool IsNumber(std::string_view text, bool signedNumber) {
    const std::size_t sign = signedNumber && !text.empty() && text.front() == '-' ? 1 : 0;
    return text.size() > sign && text.size() <= sign + 9 &&
           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(sign), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

/// A backup's name read back: its life and year, or nothing for another file.
struct BackupName {
    std::int64_t life = 0;
    std::int64_t year = 0;
};
std::optional<BackupName> ParseName(const std::string& name) {
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    const std::string middle = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    // "<year>" (a year may be negative) or "<life>-<year>".
    const std::size_t dash = middle.find('-', 1);
    const std::string life = dash == std::string::npos ? std::string() : middle.substr(0, dash);
    const std::string year = dash == std::string::npos ? middle : middle.substr(dash + 1);
    if (!IsNumber(year, true) || (!life.empty() && !IsNumber(life, false))) return std::nullopt;
    return BackupName{life.empty() ? 0 : std::stoll(life), std::stoll(year)};
}

BackupName NameOf(const std::filesystem::path& file) {
    return ParseName(file.filename().string()).value_or(BackupName{});
}

std::string FileName(std::int64_t life, std::int32_t year) {
    return std::string(kPrefix) + (life > 0 ? std::to_string(life) + "-" : std::string()) + std::to_string(year) +
           std::string(kSuffix);
}

/// Copies every page of `from` into `to` in one pass. Throws DatabaseError.
void CopyPages(sqlite3* to, sqlite3* from) {
    sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
    if (backup == nullptr) throw DatabaseError(sqlite3_errcode(to), sqlite3_errmsg(to));
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) throw DatabaseError(stepped, sqlite3_errstr(stepped));
    if (finished != SQLITE_OK) throw DatabaseError(finished, sqlite3_errmsg(to));
}

/// Writes every page of the store `from` into the new file `to`. A copy that a
/// crash leaves half-written fails its check and is passed over, so the copy skips the flushes that
/// keep the store itself whole. With no journal every page lands in the file itself: it is read as
/// immutable (its WAL mark, copied from the store, unused), which needs no journal files beside it,
/// in a folder that cannot be written too. Throws DatabaseError.
void CopyInto(const std::filesystem::path& to, sqlite3* from) {
    Database copy = Database::Open(to);
    copy.Execute("PRAGMA synchronous=OFF");
    copy.Execute("PRAGMA journal_mode=OFF");
    CopyPages(copy.handle(), from);
}

std::optional<std::int32_t> ReadValue(Statement& read, std::string_view key) {
    read.Reset();
    read.Bind(1, key);
    std::optional<std::int32_t> v;
    if (read.Step()) v = read.ColumnInt(0);
    read.Reset();
    return v;
}

/// The worth of the copy's last history record; nothing when it has none (or no history table).
std::optional<std::int32_t> LastWorth(Database& db) {
    try {
        Statement& s = db.Prepare("SELECT worth FROM life_history ORDER BY year DESC LIMIT 1");
        std::optional<std::int32_t> worth;
        if (s.Step()) worth = s.ColumnInt(0);
        s.Reset();
        return worth;
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

/// The text encoding the file's header names: 1 is UTF-8, 2 and 3 are UTF-16; anything else is a
/// damaged byte, which SQLite reads as UTF-8 in a file opened alone.
std::uint32_t HeaderEncoding(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 60> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return 0;
    return static_cast<std::uint32_t>(header[56]) << 24 | static_cast<std::uint32_t>(header[57]) << 16 |
           static_cast<std::uint32_t>(header[58]) << 8 | header[59];
}

/// The saved game of a backup that passes the integrity check, else nothing.
std::optional<BackupCopy> ReadCopy(const std::filesystem::path& file) {
    try {
        Database db = Database::OpenReadOnly(file, true);
        const std::string verdict = db.IntegrityVerdict();
        if (verdict != "ok") {
            engine::Log::Warning("Backups: " + file.string() + " fails its check: " + verdict);
            return std::nullopt;
        }
        // The game writes UTF-8 only. Pages whose header names anything else, copied into the
        // store, leave every read of it failing for the rest of the run.
        if (const std::uint32_t encoding = HeaderEncoding(file); encoding != 1) {
            engine::Log::Warning("Backups: " + file.string() + " names text encoding " + std::to_string(encoding) +
                                 ", not UTF-8");
            return std::nullopt;
        }
        Statement& read = db.Prepare("SELECT value FROM settings WHERE key = ?1");
        if (!ReadValue(read, "gp_money")) {
            engine::Log::Warning("Backups: " + file.string() + " holds no saved game");
            return std::nullopt;
        }
        const std::int32_t year = ReadValue(read, "gp_currentYear").value_or(0);
        const std::int32_t status = ReadValue(read, "gp_statusId").value_or(0);
        return BackupCopy{file, NameOf(file).life, year, status, LastWorth(db)};
    } catch (const std::exception& e) {
        engine::Log::Warning("Backups: cannot read " + file.string() + ": " + e.what());
        return std::nullopt;
    }
}

void Remove(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec) engine::Log::Warning("Backups: cannot remove " + file.string() + ": " + ec.message());
}

}  // namespace

StoreBackups StoreBackups::Of(const SettingsStore& store) {
    return StoreBackups(store.path().parent_path() / "backups");
}

std::optional<std::int64_t> StoreBackups::LifeOf(const SettingsStore& store) {
    std::optional<std::int64_t> life;
    if (!store.persistent()) return life;
    (void)store.Read("the life's number", [&life](Database& db) {
        // A file of a life not yet numbered has no such table.
        Statement& exists = db.Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ?1");
        exists.Bind(1, kLifeTable);
        const bool found = exists.Step();
        exists.Reset();
        if (!found) return;
        Statement& read = db.Prepare("SELECT value FROM backup_life WHERE key = ?1");
        read.Bind(1, kLifeKey);
        if (read.Step() && read.ColumnIsInteger(0) && read.ColumnInt64(0) > 0) life = read.ColumnInt64(0);
        read.Reset();
    });
    return life;
}

bool StoreBackups::StartNewLife(SettingsStore& store) const {
    if (!store.persistent()) return true;  // a store in memory has no backups to keep apart
    std::int64_t newest = LifeOf(store).value_or(0);
    for (const std::filesystem::path& file : Files()) newest = std::max(newest, NameOf(file).life);
    return store.Write("the life's table", [](Database& db) {
        db.Execute(
            "CREATE TABLE IF NOT EXISTS backup_life(key TEXT PRIMARY KEY NOT NULL, "
            "value NOT NULL)");
    }) && store.Upsert(kLifeTable, kLifeKey, newest + 1);
}

std::int64_t StoreBackups::LifeOfFile(const std::filesystem::path& file) { return NameOf(file).life; }

void StoreBackups::RemoveLeftovers() const {
    std::error_code ec;
    std::vector<std::filesystem::path> leftovers;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The part file and the journal files SQLite may have made beside it.
        if (name.starts_with(kPrefix) && name.find(std::string(kSuffix) + std::string(kPart)) != std::string::npos) {
            leftovers.push_back(it->path());
        }
    }
    for (const std::filesystem::path& file : leftovers) Remove(file);
}

bool StoreBackups::Write(SettingsStore& store, std::int32_t year) const {
    if (!store.persistent() || store.readOnly()) return false;
    const std::int64_t life = LifeOf(store).value_or(0);
    const std::filesystem::path target = folder_ / FileName(life, year);
    std::filesystem::path part = target;
    part += kPart;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    RemoveLeftovers();
    const bool copied = store.Read("the store for its backup", [&](Database& db) {
        try {
            CopyInto(part, db.handle());
            std::filesystem::rename(part, target, ec);
            if (ec) throw DatabaseError(SQLITE_IOERR, "cannot rename " + part.string() + ": " + ec.message());
        } catch (const std::exception& e) {
            RemoveLeftovers();
            throw DatabaseError(SQLITE_IOERR, "cannot write " + target.string() + ": " + e.what());
        }
    });
    if (!copied) return false;
    Prune(life, year);
    return true;
}

void StoreBackups::Tidy(const SettingsStore& store) const {
    if (!store.persistent()) return;  // a store in memory has no folder of its own
    RemoveLeftovers();
    // Without a life of its own (a new or replaced file) the store cannot say which copies are
    // the current life's: all of them stay, to be offered.
    std::optional<std::int64_t> life = LifeOf(store);
    if (!life && store.HasKey("gp_money")) life = 0;  // played before lives were numbered
    if (!life) return;
    std::optional<std::int32_t> saved;
    if (store.HasKey("gp_currentYear")) saved = store.GetInt("gp_currentYear");
    Prune(*life, saved);
}

void StoreBackups::Prune(std::int64_t life, std::optional<std::int32_t> upTo) const {
    // Of this life the three newest years up to the one saved stay (later ones were given up by
    // going back to an earlier year); of the lives before it, the newest copy of the last five.
    std::size_t keptYears = 0;
    std::set<std::int64_t> keptLives;
    for (const std::filesystem::path& file : Files()) {  // newest life first, newest year first
        const BackupName name = NameOf(file);
        bool keep = false;
        if (name.life == life) {
            keep = (!upTo || name.year <= *upTo) && keptYears < static_cast<std::size_t>(kKept);
            if (keep) ++keptYears;
        } else if (keptLives.count(name.life) == 0 && keptLives.size() < static_cast<std::size_t>(kPastLives)) {
            keptLives.insert(name.life);
            keep = true;
        }
        if (!keep) Remove(file);
    }
}

std::vector<std::filesystem::path> StoreBackups::Files() const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (it->is_regular_file(fileError) && ParseName(it->path().filename().string())) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        const BackupName x = NameOf(a);
        const BackupName y = NameOf(b);
        return x.life != y.life ? x.life > y.life : x.year > y.year;
    });
    return files;
}

std::optional<BackupCopy> StoreBackups::NewestGood() const {
    for (const std::filesystem::path& file : Files()) {
        if (auto copy = ReadCopy(file)) return copy;
    }
    return std::nullopt;
}

std::optional<BackupCopy> StoreBackups::Unfinished(const SettingsStore& store) const {
    if (!store.persistent() || store.HasKey("gp_money")) return std::nullopt;
    const std::optional<std::int64_t> storeLife = LifeOf(store);
    std::optional<BackupCopy> newest = NewestGood();
    // A store that names a life with no good copy started that life on purpose: the lives before
    // it are past lives.
    if (!newest || (storeLife && *storeLife != newest->life)) return std::nullopt;
    return newest;
}

std::vector<BackupCopy> StoreBackups::PastLives(const SettingsStore& store) const {
    std::vector<BackupCopy> lives;
    if (!store.persistent()) return lives;
    const std::optional<std::int64_t> storeLife = LifeOf(store);
    const std::optional<BackupCopy> unfinished = Unfinished(store);
    std::set<std::int64_t> seen;
    for (const std::filesystem::path& file : Files()) {
        const std::int64_t life = NameOf(file).life;
        if (seen.count(life) != 0 || life == storeLife || (unfinished && unfinished->life == life)) continue;
        if (auto copy = ReadCopy(file)) {
            seen.insert(life);
            lives.push_back(std::move(*copy));
        }
    }
    return lives;
}

bool StoreBackups::Restore(const BackupCopy& copy, SettingsStore& store) {
    if (store.keepsNothing()) return false;
    if (!ReadCopy(copy.file)) return false;  // checked again: it may have changed since it was offered
    try {
        const Database from = Database::OpenReadOnly(copy.file, true);
        if (!store.Write("the restored backup", [&from](Database& db) { CopyPages(db.handle(), from.handle()); })) {
            return false;
        }
        engine::Log::Warning("Backups: the store was restored from " + copy.file.string());
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("Backups: cannot restore " + copy.file.string() + ": " + e.what());
        return false;
    }
}

}  // namespace services
