// The finance window's annual settlement (pay and refuse), the year-end re-roll and save, the
// advert button and the companion-app bonus.

#include "EconomyWorld.h"
#include "deployment/CompanionApp.h"
#include "economy/UIMenuFinance.h"
#include "engine/Application.h"
#include "platform/AdsHeader.h"
#include "services/LocalAdvertService.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kariera::testing {
namespace {

// The finance window with the widgets its handlers touch, over the core's small world. Income and
// expenses go on rows that add nothing to the worth: the job (business 0) and subordinate 0.
class FinanceWorld : public EconomyWorld {
public:
    // Both years are fixed at 2030 so that tests can name the year in the window's texts; neither
    // the report nor its settlement moves it on.
    FinanceWorld() {
        engine::Scene::BuildScope scope(scene);
        finance->buttonExit = exit = scene.CreateObject("Exit", financeWindow)->AddComponent<engine::Button>();
        finance->AdsBtn = adsBtn = scene.CreateObject("AdsBtn", financeWindow);
        finance->LngBtnAd = Label(financeWindow, "AdLabel");
        finance->RowAllKapital = Label(financeWindow, "AllKapital");
        finance->CaptionText = Label(financeWindow, "Caption");
        finance->RowYear = Label(financeWindow, "Year");
        for (std::size_t i = 0; i < finance->RowValue.size(); ++i) finance->RowValue[i] = Label(financeWindow, "Value");
        finance->ReportInstalment = Label(financeWindow, "Instalment");
        finance->ReportInterest = Label(financeWindow, "Interest");
        finance->ReportIfPay = Label(financeWindow, "IfPay");
        finance->ReportIfRefuse = Label(financeWindow, "IfRefuse");
        gp->currentYear = gp->startYear = 2030;
    }

    // Sets up one year before GodovoyOtchet is called: income is the job's pay, expenses are the
    // price of subordinate 0, given as a positive number. A figure of 0 leaves its row unheld.
    void Year(std::int32_t cash, std::int32_t income, std::int32_t expenses) {
        kariera::Wallet::Set(gp->money, cash);
        buisnes->checks[0] = income != 0;
        buisnes->dohodes[0] = income;
        podch->checks[0] = expenses != 0;
        podch->prices[0] = expenses;
    }

