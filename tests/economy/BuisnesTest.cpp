// The businesses window: the yearly draw of prices and incomes per difficulty at both ends of the
// generator's ranges, the job, buying and selling with the fine, the income line and the exit.

#include "EconomyWorld.h"

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace kariera::testing {
namespace {

// Every draw at the low end (lo) or the high end (hi - 1) of its range, except the sign draw
// R(0, 3), which gives `sign` (0: the negative income). No other range of the window is (0, 3).
class EndsRandom final : public engine::RandomSource {
public:
    // The source is set for the whole program, so build this after the world: it then records just
    // the calls under test and is cleared again before the world is torn down.
    EndsRandom(bool high, std::int32_t sign) : high_(high), sign_(sign) { engine::Random::SetSource(this); }
    ~EndsRandom() override { engine::Random::SetSource(nullptr); }
    // A copy would clear the shared source in its destructor while the first object is still meant
    // to be installed.
    EndsRandom(const EndsRandom&) = delete;
    EndsRandom& operator=(const EndsRandom&) = delete;

    std::int32_t Range(std::int32_t lo, std::int32_t hi) override {
        calls.emplace_back(lo, hi);
        // Tested before the ends are applied, so the sign stays under the test's control in both
        // the low and the high run.
        if (lo == 0 && hi == 3) return sign_;
        // An empty range gives lo: the job's price asks for (0, 0), where hi - 1 would be -1. A
        // range such as (0, 875) gives 0 or 874.
        return hi > lo && high_ ? hi - 1 : lo;
    }
    float Range(float lo, float) override { return lo; }

    Calls calls;

private:
    bool high_;
    std::int32_t sign_;
};

// The world with the businesses' rows (labels, buttons with a caption, marks) and the popup.
class BuisnesWorld : public EconomyWorld {
public:
    BuisnesWorld() {
        engine::Scene::BuildScope scope(scene);
        engine::GameObject* w = buisnesWindow;
        for (std::size_t i = 0; i < 6; ++i) {
            const ItemRow row = AddItemRow(w, i);
            buisnes->RowName[i] = row.name;
            buisnes->RowPrice[i] = row.price;
            buisnes->RowButton[i] = row.button;
            captions[i] = row.caption;
            buisnes->RowCheck[i] = row.check;
        }
        popup = Popup(w, "PopupBuy");
        buisnes->PopupBuyWindow = popup;
        buisnes->PopupBuyText = Label(popup, "Text");
        buisnes->Init();
    }

    // Answers Yes to the question of one row: a row not held is bought, or fined when the cash is
    // short, and a held one is sold.
    void Choose(int row) {
        buisnes->OnButtonSelectedRow(row);
        buisnes->OnButtonPopupOk();
    }

    std::array<engine::Text*, 6> captions{};
    engine::GameObject* popup{};
};

// How the numbers come about, for row 1. The price starts at 1750 times the difficulty and adds 0
// to 874: 1750 to 2624, then 3500 to 4374. The income starts at 550 / 3 = 183, 550 / 2 = 275 or
// 550 for difficulties 1, 2 and 3 and adds 0 to 136. A negative income adds the same draw to the
// negated start, so -183 ends at -47 and not at -319.
TEST(Buisnes, PricesAndIncomesSpanTheRangesOfEachDifficulty) {
    // Per row: price low, price high, income low, income high, negative low, negative high.
    using Ranges = std::array<std::array<std::int32_t, 6>, 6>;
    // Row 0 is the job: its price is 0 and its salary ignores the sign, so both pairs of income
    // columns are equal. The salary is 400 plus at most 99, 132 or 199 by difficulty.
    const std::array<std::pair<std::int32_t, Ranges>, 3> cases{{
        {1,
         {{{0, 0, 400, 499, 400, 499},
           {1750, 2624, 183, 319, -183, -47},
           {6000, 8999, 833, 1457, -833, -209},
           {27500, 41249, 2666, 4665, -2666, -667},
           {55000, 82499, 5666, 9915, -5666, -1417},
           {150000, 224999, 12666, 22165, -12666, -3167}}}},
        {2,
         {{{0, 0, 400, 532, 400, 532},
           {3500, 4374, 275, 411, -275, -139},
           {12000, 14999, 1250, 1874, -1250, -626},
           {55000, 68749, 4000, 5999, -4000, -2001},
           {110000, 137499, 8500, 12749, -8500, -4251},
           {300000, 374999, 19000, 28499, -19000, -9501}}}},
        {3,
         {{{0, 0, 400, 599, 400, 599},
           {5250, 6124, 550, 686, -550, -414},
           {18000, 20999, 2500, 3124, -2500, -1876},
           {82500, 96249, 8000, 9999, -8000, -6001},
           {165000, 192499, 17000, 21249, -17000, -12751},
           {450000, 524999, 38000, 47499, -38000, -28501}}}},
    }};
    for (const auto& [difficulty, ranges] : cases) {
        for (const bool high : {false, true}) {
            for (const std::int32_t sign : {0, 1, 2}) {
                BuisnesWorld world;
                world.gp->difficulty = difficulty;
                EndsRandom random(high, sign);
                world.buisnes->RefreshPrice();
                for (std::size_t row = 0; row < 6; ++row) {
                    const auto& r = ranges[row];
                    const std::size_t income = sign == 0 ? 4 : 2;
                    EXPECT_EQ(world.buisnes->prices[row], high ? r[1] : r[0])
                        << "difficulty " << difficulty << " row " << row << (high ? " high" : " low");
                    EXPECT_EQ(world.buisnes->dohodes[row], high ? r[income + 1] : r[income])
                        << "difficulty " << difficulty << " row " << row << (high ? " high" : " low") << " sign "
                        << sign;
                }
            }
        }
    }
}

// Pins the order of the draws as well as their ranges: with a fixed sequence of random numbers,
// moving a draw would hand its value to another row.
TEST(Buisnes, DrawsPricesThenSignAndIncomePerRowThenTheSalary) {
    BuisnesWorld world;
    world.gp->difficulty = 1;
    EndsRandom random(false, 1);
    world.buisnes->RefreshPrice();
    // Six price draws come first, with (0, 0) for the job, then a sign and an income draw for each
    // of rows 1 to 5, and the job's salary last: 6 + 10 + 1 = 17 calls. Row 1's income range is
    // 550 / 4 = 137 wide.
    const Calls expected{{0, 0},   {0, 875},  {0, 3000}, {0, 13750}, {0, 27500}, {0, 75000}, {0, 3},
                         {0, 100}, {0, 3},    {0, 137},  {0, 3},     {0, 625},   {0, 3},     {0, 2000},
                         {0, 3},   {0, 4250}, {0, 3},    {0, 9500},  {0, 100}};
    EXPECT_EQ(random.calls, expected);
}

TEST(Buisnes, AStoredDifficultyOutsideOneToThreeNeverDividesByZero) {
    // The income divisor is the difficulty itself, except that 1 and 3 trade places, so 4 gives
    // 550 / 4 = 137. The salary's spread divides by one more than that, which is why -1 leads to a
    // zero there.
    const struct {
        std::int32_t difficulty, salary, rowOneIncome;
    } cases[] = {
        {0, 400, 550},    // the income divisor 0 counts as 1
        {-1, 400, -550},  // divisor -1, and the salary's divisor 0 counts as 1
        {4, 400, 137},
    };
    for (const auto& c : cases) {
        BuisnesWorld world;
        world.gp->difficulty = c.difficulty;
        EndsRandom random(false, 1);
        world.buisnes->RefreshPrice();
        EXPECT_EQ(world.buisnes->dohodes[0], c.salary) << c.difficulty;
        EXPECT_EQ(world.buisnes->dohodes[1], c.rowOneIncome) << c.difficulty;
    }
    BuisnesWorld world;
    world.gp->difficulty = -1;
    // The lowest 32-bit value has no positive counterpart in its type, so dividing it by -1
    // overflows. Plain signed division would be undefined here, and common processors stop the
    // program on it.
    world.buisnes->startDohod = {
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min(), 0, 0, 0, 0};
    EndsRandom random(false, 1);
    world.buisnes->RefreshPrice();  // INT32_MIN / -1 wraps instead of trapping
    // The draw adds 0, so the wrapped quotient comes through unchanged.
    EXPECT_EQ(world.buisnes->dohodes[1], std::numeric_limits<std::int32_t>::min());
}

// Walks the job through hiring and quitting, then through a refusal. It costs 0, so the rule of
// price against cash covers it too: 0 is enough, -10 is not.
TEST(Buisnes, StartingWorkIsFreeUnlessTheCashIsNegative) {
    {
        BuisnesWorld world;
        // No scripted source here, so the salary is some drawn value; the checks below compare
        // with dohodes[0] or with its lowest value, 400.
        world.buisnes->RefreshPrice();
        world.buisnes->RefreshUI();
        EXPECT_EQ(world.captions[0]->text(), CoreWorld::T("BtnRabotat"));
        kariera::Wallet::Set(world.gp->money, 0);
        world.buisnes->OnButtonSelectedRow(0);
        EXPECT_TRUE(world.popup->activeSelf());
        EXPECT_EQ(world.buisnes->PopupBuyText->text(), CoreWorld::T("BuisRabZaimet"));
        world.buisnes->OnButtonPopupOk();
        EXPECT_TRUE(world.buisnes->checks[0]);
        EXPECT_EQ(world.gp->money, 0);
        EXPECT_TRUE(world.buisnes->RowCheck[0]->activeSelf());
        EXPECT_EQ(world.captions[0]->text(), CoreWorld::T("BtnUvolitsa"));
        EXPECT_FALSE(world.popup->activeSelf());
        EXPECT_EQ(world.buisnes->allDohod(), world.buisnes->dohodes[0]);
        EXPECT_GE(world.buisnes->dohodes[0], 400);
        EXPECT_EQ(world.gp->CalcAllDohod(), world.buisnes->dohodes[0] + world.birja->allDohod());

        world.buisnes->OnButtonSelectedRow(0);
        EXPECT_EQ(world.buisnes->PopupBuyText->text(), CoreWorld::T("BuisUvolitsaZavod"));
        world.buisnes->OnButtonPopupOk();
        EXPECT_FALSE(world.buisnes->checks[0]);
        EXPECT_EQ(world.gp->money, 0);
        EXPECT_FALSE(world.buisnes->RowCheck[0]->activeSelf());
        EXPECT_EQ(world.buisnes->allDohod(), 0);
    }
    {
        BuisnesWorld world;
        world.buisnes->RefreshPrice();
        kariera::Wallet::Set(world.gp->money, -10);
        world.Choose(0);
        EXPECT_FALSE(world.buisnes->checks[0]);
        // Half of the price 0 would be no fine, so the minimum of 100 applies: -10 - 100 = -110.
        EXPECT_EQ(world.gp->money, -110);
        EXPECT_EQ(world.PopupTexts(), std::vector<std::string>{CoreWorld::FineNotice(100)});
        EXPECT_FALSE(world.popup->activeSelf());
    }
}

// A purchase needs price <= cash. Otherwise the fine is half the price, rounded down, and at least
// 100: 3500 / 2 = 1750 leaves 3499 - 1750 = 1749, and a price of 1 takes 100 from a cash of 0. The
// case of price 0 and cash -1 shows that even a free row is refused while in debt.
TEST(Buisnes, BuyingAtExactlyTheCashSucceedsAndOneLessCostsHalfThePrice) {
    const struct {
        std::int32_t row, price, cash;
        bool bought;
        std::int32_t after;
    } cases[] = {
        {1, 3500, 3500, true, 0}, {1, 3500, 3499, false, 1749}, {5, 300001, 300000, false, 150000},
        {3, 1, 0, false, -100},   {3, 0, -1, false, -101},      {2, 0, 0, true, 0},
    };
    for (const auto& c : cases) {
        BuisnesWorld world;
        world.buisnes->prices[static_cast<std::size_t>(c.row)] = c.price;
        kariera::Wallet::Set(world.gp->money, c.cash);
        world.buisnes->OnButtonSelectedRow(c.row);
        // The question names the business and ends with the cash left, or with what is missing and
        // the fine that Yes then takes: the one the press takes below.
        const std::string last =
            c.price <= c.cash ? CoreWorld::T("Deal.CashAfter", {kGold + std::to_string(c.cash - c.price)})
                              : "<color=#D05A5AFF>" +
                                    CoreWorld::T("Deal.CashShortFine", {kGold + std::to_string(c.price - c.cash),
                                                                        kGold + std::to_string(c.cash - c.after)}) +
                                    "</color>";
        EXPECT_EQ(world.buisnes->PopupBuyText->text(),
                  world.buisnes->names[static_cast<std::size_t>(c.row)] + "\n" +
                      CoreWorld::T("BuisStoimostPok", {std::to_string(c.price), std::to_string(c.cash)}) + "\n" + last);
        EXPECT_EQ(world.buisnes->popupAvance, c.price);
        world.buisnes->OnButtonPopupOk();
        EXPECT_EQ(world.buisnes->checks[static_cast<std::size_t>(c.row)], c.bought) << c.price << " with " << c.cash;
        EXPECT_EQ(world.gp->money, c.after) << c.price << " with " << c.cash;
        EXPECT_EQ(world.PopupTexts().size(), c.bought ? 0U : 1U);
        EXPECT_FALSE(world.popup->activeSelf());
        if (c.bought) {
            EXPECT_EQ(world.captions[static_cast<std::size_t>(c.row)]->text(), CoreWorld::T("BtnSell"));
            EXPECT_EQ(world.buisnes->kapitall(), c.price);
        }
    }
}

TEST(Buisnes, ABusinessBoughtAndSoldReturnsTheMoneyPaid) {
    BuisnesWorld world;
    world.buisnes->RefreshPrice();
    const std::int32_t price = world.buisnes->prices[4];
    // Enough for row 4 at the top of its range at difficulty 3, 192499, so the purchase goes
    // through whatever is drawn.
    kariera::Wallet::Set(world.gp->money, 200000);
    world.Choose(4);
    EXPECT_EQ(world.gp->money, 200000 - price);
    // The purchase moves worth from cash into the business, so the total stays at 200000.
    EXPECT_EQ(world.gp->CalcAllPrice(), 200000);
    world.buisnes->OnButtonSelectedRow(4);
    EXPECT_EQ(world.buisnes->PopupBuyText->text(), world.buisnes->names[4] + "\n" +
                                                       CoreWorld::T("BuisStoimostProd", {std::to_string(price)}) +
                                                       "\n" + CoreWorld::T("Deal.CashAfter", {kGold + "200000"}));
    world.buisnes->OnButtonPopupOk();
    // The sale pays the row's current price; no new draw came between, so it equals the price
    // paid.
    EXPECT_EQ(world.gp->money, 200000);
    EXPECT_FALSE(world.buisnes->checks[4]);
    EXPECT_EQ(world.captions[4]->text(), CoreWorld::T("BtnBuy"));
    world.Choose(4);  // any number of times a year
    EXPECT_TRUE(world.buisnes->checks[4]);
}

TEST(Buisnes, TheIncomeLineIsRedOnlyWhenNegative) {
    BuisnesWorld world;
    world.buisnes->dohodes = {450, -300, 0, 2500, 0, 0};
    world.buisnes->prices = {0, 3500, 12000, 1500000, 0, 0};
    world.buisnes->RefreshUI();
    const std::string income = CoreWorld::T("BuisDohod");
    // The colour wraps the number alone; the label and the dollar sign stay plain.
    EXPECT_EQ(world.buisnes->RowName[1]->text(),
              world.buisnes->names[1] + "\n<size=14>" + income + " $<color=#D05A5AFF>-300</color></size>");
    EXPECT_EQ(world.buisnes->RowName[2]->text(), world.buisnes->names[2] + "\n<size=14>" + income + " $0</size>");
    EXPECT_EQ(world.buisnes->RowPrice[3]->text(), kGold + "1.50" + CoreWorld::T("Money.M"));
    EXPECT_FALSE(world.buisnes->RowCheck[3]->activeSelf());
}

TEST(Buisnes, TheStartStepDrawsAndClosingTakesOneStep) {
    BuisnesWorld world;
    world.buisnes->checks[2] = true;  // as a saved game left it: worth nothing until the first draw
    EXPECT_EQ(world.buisnes->kapitall(), 0);
    WinControl::OpenMenuBuisnes(world.mainWindow);
    // The frame runs the window's start step, which draws the prices and refreshes the rows, so
    // the held row gains a value and shows its mark.
    world.Frame();
    EXPECT_GE(world.buisnes->kapitall(), 12000);
    EXPECT_TRUE(world.buisnes->RowCheck[2]->activeSelf());
    const std::int32_t before = world.gp->yearValueProgress;
    world.buisnes->OnButtonCloseMenu();
    EXPECT_EQ(world.gp->yearValueProgress, before + 1);
    EXPECT_FALSE(world.buisnesWindow->activeSelf());
    EXPECT_TRUE(world.mainWindow->activeSelf());
}

}  // namespace
}  // namespace kariera::testing
