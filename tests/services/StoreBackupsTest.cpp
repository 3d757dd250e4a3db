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
#include <optional>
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

// Starts a new life in the store, as "Start over" does, and saves `years` of it with their copies.
void PlayLife(SettingsStore& store, const StoreBackups& backups, std::int32_t from, int years) {
    {
        SettingsStore::Transaction startOver(store);
        ASSERT_TRUE(store.DeleteAll());
        ASSERT_TRUE(backups.StartNewLife(store));
        ASSERT_TRUE(startOver.Commit());
    }
    for (std::int32_t year = from; year < from + years; ++year) {
        SaveYear(store, year, 2);
        ASSERT_TRUE(backups.Write(store, year));
    }
}

TEST(StoreBackups, ANewLifeKeepsTheCopiesOfTheLivesBeforeIt) {
    const TempDir dir("kariera-services");
    SettingsStore store(dir / "settings.sqlite");
    const StoreBackups backups = StoreBackups::Of(store);
    SaveYear(store, 2020, 1);  // a life from before lives were numbered
    ASSERT_TRUE(backups.Write(store, 2020));
    for (int life = 1; life <= 7; ++life) PlayLife(store, backups, 2030 + life, 4);
    EXPECT_EQ(StoreBackups::LifeOf(store), 7);
    // Three years of the life being played and the newest copy of each of the five before it.
    EXPECT_EQ(
        Names(backups.Files()),
        (std::vector<std::string>{"kariera-7-2040.db", "kariera-7-2039.db", "kariera-7-2038.db", "kariera-6-2039.db",
                                  "kariera-5-2038.db", "kariera-4-2037.db", "kariera-3-2036.db", "kariera-2-2035.db"}));

    const std::vector<BackupCopy> past = backups.PastLives(store);
    ASSERT_EQ(past.size(), 5u);
    EXPECT_EQ(past.front().life, 6);
    EXPECT_EQ(past.front().year, 2039);
    EXPECT_EQ(past.back().life, 2);
    EXPECT_EQ(past.back().status, 2);
    EXPECT_FALSE(backups.Unfinished(store)) << "a game is stored";

    // A new life: until its first copy, the one before is a past life like the others.
    PlayLife(store, backups, 2050, 0);
    EXPECT_FALSE(backups.Unfinished(store)) << "started on purpose, the life before is not offered";
    EXPECT_EQ(backups.PastLives(store).size(), 6u);
    EXPECT_EQ(backups.Files().size(), 8u) << "starting a life removes nothing";
}

TEST(StoreBackups, AStoreWithoutItsGameOffersItsLifesNewestGoodCopyOnEveryStart) {
    const TempDir dir("kariera-services");
    const auto file = dir / "settings.sqlite";
    {
        SettingsStore store(file);
        const StoreBackups backups = StoreBackups::Of(store);
        PlayLife(store, backups, 2030, 2);
        PlayLife(store, backups, 2040, 3);
    }
    // An emptied file, a lost one, one that holds a newer life with no copy yet: what is offered,
    // and what a start keeps (a store that names no life keeps every copy).
    struct Case {
        const char* what;
        bool emptied;
        bool newLife;
        std::optional<std::int32_t> offered;
        std::size_t kept;
    };
    for (const Case& c : {Case{"emptied", true, false, 2042, 4}, Case{"lost", false, false, 2042, 4},
                          Case{"new life", false, true, std::nullopt, 2}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(file);
        if (c.emptied) std::ofstream(file, std::ios::binary).flush();
        for (int start = 0; start < 2; ++start) {  // nothing chosen: the same again
            SettingsStore store(file);
            const StoreBackups backups = StoreBackups::Of(store);
            if (c.newLife && start == 0) {
                SettingsStore::Transaction startOver(store);
                ASSERT_TRUE(backups.StartNewLife(store));
                ASSERT_TRUE(startOver.Commit());
            }
            backups.Tidy(store);
            const std::optional<BackupCopy> offer = backups.Unfinished(store);
            ASSERT_EQ(offer.has_value(), c.offered.has_value());
            if (offer) {
                EXPECT_EQ(offer->year, *c.offered);
                EXPECT_EQ(offer->life, 2);
            }
            EXPECT_EQ(backups.PastLives(store).size(), c.newLife ? 2u : 1u);
            EXPECT_EQ(backups.Files().size(), c.kept);
        }
    }
}

TEST(StoreBackups, AStartRemovesPartFilesAndTheCopyAKillLeftBeyondTheKeptOnes) {
    const TempDir dir("kariera-services");
    SettingsStore store(dir / "settings.sqlite");
    const StoreBackups backups = StoreBackups::Of(store);
    PlayLife(store, backups, 2030, 3);
    // A copy killed while written, and one killed after its rename but before the clean-up.
    for (const char* leftover : {"kariera-1-2033.db.part", "kariera-1-2033.db.part-journal", "kariera-9.db.part"}) {
        std::ofstream(backups.folder() / leftover) << "half";
    }
    std::filesystem::copy_file(backups.folder() / "kariera-1-2032.db", backups.folder() / "kariera-1-2029.db");
    std::ofstream(backups.folder() / "notes.txt") << "the player's own";

    backups.Tidy(store);
    EXPECT_EQ(Names(backups.Files()),
              (std::vector<std::string>{"kariera-1-2032.db", "kariera-1-2031.db", "kariera-1-2030.db"}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(backups.folder()), {}), 4)
        << "only the copies and the player's own file are left";

    std::ofstream(backups.folder() / "kariera-1-2033.db.part") << "half";
    SaveYear(store, 2033, 1);
    ASSERT_TRUE(backups.Write(store, 2033));
    EXPECT_FALSE(std::filesystem::exists(backups.folder() / "kariera-1-2033.db.part"));
    EXPECT_EQ(backups.Files().size(), 3u);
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
    const std::filesystem::path newer = backups.Files().front();  // newest first
    ASSERT_EQ(newer.filename().string().rfind("-2041.db"), newer.filename().string().size() - 8);
    std::string bytes = ReadFile(newer);
    ASSERT_GT(bytes.size(), 60u);
    bytes[58] = 2;  // the header's text encoding: 512, no encoding at all, as a fuzzed copy had it
    bytes[59] = 0;
    std::ofstream(newer, std::ios::binary) << bytes;

    const auto good = backups.NewestGood();
    ASSERT_TRUE(good);
    EXPECT_EQ(good->year, 2040);
    BackupCopy damaged;
    damaged.file = newer;
    damaged.life = StoreBackups::LifeOfFile(newer);
    damaged.year = 2041;
    damaged.status = 2;
    EXPECT_FALSE(StoreBackups::Restore(damaged, store));
    EXPECT_EQ(store.GetInt("gp_currentYear"), 2041) << "the store is as it was, and reads";
}

}  // namespace
}  // namespace services
