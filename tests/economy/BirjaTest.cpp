// The stock exchange: the yearly price move and dividends, the allowance, the fines and notices,
// the price moves after large trades, the popup's suggestion and count, the start step and the exit.

#include "EconomyWorld.h"
#include "support/Holdings.h"

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace kariera::testing {
namespace {

// The world with the stock exchange's rows, trade popup and allowance notice.
class BirjaWorld : public EconomyWorld {
public:
    // Five rows, the trade popup and the allowance notice are built first and Init() runs last,
    // when every label and button it might reach exists. Unlike the bank's fixture, this one
    // neither opens the window nor wires the input's change event, so tests call OnInputChange()
    // themselves.
    BirjaWorld() {
        engine::Scene::BuildScope scope(scene);
        engine::GameObject* w = birjaWindow;
        for (std::size_t i = 0; i < 5; ++i) {
            engine::GameObject* row = scene.CreateObject("Row" + std::to_string(i), w);
            birja->RowName[i] = Label(row, "Name");
            birja->RowPrice[i] = Label(row, "Price");
            birja->RowCount[i] = Label(row, "Count");
            birja->RowButtonPlus[i] = scene.CreateObject("Plus", row)->AddComponent<engine::Button>();
            birja->RowButtonMinus[i] = scene.CreateObject("Minus", row)->AddComponent<engine::Button>();
        }
        birja->statusText = Label(w, "Status");
        popup = Popup(w, "PopupBuy");
        birja->PopupBuyWindow = popup;
        birja->PopupBuyCaption = Label(popup, "Caption");
        birja->PopupBuyText = Label(popup, "Text");
        birja->PopupBuyBottomText = Label(popup, "Bottom");
        input = Input(popup, "Input");
        birja->PopupBuyInput = input;
        trim = Popup(w, "Trim");
        birja->trimPopup = trim;
        birja->trimCaptionText = Label(trim, "Caption");
        birja->trimBodyText = Label(trim, "Body");
        birja->Init();
    }

    /// Opens the popup of `row`, types `count` and confirms.
    void Trade(bool buy, int row, const std::string& count) {
        // The popup must open first, because opening fills in a suggested count that would replace
        // the typed one. OnInputChange() then turns the text into the stored count, and the
        // confirmation comes last.
        buy ? birja->OnButtonPlus(row) : birja->OnButtonMinus(row);
        input->SetText(count);
        birja->OnInputChange();
        birja->OnButtonPopupOk();
    }

    // Both buttons must be enabled. A false result therefore means that at least one is locked,
    // not necessarily both.
    [[nodiscard]] bool Tradable(std::size_t row) const {
        return birja->RowButtonPlus[row]->interactable() && birja->RowButtonMinus[row]->interactable();
    }

    engine::GameObject* popup{};
    engine::GameObject* trim{};
    engine::InputField* input{};
};

// A move that would leave the range is dropped, not cut to the border: 95 + 7 = 102 leaves 95,
// while 92 + 7 reaches 99 and counts. Direction 0 means up and any other drawn value means down.
TEST(Birja, TheYearlyMoveStaysInsideSixToNinetyNine) {
    const struct {
        std::int32_t difficulty, price, step, direction, expected;
    } cases[] = {
        {2, 95, 7, 0, 95},                     // up past 99: stays
        {2, 92, 7, 0, 99},                     // up to exactly 99
        {2, 8, 3, 1, 8},                       // down below 6: stays
        {2, 9, 3, 1, 6},                       // down to exactly 6
        {2, 40, 0, 0, 40},                     // a step of 0
        {3, 40, 9, 0, 49}, {1, 40, 9, 2, 31},  // at difficulty 1 both 1 and 2 mean down
        {1, 40, 9, 1, 31}, {1, 40, 9, 0, 49},
    };
    for (const auto& c : cases) {
        BirjaWorld world;
        ScriptedRandom random;
        world.gp->difficulty = c.difficulty;
        world.birja->prices[0] = c.price;
        // The values are used up in the order step, direction, dividend sign, and row 0 draws
        // first, so the script governs the one row under test.
        random.queue = {c.step, c.direction, 1};
        world.birja->RefreshPrice();
        EXPECT_EQ(world.birja->prices[0], c.expected) << c.price << " step " << c.step << " dir " << c.direction;
    }
}

// The order of the draws is fixed here because the scripted queues of the other tests depend on
// it. Difficulties 1 to 3 take three draws a row, 15 in all; any other difficulty skips the
// direction and takes 10.
TEST(Birja, DrawsStepDirectionAndDividendPerRowInOrder) {
    const struct {
        std::int32_t difficulty;
        Calls perRow;
    } cases[] = {
        {1, {{0, 10}, {0, 3}, {0, 3}}}, {2, {{0, 10}, {0, 2}, {0, 3}}},
        {3, {{0, 10}, {0, 2}, {0, 3}}}, {4, {{0, 10}, {0, 3}}},  // no direction drawn: always down
        {0, {{0, 10}, {0, 3}}},
    };
    for (const auto& c : cases) {
        BirjaWorld world;
        ScriptedRandom random;
        world.gp->difficulty = c.difficulty;
        world.birja->prices = {40, 40, 40, 40, 40};
        world.birja->RefreshPrice();
        Calls expected;
        for (int row = 0; row < 5; ++row) expected.insert(expected.end(), c.perRow.begin(), c.perRow.end());
        EXPECT_EQ(random.calls, expected) << "difficulty " << c.difficulty;
        if (c.difficulty == 4 || c.difficulty == 0) {
            EXPECT_EQ(world.birja->prices[0], 39) << "a step of 1 down without a direction draw";
        }
    }
}

// Both divisions drop the remainder: 44 / 5 is 8, and 8 / 3 is 2. A drawn 0 makes the dividend
// negative, while 1 and 2 keep it positive. The red colour covers everything that is not a gain,
// so 6 / 5 / 2 = 0 is red as well.
TEST(Birja, TheDividendIsAFifthOfThePriceOverTheDifficultyAndNegativeOnZero) {
    const struct {
        std::int32_t difficulty, price, sign, dividend;
        std::string shown;
    } cases[] = {
        {3, 44, 1, 2, "44 / 2"},   {3, 44, 0, -2, "44 / <color=#D05A5AFF>-2</color>"},
        {2, 40, 2, 4, "40 / 4"},   {2, 40, 0, -4, "40 / <color=#D05A5AFF>-4</color>"},
        {1, 40, 1, 8, "40 / 8"},   {2, 6, 1, 0, "6 / <color=#D05A5AFF>0</color>"},  // 0 is shown red
        {1, 99, 1, 19, "99 / 19"}, {0, 40, 1, 8, "40 / 8"},  // a stored difficulty of 0 divides by 1, not by zero
    };
    for (const auto& c : cases) {
        BirjaWorld world;
        ScriptedRandom random;
        world.gp->difficulty = c.difficulty;
        world.birja->prices[0] = c.price;
        testsupport::SetAmounts(world.birja->kolvo, {10, 0, 0, 0, 0});
        random.queue = {0, 0, c.sign};
        // At difficulty 0 no direction is drawn. With the longer queue the second 0 would be taken
        // for the sign and turn the expected 8 into -8.
        if (c.difficulty == 0) random.queue = {0, c.sign};
        world.birja->RefreshPrice();
        EXPECT_EQ(world.birja->dohodes[0], c.dividend) << c.price << " at " << c.difficulty;
        EXPECT_EQ(world.birja->RowPrice[0]->text(), kGold + c.shown);
        EXPECT_EQ(world.birja->allDohod(), 10 * c.dividend);  // only row 0 is held
    }
}

// The allowance starts at 25 and is four times larger with each status up to 6400 at status 4. A
// status outside 0 to 4, on either side, falls back to 25.
TEST(Birja, ANewTradingYearUnlocksTheRowsAndSetsTheAllowanceOfTheStatus) {
    const std::array<std::pair<std::int32_t, std::int32_t>, 7> cases{
        {{0, 25}, {1, 100}, {2, 400}, {3, 1600}, {4, 6400}, {5, 25}, {-1, 25}}};
    for (const auto& [status, allowance] : cases) {
        BirjaWorld world;
        world.gp->statusId = status;
        world.birja->max_buy_current = 77;
        // One button in each of two rows is locked, a different one each time, so the unlock has
        // to reach both kinds. The 77 stands for purchases of the past year, which must not count
        // in the new one.
        world.birja->RowButtonPlus[2]->SetInteractable(false);
        world.birja->RowButtonMinus[4]->SetInteractable(false);
        world.birja->RefreshPrice();
        EXPECT_EQ(world.birja->max_buy_cnt, allowance) << "status " << status;
        EXPECT_EQ(world.birja->max_buy_current, 0);
        EXPECT_TRUE(world.Tradable(2));
        EXPECT_TRUE(world.Tradable(4));
        EXPECT_EQ(world.birja->statusText->text(),
                  CoreWorld::T("BirjStatus", {world.gp->GetStatusNameCurrent(), std::to_string(allowance)}));
    }
}

TEST(Birja, TheAllowanceCountsEveryPurchaseThatPassedTheMoneyTest) {
    {
        BirjaWorld world;
        // RefreshPrice() sets the allowance but also moves the prices, so the fixed prices have to
        // be written after it. Several tests below rely on the same order.
        world.birja->RefreshPrice();
        world.birja->prices = {40, 40, 40, 40, 40};
        kariera::Wallet::Set(world.gp->money, 5000);
        world.Trade(true, 0, "25");
        EXPECT_EQ(world.birja->kolvo[0], 25);
        EXPECT_EQ(world.gp->money, 4000);
        EXPECT_FALSE(world.Tradable(0));
        EXPECT_FALSE(world.popup->activeSelf());

        // The allowance of 25 is spent, so a single share is already too many. The player gets the
        // notice instead of a fine, and the row stays open because no trade took place.
        world.Trade(true, 1, "1");
        EXPECT_TRUE(world.trim->activeSelf());
        EXPECT_EQ(world.birja->trimCaptionText->text(), CoreWorld::T("BirjTrimCaption"));
        EXPECT_EQ(world.birja->trimBodyText->text(), CoreWorld::T("BirjTrimBody"));
        EXPECT_EQ(world.birja->kolvo[1], 0);
        EXPECT_EQ(world.gp->money, 4000);
        EXPECT_TRUE(world.Tradable(1));
        EXPECT_FALSE(world.popup->activeSelf());
    }
    {
        BirjaWorld world;
        world.birja->RefreshPrice();
        world.birja->prices = {40, 40, 40, 40, 40};
        kariera::Wallet::Set(world.gp->money, 5000);
        // One share over the allowance refuses the whole order; it is not cut down to 25. The 26
        // are still counted as used, so the next popup has nothing left to suggest.
        world.Trade(true, 0, "26");
        EXPECT_TRUE(world.trim->activeSelf());
        EXPECT_EQ(world.birja->kolvo[0], 0);
        EXPECT_EQ(world.birja->max_buy_current, 26);
        EXPECT_EQ(world.gp->money, 5000);
        world.birja->OnButtonPlus(2);
        EXPECT_EQ(world.input->text(), "0");
        EXPECT_TRUE(world.PopupTexts().empty());
    }
}

// The fine is half the cost, capped at a third of the worth and then raised to at least 200. With
// a cost of 1000 and a worth of 900, half is 500, the cap is 300 and 300 is taken. A worth of zero
// or less would cap the fine at nothing, so the minimum decides. The minimum applies even when the
// cash is smaller: 50 falls to -150.
TEST(Birja, BuyingBeyondTheCashCostsHalfCappedAtAThirdOfTheWorthAndAtLeast200) {
    const struct {
        std::int32_t price, count, cash, deposit, credit, fine;
    } cases[] = {
        {40, 25, 500, 400, 0, 300},   // 1000 with worth 900
        {4, 25, 50, 0, 0, 200},       // 100 with 50 cash
        {40, 25, 500, 0, 600, 200},   // worth -100
        {40, 25, 500, 0, 500, 200},   // worth 0
        {40, 50, 0, 30000, 0, 1000},  // half the cost; the money test comes before the allowance
        {40, 25, 999, 1000000, 0, 500},
    };
    for (const auto& c : cases) {
        BirjaWorld world;
        world.birja->RefreshPrice();
        world.birja->prices[3] = c.price;
        kariera::Wallet::Set(world.gp->money, c.cash);
        kariera::Wallet::Set(world.bank->vklad, c.deposit);
        kariera::Wallet::Set(world.bank->kredit_money, c.credit);
        world.Trade(true, 3, std::to_string(c.count));
        EXPECT_EQ(world.gp->money, c.cash - c.fine) << c.price * c.count << " with " << c.cash;
        EXPECT_EQ(world.PopupTexts(), std::vector<std::string>{CoreWorld::FineNotice(c.fine)});
        EXPECT_EQ(world.birja->kolvo[3], 0);
        // Purchases refused for lack of money do not touch the allowance, unlike those refused by
        // the allowance itself. The 50 shares of one case are over the limit of 25, yet no
        // allowance notice appears.
        EXPECT_EQ(world.birja->max_buy_current, 0);
        EXPECT_TRUE(world.Tradable(3));
        EXPECT_FALSE(world.popup->activeSelf());
        EXPECT_FALSE(world.trim->activeSelf());
    }
}

// The notice quotes half the value, 10 * 40 / 2 = 200, but the cash stays at 70. The row stays
// open too, so the player can correct the count, as the second sale does.
TEST(Birja, SellingMoreThanHeldQuotesHalfTheValueAndChangesNothing) {
    BirjaWorld world;
    world.birja->RefreshPrice();
    world.birja->prices[2] = 40;
    kariera::Wallet::Set(world.birja->kolvo[2], 5);
    kariera::Wallet::Set(world.gp->money, 70);
    world.Trade(false, 2, "10");
    EXPECT_EQ(world.PopupTexts(),
              std::vector<std::string>{CoreWorld::FineNotice(200) + "\n" + CoreWorld::T("GpNepuAcii", {"10"})});
    EXPECT_EQ(world.gp->money, 70);
    EXPECT_EQ(world.birja->kolvo[2], 5);
    EXPECT_TRUE(world.Tradable(2));
    EXPECT_FALSE(world.popup->activeSelf());

    world.Trade(false, 2, "5");  // selling what is held goes through and locks the row
    EXPECT_EQ(world.gp->money, 270);
    EXPECT_EQ(world.birja->kolvo[2], 0);
    EXPECT_FALSE(world.Tradable(2));
    EXPECT_EQ(world.birja->RowCount[2]->text(), "0");
}

// The trade is paid at the old price, 181 * 40 = 7240, and the price moves afterwards. A sale
// closes a third or a quarter of the gap to 100: 40 + 60 / 3 = 60. A purchase takes off a third or
// a quarter of the price: 40 - 40 / 3 = 27. At a price of 40, 180 sold or 225 bought still leave
// it alone.
TEST(Birja, LargeTradesMoveThePriceAgainstThePlayerAfterTheTrade) {
    const struct {
        bool buy;
        std::int32_t count, divisor, price, moneyChange;
    } cases[] = {
        {false, 181, 3, 60, 7240}, {false, 181, 4, 55, 7240}, {false, 180, 0, 40, 7200},
        {true, 226, 3, 27, -9040}, {true, 226, 4, 30, -9040}, {true, 225, 0, 40, -9000},
    };
    for (const auto& c : cases) {
        BirjaWorld world;
        // Status 2 allows 400 shares, so a purchase of 226 is not stopped by the allowance.
        world.gp->statusId = 2;
        world.birja->RefreshPrice();
        world.birja->prices[1] = 40;
        kariera::Wallet::Set(world.birja->kolvo[1], 500);
        kariera::Wallet::Set(world.gp->money, 20000);
        // The script starts after RefreshPrice(), so its call list holds the trade's own draw and
        // nothing from the yearly move.
        ScriptedRandom random;
        if (c.divisor != 0) random.queue = {c.divisor};
        world.Trade(c.buy, 1, std::to_string(c.count));
        EXPECT_EQ(world.gp->money, 20000 + c.moneyChange) << (c.buy ? "buy " : "sell ") << c.count;
        EXPECT_EQ(world.birja->prices[1], c.price);
        EXPECT_EQ(world.birja->kolvo[1], c.buy ? 500 + c.count : 500 - c.count);
        EXPECT_EQ(random.calls, c.divisor != 0 ? Calls({{3, 5}}) : Calls());
        EXPECT_FALSE(world.Tradable(1));
    }
}

// The suggestion is the smaller of what the cash buys and what the allowance leaves, and not less
// than 0. 1000 / 40 is 25, but with 15 of 25 used 10 remain; with 30 used the rest would be -5 and
// shows as 0. The row with the lowest cash and a price of -1 guards a division whose result does
// not fit in 32 bits.
TEST(Birja, ThePurchasePopupSuggestsWhatTheCashAndTheAllowanceLeave) {
    const struct {
        std::int32_t cash, price, used;
        std::string suggested;
    } cases[] = {
        {1000, 40, 15, "10"},  // 25 by cash, 10 left of 25
        {1000, 40, 0, "25"},
        {200, 40, 0, "5"},
        {-500, 40, 0, "0"},
        {1000, 0, 0, "0"},  // a price of 0 suggests nothing
        {std::numeric_limits<std::int32_t>::min(), -1, 0, "0"},
        {1000, 40, 30, "0"},
    };
    for (const auto& c : cases) {
        BirjaWorld world;
        world.birja->RefreshPrice();
        world.birja->prices[4] = c.price;
        world.birja->max_buy_current = c.used;
        kariera::Wallet::Set(world.gp->money, c.cash);
        world.birja->OnButtonPlus(4);
        EXPECT_TRUE(world.popup->activeSelf());
        EXPECT_TRUE(world.birja->popupBuy);
        EXPECT_EQ(world.birja->popupNRow, 4);
        EXPECT_EQ(world.input->text(), c.suggested) << c.cash << " at " << c.price << ", used " << c.used;
        EXPECT_EQ(world.birja->PopupBuyCaption->text(), CoreWorld::T("BirjKupitAcii") + " " + world.birja->names[4]);
        EXPECT_EQ(world.birja->PopupBuyText->text(), CoreWorld::T("BirjNalich", {GamePlay::DrawMoney(c.cash)}));
    }

    BirjaWorld world;
    // A sale suggests the shares held, and a negative holding must appear as 0 and not as a
    // negative count.
    kariera::Wallet::Set(world.birja->kolvo[0], -3);
    world.birja->OnButtonMinus(0);
    EXPECT_FALSE(world.birja->popupBuy);
    EXPECT_EQ(world.input->text(), "0");
    EXPECT_EQ(world.birja->PopupBuyCaption->text(), CoreWorld::T("BirjProdatAcii", {world.birja->names[0]}));
    EXPECT_EQ(world.birja->PopupBuyText->text(), CoreWorld::T("BirjAciiKolvo"));
}

// The cases build on each other: after unreadable text the expected count is the one from the row
// before, so their order matters. Text that is too long for 32 bits counts as unreadable, however
// long it is. Empty text and negative numbers are read, and both give 0.
TEST(Birja, TheCountReadsAsASignedNumberAndATextThatIsNotOneKeepsThePrevious) {
    BirjaWorld world;
    world.birja->prices[0] = 40;
    world.birja->OnButtonMinus(0);
    const struct {
        std::string typed;
        std::int32_t count;
        std::string bottom;
        std::string cashAfter = {};  // when not the proceeds themselves
    } cases[] = {
        {"12", 12, "40 x 12 = " + kGold + "480"},
        {"abc", 12, "40 x 12 = " + kGold + "480"},
        {"", 0, "40 x 0 = " + kGold + "0"},
        {"-7", 0, "40 x 0 = " + kGold + "0"},
        {"3", 3, "40 x 3 = " + kGold + "120"},
        {"99999999999999999999999", 3, "40 x 3 = " + kGold + "120"},
        {"1x", 3, "40 x 3 = " + kGold + "120"},
        {std::string(100000, '9'), 3, "40 x 3 = " + kGold + "120"},
        // The whole product; the cash after it stops at the limit.
        {"2147483647", 2147483647, "40 x 2147483647 = " + kGold + "85899345880", "2147.48" + CoreWorld::T("Money.M")},
    };
    // With no shares held any count sells nothing; with the most a row can hold the sale goes ahead.
    for (const std::int32_t held : {0, std::numeric_limits<std::int32_t>::max()}) {
        // The popup is opened once, and the holding is changed underneath it. The warning must
        // therefore follow the holding at the time of typing, not at the time of opening.
        kariera::Wallet::Set(world.birja->kolvo[0], held);
        for (const auto& c : cases) {
            world.input->SetText(c.typed);
            world.birja->OnInputChange();
            EXPECT_EQ(world.birja->popupCount, c.count) << '"' << c.typed.substr(0, 30) << '"';
            // Selling with no cash leaves the proceeds as the cash.
            const std::string proceeds =
                c.cashAfter.empty() ? c.bottom.substr(c.bottom.rfind(kGold) + kGold.size()) : c.cashAfter;
            // A count equal to the holding is not short, so 0 of 0 shows the cash line. No count
            // exceeds the larger holding, hence the fixed "0" in the warning.
            const std::string cue = c.count > held
                                        ? "<color=#D05A5AFF>" + CoreWorld::T("Deal.SharesShort", {"0"}) + "</color>"
                                        : CoreWorld::T("Deal.CashAfter", {kGold + proceeds});
            EXPECT_EQ(world.birja->PopupBuyBottomText->text(), kGold + c.bottom + "\n" + cue) << held;
        }
    }
}

// Confirming 0 is not a trade: it takes no money, locks no row and gives no notice. The popup
// stays open for another count until it is cancelled.
TEST(Birja, ACountOfZeroLeavesThePopupOpenAndCancelChangesNothing) {
    BirjaWorld world;
    world.birja->RefreshPrice();
    kariera::Wallet::Set(world.gp->money, 1000);
    world.Trade(true, 0, "0");
    EXPECT_TRUE(world.popup->activeSelf());
    EXPECT_EQ(world.gp->money, 1000);
    EXPECT_TRUE(world.Tradable(0));
    world.birja->OnButtonPopupCansel();
    EXPECT_FALSE(world.popup->activeSelf());
    EXPECT_EQ(world.gp->money, 1000);
    EXPECT_TRUE(world.PopupTexts().empty());
}

TEST(Birja, HugeTradesAreJudgedWholeAndStopAtTheLimits) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    BirjaWorld world;
    world.gp->statusId = 4;
    world.birja->RefreshPrice();
    world.birja->prices[0] = 99;
    kariera::Wallet::Set(world.gp->money, kMax);
    // The allowance is raised to the limit so that the refusal below can come from nothing but the
    // money test.
    world.birja->max_buy_cnt = kMax;
    ScriptedRandom random;
    // The refused purchase must not draw. This value is meant for the sale further down, which
    // uses it as the divisor of its price move.
    random.queue = {3};
    // 99 x (2^31 - 1) is far beyond the cash: a fine of a third of the worth, no shares.
    world.Trade(true, 0, "2147483647");
    EXPECT_EQ(world.birja->kolvo[0], 0);
    // Half of such a cost is far above a third of the worth, so the cap decides: 2147483647 / 3 =
    // 715827882 is taken.
    EXPECT_EQ(world.gp->money, kMax - kMax / 3);
    EXPECT_EQ(world.birja->max_buy_current, 0);
    EXPECT_TRUE(world.Tradable(0));
    kariera::Wallet::Set(world.birja->kolvo[0], kMax);
    EXPECT_EQ(world.gp->CalcAllPrice(), kMax);  // the worth stops at the limit too
    world.Trade(false, 0, "2147483647");
    EXPECT_EQ(world.birja->kolvo[0], 0);
    EXPECT_EQ(world.gp->money, kMax);
    EXPECT_EQ(world.birja->prices[0], 99);  // 99 + (100 - 99) / 3

    // Refused purchases fill the allowance up to the limit and no further: it never comes round.
    world.birja->RefreshPrice();
    world.birja->max_buy_cnt = 25;
    // Five below the limit, an order of 10 would overflow a plain sum. A counter that wrapped to a
    // negative number would look like a fresh allowance and let the purchase through.
    world.birja->max_buy_current = kMax - 5;
    world.Trade(true, 1, "10");
    EXPECT_EQ(world.birja->max_buy_current, kMax);
    EXPECT_TRUE(world.trim->activeSelf());
    EXPECT_EQ(world.birja->kolvo[1], 0);
}

// The loaded 77s have to vanish when the start step runs on the first frame. Every scripted step
// is 0, so the single move leaves the start prices as they are and the two arrays can be compared
// directly.
TEST(Birja, TheStartStepReplacesLoadedPricesWithTheStartPricesMovedOnce) {
    BirjaWorld world;
    ScriptedRandom random;
    random.queue = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    world.birja->prices = {77, 77, 77, 77, 77};  // as a saved game left them
    WinControl::OpenMenuBirja(world.mainWindow);
    world.Frame();
    EXPECT_EQ(world.birja->prices, world.birja->startPrices);
    // Five rows with three draws each make 15. More would mean that the prices were moved a second
    // time.
    EXPECT_EQ(random.calls.size(), 15U);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(world.birja->RowName[i]->text(), world.birja->names[i]);
    // The scripted sign of 1 makes the dividend positive: 30 / 5 = 6, halved by a difficulty of 2,
    // is 3.
    EXPECT_EQ(world.birja->RowPrice[3]->text(), kGold + "30 / 3");
    EXPECT_EQ(world.birja->max_buy_cnt, 25);
}

TEST(Birja, ClosingTheWindowTakesOneStepAndReturnsToTheOffice) {
    BirjaWorld world;
    WinControl::OpenMenuBirja(world.mainWindow);
    // The start step is taken here, before the counter is read, so that the difference of 1
    // belongs to the closing alone.
    world.Frame();
    const std::int32_t before = world.gp->yearValueProgress;
    world.birja->OnButtonCloseMenu();
    EXPECT_EQ(world.gp->yearValueProgress, before + 1);
    EXPECT_FALSE(world.birjaWindow->activeSelf());
    EXPECT_TRUE(world.mainWindow->activeSelf());
}

}  // namespace
}  // namespace kariera::testing
