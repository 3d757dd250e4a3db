// The personal property window: the price roll per difficulty at both ends of the generator's
// ranges, buying at and below the cash, selling back, the popup texts, the upkeep and the exit.

#include "EconomyWorld.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace kariera::testing {
namespace {

// The world with the property window's six rows and its buy/sell popup.
class ImushWorld : public EconomyWorld {
public:
    // AddItemRows fills the window's row arrays as well as captions, so it has to run before a
    // frame lets the start step write into them.
    ImushWorld() {
        engine::Scene::BuildScope scope(scene);
        AddItemRows(*imush, imushWindow, captions);
        imush->CaptionText = Label(imushWindow, "Caption");
        imush->LngPanel1 = Label(imushWindow, "Panel");
        popup = Popup(imushWindow, "PopupBuy");
        imush->PopupBuyWindow = popup;
        imush->PopupBuyText = Label(popup, "Text");
    }

    /// Shows the window for the first time: its start step runs in the next frame.
    void Open() {
        WinControl::OpenMenuLichImush(mainWindow);
        Frame();
    }

    /// Opens the popup of `row` and confirms it.
    void Confirm(int row) {
        // The first call picks the row and opens the popup without touching the money; the second
        // carries out the deal. Whether that is a purchase or a sale depends on the row's flag in
        // checks at that moment.
        imush->OnButtonBuySell(row);
        imush->OnButtonPopupOk();
    }

    std::array<engine::Text*, 6> captions{};
    engine::GameObject* popup{};
};

// Each price is a low end plus one draw. The low end grows with the difficulty by half its value
// at difficulty 1 (row 0: 120, 180, 240), while the range of the draw stays the same, so the high
// end of row 0 at difficulty 3 is 240 + 29 = 269.
TEST(LichImush, PricesSpanTheRangesOfEachDifficulty) {
    struct Case {
        std::int32_t difficulty;
        bool high;
        std::array<std::int32_t, 6> prices;
    };
    const Case cases[] = {
        {1, false, {120, 500, 2000, 17000, 34000, 310000}},  {1, true, {149, 624, 2499, 21249, 42499, 387499}},
        {2, false, {180, 750, 3000, 25500, 51000, 465000}},  {2, true, {209, 874, 3499, 29749, 59499, 542499}},
        {3, false, {240, 1000, 4000, 34000, 68000, 620000}}, {3, true, {269, 1124, 4499, 38249, 76499, 697499}},
    };
    // The upper bounds are exclusive, hence hi - 1 for the highest draw. Comparing the recorded
    // calls with this list also fixes the number of draws and their order by row.
    const Calls ranges{{0, 30}, {0, 125}, {0, 500}, {0, 4250}, {0, 8500}, {0, 77500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << (c.high ? " high" : " low"));
        ImushWorld world;
        ScriptedRandom random;
        for (const auto& [lo, hi] : ranges) random.queue.push_back(c.high ? hi - 1 : lo);
        // Queue and difficulty have to be in place before Open, because its frame runs the start
        // step that rolls the prices.
        world.gp->difficulty = c.difficulty;
        world.Open();
        EXPECT_EQ(random.calls, ranges);
        EXPECT_EQ(world.imush->prices, c.prices);
        EXPECT_EQ(world.imush->RowPrice[5]->text(), kGold + GamePlay::DrawMoney(c.prices[5]));
    }
}

TEST(LichImush, TheStartStepFillsTheTextsAndTheRows) {
    ImushWorld world;
    ScriptedRandom random;
    // Marked as owned before the window starts, so the start step has to pick the flag up: row 2
    // gets its check mark and offers the opposite action.
    world.imush->checks[2] = true;
    world.Open();
    EXPECT_EQ(world.imush->CaptionText->text(), CoreWorld::T("ImushCaption"));
    EXPECT_EQ(world.imush->LngPanel1->text(), CoreWorld::T("ImushPanel1"));
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(world.imush->RowName[i]->text(), CoreWorld::T("Imush" + std::to_string(i)));
        EXPECT_EQ(world.imush->RowPrice[i]->text(), kGold + GamePlay::DrawMoney(world.imush->prices[i]));
        EXPECT_EQ(world.imush->RowCheck[i]->activeSelf(), i == 2);
        EXPECT_EQ(world.captions[i]->text(), CoreWorld::T(i == 2 ? "BtnSell" : "BtnBuy"));
    }
}