    engine::Button* exit{};
    engine::GameObject* adsBtn{};
};

// The verdict notices by key; their texts are looked up once a world has loaded the language files.
constexpr const char* kGood = "GpNachNovGod";
// Stands alone when the year brings no gain but cash remains: 1000 - 100 - 300 = 600.
constexpr const char* kSoso = "GpTajeliiGod";
// Comes with cash of 0 or less after paying, and 0 itself counts. It can follow kGood, as when
// -1000 + 500 - 100 leaves -600.
constexpr const char* kBad = "GpStrahGod";

TEST(FinanceTest, PayingSettlesTheYearAndShowsTheVerdict) {
    // The cash after paying is cash + income - expenses, held within the 32-bit range at both
    // ends. Interest goes by whole hundreds of the deposit, 12 for each: 10050 holds 100 of them,
    // so 1200 is added and the last 50 earn nothing. The lowest value is written as -2147483647 -
    // 1 because 2147483648 on its own does not fit an int.
    const struct {
        std::int32_t cash, income, expenses, deposit;
        bool goodYear;  // the year step's verdict: income plus the size of the expenses above 0
        std::int32_t cashAfter, depositAfter;
        std::vector<const char*> notices;
    } cases[] = {
        {1000, -100, 300, 0, true, 600, 0, {kSoso}},
        {300, -100, 300, 0, true, -100, 0, {kBad}},
        {100, 0, 0, 0, false, 100, 0, {kSoso}},
        {0, 0, 0, 0, false, 0, 0, {kBad}},
        {-1000, 500, 100, 0, true, -600, 0, {kGood, kBad}},            // a good year that leaves no cash
        {100, 0, 0, 10050, true, 100, 11250, {kGood}},                 // the interest stays in the deposit
        {2147483647, 1, 0, 0, true, 2147483647, 0, {kGood}},           // the cash stops at the limit
        {-2147483647 - 1, 0, 5, 0, true, -2147483647 - 1, 0, {kBad}},  // and a debt at its own
    };
    for (const auto& c : cases) {
        FinanceWorld world;
        world.Year(c.cash, c.income, c.expenses);
        kariera::Wallet::Set(world.bank->vklad, c.deposit);
        SCOPED_TRACE("cash " + std::to_string(c.cash) + ", income " + std::to_string(c.income) + ", expenses " +
                     std::to_string(c.expenses) + ", deposit " + std::to_string(c.deposit));
        // The verdict returned here is not the one in the notices: the first case gives -100 + 300
        // = 200, above 0 and so true, although the year loses 400.
        EXPECT_EQ(world.gp->GodovoyOtchet(), c.goodYear);
        EXPECT_TRUE(world.finance->PopupNewYear->activeSelf());
        world.finance->OnButtonPopupOk();
        EXPECT_FALSE(world.finance->PopupNewYear->activeSelf());
        EXPECT_EQ(world.gp->money, c.cashAfter);
        EXPECT_EQ(world.bank->vklad, c.depositAfter);
        std::vector<std::string> notices;
        for (const char* key : c.notices) notices.push_back(CoreWorld::T(key));
        EXPECT_EQ(world.PopupTexts(), notices);
    }
}

// Refusing leaves out income and interest but still takes the expenses in full: 2000 - 1501 = 499.
// The notice names half of them, rounded down, so 1501 gives 750 and 3 gives 1, with no minimum of
// 100 as in a failed purchase. It is shown even without expenses, then with 0.
TEST(FinanceTest, RefusingPaysOnlyTheExpensesAndQuotesHalfOfThem) {
    const struct {
        std::int32_t cash, income, expenses, deposit;
        std::int32_t cashAfter, quoted;
    } cases[] = {
        {2000, 0, 1501, 0, 499, 750},
        {100, 800, 0, 10050, 100, 0},  // neither income nor interest
        {-5, 0, 3, 0, -8, 1},
    };
    for (const auto& c : cases) {
        FinanceWorld world;
        world.Year(c.cash, c.income, c.expenses);
        kariera::Wallet::Set(world.bank->vklad, c.deposit);
        (void)world.gp->GodovoyOtchet();
        world.finance->OnButtonPopupCansel();
        EXPECT_FALSE(world.finance->PopupNewYear->activeSelf());
        EXPECT_EQ(world.gp->money, c.cashAfter) << c.expenses;
        EXPECT_EQ(world.bank->vklad, c.deposit);
        EXPECT_EQ(world.PopupTexts(), (std::vector<std::string>{CoreWorld::FineNotice(c.quoted, "GpNalLish")}));
    }
}

// Both answers take the instalment, but just paying counts a year off. The credit's sum stays at
// 1000 while years remain and drops to 0 with the last paid year; refusing in that year leaves it
// running with 1 year to go.
TEST(FinanceTest, ACreditCountsDownOnlyWhenTheYearIsPaid) {
    const struct {
        bool pay;
        std::int32_t yearsLeft;
        std::int32_t creditAfter, yearsAfter;
        bool creditLine;
    } cases[] = {
        {true, 1, 0, 0, false},
        {false, 1, 1000, 1, true},
        {true, 3, 1000, 2, true},
    };
    for (const auto& c : cases) {
        FinanceWorld world;
        kariera::Wallet::Set(world.gp->money, 5000);
        kariera::Wallet::Set(world.bank->kredit_money, 1000);
        world.bank->kredit_year = c.yearsLeft;
        world.bank->kredit_proc = 5 * c.yearsLeft;
        // For one year at 5 percent, 1000 grows to 1050. The three-year case reuses the figure,
        // since the settlement takes the stored instalment and does not work it out again.
        world.bank->kredit_money_in_year = 1050;
        (void)world.gp->GodovoyOtchet();
        c.pay ? world.finance->OnButtonPopupOk() : world.finance->OnButtonPopupCansel();
        SCOPED_TRACE((c.pay ? "pay, " : "refuse, ") + std::to_string(c.yearsLeft) + " years left");
        EXPECT_EQ(world.gp->money, 5000 - 1050);  // the instalment is paid either way
        EXPECT_EQ(world.bank->kredit_money, c.creditAfter);
        EXPECT_EQ(world.bank->kredit_year, c.yearsAfter);
        EXPECT_EQ(world.gp->CalcAllRashod(), c.creditLine ? -1050 : 0);
        const std::string& worthLine = world.finance->RowAllKapital->text();
        // The credit has a second line in the worth label, so the line break itself tells whether
        // it is shown.
        EXPECT_EQ(worthLine.find('\n') != std::string::npos, c.creditLine) << worthLine;
        if (c.creditLine) {
            EXPECT_NE(worthLine.find(CoreWorld::T("FinanceKredit", {std::to_string(c.yearsAfter), "1050"})),
                      std::string::npos);
        }
    }
}

// Compares the figures promised before the answer with what the button then does. In the third
// case paying gives -200 + 300 - 50 - 1050 = -1000 and refusing -200 - 50 - 1050 = -1300. Both
// sides of the report are checked in each run, whichever button is pressed.
TEST(FinanceTest, TheReportShowsWhatPayingAndRefusingThenDo) {
    const struct {
        std::int32_t cash, income, expenses, deposit;
        std::int32_t creditYears;  // 0: no credit runs; else a credit with an instalment of 1050
        std::int32_t paidCash, refusedCash, interest;
        const char* creditAfterPaying;  // the line the pay side shows for the credit, if any
    } cases[] = {
        {-1000, 500, 100, 0, 0, -600, -1100, 0, nullptr},
        {5000, 0, 0, 10050, 3, 3950, 3950, 1200, "2"},                 // the interest stays in the deposit
        {-200, 300, 50, 0, 1, -1000, -1300, 0, ""},                    // the last instalment repays the credit
        {2147483647, 1, 0, 0, 0, 2147483647, 2147483647, 0, nullptr},  // the cash stops at the limit
    };
    auto money = [](std::int32_t value) { return kGold + " " + GamePlay::DrawMoney(value); };
    for (const bool pay : {true, false}) {
        for (const auto& c : cases) {
            FinanceWorld world;
            world.Year(c.cash, c.income, c.expenses);
            kariera::Wallet::Set(world.bank->vklad, c.deposit);
            if (c.creditYears > 0) {
                kariera::Wallet::Set(world.bank->kredit_money, 3000);
                world.bank->kredit_year = c.creditYears;
                world.bank->kredit_money_in_year = 1050;
            }
            SCOPED_TRACE((pay ? "pay, cash " : "refuse, cash ") + std::to_string(c.cash) + ", credit years " +
                         std::to_string(c.creditYears));
            (void)world.gp->GodovoyOtchet();
            // Copied before a button is pressed, so the checks read the report and not what the
            // settlement writes afterwards.
            const std::string ifPay = world.finance->ReportIfPay->text();
            const std::string ifRefuse = world.finance->ReportIfRefuse->text();
            // The cash is the first line of each side. Without a line break find gives npos, and
            // substr then takes the whole text.
            EXPECT_EQ(ifPay.substr(0, ifPay.find('\n')), CoreWorld::T("FinReportCash", {money(c.paidCash)}));
            EXPECT_EQ(ifRefuse.substr(0, ifRefuse.find('\n')), CoreWorld::T("FinReportCash", {money(c.refusedCash)}));
            EXPECT_EQ(world.finance->ReportInterest->text(), money(c.interest));
            EXPECT_EQ(world.finance->ReportInstalment->text(), money(c.creditYears > 0 ? 1050 : 0));
            if (c.creditAfterPaying) {
                // A non-null text is the number of years left after paying; when its first
                // character is the terminator, the line expected is the one for a repaid credit.
                const std::string line = *c.creditAfterPaying
                                             ? CoreWorld::T("FinReportCreditLeft", {c.creditAfterPaying})
                                             : CoreWorld::T("FinReportCreditRepaid");
                EXPECT_NE(ifPay.find(line), std::string::npos) << ifPay;
                EXPECT_NE(ifRefuse.find(CoreWorld::T("FinReportCreditLeft", {std::to_string(c.creditYears)})),
                          std::string::npos)
                    << ifRefuse;
            }

            pay ? world.finance->OnButtonPopupOk() : world.finance->OnButtonPopupCansel();
            EXPECT_EQ(world.gp->money, pay ? c.paidCash : c.refusedCash);
            EXPECT_EQ(world.bank->vklad, c.deposit + (pay ? c.interest : 0));
            EXPECT_EQ(world.finance->RowValue[0]->text(), money(world.gp->money)) << "the rows show the new cash";
        }
    }
}

// The exit is locked while the report is open and freed by either answer, so the window cannot be
// left through it with the year unsettled.
TEST(FinanceTest, TheExitWaitsForTheSettlement) {
    for (const bool pay : {true, false}) {
        FinanceWorld world;
        (void)world.gp->GodovoyOtchet();
        EXPECT_FALSE(world.exit->interactable());
        EXPECT_EQ(world.finance->CaptionText->text(), CoreWorld::T("FinanceNewYearCaption"));
        EXPECT_EQ(world.finance->RowYear->text(), CoreWorld::T("FinanceNewYearStart", {"2030"}));
        pay ? world.finance->OnButtonPopupOk() : world.finance->OnButtonPopupCansel();
        EXPECT_TRUE(world.exit->interactable());
        // The window shows the new year once the settlement is done.
        EXPECT_EQ(world.finance->CaptionText->text(), CoreWorld::T("FinanceCaption"));
        EXPECT_EQ(world.finance->RowYear->text(), CoreWorld::T("FinanceYear", {"2030"}));
    }
}

// Reads the store and not the objects, so the save has to come after all three changes: cash 1000
// - 157 = 843, deposit 200 + 24 = 224 and one credit year less. An earlier save would hold 1000,
// 200 and 2.
TEST(FinanceTest, TheSettlementStoresTheSettledYear) {
    FinanceWorld world;
    world.gp->save_enabled = true;
    world.Year(1000, 0, 0);
    kariera::Wallet::Set(world.bank->vklad, 200);
    kariera::Wallet::Set(world.bank->kredit_money, 300);
    world.bank->kredit_year = 2;
    world.bank->kredit_money_in_year = 157;
    (void)world.gp->GodovoyOtchet();
    EXPECT_FALSE(world.store.HasKey("gp_money"));  // opening the report saves nothing
    world.finance->OnButtonPopupOk();
    EXPECT_EQ(world.store.GetInt("gp_money"), 1000 - 157);
    EXPECT_EQ(world.store.GetInt("ba_vklad"), 224);
    EXPECT_EQ(world.store.GetInt("ba_kredit_year"), 1);
}

// Compares the ranges asked for by RecalcNewYear with those of the three RefreshPrice calls made
// by hand. Each run has a fresh world and source, so both start from the same state.
TEST(FinanceTest, TheYearEndRerollsSharesThenBusinessesThenStaff) {
    std::vector<std::pair<std::int32_t, std::int32_t>> settled, byHand;
    {
        FinanceWorld world;
        ScriptedRandom random;
        world.finance->RecalcNewYear();
        settled = random.calls;
    }
    {
        FinanceWorld world;
        ScriptedRandom random;
        world.birja->RefreshPrice();
        world.buisnes->RefreshPrice();
        world.podch->RefreshPrice();
        byHand = random.calls;
    }
    // Two empty lists would be equal too, so this makes sure that something was drawn.
    EXPECT_FALSE(settled.empty());
    EXPECT_EQ(settled, byHand);
}

// Unlike the businesses window, whose closing adds 1 to yearValueProgress, this one costs no time.
TEST(FinanceTest, LeavingTheWindowPassesNoStep) {
    FinanceWorld world;
    WinControl::OpenMenuFinance(world.mainWindow);
    const std::int32_t before = world.gp->yearValueProgress;
    world.finance->OnButtonCloseMenu();
    EXPECT_EQ(world.gp->yearValueProgress, before);
    EXPECT_FALSE(world.financeWindow->activeSelf());
    EXPECT_TRUE(world.mainWindow->activeSelf());
}

// Two presses pay 8000 once: 100 + 8000 = 8100. The list of opened addresses is static and may
// hold entries from other tests, so its growth is checked and not its size.
TEST(FinanceTest, TheCompanionAppBonusIsPaidOncePerRun) {
    FinanceWorld world;
    kariera::Wallet::Set(world.gp->money, 100);
    const std::size_t opened = engine::Application::openedUrls().size();
    world.finance->OnButtonDrennick();
    world.finance->OnButtonDrennick();
    EXPECT_EQ(world.gp->money, 8100);
    ASSERT_EQ(engine::Application::openedUrls().size(), opened + 1);
    EXPECT_EQ(engine::Application::openedUrls().back(), deployment::kCompanionAppUrl);
    EXPECT_TRUE(world.finance->drennickClicked);
}

TEST(FinanceTest, TheCompanionAppBonusShowsAtOnceInTheOpenWindow) {
    FinanceWorld world;
    kariera::Wallet::Set(world.gp->money, 30000);
    WinControl::OpenMenuFinance(world.mainWindow);  // reward 3000
    world.Frame();
    const std::string reward = world.finance->LngBtnAd->text();
    world.finance->OnButtonDrennick();
    EXPECT_EQ(world.finance->RowValue[0]->text(), kGold + " 38000");
    EXPECT_EQ(world.finance->RowAllKapital->text(), CoreWorld::T("FinanceAllKapitall", {"38000"}));
    // The advert's reward stays the one the window was opened with, as it pays that.
    EXPECT_EQ(world.finance->addMoney, 3000);
    EXPECT_EQ(world.finance->LngBtnAd->text(), reward);
}

// The advert button over the real facade and the local advert service.
class FinanceAdvertTest : public ::testing::Test {
protected:
    // The order matters: the override must be in place before the frame that starts the facade,
    // and the cash before the window opens, as the reward, here a tenth of 30000, is fixed at that
    // point.
    void Use(services::LocalAdvertOptions options) {
        service = std::make_unique<services::LocalAdvertService>(options);
        useService.emplace(*service);
        world.scene.CreateObject("Ads")->AddComponent<AdsHeader>();
        world.Frame();  // the facade's start step
        kariera::Wallet::Set(world.gp->money, 30000);
        WinControl::OpenMenuFinance(world.mainWindow);  // reward 3000
        world.Frame();
    }
    // Counts 60 frames to a second: 0.2 gives 12 frames, and a part of a frame is dropped.
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) world.Frame();
    }

    // Members are destroyed in reverse order, so the override goes first, then the service it
    // refers to, then the world.
    FinanceWorld world;
    std::unique_ptr<services::LocalAdvertService> service;
    std::optional<services::AdvertService::Override> useService;
};

