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
#include <string>
#include <system_error>
#include <utility>

namespace services {

namespace {

constexpr std::string_view kPrefix = "kariera-";
constexpr std::string_view kSuffix = ".db";

bool IsBackupName(const std::string& name) {
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
        return false;
    }
    const std::string year = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    const std::size_t digits = year.front() == '-' ? 1 : 0;
    return year.size() > digits && year.size() <= digits + 9 &&
           std::all_of(year.begin() + static_cast<std::ptrdiff_t>(digits), year.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

/// The year in a backup's name (checked by IsBackupName).
std::int64_t BackupYear(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return std::stoll(name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size()));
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
        Statement& check = db.Prepare("PRAGMA integrity_check");
        std::string verdict = check.Step() ? check.ColumnText(0) : std::string("no answer");
        check.Reset();
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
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
        const auto value = [&read](std::string_view key) -> std::optional<std::int32_t> {
            read.Reset();
            read.Bind(1, key);
            std::optional<std::int32_t> v;
            if (read.Step()) v = read.ColumnInt(0);
            read.Reset();
            return v;
        };
        if (!value("gp_money")) {
            engine::Log::Warning("Backups: " + file.string() + " holds no saved game");
            return std::nullopt;
        }
        return BackupCopy{file, value("gp_currentYear").value_or(0), value("gp_statusId").value_or(0)};
    } catch (const std::exception& e) {
        engine::Log::Warning("Backups: cannot read " + file.string() + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace

StoreBackups StoreBackups::Of(const SettingsStore& store) {
    return StoreBackups(store.path().parent_path() / "backups");
}

bool StoreBackups::Write(const SettingsStore& store, std::int32_t year) const {
    if (!store.persistent() || store.readOnly() || store.database() == nullptr) return false;
    const std::filesystem::path target = folder_ / (std::string(kPrefix) + std::to_string(year) + std::string(kSuffix));
    std::filesystem::path part = target;
    part += ".part";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::filesystem::remove(part, ec);
    try {
        CopyInto(part, store.database());
        std::filesystem::rename(part, target, ec);
        if (ec) throw DatabaseError(SQLITE_IOERR, "cannot rename " + part.string() + ": " + ec.message());
    } catch (const std::exception& e) {
        engine::Log::Error("Backups: cannot write " + target.string() + ": " + e.what());
        for (const char* extra : {"", "-journal", "-wal", "-shm"}) {
            std::filesystem::path leftover = part;
            leftover += extra;
            std::filesystem::remove(leftover, ec);
        }
        return false;
    }
    // Copies of a later year than this one belong to a life given up (started over, or restored
    // to an earlier year): they go, and of the rest the three newest stay.
    const std::vector<std::filesystem::path> files = Files();
    std::size_t kept = 0;
    for (const std::filesystem::path& file : files) {
        if (file == target || (BackupYear(file) < year && kept < static_cast<std::size_t>(kKept - 1))) {
            if (file != target) ++kept;
            continue;
        }
        std::filesystem::remove(file, ec);
        if (ec) engine::Log::Warning("Backups: cannot remove " + file.string() + ": " + ec.message());
    }
    return true;
}

std::vector<std::filesystem::path> StoreBackups::Files() const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (it->is_regular_file(fileError) && IsBackupName(it->path().filename().string())) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return BackupYear(a) > BackupYear(b); });
    return files;
}

std::optional<BackupCopy> StoreBackups::NewestGood() const {
    for (const std::filesystem::path& file : Files()) {
        if (auto copy = ReadCopy(file)) return copy;
    }
    return std::nullopt;
}

bool StoreBackups::Restore(const BackupCopy& copy, SettingsStore& store) {
    if (store.readOnly() || store.database() == nullptr) return false;
    if (!ReadCopy(copy.file)) return false;  // checked again: it may have changed since it was offered
    try {
        const Database from = Database::OpenReadOnly(copy.file, true);
        CopyPages(store.database(), from.handle());
        engine::Log::Warning("Backups: the store was restored from " + copy.file.string());
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("Backups: cannot restore " + copy.file.string() + ": " + e.what());
        return false;
    }
}

}  // namespace services
