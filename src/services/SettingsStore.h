#pragma once
// The settings store: integers under string keys in one SQLite file (WAL journal,
// synchronous=FULL). Get gives 0 for an absent key. A Transaction groups writes: after a crash the
// file holds all of them or none, and a batch in which a write failed (a full disk, a file that
// refuses writes) is undone whole and reported by Commit. A file that fails SQLite's integrity
// check at start is moved aside (kept as "<name>.corrupt-<n>"), logged, and an empty store is used.
// An intact file that cannot be written is opened for reading only: the saved game can still be
// played, nothing is stored. Nothing here throws to the game: failures are logged and reported by
// return values, and the store carries on (in memory, when the file cannot be used at all).

#include "services/ServiceSlot.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace services {

class SettingsStore {
public:
    /// Opens (creating if needed) the store at `path`, and its parent directory. Never throws: on
    /// failure the store works in memory for this run and the failure is logged.
    explicit SettingsStore(const std::filesystem::path& path);
    /// An in-memory store (tests, headless runs without a data directory).
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// Writing the value a key already holds changes nothing in the file. False when the write
    /// failed (logged); inside a Transaction that batch is then undone at its end.
    bool SetInt(std::string_view key, std::int32_t value);
    [[nodiscard]] std::int32_t GetInt(std::string_view key) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// Removes every key of the store (other tables of the same file are untouched). False when
    /// that failed (logged), as SetInt.
    bool DeleteAll();

    /// Writes inside one transaction; committed when the outermost scope ends normally. A scope
    /// left by an exception undoes the writes made inside it (a nested scope only its own). Reads
    /// inside a scope see one consistent state and lock the file once, which also makes loading
    /// many keys quicker.
    class Transaction {
    public:
        explicit Transaction(SettingsStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        /// Ends the scope now. True when its writes are stored (for a nested scope: none of the
        /// batch's writes failed so far); false when a write failed, the commit failed, or the
        /// batch could not start. The batch is then undone whole, and the file keeps what it held
        /// before it. A second call gives the first one's answer.
        [[nodiscard]] bool Commit();

    private:
        bool Finish(bool undo);

        SettingsStore& store_;
        int uncaught_;
        bool open_ = false;
        bool stored_ = false;
    };

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    /// False when the store lives in memory (asked for, or because the file could not be used).
    [[nodiscard]] bool persistent() const noexcept;
    /// True when the file could be read but not written (a read-only folder or file, a full disk):
    /// the stored keys read as they are, every write fails.
    [[nodiscard]] bool readOnly() const noexcept;
    /// Where a damaged file found at start was moved, or nothing when none was.
    [[nodiscard]] std::optional<std::filesystem::path> movedAside() const;
    /// The open database, for services that keep their own tables in the same file (wrap it in a
    /// borrowing services::Database).
    [[nodiscard]] sqlite3* database() const noexcept;

    /// Called after every write that reached the file for good: a committed batch, a write or a
    /// deletion outside one. Never inside a batch, never for an undone one, never for a store in
    /// memory or read only. The browser copies the file to its lasting storage then.
    void SetCommitListener(std::function<void()> listener);

    /// The process-wide store the game reads and writes: the installed one (the program installs
    /// its own; tests theirs), else a built-in in-memory store.
    [[nodiscard]] static SettingsStore& Instance();
    using Override = ServiceSlot<SettingsStore>::Override;

private:
    /// Tells the listener that what the file holds is committed.
    void Committed() const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::filesystem::path path_;
    std::function<void()> committed_;
};

}  // namespace services