// The button hides as soon as it is pressed. One second outlasts the countdown of 0.5, so closing
// counts as watched and the next frame brings the reward: 30000 + 3000. The button then stays away
// until the window is opened again.
TEST_F(FinanceAdvertTest, AWatchedAdvertPaysOncePerOpening) {
    Use({.countdownSeconds = 0.5f});
    ASSERT_EQ(world.finance->addMoney, 3000);
    world.finance->OnBntGetMoneyForADS();
    EXPECT_FALSE(world.adsBtn->activeSelf());
    Play(1.0f);
    service->Close();
    world.Frame();
    EXPECT_EQ(world.gp->money, 33000);
    EXPECT_EQ(world.finance->RowValue[0]->text(), kGold + " 33000") << "the cash row shows the reward at once";
    EXPECT_EQ(world.finance->RowAllKapital->text(), CoreWorld::T("FinanceAllKapitall", {"33000"}));
    EXPECT_FALSE(world.adsBtn->activeSelf());
    world.finance->OnButtonCloseMenu();
    WinControl::OpenMenuFinance(world.mainWindow);
    EXPECT_TRUE(world.adsBtn->activeSelf());
}

// The advert starts first and the report opens while it runs. The reward still reaches the cash,
// but the cash row keeps the text it had when the report opened.
TEST_F(FinanceAdvertTest, ARewardDuringTheReportLeavesTheReportsFigures) {
    Use({.countdownSeconds = 0.5f});
    world.finance->OnBntGetMoneyForADS();
    (void)world.finance->OpenGodovoyOtchet();
    const std::string cashRow = world.finance->RowValue[0]->text();
    Play(1.0f);
    service->Close();
    world.Frame();
    EXPECT_EQ(world.gp->money, 33000);
    EXPECT_EQ(world.finance->RowValue[0]->text(), cashRow) << "the settlement's figures stay as the report showed them";
    EXPECT_EQ(world.finance->addMoney, 3000);
}

