#pragma once
// The settings store: integers under string keys in one SQLite file (WAL journal,
// synchronous=FULL). Get gives 0 for an absent key. A Transaction groups writes: after a crash the
// file holds all of them or none, and a batch in which a write failed (a full disk, a file that
// refuses writes) is undone whole and reported by Commit. A file that fails SQLite's integrity
// check at start is moved aside (kept as "<name>.corrupt-<n>"), logged, and an empty store is used.
// An intact file that cannot be written is opened for reading only: the saved game can still be
// played, nothing is stored. Nothing here throws to the game: failures are logged and reported by
// return values, and the store carries on (in memory, when the file cannot be used at all).
//
// It is the one owner of the file: the saved game's keys, the player's settings, the life's history,
// the games service's tables and the backups all read and write through it (Read, Write, Upsert),
// so that any write that fails inside a Transaction fails that whole batch. Every moment at which
// something new is in the file is a commit point that listeners hear of (OnCommit): the end of an
// outermost Transaction that stored its batch, and a write made outside any Transaction that went
// through (a setting, a score, a restored backup); a store in memory has none. Nothing is in the file between two of
// them, so a copy of the file taken at a commit point (the browser keeps one in its persistent storage) is always a
// whole state.
//
//   SettingsStore::CommitListener sync = store.OnCommit([] { CopyToPersistentStorage(); });
//   {
//       SettingsStore::Transaction yearEnd(store);
//       store.SetInt("gp_money", 500);
//       store.Write("the year's record", [&](Database& db) { db.Prepare(kInsert).Bind(1, 2031).Run(); });
//   }  // stored whole, then sync's function runs once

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

class Database;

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

    /// Runs `write` on the file's connection. When it throws, the failure is logged as "cannot
    /// write <what>", the open batch (if any) is failed and undone at its end, and the answer is
    /// false; a failed batch refuses every later write of it without running it. Outside a batch a
    /// write that went through is a commit point.
    bool Write(std::string_view what, const std::function<void(Database&)>& write);
    /// Runs `read` on the file's connection; false (logged as "cannot read <what>") when it threw or
    /// there is no connection.
    bool Read(std::string_view what, const std::function<void(Database&)>& read) const;
    /// Sets `key` to `value` in a key/value table of the file (key TEXT PRIMARY KEY, value): the
    /// store's own "settings" or another service's. A key that holds the value already is left
    /// untouched. A Write, so false when it failed.
    bool Upsert(std::string_view table, std::string_view key, std::int64_t value);
    bool Upsert(std::string_view table, std::string_view key, std::string_view value);

    /// Hears of every commit point while it lives (see above). Made by OnCommit; the store must
    /// outlive it. A listener may not write to the store.
    class CommitListener {
    public:
        CommitListener() = default;
        ~CommitListener();
        CommitListener(CommitListener&& other) noexcept;
        CommitListener& operator=(CommitListener&& other) noexcept;
        CommitListener(const CommitListener&) = delete;
        CommitListener& operator=(const CommitListener&) = delete;

    private:
        friend class SettingsStore;
        CommitListener(SettingsStore* store, std::uint64_t id) noexcept : store_(store), id_(id) {}
        SettingsStore* store_ = nullptr;
        std::uint64_t id_ = 0;
    };
    /// Calls `committed` after each commit point, on the thread that wrote, until the returned
    /// object ends.
    [[nodiscard]] CommitListener OnCommit(std::function<void()> committed);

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
        void EndUnstarted();

        SettingsStore& store_;
        int uncaught_;
        bool open_ = false;
        bool begun_ = false;  // counted as a scope although its savepoint could not be opened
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
    /// True when the file could not be used at all and the store lives in memory for this run
    /// although a file was asked for: nothing of this run is kept.
    [[nodiscard]] bool fellBackToMemory() const noexcept;
    /// Whether writes reach no file: read only, or fallen back to memory.
    [[nodiscard]] bool keepsNothing() const noexcept { return readOnly() || fellBackToMemory(); }
    /// Whether there is a connection at all (false only when not even a memory store could open).
    [[nodiscard]] bool connected() const noexcept { return impl_ != nullptr; }
    /// The raw connection, for tests and tools that look into the file from outside the game;
    /// the game's services go through Read and Write.
    [[nodiscard]] sqlite3* database() const noexcept;

    /// The process-wide store the game reads and writes: the installed one (the program installs
    /// its own; tests theirs), else a built-in in-memory store.
    [[nodiscard]] static SettingsStore& Instance();
    using Override = ServiceSlot<SettingsStore>::Override;

private:
    void NotifyCommitted();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::filesystem::path path_;
};

}  // namespace services
