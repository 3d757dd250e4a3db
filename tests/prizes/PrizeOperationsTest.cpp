// GamePlay's prize operations: the nine prizes of a cycle and what a landed prize gives.

#include "WheelWorld.h"
#include "support/Holdings.h"

#include <gtest/gtest.h>

#include <deque>

namespace kariera::testing {
namespace {

// Each test gets a fresh fixture and so its own world, but the cases looped over inside one test
// share it. The loops therefore reset or re-read whatever an earlier case may have changed.
class PrizeOperationsTest : public ::testing::Test {
protected:
    /// Makes the net worth exactly `worth` by adjusting the cash.
    void SetWorth(std::int32_t worth) const {
        // Adds the difference between the wanted and the current worth: from 2500 to 10000 it adds
        // 7500, and a lower target adds a negative sum. This relies on cash counting one for one
        // in CalcAllPrice(), which the next line confirms.
        kariera::Wallet::Add(w.core.gp->money, worth - w.core.gp->CalcAllPrice());
        ASSERT_EQ(w.core.gp->CalcAllPrice(), worth);
    }
    /// Hands `prize` to GamePlay as if it had landed in cell 0.
    void Take(const PrizeElementSO* prize) { w.core.gp->OnPrizeTake({prize, &w.Cell(0)}); }

    void SetUp() override { w.window->SetActive(true); }  // the cells look up their widgets

    WheelWorld w;
};

TEST_F(PrizeOperationsTest, NinthPrizeIsTheCheapestBusinessOrPropertyNotOwned) {
    // Rows run from 1 to 5 in both windows; `ninth` is the name under which the world looks up the
    // expected prize.
    struct Case {
        const char* what;
        std::vector<int> businesses;  // owned rows of the businesses window
        std::vector<int> property;    // owned rows of the property window
        const char* ninth;
    };
    const std::vector<Case> cases{
        {"a new game", {}, {}, "prizeBar"},
        {"the bar owned", {1}, {}, "prizeApartment"},
        {"every business but no property", {1, 2, 3, 4, 5}, {}, "prizeApartment"},
        {"all but the plane", {1, 2, 3, 4, 5}, {1, 2, 3, 4}, "prizePlane"},
        {"all ten owned", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, "prizeAction"},
    };
    GamePlay& gp = *w.core.gp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case owned, since both windows live on through the loop.
        w.core.buisnes->checks = {};
        w.core.imush->checks = {};
        w.core.buisnes->checks[0] = w.core.imush->checks[0] = true;  // row 0 is never offered
        for (int i : c.businesses) w.core.buisnes->checks[static_cast<std::size_t>(i)] = true;
        for (int i : c.property) w.core.imush->checks[static_cast<std::size_t>(i)] = true;

        const auto list = gp.GetPrizeList();
        // Fatal on a wrong size, because the checks below index up to 8. The layout is four empty,
        // three money, one shares and one computed prize.
        ASSERT_EQ(list.size(), 9u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)], gp.prizeEmpty) << i;
        for (int i = 4; i < 7; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)], gp.prizeMoney) << i;
        EXPECT_EQ(list[7], gp.prizeAction);
        // Compares addresses: the list must hold the catalogue's own object, not an equal copy.
        EXPECT_EQ(list[8], &w.Prize(c.ninth));
    }
}

TEST_F(PrizeOperationsTest, WithoutASharesPrizeTheEighthAndTheFallbackAreMoney) {
    GamePlay& gp = *w.core.gp;
    gp.prizeAction = nullptr;
    EXPECT_EQ(gp.GetPrizeList()[7], gp.prizeMoney);
    // With everything owned no business or property is left to offer, so the ninth place needs the
    // fallback, and the shares prize it would normally use is gone.
    w.core.buisnes->checks.fill(true);
    w.core.imush->checks.fill(true);
    const auto list = gp.GetPrizeList();
    EXPECT_EQ(list[8], gp.prizeMoney);
    EXPECT_EQ(std::count(list.begin(), list.end(), nullptr), 0);
}

TEST_F(PrizeOperationsTest, MoneyPrizeGrowsWithThePositionAndTheWorth) {
    struct Case {
        std::int32_t worth;
        std::int32_t lastOpened;  // the wheel's lastPrizeOpenNum
        std::int32_t amount;
    };
    // The rows fit (position * step + 100) / 2, with the position taken as at least 1 and the step
    // as a twentieth of the worth but at least 500. Position 4 at a worth of 10000 gives (4 * 500
    // + 100) / 2 = 1050, and positions 0 and 1 both give 300. Zero and negative worths get the
    // same floor.
    const std::vector<Case> cases{
        {10000, -1, 300},  // before any reveal the position reads 0
        {10000, 0, 300},
        {10000, 1, 300},
        {10000, 4, 1050},
        {0, 0, 300},
        {0, 4, 1050},
        {-50000, 4, 1050},
        {2000000, 8, (8 * 100000 + 100) / 2},
    };
    GamePlay& gp = *w.core.gp;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "worth " << c.worth << ", position " << c.lastOpened);
        SetWorth(c.worth);
        w.wheel->lastPrizeOpenNum = c.lastOpened;
        // Read after SetWorth(), which moves the cash itself; read earlier, the difference would
        // include that adjustment.
        const std::int32_t before = gp.money;
        Take(gp.prizeMoney);
        EXPECT_EQ(gp.money - before, c.amount);
        EXPECT_EQ(w.Caption(0), Localize("Prize.Money") + "\n$" + std::to_string(c.amount));
    }
}

