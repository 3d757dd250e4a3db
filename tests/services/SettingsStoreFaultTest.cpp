// Writes that fail as on a player's machine: a table that refuses them, a full disk, a folder that
// cannot be written. A failed batch is undone whole and reported, the file keeps the save before
// it, and a file that cannot be written is still read.

#include "services/Database.h"
#include "services/LifeHistory.h"
#include "services/SettingsStore.h"
#include "services/StoreBackups.h"
#include "support/FaultyDisk.h"
#include "support/TempDir.h"

#include "engine/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace services {
namespace {

using testsupport::FaultyDisk;
using testsupport::TempDir;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A save of `keys` keys key0.. holding `value`, committed; false when it was not stored.
bool Save(SettingsStore& store, int keys, int value) {
    SettingsStore::Transaction batch(store);
    for (int i = 0; i < keys; ++i) store.SetInt("key" + std::to_string(i), value);
    return batch.Commit();
}

// Every key key0.. of the file holds `value` (read through a connection of its own).
void ExpectSaved(const std::filesystem::path& file, int keys, int value) {
    const SettingsStore reread(file);
    for (int i = 0; i < keys; ++i) ASSERT_EQ(reread.GetInt("key" + std::to_string(i)), value) << "key" << i;
    EXPECT_FALSE(reread.HasKey("key" + std::to_string(keys))) << "a key of the failed batch";
}

TEST(SettingsStoreFaults, ARefusedWriteUndoesTheWholeBatchAndItsNextSaveGoesThrough) {
    // A key that changes is an update, a key written for the first time an insert: either refused
    // alone must not let the other writes of the batch through.
    for (const char* refused : {"UPDATE", "INSERT"}) {
        SCOPED_TRACE(refused);
        const TempDir dir("kariera-services");
        const auto file = dir / "settings.db";
        SettingsStore store(file);
        ASSERT_TRUE(Save(store, 41, 1));
        Database(store.database())
            .Execute(std::string("CREATE TRIGGER refuse BEFORE ") + refused +
                     " ON settings BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
        {
            engine::LogCapture log;
            SettingsStore::Transaction yearEnd(store);
            {
                SettingsStore::Transaction game(store);  // as the year end nests the game's save
                for (int i = 0; i <= 41; ++i) store.SetInt("key" + std::to_string(i), 2);
                EXPECT_FALSE(game.Commit());
            }
            EXPECT_FALSE(yearEnd.Commit());
            EXPECT_FALSE(yearEnd.Commit()) << "asked again, the same answer";
            EXPECT_GE(log.Count(engine::LogLevel::Error, "undone"), 1);
        }
        ExpectSaved(file, 41, 1);
        EXPECT_EQ(store.GetInt("key0"), 1) << "the open store reads the kept save too";

        Database(store.database()).Execute("DROP TRIGGER refuse");
        EXPECT_TRUE(Save(store, 41, 3)) << "a failed batch leaves nothing open behind it";
        ExpectSaved(file, 41, 3);
    }
}

TEST(SettingsStoreFaults, AFullDiskFailsTheCommitAndKeepsTheSaveBefore) {
    const TempDir dir("kariera-services");
    const FaultyDisk disk = FaultyDisk::Small(dir / "disk", 512);
    if (!disk)
        GTEST_SKIP() << "no full disk on this machine (" << disk.reason() << "); the refused-write test covers it";
    const auto file = disk.path() / "settings.db";
    SettingsStore store(file);
    ASSERT_TRUE(Save(store, 41, 1));
    disk.Fill();
    // Far more than the journal holds already, so that it has to grow.
    EXPECT_FALSE(Save(store, 2000, 2));
    disk.Free();
    ExpectSaved(file, 41, 1);
    EXPECT_TRUE(Save(store, 41, 3)) << "with room again, the next save goes through";
    ExpectSaved(file, 41, 3);
}

TEST(SettingsStoreFaults, AnIntactFileThatCannotBeWrittenIsReadAndRefusesWrites) {
    // Closed cleanly, or with the last save still in SQLite's journal beside the file.
    for (const bool journalLeft : {false, true}) {
        SCOPED_TRACE(journalLeft ? "journal left" : "closed cleanly");
        const TempDir dir("kariera-services");
        const auto folder = dir / "data";
        const auto file = folder / "settings.db";
        {
            SettingsStore store(file);
            ASSERT_TRUE(Save(store, 41, 1));
            ASSERT_TRUE(Save(store, 41, 2));
            if (journalLeft) sqlite3_db_config(store.database(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        ASSERT_EQ(std::filesystem::exists(file.string() + "-wal"), journalLeft);
        const std::string bytes = ReadFile(file);
        const FaultyDisk readOnly = FaultyDisk::ReadOnly(folder);
        if (!readOnly) GTEST_SKIP() << "cannot make a folder read-only here: " << readOnly.reason();

        engine::LogCapture log;
        SettingsStore store(file);
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(store.readOnly());
        EXPECT_FALSE(store.movedAside());
        EXPECT_EQ(store.GetInt("key0"), 2);
        EXPECT_EQ(store.GetInt("key40"), 2);
        EXPECT_FALSE(Save(store, 41, 3));
        EXPECT_EQ(store.GetInt("key0"), 2);
        EXPECT_EQ(ReadFile(file), bytes);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "in memory"), 0) << "the saved game is not dropped";
    }
}

TEST(SettingsStoreFaults, AStoreOnAFullDiskAtStartStillOffersItsSave) {
    const TempDir dir("kariera-services");
    const FaultyDisk disk = FaultyDisk::Small(dir / "disk", 512);
    if (!disk) GTEST_SKIP() << "no full disk on this machine (" << disk.reason() << ")";
    const auto file = disk.path() / "settings.db";
    {
        SettingsStore store(file);
        ASSERT_TRUE(Save(store, 41, 5));
    }
    disk.Fill();
    SettingsStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_TRUE(store.readOnly()) << "the game must be able to tell that nothing will be stored";
    EXPECT_EQ(store.GetInt("key0"), 5);
    EXPECT_EQ(store.GetInt("key40"), 5);
    EXPECT_FALSE(Save(store, 2000, 6));
    disk.Free();
    ExpectSaved(file, 41, 5);
}

TEST(SettingsStoreFaults, AFailedWriteOfAnyPartOfTheYearEndUndoesAllOfIt) {
    // The saved game's keys, the year's record, its events, the new life's number: each one refused
    // alone leaves the file with the save before, whole.
    for (const char* refused : {"settings", "life_history", "life_events", "backup_life"}) {
        SCOPED_TRACE(refused);
        const TempDir dir("kariera-services");
        const auto file = dir / "settings.db";
        SettingsStore store(file);
        LifeHistory history(store);
        const StoreBackups backups = StoreBackups::Of(store);
        const auto yearEnd = [&](int value) {
            SettingsStore::Transaction batch(store);
            for (int i = 0; i < 41; ++i) store.SetInt("key" + std::to_string(i), value);
            (void)history.Append(YearRecord{2030 + value, 30, 0, value, 0, 0, 0, 0, 0, {YearEvent{"year_good"}}});
            (void)backups.StartNewLife(store);
            return batch.Commit();
        };
        ASSERT_TRUE(yearEnd(1));
        Database(store.database())
            .Execute(std::string("CREATE TRIGGER refuse BEFORE INSERT ON ") + refused +
                     " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
        const engine::LogCapture log;
        EXPECT_FALSE(yearEnd(2));
        ExpectSaved(file, 41, 1);
        SettingsStore reread(file);
        const std::vector<YearRecord> records = LifeHistory(reread).Records();
        ASSERT_EQ(records.size(), 1u) << "no record of the year that was not saved";
        EXPECT_EQ(records[0].year, 2031);
        EXPECT_EQ(records[0].events.size(), 1u);
        EXPECT_EQ(StoreBackups::LifeOf(reread), 1);
    }
}

}  // namespace
}  // namespace services
