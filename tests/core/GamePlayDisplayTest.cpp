// The money formatter, the top panel's redraw rules and the singleton's creation.

#include "CoreWorld.h"

#include <clocale>
#include <locale>

namespace kariera::testing {
namespace {

TEST(DrawMoney, PlainUpToAMillionAndTwoDecimalsAbove) {
    CoreWorld world;
    const std::string m = Localize("Money.M");
    const struct {
        std::int32_t value;
        std::string expected;
    } cases[] = {
        {1000000, "1000000"},       {1000001, "1.00" + m},       {-2500000, "-2.50" + m},
        {1234567, "1.23" + m},      {1005000, "1.01" + m},       {-42, "-42"},
        {0, "0"},                   {1500000, "1.50" + m},       {999999999, "1000.00" + m},
        {INT32_MAX, "2147.48" + m}, {INT32_MIN, "-2147.48" + m},
    };
    for (const auto& c : cases) EXPECT_EQ(GamePlay::DrawMoney(c.value), c.expected) << c.value;
}

TEST(DrawMoney, KeepsTheDotUnderADecimalCommaLocale) {
    CoreWorld world;
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE", "ru_RU"}) {
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) GTEST_SKIP() << "no decimal-comma locale is installed (see `locale -a`)";
    const std::locale previous = std::locale::global(std::locale(chosen));
    const std::string result = GamePlay::DrawMoney(1500000);
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(result, "1.50" + Localize("Money.M"));
}

TEST(TopPanel, RedrawsChangedValuesWithRedForDebtAndNoGems) {
    CoreWorld world;
    GamePlay& gp = *world.gp;
    const struct {
        std::int32_t money, gems;
        std::string moneyText, gemsText;
    } cases[] = {
        {-5, 0, "<color=red>-5</color>", "<color=red>0</color>"},
        {0, 1, "0", "1"},
        {1234567, -2, "1234567", "<color=red>-2</color>"},
    };
    for (const auto& c : cases) {
        gp.money = c.money;
        gp.gems = c.gems;
        world.Frame();
        EXPECT_EQ(world.textMoney->text(), c.moneyText);
        EXPECT_EQ(world.textGems->text(), c.gemsText);
    }
    gp.currentYear = 2041;
    world.Frame();
    EXPECT_EQ(world.textYear->text(), "2041");
}

TEST(TopPanel, AValueChangedAndChangedBackWithinAFrameIsNotRedrawn) {
    CoreWorld world;
    GamePlay& gp = *world.gp;
    gp.money = 700;
    world.Frame();
    world.textMoney->SetText("untouched");
    const auto version = world.textMoney->version();
    gp.money = 800;
    gp.money = 700;
    world.Frame();
    EXPECT_EQ(world.textMoney->text(), "untouched");
    EXPECT_EQ(world.textMoney->version(), version);
}

TEST(StatusNames, FollowTheKeysWithTheTopNameTwiceAndClampOutOfRange) {
    CoreWorld world;
    GamePlay& gp = *world.gp;
    gp.statusId = 4;
    EXPECT_EQ(gp.GetStatusNameCurrent(), Localize("YouStatus5"));
    EXPECT_EQ(gp.StatusName(gp.statusId + 1), Localize("YouStatus5"));
    EXPECT_EQ(gp.StatusName(0), Localize("YouStatus1"));
    gp.statusId = 9;
    EXPECT_EQ(gp.GetStatusNameCurrent(), Localize("YouStatus5"));
    gp.statusId = -3;
    EXPECT_EQ(gp.GetStatusNameCurrent(), Localize("YouStatus1"));
}

TEST(GamePlaySingleton, ASecondOneRemovesItsOwnObjectAndLeavesTheFirst) {
    CoreWorld world;
    engine::GameObject* second = world.scene.CreateObject("SecondGamePlay");
    second->AddComponent<GamePlay>();
    EXPECT_EQ(GamePlay::Instance(), world.gp);
    world.Frame();
    EXPECT_EQ(world.scene.Find("/SecondGamePlay"), nullptr);
    EXPECT_EQ(GamePlay::Instance(), world.gp);
}

TEST(GamePlayStart, ShowsTheSplashAndAsksForSixtyFrames) {
    CoreWorld world;
    EXPECT_TRUE(world.splash->activeSelf());
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST(InitNewGame, DrawsTheStartingCashAndTheCurrentYear) {
    CoreWorld world;
    ScriptedRandom random;
    random.queue = {199};
    GamePlay& gp = *world.gp;
    gp.gems = 6;
    gp.statusId = 2;
    gp.InitNewGame();
    EXPECT_EQ(random.calls, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 200}}));
    EXPECT_EQ(gp.money, 1999);
    EXPECT_EQ(gp.gems, 3);
    EXPECT_EQ(gp.statusId, 2);  // nothing else is reset
    EXPECT_EQ(gp.startYear, 2030);
    EXPECT_EQ(gp.currentYear, 2030);
    EXPECT_EQ(world.textYear->text(), "2030");
    EXPECT_TRUE(world.languageMenu->activeSelf());
    EXPECT_TRUE(world.startWindow->activeSelf());
    EXPECT_FALSE(world.panelTop->activeSelf());
    EXPECT_FALSE(world.panelBottom->activeSelf());
    EXPECT_FALSE(world.star->activeSelf());
    EXPECT_EQ(world.yearBar->fillAmount(), 0.0f);
}

}  // namespace
}  // namespace kariera::testing
