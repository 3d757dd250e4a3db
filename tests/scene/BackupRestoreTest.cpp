// A store found damaged at start: the start menu offers the newest backup that passes its check,
// named by its year and status, and one press puts it back and continues that life there, its
// history included.

#include "GameWorld.h"

#include "navigation/StringExtensions.h"
#include "services/LifeHistory.h"
#include "services/SettingsStore.h"
#include "services/StoreBackups.h"

#include <fstream>
#include <iterator>
#include <string>

namespace scene::testing {
namespace {

// Steps from the office through the annual report, pays it and leaves the finance window.
void PlayYear(GameWorld& world) {
    // The bound stops a year that never reaches its report from hanging the test. A turn either
    // closes the open messages or takes one step, so both count towards the 1000.
    for (int step = 0; step < 1000 && !world.Shown("Windows/Finance/PopupNewYear"); ++step) {
        // A click that failed would fail again on each turn, so the first failure ends the helper.
        // The calling test still goes on from there.
        if (::testing::Test::HasFailure()) return;
        if (!world.OpenMessages().empty()) {
            world.CloseMessages();
        } else {
            world.Click("Windows/Main/ButtonNext");
        }
    }
    world.Click("Windows/Finance/PopupNewYear/Panel/ButtonPay");
    world.CloseMessages();
    world.Click("Windows/Finance/ButtonExit");
}

// Overwrites every page after the first one, as a disk that lost them.
void Damage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Closed before the same path is opened again for writing below.
    in.close();
    // With one page or less the loop below would change nothing and the test would run on a good
    // file. The assertion leaves only this helper, but marks the test as failed.
    ASSERT_GT(bytes.size(), 4096u) << file;
    // The first 4096 bytes stay, so the file still starts like a SQLite database and the damage
    // lies deeper. The filler depends only on the offset, so each run damages alike: byte 4096
    // becomes 0 (28672 modulo 256), byte 4097 becomes 7.
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    std::ofstream(file, std::ios::binary) << bytes;
}

// The text at `textPath` names the backup's year and its status; `button` restores it, quietly,
// and continuing the life goes on in that year.
void ExpectRestoresYear(GameWorld& world, const std::string& textPath, const std::string& button, int year) {
    // Read before the press, since restoring takes the offer off the screen.
    const std::string text = world.TextOf(textPath);
    EXPECT_NE(text.find(std::to_string(year)), std::string::npos) << text;
    EXPECT_NE(text.find(world.gp().StatusName(0)), std::string::npos) << text;

    world.Click(button);
    EXPECT_TRUE(world.OpenMessages().empty());
    world.Click("Windows/Main/NewGamePanel/Panel/ButtonContinue");
    EXPECT_EQ(world.gp().currentYear, year);
}

TEST(BackupRestore, ADamagedStoreOffersItsNewestGoodBackupAndContinuesItsLifeThere) {
    const TempDir dir;
    const auto data = dir / "data";
    std::int32_t moneyOf2033 = 0;
    {
        // The block ends this game before its files are listed and overwritten, so the damage is
        // met by a fresh start and not by a running game.
        GameWorld world(false, "en", nullptr, data);
        world.StartNewGame();
        for (int year = 0; year < 4; ++year) {
            PlayYear(world);
            // The life starts in 2030, so this holds after the third turn, with the report paid
            // and the finance window left. The restored backup must hold the cash of that same
            // moment.
            if (world.gp().currentYear == 2033) moneyOf2033 = world.gp().money;
        }
        ASSERT_EQ(world.gp().currentYear, 2034);
    }
    const services::StoreBackups backups(data / "backups");
    std::vector<std::string> names;
    for (const auto& file : backups.Files()) names.push_back(file.filename().string());
    // Four years were played but three backups are expected, newest first: the one of 2031 has
    // made way.
    EXPECT_EQ(names, (std::vector<std::string>{"kariera-1-2034.db", "kariera-1-2033.db", "kariera-1-2032.db"}));
    Damage(data / "settings.sqlite");
    // With the newest backup damaged as well, the offer has to pass over 2034 and name 2033.
    Damage(data / "backups" / "kariera-1-2034.db");

    GameWorld world(false, "en", nullptr, data);
    ASSERT_TRUE(services::SettingsStore::Instance().movedAside());
    world.ReachStartMenu();
    ASSERT_TRUE(world.Shown("StartMenu/PanelRestore"));
    EXPECT_FALSE(world.Shown("StartMenu/PanelNewGame"));
    EXPECT_FALSE(world.Shown("StartMenu/PanelLoadGame"));
    ExpectRestoresYear(world, "StartMenu/PanelRestore/Message", "StartMenu/PanelRestore/ButtonRestore", 2033);
    EXPECT_EQ(world.gp().money, moneyOf2033);
    EXPECT_EQ(world.TextOf("PanelTop/Year/Value"), "2033");
    auto& store = services::SettingsStore::Instance();
    // A record carries the year that ended, not the one it led to: a life standing in 2033 has
    // those of 2030, 2031 and 2032. The year played below adds 2033 as the fourth.
    EXPECT_EQ(services::LifeHistory(store).Records().size(), 3u) << "the history up to the backup's year";

    PlayYear(world);
    EXPECT_EQ(store.GetInt("gp_currentYear"), 2034) << "the restored life saves on";
    const std::vector<services::YearRecord> records = services::LifeHistory(store).Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records.back().year, 2033);
}

// A life of one saved year in `data`, whose store is then damaged.
void OneYearThenDamaged(const std::filesystem::path& data) {
    {
        GameWorld world(false, "en", nullptr, data);
        world.StartNewGame();
        PlayYear(world);
    }
    Damage(data / "settings.sqlite");
}

