// The bank, stock exchange and businesses windows as a player uses them: every button reaches its
// own operation and row, the popups keep the window out of reach until they are answered, the
// credit's instalment line follows the typing, the allowance notice closes with its own button,
// and a confirmed deal shows on the row at once.

#include "GameWorld.h"

#include "economy/UIMenuBank.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuFinance.h"
#include "engine/EventSystem.h"
#include "engine/InputField.h"
#include "navigation/StringExtensions.h"
#include "services/Localization.h"

namespace scene::testing {
namespace {

using kariera::Localize;
using services::FormatPattern;

// Prefix the expected prices and cash figures carry right before their digits. It is built from
// the finance window's own constant, so the expectations follow a change of the symbol. The bank's
// figures and the price inside the business popups are compared without it.
const std::string kDollar(kariera::UIMenuFinance::kGoldDollar);

// Starts a new game and opens one window through its office tile. It returns void because gtest's
// ASSERT macros need that. A failed ASSERT leaves this helper but not the test that called it,
// which carries on with its next line.
void OpenFromOffice(GameWorld& world, const char* tile, const std::string& window) {
    world.StartNewGame();
    world.Click(std::string("Windows/Main/Grid/") + tile);
    ASSERT_TRUE(world.Shown(window));
}

TEST(BankWindow, EachButtonOpensItsOwnOperation) {
    struct Case {
        int row;
        std::string popup;  // empty: no popup opens
        std::int32_t popupType;
    };
    // Rows 1 and 2 open the same PopupVklad, so the popup's name cannot tell them apart; popupType
    // can, 1 for the first and 2 for the second.
    const Case cases[] = {{1, "PopupVklad", 1}, {2, "PopupVklad", 2}, {3, "PopupKredit", 4}};
    GameWorld world;
    OpenFromOffice(world, "Btn02", "Windows/Bank");
    kariera::UIMenuBank& bank = *world.objects().bank;
    kariera::Wallet::Set(world.gp().money, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // No case expects -1, so the type check after the click passes only if this click has set
        // the type.
        bank.popupType = -1;
        const std::string row = "Windows/Bank/Rows/Row" + std::to_string(c.row) + "/Button";
        EXPECT_EQ(world.TextOf(row + "/Label"), bank.names[static_cast<std::size_t>(c.row)]);
        world.Click(row);
        EXPECT_EQ(bank.popupType, c.popupType);
        // Both popups are compared in each case, so a button that opens the right popup together
        // with the wrong one fails too.
        EXPECT_EQ(world.Shown("Windows/Bank/PopupVklad"), c.popup == "PopupVklad");
        EXPECT_EQ(world.Shown("Windows/Bank/PopupKredit"), c.popup == "PopupKredit");
        if (c.popup.empty()) continue;
        const std::string popup = "Windows/Bank/" + c.popup;
        EXPECT_FALSE(world.Reachable(row)) << "the backdrop keeps the window out of reach";
        EXPECT_FALSE(world.Reachable("Windows/Bank/ButtonExit"));
        // The popup has to be answered before the loop goes on, because its backdrop would also
        // cover the next row's button.
        world.Click(popup + "/ButtonCancel");
        EXPECT_FALSE(world.Shown(popup));
        EXPECT_TRUE(world.Reachable("Windows/Bank/ButtonExit"));
    }
    // Insurance and investments are only labels: the bank offers nothing behind them.
    for (const char* row : {"Windows/Bank/Rows/Row0/Button", "Windows/Bank/Rows/Row4/Button"}) {
        EXPECT_FALSE(world.Reachable(row)) << row;
        // A covered button would be unreachable as well. Asking the button itself shows that the
        // row is disabled, not merely hidden behind something.
        EXPECT_FALSE(world.Find(row)->GetComponent<engine::Button>()->IsInteractable()) << "drawn disabled: " << row;
    }
}

TEST(BankWindow, DepositAndCreditGoThroughTheirPopups) {
    GameWorld world;
    OpenFromOffice(world, "Btn02", "Windows/Bank");
    kariera::UIMenuBank& bank = *world.objects().bank;
    kariera::Wallet::Set(world.gp().money, 1000);

    world.Click("Windows/Bank/Rows/Row1/Button");
    // Nothing is typed for the deposit: the popup opens with 500 already in the field, and OK
    // takes that amount. The cash of 1000 splits into 500 deposited and 500 left.
    EXPECT_EQ(world.Find("Windows/Bank/PopupVklad/Input")->GetComponent<engine::InputField>()->text(), "500");
    world.Click("Windows/Bank/PopupVklad/ButtonOk");
    EXPECT_FALSE(world.Shown("Windows/Bank/PopupVklad"));
    EXPECT_EQ(bank.vklad, 500);
    EXPECT_EQ(world.gp().money, 500);
    EXPECT_EQ(world.TextOf("Windows/Bank/Deposit/Value"), FormatPattern(Localize("BankPanelHaveMoney"), {"500"}));

    // Escape answers the credit popup, and the typed amount is not kept as a credit.
    world.Click("Windows/Bank/Rows/Row3/Button");
    world.Type("Windows/Bank/PopupKredit/Input", "777");
    // The key goes to the scene as the player's would, and one frame runs before the result is
    // read.
    engine::EventSystem(world.scene).KeyDown(engine::Key::Escape);
    world.Frames(1);
    EXPECT_FALSE(world.Shown("Windows/Bank/PopupKredit"));
    EXPECT_TRUE(world.Shown("Windows/Bank"));
    EXPECT_EQ(bank.kredit_money, 0);

    // The instalment line follows both inputs; confirming pays the credit out.
    world.Click("Windows/Bank/Rows/Row3/Button");
    world.Type("Windows/Bank/PopupKredit/Input", "10000");
    world.Type("Windows/Bank/PopupKredit/Year", "3");
    // The yearly part is 10000 / 3 = 3333 with the remainder dropped. The total agrees with a
    // percentage taken on whole hundreds: 3333 / 100 = 33, 33 * 15 = 495, and 3333 + 495 = 3828.
    // Multiplying before dividing would give 3832, so the order of the integer steps matters to
    // this check.
    EXPECT_EQ(world.TextOf("Windows/Bank/PopupKredit/Instalment/Bottom"),
              FormatPattern(Localize("BankGodVipl"), {"3333", "15", "3828"}));
    world.Type("Windows/Bank/PopupKredit/Year", "5");
    // Only the years were retyped; the 10000 stays. Now 10000 / 5 = 2000, the rate goes from 15 to
    // 25, and 2000 + 20 * 25 = 2500, with nothing lost to rounding.
    EXPECT_EQ(world.TextOf("Windows/Bank/PopupKredit/Instalment/Bottom"),
              FormatPattern(Localize("BankGodVipl"), {"2000", "25", "2500"}));
    world.Click("Windows/Bank/PopupKredit/ButtonOk");
    EXPECT_FALSE(world.Shown("Windows/Bank/PopupKredit"));
    EXPECT_EQ(bank.kredit_money, 10000);
    // The stored instalment is the one last shown, for 5 years, not the 3828 from the first
    // typing.
    EXPECT_EQ(bank.kredit_money_in_year, 2500);
    // The 500 left after the deposit plus the full 10000: nothing is held back when the credit is
    // paid out.
    EXPECT_EQ(world.gp().money, 10500);
}

// A popup that asks for an amount takes the typing as it opens, every time, and Tab starts at its
// fields before its two buttons.
TEST(TypedPopups, TheFieldHasTheFocusOnOpeningAndComesFirstInTheTabOrder) {
    // One popup and the way to it. The opener and the popup are paths below the window, and the
    // fields are names below the popup.
    struct Case {
        const char* tile;
        std::string window;
        std::string opener;
        std::string popup;
        std::vector<std::string> fields;  // in Tab order
    };
    const Case cases[] = {
        {"Btn02", "Windows/Bank", "Rows/Row1/Button", "PopupVklad", {"Input"}},
        {"Btn02", "Windows/Bank", "Rows/Row3/Button", "PopupKredit", {"Input", "Year"}},
        {"Btn03", "Windows/Birja", "Rows/Row0/ButtonPlus", "PopupBuy", {"Input"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        GameWorld world;
        OpenFromOffice(world, c.tile, c.window);
        kariera::Wallet::Set(world.gp().money, 100000);
        engine::EventSystem events(world.scene);  // the window's keys and typing
        const std::string popup = c.window + "/" + c.popup;
        // The second round opens the same popup after Escape has closed it, so focus that is given
        // only the first time fails here.
        for (int opening = 0; opening < 2; ++opening) {
            world.Click(c.window + "/" + c.opener);
            ASSERT_TRUE(world.Shown(popup));
            auto* first = world.Find(popup + "/" + c.fields.front())->GetComponent<engine::InputField>();
            EXPECT_EQ(events.focused(), first);
            EXPECT_EQ(events.keyboardFocus(), first);
            const std::string before = first->text();  // the window may offer an amount
            EXPECT_TRUE(events.KeyDown(engine::Key::Backspace));
            events.TextInput("7");
            // Backspace must remove the last character and the 7 must land at the end: an offered
            // "500" becomes "507", and an empty field becomes "7".
            EXPECT_EQ(first->text(), before.substr(0, before.empty() ? 0 : before.size() - 1) + "7");

            std::vector<std::string> order;
            for (const engine::Selectable* widget : events.Focusable()) order.push_back(widget->gameObject().name());
            std::vector<std::string> expected = c.fields;
            expected.insert(expected.end(), {"ButtonOk", "ButtonCancel"});
            // The whole list is compared, so a widget of the window behind that stayed in the Tab
            // order would fail this too. For the credit the order is Input, Year, ButtonOk,
            // ButtonCancel.
            EXPECT_EQ(order, expected);

            EXPECT_TRUE(events.KeyDown(engine::Key::Escape));  // ends the typing and cancels
            EXPECT_FALSE(world.Shown(popup));
            world.Frames(1);
        }
    }
}

TEST(BirjaWindow, EveryRowTradesItsOwnShare) {
    GameWorld world;
    OpenFromOffice(world, "Btn03", "Windows/Birja");
    kariera::UIMenuBirja& birja = *world.objects().birja;
    kariera::Wallet::Set(world.gp().money, 100000);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const std::string row = "Windows/Birja/Rows/Row" + std::to_string(i);
        EXPECT_EQ(world.TextOf(row + "/Name"), birja.names[i]);

        // The sale is opened and cancelled before the purchase. A cancelled deal must not use up
        // the row's trade for the year, or the click on ButtonPlus below could not open its popup.
        world.Click(row + "/ButtonMinus");
        EXPECT_EQ(world.TextOf("Windows/Birja/PopupBuy/Caption"),
                  FormatPattern(Localize("BirjProdatAcii"), {birja.names[i]}));
        world.Click("Windows/Birja/PopupBuy/ButtonCancel");

        world.Click(row + "/ButtonPlus");
        EXPECT_EQ(world.TextOf("Windows/Birja/PopupBuy/Caption"), Localize("BirjKupitAcii") + " " + birja.names[i]);
        EXPECT_FALSE(world.Reachable(row + "/ButtonPlus"));
        world.Type("Windows/Birja/PopupBuy/Input", "2");
        const std::int32_t price = birja.prices[i];
        // The cash is read before OK is pressed, since the popup shows what would remain. It
        // shrinks from row to row as the purchases add up; with 100000 in hand and a price of 40,
        // the lines show 80 as the sum and 99920 as the cash after.
        EXPECT_EQ(
            world.TextOf("Windows/Birja/PopupBuy/Bottom"),
            kDollar + std::to_string(price) + " x 2 = " + kDollar + std::to_string(2 * price) + "\n" +
                FormatPattern(Localize("Deal.CashAfter"), {kDollar + std::to_string(world.gp().money - 2 * price)}));
        world.Click("Windows/Birja/PopupBuy/ButtonOk");
        EXPECT_FALSE(world.Shown("Windows/Birja/PopupBuy"));
        EXPECT_EQ(birja.kolvo[i], 2);
        EXPECT_EQ(world.TextOf(row + "/Count"), "2");
        // The row has traded this year; the next one still can.
        EXPECT_FALSE(world.Reachable(row + "/ButtonPlus"));
        EXPECT_FALSE(world.Reachable(row + "/ButtonMinus"));
        // The last row, 4, has no row after it to look at.
        if (i + 1 < 5) {
            EXPECT_TRUE(world.Reachable("Windows/Birja/Rows/Row" + std::to_string(i + 1) + "/ButtonPlus"));
        }
    }
}

TEST(BirjaWindow, TheAllowanceNoticeClosesWithItsOwnButtonOrEscape) {
    GameWorld world;
    OpenFromOffice(world, "Btn03", "Windows/Birja");
    kariera::Wallet::Set(world.gp().money, 100000);
    world.Click("Windows/Birja/Rows/Row0/ButtonPlus");
    world.Type("Windows/Birja/PopupBuy/Input", "26");  // one over the allowance at the first status
    world.Click("Windows/Birja/PopupBuy/ButtonOk");
    ASSERT_TRUE(world.Shown("Windows/Birja/PopupTrim"));
    EXPECT_EQ(world.TextOf("Windows/Birja/PopupTrim/Caption"), Localize("BirjTrimCaption"));
    EXPECT_FALSE(world.Reachable("Windows/Birja/ButtonExit"));
    world.Click("Windows/Birja/PopupTrim/ButtonOk");
    EXPECT_FALSE(world.Shown("Windows/Birja/PopupTrim"));
    EXPECT_TRUE(world.Reachable("Windows/Birja/ButtonExit"));
    // An order over the allowance buys nothing at all; it is not cut down to the 25 that would
    // fit.
    EXPECT_EQ(world.objects().birja->kolvo[0], 0);

    // Escape closes it as well, and only it: the window stays.
    world.Click("Windows/Birja/Rows/Row0/ButtonPlus");
    // The popup opened again for the same row, so the refused order did not count as its trade for
    // the year.
    world.Type("Windows/Birja/PopupBuy/Input", "26");
    world.Click("Windows/Birja/PopupBuy/ButtonOk");
    ASSERT_TRUE(world.Shown("Windows/Birja/PopupTrim"));
    EXPECT_TRUE(engine::EventSystem(world.scene).KeyDown(engine::Key::Escape));
    world.Frames(1);
    EXPECT_FALSE(world.Shown("Windows/Birja/PopupTrim"));
    EXPECT_TRUE(world.Shown("Windows/Birja"));
}

TEST(BuisnesWindow, TheJobAndEachBusinessTurnOverThroughThePopup) {
    GameWorld world;
    OpenFromOffice(world, "Btn04", "Windows/Buisnes");
    kariera::UIMenuBuisnes& buisnes = *world.objects().buisnes;
    // With no cash at all the job can still be taken, so row 0 needs no money, unlike the
    // businesses in rows 1 to 5.
    kariera::Wallet::Set(world.gp().money, 0);

    EXPECT_EQ(world.TextOf("Windows/Buisnes/Rows/Row0/Button/Label"), Localize("BtnRabotat"));
    world.Click("Windows/Buisnes/Rows/Row0/Button");
    EXPECT_EQ(world.TextOf("Windows/Buisnes/PopupBuy/Text"), Localize("BuisRabZaimet"));
    EXPECT_FALSE(world.Reachable("Windows/Buisnes/ButtonExit"));
    world.Click("Windows/Buisnes/PopupBuy/ButtonOk");
    EXPECT_TRUE(world.Shown("Windows/Buisnes/Rows/Row0/Check"));
    EXPECT_EQ(world.TextOf("Windows/Buisnes/Rows/Row0/Button/Label"), Localize("BtnUvolitsa"));

    for (std::size_t i = 1; i < 6; ++i) {
        SCOPED_TRACE(i);
        const std::string row = "Windows/Buisnes/Rows/Row" + std::to_string(i);
        const std::string price = std::to_string(buisnes.prices[i]);
        EXPECT_EQ(world.TextOf(row + "/Price"), kDollar + price);
        // The cash equals the price exactly, the smallest sum that can pay for it. The purchase
        // must go through and leave 0, which is also the cash the popup announces.
        kariera::Wallet::Set(world.gp().money, buisnes.prices[i]);
        world.Click(row + "/Button");
        EXPECT_EQ(world.TextOf("Windows/Buisnes/PopupBuy/Text"),
                  buisnes.names[i] + "\n" + FormatPattern(Localize("BuisStoimostPok"), {price, price}) + "\n" +
                      FormatPattern(Localize("Deal.CashAfter"), {kDollar + "0"}));
        world.Click("Windows/Buisnes/PopupBuy/ButtonOk");
        EXPECT_EQ(world.gp().money, 0);
        EXPECT_TRUE(world.Shown(row + "/Check"));
        EXPECT_EQ(world.TextOf(row + "/Button/Label"), Localize("BtnSell"));

        // The same button now sells, because the business is owned.
        world.Click(row + "/Button");
        EXPECT_EQ(world.TextOf("Windows/Buisnes/PopupBuy/Text"),
                  buisnes.names[i] + "\n" + FormatPattern(Localize("BuisStoimostProd"), {price}) + "\n" +
                      FormatPattern(Localize("Deal.CashAfter"), {kDollar + price}));
        world.Click("Windows/Buisnes/PopupBuy/ButtonOk");
        // The sale returns the full price, so the cash goes from 0 back to where it stood before
        // the purchase.
        EXPECT_EQ(world.gp().money, buisnes.prices[i]);
        EXPECT_FALSE(world.Shown(row + "/Check"));
        EXPECT_EQ(world.TextOf(row + "/Button/Label"), Localize("BtnBuy"));
    }
}

}  // namespace
}  // namespace scene::testing