// A failed show gives the button back, so the player can try again, and pays nothing.
TEST_F(FinanceAdvertTest, AFailedAdvertBringsTheButtonBack) {
    Use({.countdownSeconds = 0.5f, .failEveryShow = true});
    world.finance->OnBntGetMoneyForADS();
    Play(0.2f);
    EXPECT_TRUE(world.adsBtn->activeSelf());
    EXPECT_EQ(world.gp->money, 30000);
}

// Closing after 0.2 of 5 seconds is not treated as a failure, so the button does not return,
// unlike in the test above.
TEST_F(FinanceAdvertTest, AVideoClosedEarlyPaysNothing) {
    Use({.countdownSeconds = 5.0f});
    world.finance->OnBntGetMoneyForADS();
    Play(0.2f);
    service->Close();
    Play(0.2f);
    EXPECT_FALSE(world.adsBtn->activeSelf());
    EXPECT_EQ(world.gp->money, 30000);
}

// With an unsupported service the press ends without a reward, and the button does not come back
// as it does after a failed show.
TEST_F(FinanceAdvertTest, WithoutAnInitialisedFacadeTheButtonStaysHidden) {
    Use({.unsupported = true});
    world.finance->OnBntGetMoneyForADS();
    Play(0.2f);
    EXPECT_FALSE(world.adsBtn->activeSelf());
    EXPECT_EQ(world.gp->money, 30000);
}

}  // namespace
}  // namespace kariera::testing
