/*
 * Opens a SettingsStore on paths it cannot use as they are and checks both the store that results
 * and the files left behind. A file with bad content moves to a numbered .corrupt name together
 * with its -wal journal, and a fresh store takes over the path; a path that cannot hold a file
 * gives a store in memory. The LogCapture is set up before the store, because the errors it counts
 * are logged while the store is being constructed.
 */
#include "services/SettingsStore.h"

#include "engine/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace services {
namespace {

using testsupport::TempDir;

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Works on the text of the path, as SQLite names its journal: settings.db with "-wal" gives
// settings.db-wal.
std::string WithSuffix(const std::filesystem::path& path, const std::string& suffix) { return path.string() + suffix; }

TEST(SettingsStoreRecovery, FileThatIsNotADatabaseIsMovedAsideAndKept) {
    TempDir dir("kariera-services");
    const auto file = dir / "settings.db";
    const std::string garbage = "this is not a database, just a note\n" + std::string(5000, 'x');
    const std::string staleWal = std::string(4096, '\x37');
    // Two bad files in a row: the second one must not overwrite the first one's copy.
    for (const std::string& suffix : {std::string(".corrupt-1"), std::string(".corrupt-2")}) {
        // In the second round this replaces the good database left by the first, so the store
        // again finds garbage at the same path.
        WriteFile(file, garbage);
        WriteFile(WithSuffix(file, "-wal"), staleWal);
        engine::LogCapture log;
        {
            SettingsStore store(file);
            EXPECT_TRUE(store.persistent());
            EXPECT_FALSE(store.HasKey("gp_money"));
            store.SetInt("gp_money", 42);
        }
        const auto moved = WithSuffix(file, suffix);
        EXPECT_EQ(ReadFile(moved), garbage) << suffix;
        EXPECT_EQ(ReadFile(WithSuffix(moved, "-wal")), staleWal) << "the journal beside it moves along";
        EXPECT_EQ(log.Count(engine::LogLevel::Error, file.string()), 1) << suffix;
        EXPECT_EQ(log.Count(engine::LogLevel::Error, moved), 1) << "the line names where the file went";
        EXPECT_EQ(SettingsStore(file).GetInt("gp_money"), 42) << "the fresh store is a real file";
    }
}

TEST(SettingsStoreRecovery, DamagedDatabaseIsMovedAsideWithItsJournal) {
    TempDir dir("kariera-services");
    const auto file = dir / "settings.db";
    {
        SettingsStore store(file);
        // Enough keys to spread the table over several pages, which the damage below needs.
        for (int i = 0; i < 500; ++i) store.SetInt("key" + std::to_string(i), i);
    }
    {
        // A run that ended without folding its journal back into the file leaves the last save in it.
        SettingsStore store(file);
        store.SetInt("key0", -1);
        sqlite3_db_config(store.database(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    // Read before the store is opened again, since opening moves the journal away from this name.
    const std::string wal = ReadFile(WithSuffix(file, "-wal"));
    ASSERT_FALSE(wal.empty());
    std::string bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), 8192u);
    // The first page stays whole, so the file still starts with a valid SQLite header and the
    // damage shows only further in. The cast keeps the low byte: offset 4096 becomes 0, 4097
    // becomes 7.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);  // pages after the first
    WriteFile(file, bytes);

    engine::LogCapture log;
    SettingsStore store(file);
    EXPECT_EQ(ReadFile(WithSuffix(file, ".corrupt-1")), bytes) << "kept as it was found";
    EXPECT_EQ(ReadFile(WithSuffix(file, ".corrupt-1-wal")), wal);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, file.string()), 1);
    EXPECT_TRUE(store.persistent());
    // The damaged file held key1, so its absence shows that the new store starts empty.
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("key1", 1);
    EXPECT_EQ(store.GetInt("key1"), 1);
}

TEST(SettingsStoreRecovery, UnusablePathFallsBackToMemory) {
    TempDir dir("kariera-services");
    const auto blocker = dir / "plain-file";
    WriteFile(blocker, "a file where a folder should be");
    for (const auto& file : {dir.path(), blocker / "settings.db"}) {  // a folder; a path under a file
        engine::LogCapture log;
        SettingsStore store(file);
        EXPECT_FALSE(store.persistent()) << file;
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1) << file;
        store.SetInt("gp_money", 7);
        EXPECT_EQ(store.GetInt("gp_money"), 7) << file;
    }
    // Falling back to memory must leave the file in the way alone, neither moved aside nor
    // overwritten.
    EXPECT_EQ(ReadFile(blocker), "a file where a folder should be");
}

}  // namespace
}  // namespace services
