// The saved game: the 41 keys, the round trip through a real SQLite file, flags, deleting, and
// stored values out of range that must still load and play.

#include "CoreWorld.h"
#include "services/LocalGamesService.h"
#include "support/Holdings.h"

namespace kariera::testing {
namespace {

// Fills the saved fields with values that betray a mix-up on loading: the three flag rows differ
// from each other, each share price is different, the cash is negative and one share amount is
// zero. The step counter and the cool-down are left out because they are not part of the saved
// game.
void FillDistinctValues(CoreWorld& world) {
    GamePlay& gp = *world.gp;
    kariera::Wallet::Set(gp.money, -123456);
    gp.gems = 6;
    gp.statusId = 3;
    gp.startVozrast = 25;
    gp.currentVozrast = 31;
    gp.startYear = 2024;
    gp.currentYear = 2030;
    gp.difficulty = 3;
    world.imush->checks = {true, false, true, false, false, true};
    world.podch->checks = {false, true, false, false, true, true};
    world.buisnes->checks = {true, true, false, true, false, false};
    world.birja->prices = {41, 42, 43, 44, 45};
    testsupport::SetAmounts(world.birja->kolvo, {1, 0, 300, 4, 5});
    kariera::Wallet::Set(world.bank->vklad, 10050);
    kariera::Wallet::Set(world.bank->kredit_money, 5000);
    world.bank->kredit_year = 2;
    world.bank->kredit_proc = 15;
    // The loan figures agree with each other: 5000 plus 15 percent is 5750, and spread over 2
    // years that is 2875 a year.
    world.bank->kredit_money_in_year = 2875;
}

// The checked positions fix the size of each block: 8 gp keys, 6 each for im, po and bu, 5 prices,
// 5 amounts and 5 ba keys, which makes 8 + 18 + 10 + 5 = 41. Adding or moving a key shifts every
// later index, so these numbers must change with the table.
TEST(SavedGame, HasTheFortyOneKeysInTableOrder) {
    const auto& keys = GamePlay::SaveKeys();
    ASSERT_EQ(keys.size(), 41u);
    EXPECT_EQ(keys.front(), "gp_money");
    EXPECT_EQ(keys[7], "gp_difficulty");
    EXPECT_EQ(keys[8], "im_ch0");
    EXPECT_EQ(keys[14], "po_ch0");
    EXPECT_EQ(keys[20], "bu_ch0");
    EXPECT_EQ(keys[26], "bi_prices0");
    EXPECT_EQ(keys[31], "bi_kolvo0");
    EXPECT_EQ(keys[35], "bi_kolvo4");
    EXPECT_EQ(keys[36], "ba_vklad");
    EXPECT_EQ(keys.back(), "ba_kredit_money_in_year");
}

// The world is used as built, which makes the initial value of save_enabled part of what is
// checked: GameSave has to do nothing until some other step switches saving on.
TEST(SavedGame, NothingIsWrittenBeforeSavingIsSwitchedOn) {
    CoreWorld world;
    world.gp->GameSave();
    EXPECT_FALSE(world.gp->GameLoadExist());
    EXPECT_FALSE(world.store.HasKey("gp_money"));
}

// Saves through the world's own store, then loads through a second store opened on the same path,
// so the values have to pass through the file and not just through one store object.
TEST(SavedGame, ARoundTripThroughTheFileRestoresEveryValue) {
    {
        CoreWorld world;
        FillDistinctValues(world);
        world.gp->save_enabled = true;
        world.gp->GameSave();
        EXPECT_EQ(world.store.GetInt("gp_money"), -123456);
        // Flags are kept as integers, so a set flag reads back as 1.
        EXPECT_EQ(world.store.GetInt("po_ch5"), 1);

        // A second world over the same file, as after a restart.
        services::SettingsStore reopened(world.store.path());
        // The override is declared after the store it points to, so it ends first when the block
        // closes and does not outlive that store.
        const services::SettingsStore::Override useReopened(reopened);
        GamePlay& gp = *world.gp;
        // The cash, flags, shares and bank figures are wiped first, so that a match after loading
        // can come from the file alone.
        kariera::Wallet::Set(gp.money, 0);
        // These two are not saved. The odd values 3 and 9 serve as marks: if loading reset or
        // overwrote them, the checks at the end would notice.
        gp.yearValueProgress = 3;
        gp.waitPipec = 9;
        world.imush->checks = {};
        world.podch->checks = {};
        world.buisnes->checks = {};
        world.birja->prices = {};
        testsupport::SetAmounts(world.birja->kolvo, {});
        kariera::Wallet::Set(world.bank->vklad, 0);
        kariera::Wallet::Set(world.bank->kredit_money, 0);
        world.bank->kredit_year = 0;
        world.bank->kredit_proc = world.bank->kredit_money_in_year = 0;
        gp.GameLoad();
        EXPECT_EQ(gp.money, -123456);
        EXPECT_EQ(gp.gems, 6);
        EXPECT_EQ(gp.statusId, 3);
        EXPECT_EQ(gp.startVozrast, 25);
        EXPECT_EQ(gp.currentVozrast, 31);
        EXPECT_EQ(gp.startYear, 2024);
        EXPECT_EQ(gp.currentYear, 2030);
        EXPECT_EQ(gp.difficulty, 3);
        EXPECT_EQ(world.imush->checks, (std::array<bool, 6>{true, false, true, false, false, true}));
        EXPECT_EQ(world.podch->checks, (std::array<bool, 6>{false, true, false, false, true, true}));
        EXPECT_EQ(world.buisnes->checks, (std::array<bool, 6>{true, true, false, true, false, false}));
        EXPECT_EQ(world.birja->prices, (std::array<std::int32_t, 5>{41, 42, 43, 44, 45}));
        EXPECT_EQ(testsupport::Amounts(world.birja->kolvo), (std::array<std::int32_t, 5>{1, 0, 300, 4, 5}));
        EXPECT_EQ(world.bank->vklad, 10050);
        EXPECT_EQ(world.bank->kredit_money, 5000);
        EXPECT_EQ(world.bank->kredit_year, 2);
        EXPECT_EQ(world.bank->kredit_proc, 15);
        EXPECT_EQ(world.bank->kredit_money_in_year, 2875);
        // Not stored: the step counter and the cool-down keep their values in memory.
        EXPECT_EQ(gp.yearValueProgress, 3);
        EXPECT_EQ(gp.waitPipec, 9);
        EXPECT_TRUE(gp.save_enabled);  // loading leaves it as it was
    }
}

// Loading turns any non-zero integer into true, and saving writes the flag back as 0 or 1. A
// stored 5 or -1 therefore becomes 1 after one load and save, and a key that was absent is written
// as 0.
TEST(SavedGame, AnyNonZeroFlagLoadsTrueAndIsStoredAsOne) {
    CoreWorld world;
    world.store.SetInt("gp_money", 10);
    world.store.SetInt("im_ch3", 5);
    world.store.SetInt("bu_ch0", -1);
    world.gp->GameLoad();
    EXPECT_TRUE(world.imush->checks[3]);
    EXPECT_TRUE(world.buisnes->checks[0]);
    EXPECT_FALSE(world.imush->checks[0]);  // a missing key reads as 0
    world.gp->save_enabled = true;
    world.gp->GameSave();
    EXPECT_EQ(world.store.GetInt("im_ch3"), 1);
    EXPECT_EQ(world.store.GetInt("bu_ch0"), 1);
    EXPECT_EQ(world.store.GetInt("im_ch0"), 0);
}

// Deleting empties the whole settings store, not just the keys of the saved game: other_setting
// goes too. The running game keeps its values in memory, and the games service built on the same
// store keeps its achievement progress.
TEST(SavedGame, DeleteClearsTheStoreButNotTheGameStateOrTheGamesServiceTables) {
    CoreWorld world;
    services::LocalGamesService games(world.store, {.playerName = "Ada", .signInDelay = 0.0f});
    // Signing in completes during a later frame even with a delay of zero, so a frame has to run
    // before the progress is reported.
    games.Authenticate(nullptr);
    world.Frame();
    ASSERT_TRUE(games.authenticated());
    games.ReportProgress("ach", 500.0, nullptr);

    world.store.SetInt("other_setting", 4);
    FillDistinctValues(world);
    world.gp->save_enabled = true;
    world.gp->GameSave();
    ASSERT_TRUE(world.gp->GameLoadExist());
    EXPECT_TRUE(world.gp->GameDelete());
    EXPECT_FALSE(world.gp->GameLoadExist());
    EXPECT_FALSE(world.store.HasKey("other_setting"));
    EXPECT_EQ(world.gp->money, -123456);
    EXPECT_DOUBLE_EQ(games.achievementProgress("ach"), 500.0);
}

// Loading accepts whatever integers are stored, so the code that plays the game must cope with
// them. The rows combine difficulties outside 1 to 3, statuses outside the known ones and cash at
// both ends of the 32-bit range. In the third row the span from INT32_MIN to INT32_MAX does not
// fit in 32 bits when the years are subtracted.
TEST(SavedGame, OutOfRangeStoredValuesLoadAndPlayWithoutFaults) {
    const struct {
        std::int32_t difficulty, statusId, startYear, currentYear, money;
    } cases[] = {
        {0, 9, -5, -1, INT32_MIN},
        {7, -1, 2030, 2090, INT32_MAX},
        {4, INT32_MAX, INT32_MIN, INT32_MAX, -1},
        {5, INT32_MIN, -100, 100, 0},
    };
    for (const auto& c : cases) {
        CoreWorld world;
        ScriptedRandom random;
        random.queue.assign(5000, 0);  // every misfortune roll hits
        // The shares and bank entries strain the arithmetic too: 1000 shares at INT32_MAX come to
        // about 2.1 trillion, far beyond 32 bits, while the deposit and the yearly payment sit at
        // the lowest negative value.
        const std::pair<const char*, std::int32_t> stored[] = {
            {"gp_money", c.money},
            {"gp_difficulty", c.difficulty},
            {"gp_statusId", c.statusId},
            {"gp_startYear", c.startYear},
            {"gp_currentYear", c.currentYear},
            {"bi_kolvo2", 1000},
            {"bi_prices2", INT32_MAX},
            {"ba_vklad", INT32_MIN},
            {"ba_kredit_money", 1},
            {"ba_kredit_money_in_year", INT32_MIN},
        };
        for (const auto& [key, value] : stored) world.store.SetInt(key, value);
        GamePlay& gp = *world.gp;
        // Must come after the keys are written and before saving is switched on, so that the steps
        // below start from the stored extremes.
        gp.GameLoad();
        gp.save_enabled = true;
        gp.waitPipec = 0;
        for (int step = 0; step < 40; ++step) {
            gp.NextProgress();
            world.Frame();
        }
        // The windows are refreshed explicitly so that their texts are also built from the extreme
        // values left by the forty steps.
        world.obsh->RefreshUI();
        world.birja->RefreshUI();
        world.buisnes->RefreshUI();
        world.bank->RefreshUI();
        gp.GameSave();
        // A difficulty outside 1 to 3 is brought into range where it is used, not when it is
        // loaded. The field keeps 0, 7, 4 or 5, and saving writes the same number back.
        EXPECT_EQ(world.store.GetInt("gp_difficulty"), c.difficulty);  // stored back unchanged
        // The top panel follows the cash; a cash that never leaves the panel's first 0 draws nothing.
        if (gp.money != 0) {
            // Looks for the number anywhere in the label, so the check does not depend on the text
            // around it.
            EXPECT_NE(world.textMoney->text().find(std::to_string(gp.money)), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace kariera::testing
