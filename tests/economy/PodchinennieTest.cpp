// The subordinates window: the salary roll per difficulty at both ends of the generator's ranges
// and at the annual settlement, hiring with and below the advance, firing, the popup texts, the
// salaries as expenses and the exit.

#include "EconomyWorld.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace kariera::testing {
namespace {

const Calls kRanges{{0, 750}, {0, 675}, {0, 3500}, {0, 2500}, {0, 7000}};

// The world with the subordinates window's five rows and its hire/fire popup.
class PodchWorld : public EconomyWorld {
public:
    PodchWorld() {
        engine::Scene::BuildScope scope(scene);
        AddItemRows(*podch, podchWindow, captions);
        podch->CaptionRow1 = Label(podchWindow, "Heading1");
        podch->CaptionRow2 = Label(podchWindow, "Heading2");
        popup = Popup(podchWindow, "PopupBuy");
        podch->PopupBuyWindow = popup;
        podch->PopupBuyText = Label(popup, "Text");
    }

    /// Shows the window for the first time: its start step runs in the next frame.
    void Open() {
        WinControl::OpenMenuPodchinennie(mainWindow);
        Frame();
    }

    void Confirm(int row) {
        podch->OnButtonNanyatUvolit(row);
        podch->OnButtonPopupOk();
    }

