// The bank window: deposit and withdrawal with their fines, the interest, and the credit popup
// with its suggestion, term, surcharge and instalment.

#include "EconomyWorld.h"
#include "economy/UIMenuBank.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kariera::testing {
namespace {

// The bank with the popups and labels its handlers fill, over the core's small world.
class BankWorld : public EconomyWorld {
public:
    // Everything the bank's handlers write to is created here, inside a build scope on the world's
    // scene, and the window is opened last. No frame runs, so the bank's start step is still
    // pending when a test begins; the tests that need it call Frame() themselves.
    BankWorld() {
        engine::Scene::BuildScope scope(scene);
        bank->textVklad = Label(bankWindow, "Vklad");
        bank->textInterest = Label(bankWindow, "Interest");
        bank->KreditPanel = scene.CreateObject("Credit", bankWindow);
        bank->textKredit = Label(bank->KreditPanel.get(), "Value");
        vkladPopup = Popup(bankWindow, "PopupVklad");
        bank->PopupVkladWindow = vkladPopup;
        bank->PopupVkladTextCaption = Label(vkladPopup, "Caption");
        bank->PopupVkladTextContent = Label(vkladPopup, "Content");
        bank->PopupVkladTextBottom = Label(vkladPopup, "Bottom");
        bank->PopupVkladInput = vkladInput = Input(vkladPopup, "Input");
        kreditPopup = Popup(bankWindow, "PopupKredit");
        bank->PopupKreditWindow = kreditPopup;
        bank->PopupKreditTextCaption = Label(kreditPopup, "Caption");
        bank->PopupKreditTextContent = Label(kreditPopup, "Content");
        bank->PopupKreditTextBottom = Label(kreditPopup, "Bottom");
        bank->PopupKreditInput = kreditInput = Input(kreditPopup, "Amount");
        bank->PopupKreditYear = kreditYear = Input(kreditPopup, "Term");
        // As the scene wires them: every change of either credit input recomputes the instalment.
        for (engine::InputField* field : {kreditInput, kreditYear}) {
            // The listener holds a pointer to this world, so the world has to stay where it is for
            // as long as either field can fire. It also means that SetText in a test already
            // recomputes the instalment.
            field->onValueChanged.AddListener([this](const std::string&) { bank->OnChangeKreditValue(); });
        }
        WinControl::OpenMenuBank(mainWindow);
    }

    // Opens the credit popup, types the amount and the term and confirms.
    void TakeCredit(const std::string& amount, const std::string& term) {
        // Opening comes first because it prefills the amount and would overwrite a typed one. The
        // amount is then recomputed against whatever term the field still holds, and the second
        // SetText settles the pair before the confirmation.
        bank->OnButtonKredit();
        kreditInput->SetText(amount);
        kreditYear->SetText(term);
        bank->OnButtonPopupKreditOk();
    }

