#pragma once
// The backups of the settings store, kept life by life. After each good year-end save a copy of the
// whole file (saved game, life's history, games service) goes to the data directory's backups/ as
// "kariera-<life>-<year>.db" ("kariera-<year>.db" for the one life played before lives were
// numbered), made with SQLite's online backup and written under a temporary name (".part") first.
// Each new life gets the next number, kept in the store's file; a new life never removes an earlier
// life's copies. Kept: the three newest years of the life being played (copies of later years than
// the one saved, a part of it given up by restoring an earlier year, go), and the newest copy of
// each of the five lives before it. Part files that a killed copy left behind are removed at start
// and at each copy.
//
// A store without a saved game whose life has good copies (a damaged store moved aside, a file that
// was emptied or lost) is an unfinished life: its newest good copy is offered on every start until
// the player restores it or starts a new life. The newest good copies of the other lives are the
// past lives, which can be restored too. Nothing here throws: failures are logged and reported by
// return values.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace services {

class SettingsStore;

/// A backup that can be restored, with what its saved game holds.
struct BackupCopy {
    std::filesystem::path file;
    std::int64_t life = 0;              // the life it belongs to (0: the unnumbered one)
    std::int32_t year = 0;              // the saved game's calendar year: the life continues there
    std::int32_t status = 0;            // the saved game's status
    std::optional<std::int32_t> worth;  // the worth of its last history record, when it has one
};

class StoreBackups {
public:
    static constexpr int kKept = 3;       // years of the life being played
    static constexpr int kPastLives = 5;  // earlier lives that keep their newest copy

    explicit StoreBackups(std::filesystem::path folder) : folder_(std::move(folder)) {}
    /// The backups of `store`'s file: backups/ beside it.
    [[nodiscard]] static StoreBackups Of(const SettingsStore& store);

    /// Copies the store's file as the backup of `year` of its life (replacing one of the same
    /// year), then removes what is no longer kept. False when no copy was made (a store in memory or
    /// read only, a folder that cannot be written, a full disk).
    bool Write(SettingsStore& store, std::int32_t year) const;
    /// Gives the store's file the next life's number, as a write of the store (inside the batch
    /// that starts the new life). False when that write failed.
    bool StartNewLife(SettingsStore& store) const;
    /// The life the store's file belongs to, or nothing when it holds none (a new, emptied or
    /// replaced file, or one saved before lives were numbered).
    [[nodiscard]] static std::optional<std::int64_t> LifeOf(const SettingsStore& store);
    /// The life a backup's file name gives (0 for the unnumbered one, and for another name).
    [[nodiscard]] static std::int64_t LifeOfFile(const std::filesystem::path& file);
    /// Removes the part files of copies that never finished.
    void RemoveLeftovers() const;
    /// At start: removes the part files, and what a copy killed before its clean-up left beyond
    /// the kept ones of the store's life (nothing more when the store names no life).
    void Tidy(const SettingsStore& store) const;

    /// The backups there are, newest life first and within a life newest year first.
    [[nodiscard]] std::vector<std::filesystem::path> Files() const;
    /// The newest backup that passes the integrity check and holds a saved game.
    [[nodiscard]] std::optional<BackupCopy> NewestGood() const;
    /// The newest good copy of the unfinished life of `store` (see above), or nothing.
    [[nodiscard]] std::optional<BackupCopy> Unfinished(const SettingsStore& store) const;
    /// The newest good copy of each life but the store's own and the unfinished one, newest life
    /// first.
    [[nodiscard]] std::vector<BackupCopy> PastLives(const SettingsStore& store) const;
    /// Replaces everything in `store` with the backup's content. False when that failed; the
    /// store is then as it was.
    static bool Restore(const BackupCopy& copy, SettingsStore& store);

    [[nodiscard]] const std::filesystem::path& folder() const noexcept { return folder_; }

private:
    /// Removes what is not kept, `life` being the current one, saved up to `upTo` when known.
    void Prune(std::int64_t life, std::optional<std::int32_t> upTo) const;

    std::filesystem::path folder_;
};

}  // namespace services
