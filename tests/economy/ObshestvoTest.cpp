// The society window: the chance and the campaign cost with their draws, the election year, the
// attempt (exactly the cost, one less, a free campaign, negative money), the climb to the top with
// its achievement and victory window, the certain loss at the top, and the exit.

#include "EconomyWorld.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kariera::testing {
namespace {

// The world with the society window's lines, its election button and a victory window.
class ObshWorld : public EconomyWorld {
public:
    ObshWorld() {
        engine::Scene::BuildScope scope(scene);
        obsh->CaptionText = Label(obshWindow, "Caption");
        obsh->LngbuttonExit = Label(obshWindow, "Exit");
        obsh->RowYear = Label(obshWindow, "Year");
        obsh->RowStatus = Label(obshWindow, "Status");
        obsh->RowVibory = Label(obshWindow, "Goal");
        for (std::size_t i = 0; i < 3; ++i) {
            engine::GameObject* row = scene.CreateObject("Row" + std::to_string(i), obshWindow);
            obsh->RowName[i] = Label(row, "Name");
            obsh->RowValue[i] = Label(row, "Value");
        }
        button = scene.CreateObject("ButtonVibory", obshWindow)->AddComponent<engine::Button>();
        button->onClick.AddListener([this] { obsh->OnButtonUchastvovat(); });
        obsh->ButtonVibory = button;
        obsh->textViboryUch = Label(&button->gameObject(), "Label");
        obsh->textUpButtonVibory = Label(obshWindow, "When");
        victory = scene.CreateObject("Victory", &scene.canvas());
        // Starts hidden, so that finding it active later shows that a win opened it.
        victory->SetActive(false);
        obsh->wndWin = victory;
        // An even year, so elections are held and the button is enabled unless a test picks
        // another year.
        gp->currentYear = 2030;
    }

    /// Capital = cash + deposit, nothing else owned.
    void Set(std::int32_t status, std::int32_t money, std::int32_t deposit) {
        // Has to come before Open for chance and cost to reflect these values, as they are worked
        // out in the refresh and kept in p and k.
        gp->statusId = status;
        kariera::Wallet::Set(gp->money, money);
        kariera::Wallet::Set(bank->vklad, deposit);
    }

    /// Opens the window from the main window (a refresh with its draws), then runs a frame.
    void Open(engine::GameObject* from = nullptr) {
        WinControl::OpenMenuObshestvo(from ? from : mainWindow);
        Frame();
    }