// Prices here are the start step's low ends at difficulty 2: 180, 750, 3000, 25500, 51000, 465000.
TEST(LichImush, BuyingNeedsTheWholePriceElseHalfOfItIsFined) {
    struct Case {
        int row;
        std::int32_t money;
        std::int32_t moneyAfter;
        bool owned;
        std::int32_t fine;  // -1: no fine notice
    };
    // Cash equal to the price is enough. Below that the item stays unowned and half the price is
    // taken, even if this deepens a debt: row 0 costs 180, so -5 becomes -95.
    const Case cases[] = {
        {1, 750, 0, true, -1},            // exactly the cash
        {1, 749, 749 - 375, false, 375},  // one less: half the price
        {3, 25499, 25499 - 12750, false, 12750},
        {0, -5, -5 - 90, false, 90},  // already in debt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " money " << c.money);
        ImushWorld world;
        ScriptedRandom random;
        random.queue.assign(6, 0);
        world.Open();
        kariera::Wallet::Set(world.gp->money, c.money);
        world.Confirm(c.row);
        EXPECT_EQ(world.gp->money, c.moneyAfter);
        EXPECT_EQ(world.imush->checks[static_cast<std::size_t>(c.row)], c.owned);
        EXPECT_FALSE(world.popup->activeSelf());
        EXPECT_EQ(world.imush->RowCheck[static_cast<std::size_t>(c.row)]->activeSelf(), c.owned);
        const std::vector<std::string> notices =
            c.fine < 0 ? std::vector<std::string>{} : std::vector<std::string>{CoreWorld::FineNotice(c.fine)};
        EXPECT_EQ(world.PopupTexts(), notices);
    }
}

TEST(LichImush, SellingBackReturnsWhatWasPaidAndThePopupsQuoteTheRow) {
    ImushWorld world;
    ScriptedRandom random;
    // The draws of the remaining rows are left to the generator's default, since only row 2 is
    // checked here.
    random.queue = {0, 0, 123};  // the car costs 3123 at difficulty 2
    world.Open();
    kariera::Wallet::Set(world.gp->money, 5000);
    const std::string price = kGold + "3123";
    ASSERT_EQ(world.imush->RowPrice[2]->text(), price);

    world.imush->OnButtonBuySell(2);
    EXPECT_TRUE(world.popup->activeSelf());
    EXPECT_EQ(world.imush->PopupBuyText->text(), CoreWorld::T("ImushKupit", {CoreWorld::T("Imush2"), price, "5000"}) +
                                                     "\n" + CoreWorld::T("Deal.CashAfter", {kGold + "1877"}));
    world.imush->OnButtonPopupOk();
    EXPECT_EQ(world.gp->money, 5000 - 3123);
    EXPECT_EQ(world.captions[2]->text(), CoreWorld::T("BtnSell"));

    // The row is now owned, so the same button offers a sale: 1877 in cash plus 3123 gives the
    // 5000 quoted.
    world.imush->OnButtonBuySell(2);
    EXPECT_EQ(world.imush->PopupBuyText->text(), CoreWorld::T("ImushProdat", {CoreWorld::T("Imush2"), price}) + "\n" +
                                                     CoreWorld::T("Deal.CashAfter", {kGold + "5000"}));
    // Cancelling leaves the flag set, which lets Confirm below go through the sale from the start.
    world.imush->OnButtonPopupCansel();
    EXPECT_FALSE(world.popup->activeSelf());
    EXPECT_TRUE(world.imush->checks[2]);

    world.Confirm(2);
    EXPECT_EQ(world.gp->money, 5000);
    EXPECT_FALSE(world.imush->checks[2]);
    EXPECT_FALSE(world.imush->RowCheck[2]->activeSelf());
    EXPECT_EQ(world.captions[2]->text(), CoreWorld::T("BtnBuy"));
    EXPECT_TRUE(world.PopupTexts().empty());
}

TEST(LichImush, CapitalAndUpkeepCountOnlyOwnedItemsPerWholeHundred) {
    ImushWorld world;  // never shown: the prices are still the initial ones
    UIMenuLichImush& imush = *world.imush;
    EXPECT_EQ(imush.kapitall(), 0);
    EXPECT_EQ(imush.AllRashod(), 0);
    imush.checks = {true, false, true, false, false, true};
    EXPECT_EQ(imush.kapitall(), 129 + 1839 + 319815);
    // Each owned item costs 45 per whole 100 of its price, with the remainder dropped: 129 / 100 =
    // 1, 1839 / 100 = 18, 319815 / 100 = 3198.
    EXPECT_EQ(imush.AllRashod(), 45 * 1 + 45 * 18 + 45 * 3198);
    // The division is made per item, not on the sum: 99 gives 0 and 3250 gives 32, so 1440,
    // whereas 3349 in one go would give 33 and 1485.
    imush.prices = {99, 547, 3250, 16900, 32244, 0};
    EXPECT_EQ(imush.AllRashod(), 1440);  // under 100 costs nothing; the car 45 x 32
    // The total reports expenses as a negative amount; nothing else in this world adds to it.
    EXPECT_EQ(world.gp->CalcAllRashod(), -1440);
}

TEST(LichImush, ClosingAlwaysPassesOneStepAndShowsTheMainWindow) {
    ImushWorld world;
    ScriptedRandom random;
    world.Open();
    ASSERT_TRUE(world.imushWindow->activeSelf());
    // Read after Open, so the difference measures the closing alone.
    const std::int32_t step = world.gp->yearValueProgress;
    world.imush->OnButtonCloseMenu();
    EXPECT_EQ(world.gp->yearValueProgress, step + 1);
    EXPECT_FALSE(world.imushWindow->activeSelf());
    EXPECT_TRUE(world.mainWindow->activeSelf());
}

}  // namespace
}  // namespace kariera::testing
