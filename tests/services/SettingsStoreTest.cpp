#include "services/SettingsStore.h"

#include "engine/Log.h"
#include "services/Database.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace services {
namespace {

using testsupport::TempDir;

// The keys with a NUL are built with an explicit length, 10 and 11, because the constructor from a
// plain literal would stop at the NUL and make both of them "nul".
const std::vector<std::pair<std::string, std::int32_t>> kOddEntries = {
    {"gp_money", -12345},
    {"it's \"quoted\"; DROP TABLE settings; --", 7},
    {std::string("nul\0inside", 10), 8},
    {std::string("nul\0inside2", 11), 9},  // differs from the key above only after the NUL
    {"\xff\xfe not utf-8 \x80", 10},
    {"Карьера ключ", 11},
    {"", 12},
    {"min", std::numeric_limits<std::int32_t>::min()},
    {"max", std::numeric_limits<std::int32_t>::max()},
    {"zero", 0},
};

TEST(SettingsStore, ValuesAndOddKeysSurviveReopening) {
    TempDir dir("kariera-services");
    const auto file = dir / "nested/folder/settings.db";  // the folders do not exist yet
    {
        SettingsStore store(file);
        EXPECT_TRUE(store.persistent());
        for (const auto& [key, value] : kOddEntries) store.SetInt(key, value);
        store.SetInt("gp_money", 500);  // overwrite
    }
    engine::LogCapture log;
    SettingsStore store(file);
    EXPECT_TRUE(store.persistent());
    for (const auto& [key, value] : kOddEntries) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        // gp_money was overwritten with 500 after the loop that stored the list, so its listed
        // value no longer applies.
        EXPECT_EQ(store.GetInt(key), key == "gp_money" ? 500 : value) << key;
    }
    EXPECT_FALSE(store.HasKey("absent"));
    // An absent key reads as 0, the same as the stored "zero" entry; only HasKey tells the two
    // apart.
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_FALSE(store.HasKey("nul"));  // a key is not cut at an embedded NUL
    EXPECT_TRUE(log.lines().empty());
}

TEST(SettingsStore, DeleteAllEmptiesOnlyItsOwnTable) {
    TempDir dir("kariera-services");
    const auto file = dir / "settings.db";
    {
        SettingsStore store(file);
        store.SetInt("gp_money", 100);
        store.SetInt("im_ch0", 1);
        // Works on the store's own connection, so this table lands in the same file as the
        // settings and DeleteAll could reach it.
        Database games(store.database());
        games.Execute("CREATE TABLE achievements(id TEXT PRIMARY KEY, progress INTEGER)");
        games.Prepare("INSERT INTO achievements VALUES(?1, ?2)").Bind(1, "status_4").Bind(2, 100).Run();
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("gp_money"));
        EXPECT_EQ(store.GetInt("im_ch0"), 0);
        store.SetInt("after", 3);  // still usable after deleting
    }
    SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("gp_money"));
    EXPECT_EQ(store.GetInt("after"), 3);
    Database games(store.database());
    Statement& s = games.Prepare("SELECT progress FROM achievements WHERE id = ?1").Bind(1, "status_4");
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.ColumnInt(0), 100);
}

