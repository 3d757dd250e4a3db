// The misfortune roll: five draws always made in order, each event's conditions, its loss and its
// cool-down, and the shares event.

#include "CoreWorld.h"
#include "support/Holdings.h"

namespace kariera::testing {
namespace {

using Draws = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The defaults describe a player who passes the year check at middle difficulty: five years played
// lies beyond the three-year gate but short of the doctor event, which needs more than fifteen. A
// case therefore names just the fields it is about.
struct Case {
    std::int32_t status = 0;
    std::int32_t difficulty = 2;
    std::int32_t years = 5;  // currentYear - startYear
    std::vector<int> owned;
    std::vector<int> hired;
};

// Writes a case into a freshly built world. Ownership and hiring flags are switched on but not
// cleared here, so applying a second case to the same world would mix the two. The start year is
// fixed and the current year derived from it: years = 16 gives 2030 and 2046.
void Apply(CoreWorld& world, const Case& s) {
    GamePlay& gp = *world.gp;
    gp.statusId = s.status;
    gp.difficulty = s.difficulty;
    gp.startYear = 2030;
    gp.currentYear = 2030 + s.years;
    kariera::Wallet::Set(gp.money, 10000);
    // Starting from zero lets the tests tell a cool-down set by an event from one left alone.
    gp.waitPipec = 0;
    for (int i : s.owned) world.imush->checks[static_cast<std::size_t>(i)] = true;
    for (int i : s.hired) world.podch->checks[static_cast<std::size_t>(i)] = true;
}

// The empty call list matters as much as the missing popup: the year check has to come before the
// first draw, or the sequence of random numbers would shift for everything drawn afterwards.
TEST(Pipec, NothingIsDrawnBeforeThreeGameYears) {
    CoreWorld world;
    ScriptedRandom random;
    Apply(world, {.status = 0, .years = 2});
    world.gp->Pipec();
    EXPECT_TRUE(random.calls.empty());
    EXPECT_TRUE(world.PopupTexts().empty());
}

// The ranges are 10, 10, 8, 10 and 6, each multiplied by 4 minus the difficulty. Level 1
// multiplies by 3 and gives 30, 30, 24, 30, 18, while level 3 multiplies by 1. A smaller range
// makes the hitting value 0 more likely, so harder levels bring more misfortune.
TEST(Pipec, MakesTheFiveDrawsInOrderWithRangesByDifficulty) {
    const struct {
        std::int32_t difficulty;
        Draws draws;
    } cases[] = {
        {1, {{0, 30}, {0, 30}, {0, 24}, {0, 30}, {0, 18}}},
        {2, {{0, 20}, {0, 20}, {0, 16}, {0, 20}, {0, 12}}},
        {3, {{0, 10}, {0, 10}, {0, 8}, {0, 10}, {0, 6}}},
        // A stored difficulty outside 1..3 plays as the nearest level.
        {0, {{0, 30}, {0, 30}, {0, 24}, {0, 30}, {0, 18}}},
        {7, {{0, 10}, {0, 10}, {0, 8}, {0, 10}, {0, 6}}},
    };
    for (const auto& c : cases) {
        CoreWorld world;
        ScriptedRandom random;
        // Everything owned and hired: every roll is drawn although no event can happen.
        Apply(world,
              {.status = 3, .difficulty = c.difficulty, .years = 20, .owned = {0, 1, 2, 3, 4}, .hired = {0, 1, 2, 3}});
        world.gp->Pipec();
        EXPECT_EQ(random.calls, c.draws) << "difficulty " << c.difficulty;
        EXPECT_TRUE(world.PopupTexts().empty());
        // The cool-down belongs to an event that happened, not to the rolling itself, so five
        // draws without an event leave it at zero.
        EXPECT_EQ(world.gp->waitPipec, 0);
    }
}

// Draw 0 is the property event, and the status picks which possession it looks for. At status 3
// the yacht is looked at before the villa: with both missing the yacht event comes with cool-down
// 4, and the villa event needs the yacht to be owned. The other draws each have one event, blocked
// by a hired helper or by an unmet status or year condition.
TEST(Pipec, EachEventNeedsItsConditionsAndSetsItsLossAndCoolDown) {
    // P = worth, M = cash (10000, nothing else owned unless listed). Difficulty 2: a = 2, 5 - d = 3.
    const struct {
        const char* name;
        Case setup;
        int roll;  // which of the five draws hits (0 to 4)
        const char* key;
        std::int32_t wait;
    } cases[] = {
        {"vagrant", {.status = 0}, 0, "PipecBrod", 8},
        {"vagrant owning item 0", {.status = 0, .owned = {0}}, 0, nullptr, 0},
        {"vagrant owning item 1", {.status = 0, .owned = {1}}, 0, nullptr, 0},
        {"status 1 without a flat", {.status = 1, .owned = {0}}, 0, "PipecBomj", 6},
        {"status 1 with a flat", {.status = 1, .owned = {1}}, 0, nullptr, 0},
        {"status 2 without a car", {.status = 2}, 0, "PipecAuto", 5},
        {"status 2 with a car", {.status = 2, .owned = {2}}, 0, nullptr, 0},
        {"status 3 without a villa", {.status = 3, .owned = {4}}, 0, "PipecVilla", 5},
        {"status 3 without villa and yacht", {.status = 3}, 0, "PipecYaht", 4},
        {"status 3 with both", {.status = 3, .owned = {3, 4}}, 0, nullptr, 0},
        {"status 4", {.status = 4}, 0, nullptr, 0},
        {"papers", {.status = 1, .owned = {1}}, 1, "PipecBumagi", 5},
        {"papers at status 0", {.status = 0, .owned = {1}}, 1, nullptr, 0},
        {"papers with a lawyer", {.status = 1, .hired = {0}}, 1, nullptr, 0},
        {"doctor at 16 years", {.status = 0, .years = 16}, 2, "PipecDoctor", 5},
        {"doctor at 15 years", {.status = 0, .years = 15}, 2, nullptr, 0},
        {"doctor at a stored status below 0", {.status = -1, .years = 16}, 2, "PipecDoctor", 5},
        {"doctor hired", {.status = 0, .years = 30, .hired = {1}}, 2, nullptr, 0},
        {"court", {.status = 1}, 3, "PipecSud", 5},
        {"court with an attorney", {.status = 1, .hired = {2}}, 3, nullptr, 0},
    };
    for (const auto& c : cases) {
        CoreWorld world;
        ScriptedRandom random;
        Apply(world, c.setup);
        // A draw of 0 hits and 1 misses, so exactly one event is tried per case. Roll 2 queues 1,
        // 1, 0, 1, 1.
        for (int i = 0; i < 5; ++i) random.queue.push_back(i == c.roll ? 0 : 1);
        GamePlay& gp = *world.gp;
        // Worth and cash are read before the call because the loss is computed from them and then
        // changes the cash.
        const std::int32_t p = gp.CalcAllPrice();
        const std::int32_t m = gp.money;
        gp.Pipec();
        // Five draws are expected even where the conditions fail: conditions decide what a hit
        // does, not whether the number is drawn.
        EXPECT_EQ(random.calls.size(), 5u) << c.name;
        if (!c.key) {
            EXPECT_TRUE(world.PopupTexts().empty()) << c.name;
            EXPECT_EQ(gp.money, m) << c.name;
            EXPECT_EQ(gp.waitPipec, 0) << c.name;
            continue;
        }
        const std::string key = c.key;
        // Each division truncates by itself, so the order of operations matters. With cash and
        // worth both 10000 this is 3333 + 2000 = 5333, and the halved form used for property and
        // doctor gives 2666.
        std::int32_t loss = m / 3 + p / 5;  // papers and court
        if (c.roll == 0) loss = (p / 5 + m / 3) / 2;
        if (c.roll == 2) loss = (m / 3 + p / 5) / 2;
        EXPECT_EQ(gp.money, m - loss) << c.name;
        EXPECT_EQ(gp.waitPipec, c.wait) << c.name;
        EXPECT_EQ(world.PopupTexts(), std::vector<std::string>{CoreWorld::T(key, {std::to_string(loss)})}) << c.name;
    }
}

// Several events can hit in one call, and each one takes its loss from the cash as the previous
// one left it. Computing the three losses from the starting cash would give other amounts.
TEST(Pipec, LossesReadTheStateLeftByTheEarlierEventsAndMayBeNegative) {
    CoreWorld world;
    ScriptedRandom random;
    Apply(world, {.status = 1, .difficulty = 3});
    GamePlay& gp = *world.gp;
    kariera::Wallet::Set(gp.money, -900);
    random.queue = {0, 0, 1, 0, 1};  // flat, papers and court
    gp.Pipec();
    // a = 1, 5 - d = 2; P = M while nothing else is owned.
    std::int32_t m = -900;
    // Integer division rounds toward zero, also for negative cash. Here -180 - 450 gives a loss of
    // -630 and leaves -270; the papers then take -54 - 135 = -189 and leave -81; the court takes
    // -40 - 16 = -56 and leaves -25.
    const std::int32_t l1 = (m / 5 + m / 2) / 1;
    m -= l1;
    const std::int32_t l2 = m / 2 + m / 5;
    m -= l2;
    const std::int32_t l3 = m / 2 + m / 5;
    m -= l3;
    EXPECT_EQ(gp.money, m);
    EXPECT_GT(gp.money, -900);  // negative cash makes the losses raise the money
    EXPECT_EQ(world.PopupTexts(), (std::vector<std::string>{CoreWorld::T("PipecBomj", {std::to_string(l1)}),
                                                            CoreWorld::T("PipecBumagi", {std::to_string(l2)}),
                                                            CoreWorld::T("PipecSud", {std::to_string(l3)})}));
    // The flat event alone would set 6; the papers and court events that follow it each set 5.
    EXPECT_EQ(gp.waitPipec, 5);  // the last event decides
}

// After the fifth draw hits, one more draw in 0 to 29 follows for each holding above thirty, in
// slot order. The threshold keeps a holding from being emptied: 31 less the largest draw, 29,
// still leaves 2. A holding of exactly 30 is neither drawn for nor reduced.
TEST(Pipec, SharesEventTakesUpToTwentyNineFromEachHoldingAboveThirty) {
    CoreWorld world;
    ScriptedRandom random;
    Apply(world, {.status = 2, .owned = {2}});
    testsupport::SetAmounts(world.birja->kolvo, {31, 30, 100, 0, 45});
    world.birja->prices = {40, 41, 50, 60, 10};
    // Four misses, the hit for the shares event, then the amounts taken from the holdings of 31,
    // 100 and 45. A drawn amount of 0 is valid and leaves the 45 whole.
    random.queue = {1, 1, 1, 1, 0, 29, 7, 0};
    const std::int32_t money = world.gp->money;
    world.gp->Pipec();
    EXPECT_EQ(random.calls, (Draws{{0, 20}, {0, 20}, {0, 16}, {0, 20}, {0, 12}, {0, 30}, {0, 30}, {0, 30}}));
    EXPECT_EQ(testsupport::Amounts(world.birja->kolvo), (std::array<std::int32_t, 5>{2, 30, 93, 0, 45}));
    // The shares themselves are the loss. The popup reports 36 shares worth 29 * 40 + 7 * 50 =
    // 1510 at current prices, but the cash is not charged.
    EXPECT_EQ(world.gp->money, money);
    EXPECT_EQ(world.gp->waitPipec, 5);
    EXPECT_EQ(world.PopupTexts(),
              std::vector<std::string>{CoreWorld::T("PipecPohBum", {"36", std::to_string(29 * 40 + 7 * 50)})});
}

// No holding here is above thirty, so there is nothing to take, yet the event still counts as
// having happened: it shows zeros and starts its cool-down.
TEST(Pipec, SharesEventShowsItsPopupEvenWhenNothingIsLost) {
    const struct {
        Case setup;
        bool happens;
    } cases[] = {
        {{.status = 2}, true},
        {{.status = 1}, false},
        {{.status = 4, .hired = {3}}, false},
    };
    for (const auto& c : cases) {
        CoreWorld world;
        ScriptedRandom random;
        Apply(world, c.setup);
        world.imush->checks = {true, true, true, true, true, true};  // no property event
        world.podch->checks[0] = world.podch->checks[2] = true;      // no papers or court
        testsupport::SetAmounts(world.birja->kolvo, {30, 12, 0, 30, 1});
        random.queue = {1, 1, 1, 1, 0};
        world.gp->Pipec();
        // The count stays at five in every case, because holdings of thirty or fewer cause no
        // further draws even when the event happens.
        EXPECT_EQ(random.calls.size(), 5u);
        if (c.happens) {
            EXPECT_EQ(world.PopupTexts(), std::vector<std::string>{CoreWorld::T("PipecPohBum", {"0", "0"})});
            EXPECT_EQ(world.gp->waitPipec, 5);
        } else {
            EXPECT_TRUE(world.PopupTexts().empty());
        }
    }
}

}  // namespace
}  // namespace kariera::testing