    engine::Button* button{};
    engine::GameObject* victory{};
};

// With T as the capital and n as the status + 1, the chance is 10 % for each whole 10000 x n in T,
// plus 5 %: T = 25000 at status 0 gives 2 x 10 + 5 = 25. The cost is a fifteenth of the cash plus
// a third of the capital, each cut to a whole number: 3000 / 15 + 25000 / 3 = 200 + 8333. A
// negative share counts as 0.
TEST(Obshestvo, ChanceAndCostFollowCapitalCashAndStatus) {
    struct Case {
        std::int32_t status, money, deposit;
        std::deque<std::int32_t> draws;
        std::int32_t p, k;
        Calls calls;
    };
    // At status 0 a chance over the limit is replaced by 90 plus a draw from 0 to 14. Only if that
    // reaches 100 does a second draw of 10 to 19 come off it: 90 + 14 = 104, less 19, is 85, while
    // 90 + 9 = 99 needs no second draw.
    const Case cases[] = {
        {0, 3000, 22000, {}, 25, 200 + 8333, {}},                       // T = 25000
        {0, 0, 80000, {14, 19}, 104 - 19, 26666, {{0, 15}, {10, 20}}},  // T = 80000: 85 > 60
        {0, 0, 80000, {10, 10}, 90, 26666, {{0, 15}, {10, 20}}},        // exactly 100 is pulled down
        {0, 0, 80000, {9}, 99, 26666, {{0, 15}}},                       // 99 stays
        {3, 0, 360000, {14}, 74, 120000, {{0, 15}}},                    // 95 > 90 at status 3: 60 to 74
        {1, 19999, 0, {}, 5, 1333 + 6666, {}},                          // under 10000 x n: 5 %
        {1, -19999, 0, {}, 5, 0, {}},                                   // truncates towards zero: 5 %
        {1, -20000, 0, {}, 1, 0, {}},                                   // -5 becomes 1 %
        {0, -3000, 33000, {}, 35, 10000, {}},                           // negative cash counts 0 in the cost
        {0, 0, 0, {}, 5, 0, {}},                                        // a free campaign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "status " << c.status << " money " << c.money << " deposit " << c.deposit);
        ObshWorld world;
        ScriptedRandom random;
        random.queue = c.draws;
        world.Set(c.status, c.money, c.deposit);
        world.Open();
        // An empty list also shows that a chance within the limit draws nothing.
        EXPECT_EQ(random.calls, c.calls);
        EXPECT_EQ(world.obsh->p, c.p);
        EXPECT_EQ(world.obsh->k, c.k);
        // The line shows the cash with its sign, even where the cost counts it as 0.
        EXPECT_EQ(world.obsh->RowValue[0]->text(), kGold + GamePlay::DrawMoney(c.money));
        EXPECT_EQ(world.obsh->RowValue[1]->text(), kGold + GamePlay::DrawMoney(c.k));
        EXPECT_EQ(world.obsh->RowValue[2]->text(), std::to_string(c.p) + " %");
    }
}

TEST(Obshestvo, TheLinesNameYearStatusAndStakeAndElectionsComeInEvenYears) {
    for (const std::int32_t year : {2031, 2032, -2031}) {
        SCOPED_TRACE(year);
        ObshWorld world;
        ScriptedRandom random;
        world.gp->currentYear = year;
        world.gp->currentVozrast = 33;
        world.gp->statusId = 1;
        world.Open();
        // Comparing with 0 works for negative years too, since -2031 % 2 is -1 in C++, not 1.
        const bool held = year % 2 == 0;
        EXPECT_EQ(world.obsh->viboriYest, held);
        EXPECT_EQ(world.button->interactable(), held);
        EXPECT_EQ(world.obsh->textUpButtonVibory->text(),
                  CoreWorld::T(held ? "ObshViboryNarodnoe" : "ObshViboryNeProhodat"));
        EXPECT_EQ(world.obsh->CaptionText->text(), CoreWorld::T("ObshCaption"));
        EXPECT_EQ(world.obsh->RowYear->text(), CoreWorld::T("FinanceYear", {std::to_string(year)}));
        // The text keys run one ahead of the id: status 1 is YouStatus2, and the goal shown below
        // is the next one, YouStatus3.
        EXPECT_EQ(world.obsh->RowStatus->text(), CoreWorld::T("FinanceStatus", {CoreWorld::T("YouStatus2"), "33"}));
        EXPECT_EQ(world.obsh->RowVibory->text(), CoreWorld::T("ObshViboryText", {CoreWorld::T("YouStatus3")}));
        EXPECT_EQ(world.obsh->RowName[2]->text(), CoreWorld::T("ObshShansUspeha"));
        EXPECT_EQ(world.obsh->textViboryUch->text(), CoreWorld::T("ObshBtnUchastvovat"));
        EXPECT_EQ(world.obsh->LngbuttonExit->text(), CoreWorld::T("BtnToOffice"));
    }
}

// The draw r runs from 1 to 100 and wins when r <= p, so 35 wins and 36 loses. The cash only has
// to reach the cost: 0 pays for a free campaign, but -5 is below 0 and brings a fine of half of
// nothing.
TEST(Obshestvo, StandingPaysTheCostOrAFineOfHalfOfIt) {
    enum class Notice { Won, Lost, Fine };
    struct Case {
        const char* name;
        std::int32_t money, deposit;
        std::optional<std::int32_t> moneyAtPress;  // set after the refresh, to meet the cost exactly
        std::deque<std::int32_t> draw;
        std::int32_t moneyAfter, statusAfter;
        // Falling short costs the fine but no draw, and leaves the button enabled for another try;
        // a real attempt, won or lost, disables it.
        bool drew, interactableAfter;
        Notice notice;
        std::int32_t fine;
    };
    // Capital 30000 at status 0: chance 35 %, cost 10000.
    const Case cases[] = {
        {"exactly the cost, a win at r = p", 0, 30000, 10000, {35}, 0, 1, true, false, Notice::Won, 0},
        {"a loss at r = p + 1", 0, 30000, 10000, {36}, 0, 0, true, false, Notice::Lost, 0},
        {"one less than the cost", 0, 30000, 9999, {}, 9999 - 5000, 0, false, true, Notice::Fine, 5000},
        {"free with no cash, r = 5 wins", 0, 0, std::nullopt, {5}, 0, 1, true, false, Notice::Won, 0},
        {"negative cash: a fine of 0", -5, 0, std::nullopt, {}, -5, 0, false, true, Notice::Fine, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObshWorld world;
        ScriptedRandom random;
        world.Set(0, c.money, c.deposit);
        world.Open();
        random.calls.clear();
        random.queue = c.draw;
        // The cost stays the one from the refresh. Had the 10000 been there before Open, it would
        // have counted in both shares: 10000 / 15 + 40000 / 3 = 13999.
        if (c.moneyAtPress) kariera::Wallet::Set(world.gp->money, *c.moneyAtPress);
        ASSERT_TRUE(world.button->Press());
        EXPECT_EQ(world.gp->money, c.moneyAfter);
        EXPECT_EQ(world.gp->statusId, c.statusAfter);
        EXPECT_EQ(random.calls, c.drew ? (Calls{{1, 101}}) : Calls{});
        EXPECT_EQ(world.button->interactable(), c.interactableAfter);
        const std::vector<std::string> popups =
            c.notice == Notice::Won
                ? std::vector<std::string>{CoreWorld::T("GpVibPobeda") + " " + CoreWorld::T("YouStatus2")}
            : c.notice == Notice::Lost ? std::vector<std::string>{CoreWorld::T("GpVibProval")}
                                       : std::vector<std::string>{CoreWorld::FineNotice(c.fine)};
        EXPECT_EQ(world.PopupTexts(), popups);
        EXPECT_FALSE(world.victory->activeSelf());
    }
}

TEST(Obshestvo, TheClimbToTheTopReportsItAndShowsVictoryThenTheTopAlwaysLoses) {
    ObshWorld world;
    SignedInGames signedIn(world);
    services::LocalGamesService& games = signedIn.games;
    GooglePlayConnector* connector = signedIn.connector;
    ASSERT_TRUE(games.authenticated());

    ScriptedRandom random;
    world.Set(3, 0, 0);  // chance 5 %, cost 0
    world.Open();
    // Any draw up to 5 would win here. The win moves the status from 3 to 4, which is the top and
    // also the index of the achievement.
    random.queue = {1};
    world.obsh->OnButtonUchastvovat();
    EXPECT_EQ(world.gp->statusId, 4);
    EXPECT_TRUE(world.victory->activeSelf());
    EXPECT_GT(games.achievementProgress(connector->ach_statuses[4]), 0.0);
    EXPECT_EQ(world.PopupTexts(),
              std::vector<std::string>{CoreWorld::T("GpVibPobeda") + " " + CoreWorld::T("YouStatus5")});

    // At the top the money is taken and the draw, even the best one, loses.
    world.victory->SetActive(false);
    // At status 4 this cash makes a cost of 9000 / 15 + 9000 / 3 = 3600 and a chance of 5 %, so by
    // the chance alone a draw of 1 would win.
    kariera::Wallet::Set(world.gp->money, 9000);
    // The win disabled the button; the refresh on reopening enables it again and works out the new
    // cost.
    world.Open(world.obshWindow);
    ASSERT_TRUE(world.button->interactable());
    const std::int32_t cost = world.obsh->k;
    ASSERT_GT(cost, 0);
    random.calls.clear();
    random.queue = {1};
    world.obsh->OnButtonUchastvovat();
    EXPECT_EQ(random.calls, (Calls{{1, 101}}));
    EXPECT_EQ(world.gp->money, 9000 - cost);
    EXPECT_EQ(world.gp->statusId, 4);
    EXPECT_FALSE(world.victory->activeSelf());
    // Only the last text is compared, as the list may still hold the notice of the win.
    EXPECT_EQ(world.PopupTexts().back(), CoreWorld::T("GpVibProval"));
}

TEST(Obshestvo, ClosingPassesOneStepAndShowsTheMainWindow) {
    ObshWorld world;
    ScriptedRandom random;
    world.Open();
    // Taken after Open, so only the step passed by closing is counted.
    const std::int32_t step = world.gp->yearValueProgress;
    world.obsh->OnButtonCloseMenu();
    EXPECT_EQ(world.gp->yearValueProgress, step + 1);
    EXPECT_FALSE(world.obshWindow->activeSelf());
    EXPECT_TRUE(world.mainWindow->activeSelf());
}

}  // namespace
}  // namespace kariera::testing