TEST_F(PrizeOperationsTest, SharesPrizeGivesAtLeastTwentyFive) {
    struct Case {
        std::int32_t worth;
        std::deque<std::int32_t> draws;  // company, r1, and r2 when the first count is too small
        std::size_t company;
        std::int32_t count;
    };
    // The first count is worth / 600 + r1; below 25 it is replaced by 25 + r2. For 600 * 24 with
    // draws 0 and 7, 24 + 0 is too small, so the result is 25 + 7 = 32. For 600 * 26 with r1 = 19,
    // 45 stands and no third number is drawn.
    const std::vector<Case> cases{
        {0, {2, 0, 0}, 2, 25},       {0, {4, 19, 19}, 4, 44}, {600 * 24, {0, 0, 7}, 0, 32},  // 24 is still too small
        {600 * 25, {1, 0}, 1, 25},                                                           // 25 stands, no third draw
        {600 * 26, {3, 19}, 3, 45},   // above 44 only from a worth of 26 x 600
        {-60000, {0, 19, 0}, 0, 25},  // a negative worth cannot take shares away
    };
    GamePlay& gp = *w.core.gp;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "worth " << c.worth);
        SetWorth(c.worth);
        const auto before = testsupport::Amounts(w.core.birja->kolvo);
        w.random.queue = c.draws;
        // The recorded calls pile up across cases, so they are cleared to make the size and the
        // first two entries belong to this one.
        w.random.calls.clear();
        Take(gp.prizeAction);
        // Together with the call count, this proves that the scripted numbers were used up and no
        // further draw was made.
        EXPECT_TRUE(w.random.queue.empty());
        EXPECT_EQ(w.random.calls.size(), c.draws.size());
        ASSERT_GE(w.random.calls.size(), 2u);
        EXPECT_EQ(w.random.calls[0], std::make_pair(0, 5));
        EXPECT_EQ(w.random.calls[1], std::make_pair(0, 20));
        // Checks the other companies too: a prize adds shares to the drawn one and leaves the rest
        // as they were.
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(w.core.birja->kolvo[i] - before[i], i == c.company ? c.count : 0) << "company " << i;
        }
        EXPECT_EQ(w.Caption(0), Localize("Prize.Shares") + "\n" + std::to_string(c.count));
    }
}

TEST_F(PrizeOperationsTest, PropertyAndBusinessPrizesSetTheFlagAndRefreshTheWindow) {
    struct Case {
        const char* prize;
        bool business;
        std::size_t row;
    };
    const std::vector<Case> cases{
        {"prizeApartment", false, 1}, {"prizeCar", false, 2},    {"prizeVilla", false, 3},     {"prizeYacht", false, 4},
        {"prizePlane", false, 5},     {"prizeBar", true, 1},     {"prizeRestaurant", true, 2}, {"prizeStore", true, 3},
        {"prizeHotel", true, 4},      {"prizeFactory", true, 5},
    };
    GamePlay& gp = *w.core.gp;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        // Both arrays are emptied, row 0 included, so the loop below can demand that exactly one
        // flag of the twelve is set.
        w.core.imush->checks = {};
        w.core.buisnes->checks = {};
        const std::int32_t money = gp.money;
        Take(&w.Prize(c.prize));
        const auto& owned = c.business ? w.core.buisnes->checks : w.core.imush->checks;
        const auto& other = c.business ? w.core.imush->checks : w.core.buisnes->checks;
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(owned[i], i == c.row) << i;
            EXPECT_FALSE(other[i]) << i;
        }
        // The hidden window was refreshed: its ownership mark shows.
        engine::GameObject* mark =
            c.business ? w.core.buisnes->RowCheck[c.row].get() : w.core.imush->RowCheck[c.row].get();
        EXPECT_TRUE(mark->activeSelf());
        // The prize is a gift: ownership changes while the cash stays the same.
        EXPECT_EQ(gp.money, money);
        EXPECT_EQ(w.Caption(0), w.Prize(c.prize).GetLocalizedName());
    }
}

TEST_F(PrizeOperationsTest, EmptyAndUnknownPrizesChangeNothing) {
    GamePlay& gp = *w.core.gp;
    // A copy has its own address, so this checks that GamePlay recognises a prize by identity and
    // not by its fields.
    PrizeElementSO stranger = w.Prize("prizeMoney");  // equal fields, but not the catalogue's money prize
    kariera::Wallet::Set(gp.money, 5000);
    const auto kolvo = testsupport::Amounts(w.core.birja->kolvo);
    // The cast gives both list elements one pointer type, which the braced list needs in order to
    // be deduced.
    for (const PrizeElementSO* prize : {gp.prizeEmpty, static_cast<const PrizeElementSO*>(&stranger)}) {
        Take(prize);
        EXPECT_EQ(gp.money, 5000);
        EXPECT_EQ(testsupport::Amounts(w.core.birja->kolvo), kolvo);
        // Even a prize that gives nothing captions the cell, with its name alone and no amount
        // line.
        EXPECT_EQ(w.Caption(0), prize->GetLocalizedName());
    }
    EXPECT_EQ(w.core.buisnes->checks, (std::array<bool, 6>{}));
    EXPECT_EQ(w.core.imush->checks, (std::array<bool, 6>{}));
}

TEST_F(PrizeOperationsTest, RewardedGemsHaveNoCap) {
    GamePlay& gp = *w.core.gp;
    // Starting from a non-zero balance shows that the reward is added and does not replace it: 7 +
    // 0 = 7, then 7 + 3 = 10.
    gp.gems = 7;
    gp.AddGemsFromRewarded(0);
    EXPECT_EQ(gp.gems, 7);
    gp.AddGemsFromRewarded(3);
    EXPECT_EQ(gp.gems, 10);
}

}  // namespace
}  // namespace kariera::testing
