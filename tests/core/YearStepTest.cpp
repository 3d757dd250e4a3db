// The year step: when years end, the gem award and its cap, the bar's targets, and the totals.

#include "CoreWorld.h"
#include "support/Holdings.h"

namespace kariera::testing {
namespace {

// Four calls end the first year and five end each of the next two. The counter starts at 1, while
// the year end sends the bar back to 0, so later years have one more step to walk. Age must move
// with the calendar: three year ends take 2030 to 2033 and 30 to 33.
TEST(NextProgress, TheFirstYearEndsOnStepFourThenEveryFifthStep) {
    CoreWorld world;
    GamePlay& gp = *world.gp;
    gp.currentYear = gp.startYear = 2030;
    gp.currentVozrast = 30;
    std::vector<int> yearEnds;
    for (int step = 1; step <= 14; ++step) {
        const std::int32_t before = gp.currentYear;
        gp.NextProgress();
        if (gp.currentYear != before) yearEnds.push_back(step);
    }
    EXPECT_EQ(yearEnds, (std::vector<int>{4, 9, 14}));
    EXPECT_EQ(gp.currentYear, 2033);
    EXPECT_EQ(gp.currentVozrast, 33);
    // Each year end opened the annual report over the finance window.
    EXPECT_TRUE(world.financeWindow->activeSelf());
    EXPECT_TRUE(world.finance->PopupNewYear->activeSelf());
}

// An award that would pass 7 is dropped whole, not trimmed: 5 + 3 = 8 leaves 5, while 4 + 3 lands
// on 7 and counts. A negative stock gets the same sum, so -1 becomes 2.
TEST(NextProgress, GemsGrowByThreeAfterAGoodYearAndOneOtherwiseWithinTheCapOfSeven) {
    const struct {
        std::int32_t gems;
        bool good;
        std::int32_t expected;
    } cases[] = {
        {4, true, 7}, {5, true, 5}, {6, true, 6}, {7, false, 7}, {6, false, 7}, {3, false, 4}, {-1, true, 2},
    };
    for (const auto& c : cases) {
        CoreWorld world;
        GamePlay& gp = *world.gp;
        // A good year is one whose income plus the size of its expenses is at least 1.
        world.buisnes->checks[0] = c.good;
        // The income is set in bad years too. What makes the year bad is the unchecked row, whose
        // 400 must then not count.
        world.buisnes->dohodes[0] = 400;
        gp.gems = c.gems;
        // Putting the counter at its last step lets a single call end the year.
        gp.yearValueProgress = gp.yearStep;
        gp.NextProgress();
        EXPECT_EQ(gp.gems, c.expected) << c.gems << (c.good ? " after a good year" : " after a bad year");
    }
}

// Expenses enter the test by their size, so upkeep alone reaches the threshold of 1 and earns the
// full three gems.
TEST(NextProgress, AYearWithOnlyExpensesCountsAsGood) {
    CoreWorld world;
    GamePlay& gp = *world.gp;
    world.imush->checks[2] = true;  // upkeep, no income
    gp.gems = 3;
    gp.yearValueProgress = gp.yearStep;
    gp.NextProgress();
    EXPECT_EQ(gp.gems, 6);
}

TEST(NextProgress, SetsTheBarTargetsAndSpinsTheStar) {
    CoreWorld world;
    GamePlay& gp = *world.gp;
    world.star->SetActive(false);
    gp.NextProgress();  // 1 -> 2
    EXPECT_FLOAT_EQ(gp.curr_progress_pos.x, 200.0f);
    EXPECT_FLOAT_EQ(gp.curr_progress_pos.y, 4.0f);
    EXPECT_FLOAT_EQ(gp.curr_progress_fill.x, 0.5f);
    EXPECT_TRUE(world.star->activeSelf());
    EXPECT_TRUE(world.star->GetComponent<rotateOnce>()->rot);
    gp.NextProgress();  // 3
    // The former target becomes the start of the next glide, so the old position must be 200 when
    // the new one is 300.
    EXPECT_FLOAT_EQ(gp.old_progress_pos.x, 200.0f);
    EXPECT_FLOAT_EQ(gp.curr_progress_pos.x, 300.0f);

    // The marker glides towards the target over the next frames.
    for (int i = 0; i < 600; ++i) world.Frame();
    EXPECT_NEAR(world.star->transform().localPosition().x, 300.0f, 0.01f);
    EXPECT_NEAR(world.yearBar->fillAmount(), 0.75f, 0.001f);

    gp.NextProgress();  // 4
    gp.NextProgress();  // the year ends: both targets go back to the start
    EXPECT_FLOAT_EQ(gp.curr_progress_pos.x, 0.0f);
    EXPECT_FLOAT_EQ(gp.curr_progress_fill.x, 0.0f);
}

TEST(NextProgress, CountsTheMisfortuneCoolDownAndConsultsTheRollAtZero) {
    CoreWorld world;
    ScriptedRandom random;
    GamePlay& gp = *world.gp;
    gp.startYear = 2030;
    gp.currentYear = 2040;
    gp.waitPipec = 2;
    gp.NextProgress();
    gp.NextProgress();
    // Two steps use up the wait without a single draw. The third finds it at zero, makes five
    // draws and must not push the wait below zero.
    EXPECT_EQ(gp.waitPipec, 0);
    EXPECT_TRUE(random.calls.empty());
    gp.NextProgress();
    EXPECT_EQ(gp.waitPipec, 0);
    EXPECT_EQ(random.calls.size(), 5u);
}

// Unchecked rows add nothing, so the 12000 and 7000 of row 2 stay out. The job's price is ignored
// but its 450 income counts, and a loss of 300 lowers income instead of joining the expenses.
// Interest is 12 for each of the 100 whole hundreds in 10050.
TEST(Totals, AddEveryWindowsShareWithTheirSigns) {
    CoreWorld world;
    GamePlay& gp = *world.gp;
    kariera::Wallet::Set(gp.money, 1000);
    world.imush->checks[1] = true;
    world.imush->prices[1] = 550;  // upkeep 45 * 5
    world.buisnes->checks = {true, true, false, false, false, false};
    world.buisnes->prices = {999, 4000, 12000, 0, 0, 0};  // the job never counts
    world.buisnes->dohodes = {450, -300, 7000, 0, 0, 0};
    world.birja->prices = {40, 50, 0, 0, 0};
    testsupport::SetAmounts(world.birja->kolvo, {10, 2, 0, 0, 0});
    world.birja->dohodes = {8, -10, 0, 0, 0};
    kariera::Wallet::Set(world.bank->vklad, 10050);
    kariera::Wallet::Set(world.bank->kredit_money, 3000);
    world.bank->kredit_money_in_year = 700;
    world.podch->checks[0] = true;
    world.podch->checks[5] = true;  // no row: never paid
    world.podch->prices = {3100, 0, 0, 0, 0};

    EXPECT_EQ(gp.CalcAllPrice(), 550 + 4000 + (400 + 100) + 10050 + 1000 - 3000);
    EXPECT_EQ(gp.CalcAllDohod(), (450 - 300) + (80 - 20) + 12 * 100);
    EXPECT_EQ(gp.CalcAllRashod(), -(45 * 5 + 3100 + 700));
}

}  // namespace
}  // namespace kariera::testing