TEST(SettingsStore, TransactionsCommitOrRollBackAsScopes) {
    TempDir dir("kariera-services");
    const auto file = dir / "settings.db";
    {
        SettingsStore store(file);
        {
            SettingsStore::Transaction batch(store);
            store.SetInt("a", 1);
            store.SetInt("b", 1);
            EXPECT_EQ(store.GetInt("a"), 1);  // visible inside the batch
        }
        try {
            SettingsStore::Transaction batch(store);
            store.SetInt("a", 2);
            {
                // This scope ends normally before the throw, yet its write of 2 to "b" must go
                // when the exception leaves the outer scope.
                SettingsStore::Transaction inner(store);
                store.SetInt("b", 2);
            }
            throw std::runtime_error("interrupted save");
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(store.GetInt("a"), 1);
        EXPECT_EQ(store.GetInt("b"), 1);  // the inner scope ended normally but its outer scope did not

        {
            SettingsStore::Transaction batch(store);
            store.SetInt("a", 3);
            // The exception is caught inside the outer scope, which therefore ends normally and
            // commits "a" = 3, while "b" falls back to 1.
            try {
                SettingsStore::Transaction inner(store);
                store.SetInt("b", 3);
                throw std::runtime_error("inner failure");
            } catch (const std::runtime_error&) {
            }
        }
        EXPECT_EQ(store.GetInt("a"), 3);  // a nested scope undoes only its own writes
        EXPECT_EQ(store.GetInt("b"), 1);

        // A scope opened while another exception is already unwinding still commits when it ends normally.
        struct SavesOnUnwind {
            SettingsStore& store;
            // Runs while the exception thrown below is in flight. A scope that only asked whether
            // some exception is active would undo this write; it has to tell one that was there
            // when it opened from one raised since.
            ~SavesOnUnwind() {
                SettingsStore::Transaction batch(store);
                store.SetInt("c", 4);
            }
        };
        try {
            SavesOnUnwind saver{store};  // NOLINT(clang-analyzer-deadcode.DeadStores): works in its destructor
            throw std::runtime_error("leaving");
        } catch (const std::runtime_error&) {
        }
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("a"), 3);
    EXPECT_EQ(store.GetInt("b"), 1);
    EXPECT_EQ(store.GetInt("c"), 4);
}

// The listener is where the browser copies the file to lasting storage: it must come after each
// write that is in the file for good, when another reader of the file sees it, and never while a
// batch is open or for one that was undone.
TEST(SettingsStore, TellsTheListenerOnlyOfCommittedWrites) {
    TempDir dir("kariera-services");
    const auto file = dir / "settings.db";
    SettingsStore store(file);
    std::vector<std::int32_t> seen;  // "a" as a second connection reads it at each call
    store.SetCommitListener([&] {
        Database reader = Database::Open(file);
        Statement& s = reader.Prepare("SELECT value FROM settings WHERE key = 'a'");
        seen.push_back(s.Step() ? s.ColumnInt(0) : -1);
    });
    store.SetInt("a", 1);  // outside a batch: committed at once
    {
        SettingsStore::Transaction batch(store);
        store.SetInt("a", 2);
        {
            SettingsStore::Transaction inner(store);
            store.SetInt("a", 3);
        }
        EXPECT_EQ(seen.size(), 1U) << "nothing is told while the batch is open";
    }
    try {
        SettingsStore::Transaction batch(store);
        store.SetInt("a", 4);
        throw std::runtime_error("interrupted save");
    } catch (const std::runtime_error&) {
    }
    {
        SettingsStore::Transaction batch(store);
        store.SetInt("a", 5);
        EXPECT_TRUE(batch.Commit());
        EXPECT_TRUE(batch.Commit());  // the second call only repeats the answer
    }
    store.DeleteAll();
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 3, 5, -1}));

    SettingsStore memory;
    int told = 0;
    memory.SetCommitListener([&] { ++told; });
    memory.SetInt("a", 1);
    EXPECT_EQ(told, 0) << "a store in memory has nothing to keep";
}

TEST(SettingsStore, RewritingTheSameValueWritesNothing) {
    TempDir dir("kariera-services");
    const auto file = dir / "settings.db";
    const std::filesystem::path wal = file.string() + "-wal";
    SettingsStore store(file);
    store.SetInt("gp_money", 10);
    // Measured with the store still open: changes go to the write-ahead journal first, so its size
    // shows whether anything was written.
    const auto before = std::filesystem::file_size(wal);
    // Each round opens and commits a batch of its own, so a commit that changes nothing must not
    // add to the journal either.
    for (int i = 0; i < 20; ++i) {
        SettingsStore::Transaction batch(store);
        store.SetInt("gp_money", 10);
    }
    EXPECT_EQ(std::filesystem::file_size(wal), before);
    store.SetInt("gp_money", 11);
    EXPECT_GT(std::filesystem::file_size(wal), before) << "a changed value is written";
}

TEST(SettingsStore, InMemoryStoreAndInstance) {
    SettingsStore& builtIn = SettingsStore::Instance();
    EXPECT_FALSE(builtIn.persistent());
    builtIn.SetInt("k", 5);
    EXPECT_EQ(builtIn.GetInt("k"), 5);

    {
        SettingsStore mine;
        // Declared after the store it installs, so it is destroyed first and Instance() does not
        // refer to a store that is already gone.
        const SettingsStore::Override installed(mine);
        EXPECT_EQ(&SettingsStore::Instance(), &mine);
        EXPECT_FALSE(SettingsStore::Instance().HasKey("k"));
    }
    EXPECT_EQ(&SettingsStore::Instance(), &builtIn);
    // The built-in store outlives this test, so "k" is cleared for whatever uses it next in the
    // process.
    builtIn.DeleteAll();
}

}  // namespace
}  // namespace services
