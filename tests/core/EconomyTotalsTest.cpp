// The parts of the finance and society windows that the year step and the office read: the annual
// report's verdict and scores, the advert reward, and the election chance and cost.

#include "CoreWorld.h"

#include <limits>

namespace kariera::testing {
namespace {

// The verdict is good when income plus the unsigned expense amount is above zero: -100 with 300
// gives 200 and is good, while 0 with 0 is not. A good year posts a hundred times that sum to the
// rich board, hence 20000 here and 40000 for 400. A bad year posts nothing there.
TEST(AnnualReport, TheVerdictIsIncomePlusTheSizeOfTheExpenses) {
    const struct {
        std::int32_t income, expenses;
        bool good;
        std::vector<std::int64_t> rich;
    } cases[] = {
        {-100, 300, true, {20000}},
        {0, 0, false, {}},
        {-500, 200, false, {}},
        {400, 0, true, {40000}},
    };
    for (const auto& c : cases) {
        CoreWorld world;
        SignedInGames signedIn(world);
        services::LocalGamesService& games = signedIn.games;
        GooglePlayConnector* connector = signedIn.connector;
        // The speed score is the number of years played, 2033 - 2030 = 3, and it is expected after
        // bad years too.
        world.gp->startYear = 2030;
        world.gp->currentYear = 2033;
        world.buisnes->checks[1] = true;
        world.buisnes->dohodes[1] = c.income;
        world.podch->checks[0] = true;
        world.podch->prices[0] = c.expenses;

        EXPECT_EQ(world.gp->GodovoyOtchet(), c.good) << c.income << " / " << c.expenses;
        EXPECT_TRUE(world.finance->PopupNewYear->activeSelf());
        std::vector<std::int64_t> rich, speed;
        games.LoadScores(connector->leaderRich, [&](auto scores) {
            for (auto& s : scores) rich.push_back(s.value);
        });
        games.LoadScores(connector->leaderSpeed, [&](auto scores) {
            for (auto& s : scores) speed.push_back(s.value);
        });
        EXPECT_EQ(rich, c.rich);
        EXPECT_EQ(speed, (std::vector<std::int64_t>{3}));  // posted every year
    }
}

// Sums that pass a 32-bit limit must stay at that limit, because a wrapped total would turn a
// fortune into a debt or the reverse.
TEST(Totals, StopAtTheLimitsInsteadOfWrapping) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    CoreWorld world;
    // Two businesses and two items at the largest price, and two such salaries.
    for (const std::size_t i : {1, 2}) {
        world.buisnes->checks[i] = world.imush->checks[i] = world.podch->checks[i] = true;
        world.buisnes->prices[i] = world.imush->prices[i] = world.podch->prices[i] = kMax;
        world.buisnes->dohodes[i] = -kMax;
    }
    EXPECT_EQ(world.buisnes->kapitall(), kMax);
    EXPECT_EQ(world.imush->kapitall(), kMax);
    // This sum stays below the limit, so it is compared exactly: kMax / 100 is 21474836, times 45
    // is 966367620, and two of those make 1932735240.
    EXPECT_EQ(world.imush->AllRashod(), 2 * 45 * (kMax / 100));  // 45 per whole hundred of each price
    EXPECT_EQ(world.podch->AllRashod(), kMax);
    EXPECT_EQ(world.gp->CalcAllPrice(), kMax);
    // The game-wide income and expense totals are negative amounts here, so they stop at the
    // minimum, while the window's own AllRashod above is positive and stops at the maximum.
    EXPECT_EQ(world.gp->CalcAllDohod(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(world.gp->CalcAllRashod(), std::numeric_limits<std::int32_t>::min());
    // A credit larger than everything owned leaves the worth at the lowest amount, not a fortune.
    kariera::Wallet::Set(world.bank->kredit_money, kMax);
    // With the assets unchecked below, the worth is the minimum minus kMax, which would wrap round
    // to 1 in 32 bits.
    kariera::Wallet::Set(world.gp->money, std::numeric_limits<std::int32_t>::min());
    world.buisnes->checks = world.imush->checks = {};
    EXPECT_EQ(world.gp->CalcAllPrice(), std::numeric_limits<std::int32_t>::min());
}

// The reward is a tenth of the worth with a floor of 500: 30000 gives 3000, while 400 would give
// 40 and is raised to 500, as are zero and negative cash. The losing year in the second row lowers
// the reward and switches the attention animation on.
TEST(FinanceWindow, TheAdvertRewardFollowsTheWorthAndTheYear) {
    const struct {
        std::int32_t cash, income, expenses;
        std::int32_t reward;
        bool attention;
    } cases[] = {
        {30000, 0, 0, 3000, false}, {30000, -800, 300, 1050, true}, {30000, 500, 3000, 3000, false},
        {400, 0, 0, 500, false},    {0, 0, 0, 500, false},          {-9000, 0, 0, 500, false},
    };
    for (const auto& c : cases) {
        CoreWorld world;
        engine::GameObject* anim = world.scene.CreateObject("Attention", world.financeWindow);
        auto* attention = anim->AddComponent<engine::Animator>();
        world.finance->AdsBtnAnim = attention;
        world.finance->LngBtnAd =
            world.scene.CreateObject("AdLabel", world.financeWindow)->AddComponent<engine::Text>();
        // Income and expenses on rows that add nothing to the worth.
        world.buisnes->checks[0] = true;
        world.buisnes->dohodes[0] = c.income;
        world.podch->checks[0] = true;
        world.podch->prices[0] = c.expenses;
        kariera::Wallet::Set(world.gp->money, c.cash);
        // One refresh works out the reward, the animator's state and the label, so the rows, the
        // cash and both widgets have to be in place before it.
        world.finance->RefreshUI();
        EXPECT_EQ(world.finance->addMoney, c.reward) << c.cash << " " << c.income << " " << c.expenses;
        EXPECT_EQ(attention->enabled(), c.attention);
        EXPECT_EQ(world.finance->LngBtnAd->text(), "+$ " + GamePlay::DrawMoney(c.reward));
    }
}

TEST(SocietyWindow, ChanceAndCampaignCost) {
    ScriptedRandom random;
    EXPECT_EQ(UIMenuObshestvo::WinChance(0, 25000), 25);
    // 8333 is 25000 / 3 rounded down, and the first argument of 3000 adds the other 200. Negative
    // inputs cost nothing rather than paying the player.
    EXPECT_EQ(UIMenuObshestvo::CampaignCost(3000, 25000), 200 + 8333);
    EXPECT_EQ(UIMenuObshestvo::CampaignCost(-3000, -25000), 0);
    EXPECT_TRUE(random.calls.empty());
    // The two scripted draws are used in order: 14 is part of the 104, and 12 is then taken off,
    // leaving 92. The smaller capital above must draw nothing.
    random.queue = {14, 12};
    EXPECT_EQ(UIMenuObshestvo::WinChance(0, 80000), 104 - 12);
    EXPECT_EQ(random.calls, (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 15}, {10, 20}}));
    // Stored statuses whose divisor would be zero give no capital points instead of a fault.
    EXPECT_EQ(UIMenuObshestvo::WinChance(-1, 1000000), 5);
    EXPECT_GE(UIMenuObshestvo::WinChance(INT32_MAX, 1000000), 1);
    // Negative capital still leaves a chance of 1, the floor.
    EXPECT_EQ(UIMenuObshestvo::WinChance(0, -50000), 1);
}

TEST(SocietyWindow, ElectionsAreHeldInEvenYears) {
    // -3 covers negative years: its remainder by 2 is -1 in C++, so it still counts as odd when
    // compared with zero.
    for (const std::int32_t year : {2030, 2031, -3}) {
        CoreWorld world;
        auto* button = world.scene.CreateObject("Vibory", world.obshWindow)->AddComponent<engine::Button>();
        world.obsh->ButtonVibory = button;
        world.gp->currentYear = year;
        // Opening the window sets both the flag and the button, so the year and the button are
        // assigned first.
        WinControl::OpenMenuObshestvo(world.mainWindow);
        EXPECT_EQ(world.obsh->viboriYest, year % 2 == 0) << year;
        EXPECT_EQ(button->interactable(), year % 2 == 0);
        EXPECT_TRUE(world.obshWindow->activeSelf());
    }
}

}  // namespace
}  // namespace kariera::testing