    // These point at objects made through the scene; the fixture does not delete them. The input
    // fields keep their concrete type here so that tests can type into them.
    engine::GameObject *vkladPopup{}, *kreditPopup{};
    engine::InputField *vkladInput{}, *kreditInput{}, *kreditYear{};
};

// The prefill is half the cash rounded down, so 3 gives 1 and 1001 gives 500. At 2 or less, debts
// included, the field is emptied, which is why a leftover 77 is typed before each opening.
TEST(BankTest, DepositPopupPrefillsHalfTheCashAboveTwoDollars) {
    const struct {
        std::int32_t cash;
        const char* prefill;
    } cases[] = {{3, "1"}, {2, ""}, {1, ""}, {0, ""}, {-5, ""}, {1001, "500"}};
    for (const auto& c : cases) {
        BankWorld world;
        kariera::Wallet::Set(world.gp->money, c.cash);
        world.vkladInput->SetText("77");  // a leftover from an earlier opening
        world.bank->OnButtonVklad();
        EXPECT_EQ(world.vkladInput->text(), c.prefill) << c.cash;
        EXPECT_TRUE(world.vkladPopup->activeSelf());
        EXPECT_EQ(world.bank->popupType, 1);
        EXPECT_EQ(world.bank->PopupVkladTextCaption->text(), CoreWorld::T("BankNames1"));
        EXPECT_EQ(world.bank->PopupVkladTextContent->text(), CoreWorld::T("BankGarantPribil", {"12"}));
        EXPECT_EQ(world.bank->PopupVkladTextBottom->text(), CoreWorld::T("BirjNalich", {GamePlay::DrawMoney(c.cash)}));
    }
}

TEST(BankTest, WithdrawalPopupPrefillsTheWholeDeposit) {
    BankWorld world;
    world.vkladInput->SetText("77");
    world.bank->OnButtonSnjat();
    // With nothing deposited the leftover text has to go, or a confirmation would act on an amount
    // from an earlier opening.
    EXPECT_EQ(world.vkladInput->text(), "");
    EXPECT_EQ(world.bank->PopupVkladTextBottom->text(), CoreWorld::T("BankPanelNoMoney"));
    EXPECT_EQ(world.bank->PopupVkladTextCaption->text(), CoreWorld::T("BankNames2"));

    kariera::Wallet::Set(world.bank->vklad, 1250000);
    world.bank->OnButtonSnjat();
    // The prefill is plain digits because the same field is read back as a number on confirmation.
    EXPECT_EQ(world.vkladInput->text(), "1250000");
    EXPECT_EQ(world.bank->PopupVkladTextBottom->text(), CoreWorld::T("BankNaShetu", {"1250000"}));  // not DrawMoney
    EXPECT_EQ(world.bank->popupType, 2);
}

// The two fines have different bases. A deposit beyond the cash costs half the typed amount (1001
// gives 500), while a withdrawal beyond the deposit costs half of what is deposited (600 out of
// 500 gives 250, not 300). Either fine closes the popup and leaves the deposit alone. Text that
// gives no positive 32-bit amount does nothing and leaves the popup open: 4294967295 is still
// read, 4294967296 is not.
TEST(BankTest, DepositAndWithdrawalMoveMoneyOrTakeAFine) {
    const struct {
        bool withdraw;
        std::int32_t cash, deposit;
        std::string typed;
        std::int32_t cashAfter, depositAfter;
        bool popupOpen;
        std::int32_t fine;  // the fine the notice quotes; -1: no notice
    } cases[] = {
        {false, 1000, 0, "1000", 0, 1000, false, -1},
        {false, 1000, 0, " +400 ", 600, 400, false, -1},
        {false, 1000, 7, "1001", 500, 7, false, 500},
        {false, -5, 0, "1", -5, 0, false, 0},  // any amount exceeds a debt
        {false, 1000, 0, "4294967295", 1000 - 2147483647, 0, false, 2147483647},
        {false, 1000, 0, "0", 1000, 0, true, -1},
        {false, 1000, 0, "", 1000, 0, true, -1},
        {false, 1000, 0, "-5", 1000, 0, true, -1},
        {false, 1000, 0, "12abc", 1000, 0, true, -1},
        {false, 1000, 0, "4294967296", 1000, 0, true, -1},
        {true, 100, 500, "600", -150, 500, false, 250},
        {true, 100, 500, "500", 600, 0, false, -1},
        {true, 100, 0, "1", 100, 0, false, 0},
        {true, 100, 500, "", 100, 500, true, -1},
        // At the limits a move keeps only what fits, and a fine stops a debt at its limit.
        {false, -2147483647, 0, "971212", -2147483647 - 1, 0, false, 485606},
        {false, 2000000000, 2000000000, "2000000000", 0, 2147483647, false, -1},
        {true, 2000000000, 2000000000, "2000000000", 2147483647, 0, false, -1},
    };
    for (const auto& c : cases) {
        BankWorld world;
        kariera::Wallet::Set(world.gp->money, c.cash);
        kariera::Wallet::Set(world.bank->vklad, c.deposit);
        c.withdraw ? world.bank->OnButtonSnjat() : world.bank->OnButtonVklad();
        // The opening has just prefilled the field, so the case's text must be set after it.
        world.vkladInput->SetText(c.typed);
        world.bank->OnButtonPopupVkladOk();
        SCOPED_TRACE((c.withdraw ? "withdraw \"" : "deposit \"") + c.typed + "\"");
        EXPECT_EQ(world.gp->money, c.cashAfter);
        EXPECT_EQ(world.bank->vklad, c.depositAfter);
        EXPECT_EQ(world.vkladPopup->activeSelf(), c.popupOpen);
        const std::vector<std::string> notices{CoreWorld::FineNotice(c.fine)};
        // Whole lists are compared, so a second notice would fail as surely as a missing one. A
        // fine of 0 still expects its notice; the negative mark alone expects none.
        EXPECT_EQ(world.PopupTexts(), c.fine < 0 ? std::vector<std::string>{} : notices);
    }
}

// No RefreshUI call follows the confirmation, so the new line proves that the handler redraws by
// itself. The count of 2500 comes from the prefill of 5000 / 2, read from the field just like
// typed text.
TEST(BankTest, ASuccessfulDepositRedrawsTheDepositLine) {
    BankWorld world;
    kariera::Wallet::Set(world.gp->money, 5000);
    world.bank->RefreshUI();
    EXPECT_EQ(world.bank->textVklad->text(), CoreWorld::T("BankPanelNoMoney"));
    world.bank->OnButtonVklad();
    world.bank->OnButtonPopupVkladOk();  // the prefilled half
    EXPECT_EQ(world.bank->popupCount, 2500u);
    EXPECT_EQ(world.bank->textVklad->text(), CoreWorld::T("BankPanelHaveMoney", {GamePlay::DrawMoney(2500)}));
}

TEST(BankTest, UnreadableTextKeepsTheLastAmountReadAndOtherKindsDoNothing) {
    BankWorld world;
    kariera::Wallet::Set(world.gp->money, 1000);
    world.bank->OnButtonVklad();
    world.vkladInput->SetText("0");
    world.bank->OnButtonPopupVkladOk();
    EXPECT_EQ(world.bank->popupCount, 0u);
    world.vkladInput->SetText("x");
    // The 9 is a marker that the typed text cannot produce. Its survival shows that the failed
    // read writes nothing, and the untouched 1000 checked further down shows that the kept 9 was
    // not deposited either.
    world.bank->popupCount = 9;
    world.bank->OnButtonPopupVkladOk();
    EXPECT_EQ(world.bank->popupCount, 9u);

    // This button sets kind 0, which is neither deposit (1) nor withdrawal (2), so even a readable
    // 100 must move no money.
    world.bank->OnButtonZastrah();
    EXPECT_EQ(world.bank->popupType, 0);
    world.vkladInput->SetText("100");
    world.bank->OnButtonPopupVkladOk();
    EXPECT_EQ(world.gp->money, 1000);
    EXPECT_EQ(world.bank->vklad, 0);

    world.bank->OnButtonPopupVkladCansel();
    EXPECT_FALSE(world.vkladPopup->activeSelf());
}

// Interest is 12 for each whole hundred, and the division drops the remainder towards zero: 10050
// has 100 hundreds and earns 1200, -250 has -2 and gives -24. No frame has run, so the names and
// the inited flag must be ready without the start step.
TEST(BankTest, InterestIsEarnedOnWholeHundredsBeforeTheWindowWasOpened) {
    const struct {
        std::int32_t deposit, interest;
    } cases[] = {{0, 0}, {99, 0}, {100, 12}, {10050, 1200}, {-250, -24}};
    for (const auto& c : cases) {
        BankWorld world;
        kariera::Wallet::Set(world.bank->vklad, c.deposit);
        EXPECT_EQ(world.bank->allDohod(), c.interest) << c.deposit;
        EXPECT_TRUE(world.bank->inited);
        EXPECT_EQ(world.bank->names[3], CoreWorld::T("BankNames3"));
        world.bank->godDohodAdd();
        // The year's interest goes into the deposit itself, so 10050 becomes 11250 and a negative
        // deposit sinks further.
        EXPECT_EQ(world.bank->vklad, c.deposit + c.interest);
    }
}

// The surcharge is 5 percent per year of the term. The instalment is built from whole numbers in
// steps: 10000 over 3 years is 3333 a year, which holds 33 whole hundreds, and 33 * 15 = 495 makes
// 3828. Rounding in another order would give a different figure. A share below 100 carries no
// surcharge, so 150 over 2 years stays at 75.
TEST(BankTest, CreditsPayOutAndSetTheInstalment) {
    const struct {
        std::string amount, term;
        std::int32_t surcharge, instalment, years;
    } cases[] = {
        {"10000", "1", 5, 10500, 1}, {"10000", "3", 15, 3828, 3}, {"10000", "5", 25, 2500, 5},
        {"150", "2", 10, 75, 2},     {"1000", "", 5, 1050, 1},  // an empty term counts as one year
    };
    for (const auto& c : cases) {
        BankWorld world;
        kariera::Wallet::Set(world.gp->money, 2);
        world.TakeCredit(c.amount, c.term);
        SCOPED_TRACE(c.amount + " over \"" + c.term + "\"");
        const std::int32_t amount = std::stoi(c.amount);
        EXPECT_EQ(world.gp->money, 2 + amount);
        EXPECT_EQ(world.bank->kredit_money, amount);
        EXPECT_EQ(world.bank->kredit_year, c.years);
        EXPECT_EQ(world.bank->kredit_proc, c.surcharge);
        EXPECT_EQ(world.bank->kredit_money_in_year, c.instalment);
        EXPECT_EQ(world.bank->AllRashod(), c.instalment);
        // The cash rises by the amount and the debt by the same amount, so the worth stays at the
        // 2 held before. The surcharge is not part of the debt; it shows up in the yearly
        // instalment.
        EXPECT_EQ(world.gp->CalcAllPrice(), 2);  // the whole credit counts as a debt
        EXPECT_FALSE(world.kreditPopup->activeSelf());
    }
}

// The two lines depend on different things. The credit line needs a stored amount above zero,
// whatever the term and instalment say. The interest line needs a deposit, even one too small to
// earn: 99 shows a 0, while an empty deposit shows no line.
TEST(BankTest, TheStatusShowsTheRunningCreditAndThisYearsInterest) {
    const struct {
        std::int32_t money, years, instalment;  // the stored credit
        std::int32_t deposit;
        const char* interest;  // empty: no interest line
    } cases[] = {
        {10000, 3, 3828, 10050, "1200"},
        {1, 1, 1, 0, ""},
        {0, 2, 500, 99, "0"},  // leftovers of an ended credit show nothing; under 100 earns nothing
        {-5, 1, 1, 0, ""},
    };
    for (const auto& c : cases) {
        BankWorld world;
        kariera::Wallet::Set(world.bank->kredit_money, c.money);
        world.bank->kredit_year = c.years;
        world.bank->kredit_money_in_year = c.instalment;
        kariera::Wallet::Set(world.bank->vklad, c.deposit);
        world.bank->RefreshUI();
        SCOPED_TRACE("credit " + std::to_string(c.money) + ", deposit " + std::to_string(c.deposit));
        const bool running = c.money > 0;
        EXPECT_EQ(world.bank->KreditPanel->activeSelf(), running);
        EXPECT_EQ(world.bank->textKredit->text(),
                  running ? CoreWorld::T("BankStatusCredit", {std::to_string(c.money), std::to_string(c.years),
                                                              std::to_string(c.instalment)})
                          : "");
        // An empty expected string starts with its terminating zero, so the dereference reads as
        // false and no line is expected.
        EXPECT_EQ(world.bank->textInterest->text(),
                  *c.interest ? CoreWorld::T("BankStatusInterest", {c.interest}) : "");
    }

    // A confirmed credit shows at once; the popup's leftovers before it do not.
    BankWorld world;
    world.bank->RefreshUI();
    world.TakeCredit("10000", "5");
    EXPECT_TRUE(world.bank->KreditPanel->activeSelf());
    EXPECT_EQ(world.bank->textKredit->text(), CoreWorld::T("BankStatusCredit", {"10000", "5", "2500"}));
}

// Refusal does not mean that nothing was written: the typed amount may already sit in
// kredit_money, as -500 or 1000 does here. Cancelling is what clears it, so both halves are
// checked. The accepted terms run from 1 to 5, and 0 and 6 test the borders.
TEST(BankTest, ARejectedCreditPaysNothingAndLeavesThePopupOpen) {
    const struct {
        std::string amount, term;
        std::int32_t storedAmount;  // kredit_money after the confirmation
    } cases[] = {
        {"0", "1", 0},       {"-500", "1", -500}, {"", "1", 0},         {"abc", "1", 0},
        {"1000", "0", 1000}, {"1000", "6", 1000}, {"1000", "-1", 1000}, {"1000", "two", 1000},
    };
    for (const auto& c : cases) {
        BankWorld world;
        kariera::Wallet::Set(world.gp->money, 100);
        world.TakeCredit(c.amount, c.term);
        SCOPED_TRACE(c.amount + " over \"" + c.term + "\"");
        EXPECT_EQ(world.gp->money, 100);
        EXPECT_EQ(world.bank->kredit_money, c.storedAmount);
        EXPECT_TRUE(world.kreditPopup->activeSelf());
        world.bank->OnButtonPopupKreditCansel();
        EXPECT_EQ(world.bank->kredit_money, 0);
        EXPECT_FALSE(world.kreditPopup->activeSelf());
        // After the cancel no instalment may be left behind, or the player would pay every year
        // for a credit that was never paid out.
        EXPECT_EQ(world.bank->AllRashod(), 0);
    }
}

// The worth is cash plus the 500 deposit. Difficulty 1 adds three times the worth to the cash, 2
// adds it once and 3 subtracts it, so 1000 in cash with a worth of 1500 gives 5500, 2500 and -500.
// The prefill repeats the suggestion, except with 2 dollars or less in cash, when the field is
// emptied.
TEST(BankTest, CreditPopupSuggestsCashPlusAMultipleOfTheWorth) {
    const struct {
        std::int32_t difficulty, cash;
        std::int32_t suggestion;
        const char* prefill;
    } cases[] = {
        {1, 1000, 1000 + 3 * 1500, "5500"},
        {2, 1000, 1000 + 1500, "2500"},
        {3, 1000, 1000 - 1500, "-500"},
        {3, 2, 2 - 502, ""},  // no prefill at 2 dollars or less
    };
    for (const auto& c : cases) {
        BankWorld world;
        world.gp->difficulty = c.difficulty;
        kariera::Wallet::Set(world.gp->money, c.cash);
        kariera::Wallet::Set(world.bank->vklad, 500);
        world.kreditInput->SetText("9");
        world.kreditYear->SetText("4");
        world.bank->kredit_proc = 15;  // a leftover of an earlier credit is quoted
        world.bank->kredit_money_in_year = 77;
        world.bank->OnButtonKredit();
        // Opening prefills the amount without the change event: nothing is recomputed.
        EXPECT_EQ(world.bank->kredit_proc, 15);
        EXPECT_EQ(world.bank->kredit_money_in_year, 77);
        const std::int32_t worth = c.cash + 500;
        EXPECT_EQ(world.bank->popupType, 4);
        EXPECT_TRUE(world.kreditPopup->activeSelf());
        EXPECT_EQ(world.bank->PopupKreditTextCaption->text(), CoreWorld::T("BankViStoite", {std::to_string(worth)}));
        EXPECT_EQ(world.bank->PopupKreditTextContent->text(),
                  CoreWorld::T("BankMaxKredit", {std::to_string(c.suggestion)}));
        EXPECT_EQ(world.bank->PopupKreditTextBottom->text(), CoreWorld::T("BankPodProc", {"15"}));
        EXPECT_EQ(world.kreditInput->text(), c.prefill);
        EXPECT_EQ(world.kreditYear->text(), "4");  // the term keeps its text

        // At difficulty 3 the suggestion is never a credit that can be taken.
        if (c.difficulty == 3) {
            // The term still reads 4, which is valid, so the refusal comes from the amount: -500
            // in one case and an empty field in the other.
            world.bank->OnButtonPopupKreditOk();
            EXPECT_EQ(world.gp->money, c.cash);
            EXPECT_TRUE(world.kreditPopup->activeSelf());
        }
    }
}

// The three values shown are the yearly share before the surcharge, the surcharge and the full
// instalment. A term of 0 must give zeros and not divide by zero. An empty amount still updates
// the surcharge but leaves the bottom line alone. In the last row both numbers have the same
// 32-bit pattern, so their quotient is 1.
TEST(BankTest, TypingShowsTheInstalment) {
    const struct {
        std::string amount, term;
        std::int32_t surcharge;
        const char* shown;  // nullptr: the bottom line keeps the surcharge quote
        std::vector<std::string> args;
    } cases[] = {
        {"10000", "3", 15, "BankGodVipl", {"3333", "15", GamePlay::DrawMoney(3828)}},
        {"10000", "", 5, "BankGodVipl", {"10000", "5", GamePlay::DrawMoney(10500)}},
        {"10000", "0", 0, "BankGodVipl", {"0", "0", GamePlay::DrawMoney(0)}},
        {"", "3", 15, nullptr, {}},
        {"4294967295", "-1", -5, "BankGodVipl", {"1", "-5", GamePlay::DrawMoney(1)}},  // no trap
    };
    for (const auto& c : cases) {
        BankWorld world;
        world.bank->OnButtonKredit();
        world.kreditInput->SetText(c.amount);
        world.kreditYear->SetText(c.term);
        // The listeners may have run this already. Calling it once more checks that a recompute
        // from the same text gives the same result.
        world.bank->OnChangeKreditValue();
        SCOPED_TRACE(c.amount + " over \"" + c.term + "\"");
        EXPECT_EQ(world.bank->kredit_proc, c.surcharge);
        EXPECT_EQ(world.bank->PopupKreditTextBottom->text(),
                  c.shown ? CoreWorld::T(c.shown, c.args) : CoreWorld::T("BankPodProc", {"0"}));
    }
}

// The handler reads the amount, then the term, and sets the surcharge after both. A failure stops
// it at that point without undoing what was read before, so the place of the failure decides which
// fields change.
TEST(BankTest, TypingTextThatIsNoNumberStopsAtTheRead) {
    BankWorld world;
    world.bank->kredit_proc = 10;
    world.bank->popupCount = 3;
    // Each change runs the handler, as in the game.
    world.kreditInput->SetText("-1");  // a minus sign where the amount is read unsigned
    world.kreditYear->SetText("3");
    EXPECT_EQ(world.bank->popupCount, 3u);
    EXPECT_EQ(world.bank->kredit_proc, 10);
    // The amount is still -1 here, so this change stops at the first read. The next one gets past
    // the amount and fails on the term.
    world.kreditYear->SetText("3x");
    world.kreditInput->SetText("500");
    EXPECT_EQ(world.bank->popupCount, 500u);  // what was read before the failing term is kept
    EXPECT_EQ(world.bank->kredit_proc, 10);
}

TEST(BankTest, ASecondCreditOnlyShowsANotice) {
    BankWorld world;
    kariera::Wallet::Set(world.gp->money, 0);
    world.TakeCredit("10000", "3");
    world.bank->OnButtonKredit();
    EXPECT_EQ(world.gp->money, 10000);
    EXPECT_FALSE(world.kreditPopup->activeSelf());
    // The notice quotes twice the running instalment, 7656, yet the cash stays at the 10000 paid
    // out by the first credit.
    EXPECT_EQ(world.PopupTexts(), (std::vector<std::string>{CoreWorld::FineNotice(2 * 3828, "GpSVasShtrafMosh2")}));
}

TEST(BankTest, AHugeCreditStopsTheCashAtTheLimit) {
    BankWorld world;
    kariera::Wallet::Set(world.gp->money, 2000000000);
    world.TakeCredit("2000000000", "1");
    // What does not fit is lost; the whole credit is owed.
    EXPECT_EQ(world.gp->money, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(world.bank->kredit_money, 2000000000);
    // The yearly share of 2000000000 holds 20000000 hundreds, times 5 is 100000000 on top. The sum
    // still fits in 32 bits.
    EXPECT_EQ(world.bank->kredit_money_in_year, 2100000000);
    EXPECT_EQ(world.gp->CalcAllPrice(), std::numeric_limits<std::int32_t>::max() - 2000000000);
}

TEST(BankTest, LeavingTheBankPassesOneStep) {
    BankWorld world;
    world.bankWindow->SetActive(true);
    // The frame runs before the counter is read, so that whatever the window does on its first
    // frame is not mistaken for the step taken on leaving.
    world.Frame();
    const std::int32_t before = world.gp->yearValueProgress;
    world.bank->OnButtonCloseMenu();
    EXPECT_EQ(world.gp->yearValueProgress, before + 1);
    EXPECT_FALSE(world.bankWindow->activeSelf());
    EXPECT_TRUE(world.mainWindow->activeSelf());
}

// The fixture leaves these labels out, so they are added here, before the first frame. The start
// step writes their text, and a label created after that frame would miss it.
TEST(BankTest, StartStepLabelsTheButtons) {
    BankWorld world;
    {
        engine::Scene::BuildScope scope(world.scene);
        for (std::size_t i = 0; i < world.bank->textButton.size(); ++i) {
            world.bank->textButton[i] =
                world.scene.CreateObject("Button" + std::to_string(i), world.bankWindow)->AddComponent<engine::Text>();
        }
    }
    world.Frame();  // the window opened by the fixture takes its start step
    for (std::size_t i = 0; i < world.bank->textButton.size(); ++i) {
        EXPECT_EQ(world.bank->textButton[i]->text(), CoreWorld::T("BankNames" + std::to_string(i)));
    }
}

}  // namespace
}  // namespace kariera::testing
