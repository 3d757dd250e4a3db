// The rolling backups: the three newest copies kept, each a plain database file that reads on its
// own; a damaged copy passed over for the next good one; a restore that replaces all of the store.

#include "services/Database.h"
#include "services/SettingsStore.h"
#include "services/StoreBackups.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace services {
namespace {

using testsupport::TempDir;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Overwrites every page after the first one, as a disk that lost them.
void Damage(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file);
    ASSERT_GT(bytes.size(), 4096u);
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    std::ofstream(file, std::ios::binary) << bytes;
}

// A saved game of `year`, and a table of another service beside it.
void SaveYear(SettingsStore& store, std::int32_t year, std::int32_t status) {
    SettingsStore::Transaction batch(store);
    store.SetInt("gp_money", year * 10);
    store.SetInt("gp_currentYear", year);
    store.SetInt("gp_statusId", status);
    Database db(store.database());
    db.Execute("CREATE TABLE IF NOT EXISTS other(year INTEGER)");
    db.Prepare("INSERT INTO other VALUES(?1)").Bind(1, year).Run();
    ASSERT_TRUE(batch.Commit());
}

std::vector<std::string> Names(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(f.filename().string());
    return names;
}

TEST(StoreBackups, KeepsTheThreeNewestAsPlainFilesThatReadOnTheirOwn) {
    const TempDir dir("kariera-services");
    SettingsStore store(dir / "settings.sqlite");
    const StoreBackups backups = StoreBackups::Of(store);
    EXPECT_EQ(backups.folder(), dir / "backups");
    // A new life after a longer one: the copies of the life given up go with its first save.
    for (const std::int32_t year : {2061, 2062, 2031, 2032, 2033}) {
        SaveYear(store, year, 1);
        ASSERT_TRUE(backups.Write(store, year));
    }
    EXPECT_EQ(Names(backups.Files()),
              (std::vector<std::string>{"kariera-2033.db", "kariera-2032.db", "kariera-2031.db"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(backups.folder()), {}), 3)
        << "no part file or journal left beside them";
    const auto newest = backups.NewestGood();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(backups.folder()), {}), 3)
        << "reading them leaves no journal files beside them";
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->file, backups.folder() / "kariera-2033.db");
    EXPECT_EQ(newest->year, 2033);
    EXPECT_EQ(newest->status, 1);
}

TEST(StoreBackups, ADamagedOrEmptyCopyIsPassedOverForTheNextGoodOne) {
    const TempDir dir("kariera-services");
    SettingsStore store(dir / "settings.sqlite");
    const StoreBackups backups = StoreBackups::Of(store);
    SaveYear(store, 2040, 2);
    ASSERT_TRUE(backups.Write(store, 2040));
    SaveYear(store, 2041, 3);
    ASSERT_TRUE(backups.Write(store, 2041));
    {
        SettingsStore::Transaction batch(store);
        ASSERT_TRUE(store.DeleteAll());
        ASSERT_TRUE(batch.Commit());
    }
    ASSERT_TRUE(backups.Write(store, 2042));  // a copy with no saved game in it

    Damage(backups.folder() / "kariera-2041.db");
    const auto good = backups.NewestGood();
    ASSERT_TRUE(good);
    EXPECT_EQ(good->year, 2040);
    EXPECT_EQ(good->status, 2);

    Damage(backups.folder() / "kariera-2040.db");
    EXPECT_FALSE(backups.NewestGood());
    EXPECT_FALSE(StoreBackups(dir / "nowhere").NewestGood());

    // The oldest copy goes, whatever is in it.
    SaveYear(store, 2043, 1);
    ASSERT_TRUE(backups.Write(store, 2043));
    EXPECT_EQ(Names(backups.Files()),
              (std::vector<std::string>{"kariera-2043.db", "kariera-2042.db", "kariera-2041.db"}));
    const auto written = backups.NewestGood();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->year, 2043);
}

TEST(StoreBackups, RestoringReplacesEveryTableOfTheStore) {
    const TempDir dir("kariera-services");
    BackupCopy copy;
    {
        SettingsStore store(dir / "settings.sqlite");
        SaveYear(store, 2050, 4);
        ASSERT_TRUE(StoreBackups::Of(store).Write(store, 2050));
        copy = *StoreBackups::Of(store).NewestGood();
        SaveYear(store, 2051, 4);
        store.SetInt("only_after", 1);
    }
    SettingsStore store(dir / "settings.sqlite");
    ASSERT_TRUE(StoreBackups::Restore(copy, store));
    EXPECT_EQ(store.GetInt("gp_currentYear"), 2050);
    EXPECT_EQ(store.GetInt("gp_money"), 20500);
    EXPECT_FALSE(store.HasKey("only_after"));
    Database db(store.database());
    Statement& rows = db.Prepare("SELECT count(*) FROM other");
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.ColumnInt(0), 1) << "the other tables come back as they were too";
    rows.Reset();

    SaveYear(store, 2051, 0);  // the restored store is written as before
    EXPECT_EQ(SettingsStore(dir / "settings.sqlite").GetInt("gp_currentYear"), 2051);

    Damage(copy.file);
    EXPECT_FALSE(StoreBackups::Restore(copy, store)) << "checked again before it is copied";
    EXPECT_EQ(store.GetInt("gp_currentYear"), 2051);

    SettingsStore memory;
    EXPECT_FALSE(StoreBackups::Of(memory).Write(memory, 2052)) << "a store in memory has no file to copy";
}

// A copy whose header's text encoding is a damaged byte passes the integrity check (read alone, it
// is taken as UTF-8), but its pages copied into the store would leave every read failing: it is
// passed over like a damaged one.
TEST(StoreBackups, ACopyInAnotherTextEncodingIsPassedOver) {
    const TempDir dir("kariera-services");
    SettingsStore store(dir / "settings.sqlite");
    const StoreBackups backups = StoreBackups::Of(store);
    SaveYear(store, 2040, 1);
    ASSERT_TRUE(backups.Write(store, 2040));
    SaveYear(store, 2041, 2);
    ASSERT_TRUE(backups.Write(store, 2041));
    const std::filesystem::path newer = dir / "backups" / "kariera-2041.db";
    std::string bytes = ReadFile(newer);
    ASSERT_GT(bytes.size(), 60u);
    bytes[58] = 2;  // the header's text encoding: 512, no encoding at all, as a fuzzed copy had it
    bytes[59] = 0;
    std::ofstream(newer, std::ios::binary) << bytes;

    const auto good = backups.NewestGood();
    ASSERT_TRUE(good);
    EXPECT_EQ(good->year, 2040);
    EXPECT_FALSE(StoreBackups::Restore({newer, 2041, 2}, store));
    EXPECT_EQ(store.GetInt("gp_currentYear"), 2041) << "the store is as it was, and reads";
}

}  // namespace
}  // namespace services
