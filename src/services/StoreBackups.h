#pragma once
// The rolling backups of the settings store: after each good year-end save a copy of the whole
// file (saved game, life's history, games service) goes to the data directory's backups/ as
// "kariera-<year>.db", made with SQLite's online backup and written under a temporary name first;
// the three newest years are kept, and copies of later years than the one saved (a life given up)
// go. When the store was found damaged at start, the newest copy that
// passes SQLite's integrity check and holds a saved game can be copied back into it. Nothing here
// throws: failures are logged and reported by return values.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace services {

class SettingsStore;

/// A backup that can be restored, with what its saved game holds.
struct BackupCopy {
    std::filesystem::path file;
    std::int32_t year = 0;    // the saved game's calendar year: the life continues there
    std::int32_t status = 0;  // the saved game's status
};

class StoreBackups {
public:
    static constexpr int kKept = 3;

    explicit StoreBackups(std::filesystem::path folder) : folder_(std::move(folder)) {}
    /// The backups of `store`'s file: backups/ beside it.
    [[nodiscard]] static StoreBackups Of(const SettingsStore& store);

    /// Copies the store's file as the backup of `year` (replacing one of the same year), removes
    /// the copies of later years and the oldest beyond three. False when no copy was made (a store in memory
    /// or read only, a folder that cannot be written).
    bool Write(const SettingsStore& store, std::int32_t year) const;
    /// The backups there are, newest year first.
    [[nodiscard]] std::vector<std::filesystem::path> Files() const;
    /// The newest backup that passes the integrity check and holds a saved game.
    [[nodiscard]] std::optional<BackupCopy> NewestGood() const;
    /// Replaces everything in `store` with the backup's content. False when that failed; the
    /// store is then as it was.
    static bool Restore(const BackupCopy& copy, SettingsStore& store);

    [[nodiscard]] const std::filesystem::path& folder() const noexcept { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace services