    std::array<engine::Text*, 5> captions{};
    engine::GameObject* popup{};
};

TEST(Podchinennie, SalariesSpanTheRangesOfEachDifficulty) {
    struct Case {
        std::int32_t difficulty;
        bool high;
        std::array<std::int32_t, 5> prices;
    };
    const Case cases[] = {
        {1, false, {3000, 2700, 14000, 10000, 28000}}, {1, true, {3749, 3374, 17499, 12499, 34999}},
        {2, false, {4500, 4050, 21000, 15000, 42000}}, {2, true, {5249, 4724, 24499, 17499, 48999}},
        {3, false, {6000, 5400, 28000, 20000, 56000}}, {3, true, {6749, 6074, 31499, 22499, 62999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "difficulty " << c.difficulty << (c.high ? " high" : " low"));
        PodchWorld world;
        ScriptedRandom random;
        for (const auto& [lo, hi] : kRanges) random.queue.push_back(c.high ? hi - 1 : lo);
        world.gp->difficulty = c.difficulty;
        world.Open();
        EXPECT_EQ(random.calls, kRanges);
        EXPECT_EQ(world.podch->prices, c.prices);
        EXPECT_EQ(world.podch->RowPrice[4]->text(), kGold + GamePlay::DrawMoney(c.prices[4]));
    }
}

TEST(Podchinennie, TheStartStepFillsTheTextsAndTheRows) {
    PodchWorld world;
    ScriptedRandom random;
    world.podch->checks[1] = true;
    world.Open();
    EXPECT_EQ(world.podch->CaptionRow1->text(), CoreWorld::T("PodchCaptionRow1"));
    EXPECT_EQ(world.podch->CaptionRow2->text(), CoreWorld::T("PodchCaptionRow2"));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(world.podch->RowName[i]->text(), CoreWorld::T("Podch" + std::to_string(i)));
        EXPECT_EQ(world.podch->RowCheck[i]->activeSelf(), i == 1);
        EXPECT_EQ(world.captions[i]->text(), CoreWorld::T(i == 1 ? "PodchUvolit" : "PodchNanyatBtn"));
    }
}

// Salaries here are the start step's low ends at difficulty 2: 4500, 4050, 21000, 15000, 42000.
TEST(Podchinennie, HiringNeedsTheAdvanceElseHalfTheSalaryIsFined) {
    struct Case {
        int row;
        bool employed;
        std::int32_t money;
        std::int32_t moneyAfter;
        bool employedAfter;
        std::int32_t fine;  // -1: no fine notice
    };
    const Case cases[] = {
        {0, false, 900, 0, true, -1},              // exactly the advance, 4500 / 5
        {0, false, 899, 899 - 2250, false, 2250},  // one less: half the salary, not of the advance
        {1, false, 810, 0, true, -1},              // 4050 / 5
        {2, true, 0, -10500, false, -1},           // severance whatever the cash
        {4, true, -100, -100 - 21000, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << c.row << " money " << c.money);
        PodchWorld world;
        ScriptedRandom random;
        random.queue.assign(5, 0);
        world.podch->checks[static_cast<std::size_t>(c.row)] = c.employed;
        world.Open();
        kariera::Wallet::Set(world.gp->money, c.money);
        world.Confirm(c.row);
        const auto row = static_cast<std::size_t>(c.row);
        EXPECT_EQ(world.gp->money, c.moneyAfter);
        EXPECT_EQ(world.podch->checks[row], c.employedAfter);
        EXPECT_EQ(world.podch->RowCheck[row]->activeSelf(), c.employedAfter);
        EXPECT_FALSE(world.popup->activeSelf());
        EXPECT_EQ(world.PopupTexts(),
                  c.fine < 0 ? std::vector<std::string>{} : std::vector<std::string>{CoreWorld::FineNotice(c.fine)});
    }
}

TEST(Podchinennie, ThePopupsQuoteTheRowTheAdvanceAndTheSeverance) {
    PodchWorld world;
    ScriptedRandom random;
    random.queue = {0, 0, 0, 0, 6999};  // the top manager earns 48999 at difficulty 2
    world.Open();
    kariera::Wallet::Set(world.gp->money, 12345);
    const std::string salary = kGold + GamePlay::DrawMoney(48999);
    ASSERT_EQ(world.podch->RowPrice[4]->text(), salary);

    world.podch->OnButtonNanyatUvolit(4);
    EXPECT_TRUE(world.popup->activeSelf());
    EXPECT_EQ(world.podch->popupAvance, 9799);
    EXPECT_EQ(world.podch->PopupBuyText->text(),
              CoreWorld::T("PodchNanyat", {CoreWorld::T("Podch4"), "9799", salary, "12345"}) + "\n" +
                  CoreWorld::T("Deal.CashAfter", {kGold + "2546"}));
    world.podch->OnButtonPopupCansel();
    EXPECT_FALSE(world.popup->activeSelf());
    EXPECT_FALSE(world.podch->checks[4]);
    EXPECT_EQ(world.gp->money, 12345);

    world.Confirm(4);
    EXPECT_EQ(world.gp->money, 12345 - 9799);
    EXPECT_EQ(world.captions[4]->text(), CoreWorld::T("PodchUvolit"));
    world.podch->OnButtonNanyatUvolit(4);
    // The severance is paid whatever the cash: the cash after it may be below zero.
    EXPECT_EQ(world.podch->PopupBuyText->text(), CoreWorld::T("PodchProdat", {CoreWorld::T("Podch4"), "24499"}) + "\n" +
                                                     CoreWorld::T("Deal.CashAfter", {kGold + "-21953"}));
}

TEST(Podchinennie, SalariesAreZeroUntilTheFirstRollAndTheSettlementRollsThem) {
    PodchWorld world;  // a loaded game whose window never started
    UIMenuPodchinennie& podch = *world.podch;
    podch.checks = {true, true, true, true, true, true};
    EXPECT_EQ(podch.AllRashod(), 0);
    EXPECT_EQ(world.gp->CalcAllRashod(), 0);

    ScriptedRandom random;  // every draw of the settlement gives its low end + 1
    world.gp->difficulty = 1;
    world.finance->RecalcNewYear();
    EXPECT_EQ(podch.prices, (std::array<std::int32_t, 5>{3001, 2701, 14001, 10001, 28001}));
    std::int32_t sum = 0;
    for (const std::int32_t s : podch.prices) sum += s;
    EXPECT_EQ(podch.AllRashod(), sum);  // flag 5 has no salary and never counts
    podch.checks = {false, false, false, false, false, true};
    EXPECT_EQ(podch.AllRashod(), 0);
}

TEST(Podchinennie, ClosingAlwaysPassesOneStepAndShowsTheMainWindow) {
    PodchWorld world;
    ScriptedRandom random;
    world.Open();
    const std::int32_t step = world.gp->yearValueProgress;
    world.podch->OnButtonCloseMenu();
    EXPECT_EQ(world.gp->yearValueProgress, step + 1);
    EXPECT_FALSE(world.podchWindow->activeSelf());
    EXPECT_TRUE(world.mainWindow->activeSelf());
}

}  // namespace
}  // namespace kariera::testing