TEST(BackupRestore, TheOfferFollowsTheLanguageAndANewGameDeclinesIt) {
    const TempDir dir;
    const auto data = dir / "data";
    OneYearThenDamaged(data);

    GameWorld world(false, "ru", nullptr, data);
    world.ReachStartMenu();
    ASSERT_TRUE(world.Shown("StartMenu/PanelRestore"));
    const std::string russian = world.TextOf("StartMenu/PanelRestore/Message");
    EXPECT_NE(russian.find("2031"), std::string::npos) << russian;
    EXPECT_NE(russian.find(world.gp().StatusName(0)), std::string::npos) << russian;
    // The language changes while the offer is open, so its text has to be written anew in place.
    world.Click("StartMenu/Language/Buttons/ButtonEnglish");
    const std::string english = world.TextOf("StartMenu/PanelRestore/Message");
    EXPECT_NE(english, russian);
    EXPECT_NE(english.find(kariera::Localize("YouStatus1")), std::string::npos) << english;

    world.Click("StartMenu/PanelRestore/ButtonNewGame");
    EXPECT_FALSE(world.Shown("StartMenu/PanelRestore"));
    EXPECT_TRUE(world.Shown("StartMenu/PanelNewGame"));
    // A language change rewrites the offer's text, as seen above, so it is the step that could
    // wrongly bring a declined offer back.
    world.Click("StartMenu/Language/Buttons/ButtonRussian");
    EXPECT_FALSE(world.Shown("StartMenu/PanelRestore")) << "declined, it is not offered again";
    EXPECT_TRUE(world.Shown("StartMenu/PanelNewGame"));
}

TEST(BackupRestore, ABackupThatFailsWhenRestoredIsToldAndANewGameOffered) {
    const TempDir dir;
    const auto data = dir / "data";
    OneYearThenDamaged(data);
    GameWorld world(false, "en", nullptr, data);
    world.ReachStartMenu();
    ASSERT_TRUE(world.Shown("StartMenu/PanelRestore"));
    // This is the only backup. Damaged before the menu was reached, it would not have been offered
    // at all; damaged now, it has passed the check for the offer and must fail at the restore
    // itself.
    Damage(data / "backups" / "kariera-1-2031.db");  // between the offer and the press

    world.Click("StartMenu/PanelRestore/ButtonRestore");
    // Exactly one message is expected, while a restore that works shows none.
    EXPECT_EQ(world.CloseMessages(), std::vector<std::string>{kariera::Localize("Backup.RestoreFailed")});
    EXPECT_FALSE(world.Shown("StartMenu/PanelRestore"));
    EXPECT_TRUE(world.Shown("StartMenu/PanelNewGame"));
    EXPECT_FALSE(services::SettingsStore::Instance().HasKey("gp_money")) << "nothing half-restored";
}

// Three starts share one data directory: the first only declines the offer, the second declines it
// and begins a new life, the third finds the old life among the earlier ones.
TEST(BackupRestore, TheOfferComesBackOnEveryStartUntilANewLifeAndThenItIsAnEarlierLife) {
    const TempDir dir;
    const auto data = dir / "data";
    OneYearThenDamaged(data);
    {
        // Declined and left without a new game: the life is still unfinished.
        GameWorld world(false, "en", nullptr, data);
        world.ReachStartMenu();
        ASSERT_TRUE(world.Shown("StartMenu/PanelRestore"));
        EXPECT_FALSE(world.Shown("StartMenu/PastLives")) << "the offered life is not an earlier one";
        // This press only declines the offer and opens the new game panel; no life begins by it,
        // which is why the next start must offer the backup again.
        world.Click("StartMenu/PanelRestore/ButtonNewGame");
    }
    {
        GameWorld world(false, "en", nullptr, data);
        world.ReachStartMenu();
        ASSERT_TRUE(world.Shown("StartMenu/PanelRestore")) << "offered again at the next start";
        world.Click("StartMenu/PanelRestore/ButtonNewGame");
        world.Click("StartMenu/PanelNewGame/ButtonGo");
        // An age unlike the first life's, so that the check of the age at the end can tell the two
        // lives apart.
        world.Type("AgeMenu/Card/Input", "40");
        world.Click("AgeMenu/Card/ButtonGo");
        world.Click("Windows/Main/NewGamePanel/Panel/ButtonNew");  // a new life, on purpose
        EXPECT_TRUE(world.CloseMessages().empty());
    }
    GameWorld world(false, "en", nullptr, data);
    world.ReachStartMenu();
    EXPECT_FALSE(world.Shown("StartMenu/PanelRestore")) << "a new life was started";
    EXPECT_TRUE(world.Shown("StartMenu/PanelNewGame"));
    ASSERT_TRUE(world.Shown("StartMenu/PastLives/ButtonPastLives"));
    world.Click("StartMenu/PastLives/ButtonPastLives");
    ASSERT_TRUE(world.Shown("StartMenu/PastLives/List"));
    EXPECT_TRUE(world.Shown("StartMenu/PastLives/List/Panel/Row0"));
    // One row only: the new life, just begun, is not listed as an earlier one.
    EXPECT_FALSE(world.Shown("StartMenu/PastLives/List/Panel/Row1"));
    ExpectRestoresYear(world, "StartMenu/PastLives/List/Panel/Row0/Text",
                       "StartMenu/PastLives/List/Panel/Row0/ButtonRestore", 2031);
    // The first life began at 30 and played one year.
    EXPECT_EQ(world.gp().currentVozrast, 31) << "the earlier life, not the new one at 40";
    PlayYear(world);
    // The store must now follow the restored life: a year played from 2031 saves 2032.
    EXPECT_EQ(services::SettingsStore::Instance().GetInt("gp_currentYear"), 2032) << "and it goes on";
}

}  // namespace
}  // namespace scene::testing
