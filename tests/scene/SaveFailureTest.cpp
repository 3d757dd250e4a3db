// What the player sees when the store fails: a year end that cannot be written says so and keeps
// the year saved before it, the next one is tried again; a store that can only be read still offers
// its saved game and says once that this life cannot be saved.

#include "GameWorld.h"

#include "navigation/StringExtensions.h"
#include "services/Database.h"
#include "services/LifeHistory.h"
#include "services/SettingsStore.h"
#include "support/FaultyDisk.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

namespace scene::testing {
namespace {

using testsupport::FaultyDisk;

// Steps from the office through the annual report, pays it and leaves the finance window. Returns
// the texts of the message popups closed on the way.
std::vector<std::string> PlayYear(GameWorld& world) {
    std::vector<std::string> seen;
    const auto close = [&] {
        const std::vector<std::string> closed = world.CloseMessages();
        seen.insert(seen.end(), closed.begin(), closed.end());
    };
    for (int step = 0; step < 1000 && !world.Shown("Windows/Finance/PopupNewYear"); ++step) {
        if (::testing::Test::HasFailure()) return seen;
        if (!world.OpenMessages().empty()) {
            close();
        } else {
            world.Click("Windows/Main/ButtonNext");
        }
    }
    world.Click("Windows/Finance/PopupNewYear/Panel/ButtonPay");
    close();
    world.Click("Windows/Finance/ButtonExit");
    return seen;
}

std::size_t Count(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Saved {
    std::int32_t year = 0;
    std::int32_t money = 0;
    std::size_t records = 0;
};

Saved SavedNow() {
    auto& store = services::SettingsStore::Instance();
    return {store.GetInt("gp_currentYear"), store.GetInt("gp_money"), services::LifeHistory(store).Records().size()};
}

// Plays a year that saves, one whose save fails after `breakStore`, and one after `mendStore`: the
// failed one is told and keeps the year before in the file, the next one saves everything.
void ExpectAFailedYearToldAndKept(const std::filesystem::path& data, const std::function<void()>& breakStore,
                                  const std::function<void()>& mendStore) {
    GameWorld world(false, "en", nullptr, data);
    world.StartNewGame();
    const std::string notice = kariera::Localize("Save.YearNotSaved");
    EXPECT_EQ(Count(PlayYear(world), notice), 0u);
    const Saved before = SavedNow();
    ASSERT_EQ(before.year, 2031);
    ASSERT_EQ(before.records, 1u);

    breakStore();
    EXPECT_EQ(Count(PlayYear(world), notice), 1u) << "the player is told, once for the year";
    EXPECT_EQ(world.gp().currentYear, 2032) << "the game plays on";
    const Saved kept = SavedNow();
    EXPECT_EQ(kept.year, before.year);
    EXPECT_EQ(kept.money, before.money);
    EXPECT_EQ(kept.records, before.records) << "the year's history went with its save";

    mendStore();
    EXPECT_EQ(Count(PlayYear(world), notice), 0u) << "the next year end saves again";
    const Saved after = SavedNow();
    EXPECT_EQ(after.year, 2033);
    EXPECT_EQ(after.money, world.gp().money);
    const std::vector<services::YearRecord> records =
        services::LifeHistory(services::SettingsStore::Instance()).Records();
    ASSERT_EQ(records.size(), 3u) << "the unsaved year's record is written with the next one";
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].year, 2030 + static_cast<int>(i));
}

// Writes refused as a full disk refuses them, on any machine.
TEST(SaveFailure, AYearThatATableRefusesIsToldAndTheYearBeforeIsKept) {
    const TempDir dir;
    const auto run = [](const char* sql) {
        return [sql] { services::Database(services::SettingsStore::Instance().database()).Execute(sql); };
    };
    ExpectAFailedYearToldAndKept(
        dir / "data", run("CREATE TRIGGER refuse BEFORE UPDATE ON settings BEGIN SELECT RAISE(ABORT, 'full'); END"),
        run("DROP TRIGGER refuse"));
}

TEST(SaveFailure, AYearOnAFullDiskIsToldAndTheYearBeforeIsKept) {
    const TempDir dir;
    const FaultyDisk disk = FaultyDisk::Small(dir / "disk", 2048);
    if (!disk)
        GTEST_SKIP() << "no full disk on this machine (" << disk.reason() << "); the refusing table shows the same";
    ExpectAFailedYearToldAndKept(
        disk.path(), [&disk] { disk.Fill(); }, [&disk] { disk.Free(); });
}

TEST(SaveFailure, AStoreThatCanOnlyBeReadOffersItsGameAndSaysOnceThatNothingIsSaved) {
    const TempDir dir;
    const auto data = dir / "data";
    std::int32_t savedMoney = 0;
    {
        GameWorld world(false, "en", nullptr, data);
        world.StartNewGame();
        PlayYear(world);
        savedMoney = world.gp().money;
    }
    const std::string bytes = ReadFile(data / "settings.sqlite");
    const FaultyDisk readOnly = FaultyDisk::ReadOnly(data);
    if (!readOnly) GTEST_SKIP() << "cannot make a folder read-only here: " << readOnly.reason();

    GameWorld world(false, "en", nullptr, data);
    ASSERT_TRUE(services::SettingsStore::Instance().readOnly());
    world.ReachStartMenu();
    ASSERT_TRUE(world.Shown("StartMenu/PanelLoadGame")) << "the saved game is offered";
    world.Click("StartMenu/PanelLoadGame/ButtonContinue");
    EXPECT_TRUE(world.OpenMessages().empty()) << "told once, in the office";
    world.Click("Windows/Main/NewGamePanel/Panel/ButtonContinue");
    EXPECT_EQ(world.gp().money, savedMoney);
    EXPECT_EQ(world.gp().currentYear, 2031);
    const std::string notice = kariera::Localize("Save.ReadOnlyNotice");
    EXPECT_EQ(world.CloseMessages(), std::vector<std::string>{notice});

    const std::vector<std::string> seen = PlayYear(world);
    EXPECT_EQ(Count(seen, notice), 0u);
    EXPECT_EQ(Count(seen, kariera::Localize("Save.YearNotSaved")), 0u) << "no notice a year for what was told";
    EXPECT_EQ(world.gp().currentYear, 2032) << "the game plays on";
    EXPECT_EQ(ReadFile(data / "settings.sqlite"), bytes);
}

// A full disk before the first start: there is no saved game, and the notice does not speak of one.
TEST(SaveFailure, AFullDiskAtTheFirstStartSaysThatThisLifeWillNotBeSaved) {
    const TempDir dir;
    const std::pair<const char*, const char*> languages[] = {{"en", "saved game"}, {"ru", "сохранённ"}};
    for (const auto& [language, savedGame] : languages) {
        const FaultyDisk disk = FaultyDisk::Small(dir / language, 256);
        if (!disk) GTEST_SKIP() << "no full disk on this machine: " << disk.reason();
        disk.Fill();
        GameWorld world(false, language, nullptr, disk.path());
        world.StartNewGame();
        const std::vector<std::string> seen = world.CloseMessages();
        ASSERT_EQ(seen.size(), 1u) << language << ": told once, in the office";
        EXPECT_EQ(seen[0], kariera::Localize("Save.ReadOnlyNotice")) << language;
        EXPECT_EQ(seen[0].find(savedGame), std::string::npos) << language << ": " << seen[0];
    }
}

}  // namespace
}  // namespace scene::testing
