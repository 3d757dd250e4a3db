// What the game tells a player before they act, checked against what then happens: the step counter
// of the office and of the windows whose exit takes a step, the rows' info sheets against the year
// end's own totals and settlement, the office's protections against the misfortune roll, the fine a
// question names against the fine Yes takes, and the life story's breakdown of each year. Each in
// both languages.

#include "GameWorld.h"
#include "support/Holdings.h"

#include "economy/InfoSheet.h"
#include "economy/ProtectionPanel.h"
#include "economy/UIMenuBank.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuFinance.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "navigation/HistoryBreakdown.h"
#include "navigation/StringExtensions.h"
#include "services/LifeHistory.h"
#include "services/SettingsStore.h"

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace scene::testing {
namespace {

constexpr const char* kLanguages[] = {"en", "ru"};

std::string Dollars(std::int32_t value) { return "<color=#FFCD00FF>$</color>" + kariera::GamePlay::DrawMoney(value); }

// A window's start step runs once it is first shown; showing it this way takes no step.
void StartWindows(GameWorld& world) {
    const SceneObjects& o = world.objects();
    for (engine::GameObject* window : {o.imushWindow, o.podchWindow, o.buisnesWindow, o.birjaWindow, o.bankWindow}) {
        window->SetActive(true);
        world.Frames(1);
        window->SetActive(false);
    }
    world.Frames(1);
}

TEST(StepCounter, FollowsEveryStepHoweverTakenAndTheYearsLength) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        GameWorld world(false, language);
        world.StartNewGame();
        const auto office = [&world] { return world.TextOf("Windows/Main/StepCounter"); };
        const auto step = [](int n, int of) {
            return kariera::LocalizeFormat("Office.StepCounter", {std::to_string(n), std::to_string(of)});
        };
        EXPECT_EQ(office(), step(1, 4)) << "the first year of a run has four steps";

        // A window whose exit takes a step says which, and leaving it moves the office's counter.
        world.Click("Windows/Main/Grid/Btn02");
        EXPECT_EQ(world.TextOf("Windows/Bank/ExitStep"),
                  kariera::LocalizeFormat("Window.ExitStep", {std::string("1"), std::string("4")}));
        world.Click("Windows/Bank/ButtonExit");
        EXPECT_EQ(office(), step(2, 4));
        world.Click("Windows/Main/ButtonNext");
        EXPECT_EQ(office(), step(3, 4));
        // The finance window's exit takes no step and says nothing of one.
        world.Click("Windows/Main/Grid/Btn01");
        EXPECT_EQ(world.Find("Windows/Finance/ExitStep"), nullptr);
        world.Click("Windows/Finance/ButtonExit");
        EXPECT_EQ(office(), step(3, 4));
        world.Click("Windows/Main/Grid/Btn07");
        EXPECT_EQ(world.TextOf("Windows/Obshestvo/ExitStep"),
                  kariera::LocalizeFormat("Window.ExitStep", {std::string("3"), std::string("4")}));
        world.Click("Windows/Obshestvo/ButtonExit");
        EXPECT_EQ(office(), step(4, 4));

        // The fourth step ends the year; the next has five.
        world.Click("Windows/Main/ButtonNext");
        ASSERT_TRUE(world.Shown("Windows/Finance/PopupNewYear"));
        world.Click("Windows/Finance/PopupNewYear/Panel/ButtonPay");
        world.CloseMessages();
        world.Click("Windows/Finance/ButtonExit");
        EXPECT_EQ(office(), step(1, 5));
        for (int i = 0; i < 4; ++i) world.Click("Windows/Main/ButtonNext");
        EXPECT_EQ(office(), step(5, 5));
        world.Click("Windows/Main/ButtonNext");
        EXPECT_TRUE(world.Shown("Windows/Finance/PopupNewYear")) << "step 5 of 5 ended the year";
    }
}

// One window's rows as its info sheets give them, and the part of the year end's totals they make.
struct SheetWindow {
    const char* window;
    std::size_t rows;
    std::function<kariera::InfoSheet::Facts(const SceneObjects&, std::size_t)> facts;
    // What row `row` adds to the year's part, from the sheet's own figures (0 while not owned).
    std::function<std::int64_t(const SceneObjects&, const kariera::InfoSheet::Facts&, std::size_t)> yearly;
    std::int32_t kariera::YearTotals::*part;
    std::function<std::int32_t(const SceneObjects&)> worth;  // the window's own worth
};

const SheetWindow kSheetWindows[] = {
    {"LichImush", 6, [](const SceneObjects& o, std::size_t r) { return o.imush->InfoFacts(r); },
     [](const SceneObjects&, const kariera::InfoSheet::Facts& f, std::size_t) { return f.owned ? f.yearly : 0; },
     &kariera::YearTotals::upkeep, [](const SceneObjects& o) { return o.imush->kapitall(); }},
    {"Podchinennie", 5, [](const SceneObjects& o, std::size_t r) { return o.podch->InfoFacts(r); },
     [](const SceneObjects&, const kariera::InfoSheet::Facts& f, std::size_t) { return f.owned ? f.yearly : 0; },
     &kariera::YearTotals::wages, [](const SceneObjects&) { return 0; }},
    {"Buisnes", 6, [](const SceneObjects& o, std::size_t r) { return o.buisnes->InfoFacts(r); },
     [](const SceneObjects&, const kariera::InfoSheet::Facts& f, std::size_t) { return f.owned ? f.yearly : 0; },
     &kariera::YearTotals::business, [](const SceneObjects& o) { return o.buisnes->kapitall(); }},
    {"Birja", 5, [](const SceneObjects& o, std::size_t r) { return o.birja->InfoFacts(r); },
     [](const SceneObjects& o, const kariera::InfoSheet::Facts& f, std::size_t r) {
         return std::int64_t{f.yearly} * o.birja->kolvo[r];
     },
     &kariera::YearTotals::dividends, [](const SceneObjects& o) { return o.birja->kapitall(); }},
};

// Some of everything owned, hired and held, a deposit and a running credit.
void OwnSomeOfEverything(GameWorld& world) {
    const SceneObjects& o = world.objects();
    o.imush->checks[1] = o.imush->checks[2] = o.imush->checks[4] = true;
    o.podch->checks[0] = o.podch->checks[2] = true;
    o.buisnes->checks[0] = o.buisnes->checks[1] = o.buisnes->checks[3] = true;
    testsupport::SetAmounts(o.birja->kolvo, {10, 0, 25, 0, 3});
    kariera::Wallet::Set(o.bank->vklad, 5000);
    kariera::Wallet::Set(o.bank->kredit_money, 1000);
    o.bank->kredit_year = 2;
    o.bank->kredit_money_in_year = 600;
    kariera::Wallet::Set(world.gp().money, 50000);
    world.gp().waitPipec = 1000;  // no misfortune in the way of the settlement
}

// Every row's sheet shows its figures, the rows' figures add up to the year end's own totals for
// the same state, and the settlement that follows moves the cash by exactly those sums.
TEST(InfoSheet, EveryRowsFiguresAddUpToTheYearEndsOwnTotalsAndSettlement) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        GameWorld world(false, language);
        world.StartNewGame();
        StartWindows(world);
        OwnSomeOfEverything(world);
        const SceneObjects& o = world.objects();
        const kariera::YearTotals totals = world.gp().CalcYearTotals();
        std::int64_t worth = world.gp().money + o.bank->vklad - o.bank->kredit_money;
        const std::map<std::string, std::string> tiles{
            {"LichImush", "Btn05"}, {"Podchinennie", "Btn06"}, {"Buisnes", "Btn04"}, {"Birja", "Btn03"}};
        for (const SheetWindow& w : kSheetWindows) {
            SCOPED_TRACE(w.window);
            const std::string path = std::string("Windows/") + w.window;
            world.objects().mainWindow->SetActive(false);
            world.Find(path)->SetActive(true);
            world.Frames(1);
            std::int64_t part = 0;
            std::int64_t windowWorth = 0;
            for (std::size_t row = 0; row < w.rows; ++row) {
                const kariera::InfoSheet::Facts facts = w.facts(o, row);
                world.Click(path + "/Rows/Row" + std::to_string(row) + "/Info");
                ASSERT_TRUE(world.Shown(path + "/InfoSheet")) << row;
                const std::string sheet = world.TextOf(path + "/InfoSheet/Text");
                EXPECT_NE(sheet.find(facts.name), std::string::npos) << sheet;
                EXPECT_NE(sheet.find(kariera::LocalizeFormat("Info.Price", {Dollars(facts.price)})), std::string::npos)
                    << sheet;
                EXPECT_NE(sheet.find(Dollars(facts.yearly)), std::string::npos) << sheet;
                world.Click(path + "/InfoSheet/ButtonOk");
                EXPECT_FALSE(world.Shown(path + "/InfoSheet"));
                part += w.yearly(o, facts, row);
                if (facts.owned && facts.countsInWorth) windowWorth += facts.worth;
            }
            EXPECT_EQ(part, totals.*w.part);
            EXPECT_EQ(windowWorth, w.worth(o));
            worth += windowWorth;
            world.Find(path)->SetActive(false);
            world.objects().mainWindow->SetActive(true);
            world.Frames(1);
        }
        EXPECT_EQ(worth, world.gp().CalcAllPrice()) << "the sheets' worth is the whole worth but cash and bank";

        // The year end pays what the sheets add up to; the deposit's interest stays in the deposit.
        const std::int32_t cash = world.gp().money;
        for (int step = 0; step < 4; ++step) world.Click("Windows/Main/ButtonNext");
        ASSERT_TRUE(world.Shown("Windows/Finance/PopupNewYear"));
        world.Click("Windows/Finance/PopupNewYear/Panel/ButtonPay");
        EXPECT_EQ(world.gp().money,
                  cash + totals.business + totals.dividends - totals.upkeep - totals.wages - totals.credit);
        EXPECT_EQ(o.bank->vklad, 5000 + totals.interest);
    }
}

// What the sheets say each item keeps away, as the player learns the rules.
TEST(InfoSheet, SaysWhichMisfortunesEachItemKeepsAwayAndFromWhen) {
    using kariera::InfoSheet::MisfortuneName;
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        GameWorld world(false, language);
        world.StartNewGame();
        StartWindows(world);
        const std::int32_t start = world.gp().startYear;
        const struct {
            const char* window;
            int row;
            std::vector<const char*> keeps;  // none: "keeps nothing away"
            std::int32_t from;
        } cases[] = {
            {"LichImush", 0, {"PipecBrod"}, start + 3},
            {"LichImush", 1, {"PipecBrod", "PipecBomj"}, start + 3},
            {"LichImush", 4, {"PipecYaht"}, start + 3},
            {"LichImush", 5, {}, 0},
            {"Podchinennie", 1, {"PipecDoctor"}, start + 16},
            {"Podchinennie", 3, {"PipecPohBum"}, start + 3},
            {"Podchinennie", 4, {}, 0},
            {"Buisnes", 2, {}, 0},
            {"Birja", 0, {}, 0},
        };
        for (const auto& c : cases) {
            const std::string path = std::string("Windows/") + c.window;
            SCOPED_TRACE(path + " row " + std::to_string(c.row));
            world.objects().mainWindow->SetActive(false);
            world.Find(path)->SetActive(true);
            world.Frames(1);
            world.Click(path + "/Rows/Row" + std::to_string(c.row) + "/Info");
            const std::string sheet = world.TextOf(path + "/InfoSheet/Text");
            if (c.keeps.empty()) {
                EXPECT_NE(sheet.find(kariera::Localize("Info.PreventsNothing")), std::string::npos) << sheet;
            }
            for (const char* key : c.keeps) {
                EXPECT_NE(sheet.find("• " + MisfortuneName(key) + ","), std::string::npos) << sheet;
                EXPECT_NE(sheet.find(std::to_string(c.from)), std::string::npos) << sheet;
            }
            world.Click(path + "/InfoSheet/ButtonOk");
            world.Find(path)->SetActive(false);
            world.objects().mainWindow->SetActive(true);
            world.Frames(1);
        }
    }
}

// Every roll hits: each draw gives its minimum, so a roll strikes wherever its misfortune can and a
// theft takes no shares.
class EveryRollHits final : public engine::RandomSource {
public:
    EveryRollHits() { engine::Random::SetSource(this); }
    ~EveryRollHits() override { engine::Random::SetSource(nullptr); }
    EveryRollHits(const EveryRollHits&) = delete;
    EveryRollHits& operator=(const EveryRollHits&) = delete;
    std::int32_t Range(std::int32_t lo, std::int32_t) override { return lo; }
    float Range(float lo, float) override { return lo; }
};

// What the office lists as open is what strikes when every roll hits, and what it calls protected
// never does: at every status, for owned and hired sets, before and after the doctor's year.
TEST(Protection, WhatTheListCallsOpenIsWhatTheRollStrikes) {
    GameWorld world;
    world.StartNewGame();
    StartWindows(world);
    kariera::GamePlay& gp = world.gp();
    const SceneObjects& o = world.objects();
    const EveryRollHits hits;
    for (const std::int32_t years : {5, 16}) {
        for (std::int32_t status = 0; status <= 4; ++status) {
            for (const unsigned property : {0u, 1u, 2u, 3u, 4u, 8u, 16u, 24u, 31u}) {
                for (const unsigned staff : {0u, 1u, 2u, 4u, 8u, 15u}) {
                    SCOPED_TRACE("years " + std::to_string(years) + ", status " + std::to_string(status) +
                                 ", property " + std::to_string(property) + ", staff " + std::to_string(staff));
                    gp.currentYear = gp.startYear + years;
                    gp.statusId = status;
                    for (std::size_t i = 0; i < 6; ++i) o.imush->checks[i] = (property >> i & 1u) != 0;
                    for (std::size_t i = 0; i < 6; ++i) o.podch->checks[i] = (staff >> i & 1u) != 0;

                    // The property roll strikes once: the last open property misfortune.
                    std::multiset<std::string> expected;
                    std::string property_;
                    for (const auto& e : kariera::ProtectionPanel::Exposures()) {
                        if (e.covered() || e.fromYear > gp.currentYear) continue;
                        const bool isProperty = e.preventers.size() > 0 && !e.preventers.front().staff;
                        if (isProperty) {
                            property_ = e.key;
                        } else {
                            expected.insert(e.key);
                        }
                    }
                    if (!property_.empty()) expected.insert(property_);

                    gp.yearEvents.clear();
                    gp.Pipec();
                    std::multiset<std::string> struck;
                    for (const auto& e : gp.yearEvents) struck.insert(e.detail);
                    EXPECT_EQ(struck, expected);
                    world.CloseMessages();
                }
            }
        }
    }
}

TEST(Protection, TheOfficeListsEachOpenMisfortuneWithWhatCoversItAndItsPrice) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        GameWorld world(false, language);
        world.StartNewGame();
        // Before the property window has drawn its prices the list gives the range they are drawn
        // in: the trailer's start price 120 at the middle level, up to a quarter more.
        world.Click("Windows/Main/ButtonProtection");
        EXPECT_NE(world.TextOf("Windows/Main/Protection/Text")
                      .find(kariera::LocalizeFormat("Protection.Range", {Dollars(180), Dollars(209)})),
                  std::string::npos)
            << world.TextOf("Windows/Main/Protection/Text");
        world.Click("Windows/Main/Protection/ButtonOk");
        StartWindows(world);
        const SceneObjects& o = world.objects();
        // As the list colours them (in Russian the one word holds the other).
        const std::string open = ">" + kariera::Localize("Protection.Open") + "</color>";
        const std::string covered = ">" + kariera::Localize("Protection.Protected") + "</color>";

        world.Click("Windows/Main/ButtonProtection");
        ASSERT_TRUE(world.Shown("Windows/Main/Protection"));
        std::string list = world.TextOf("Windows/Main/Protection/Text");
        // A vagrant: the vagrancy fine (the trailer or the apartment cover it) and the doctor's bill.
        EXPECT_NE(list.find(kariera::InfoSheet::MisfortuneName("PipecBrod")), std::string::npos) << list;
        EXPECT_NE(list.find(o.imush->names[0] + " " + Dollars(o.imush->prices[0])), std::string::npos) << list;
        EXPECT_NE(list.find(o.imush->names[1] + " " + Dollars(o.imush->prices[1])), std::string::npos) << list;
        EXPECT_NE(list.find(std::to_string(world.gp().startYear + 16)), std::string::npos) << list;
        EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 1) << list;
        EXPECT_EQ(list.find(covered), std::string::npos) << list;
        world.Click("Windows/Main/Protection/ButtonOk");
        EXPECT_FALSE(world.Shown("Windows/Main/Protection"));

        // The trailer bought, the vagrancy fine is covered; the doctor's bill is still open.
        kariera::Wallet::Set(world.gp().money, o.imush->prices[0]);
        world.Click("Windows/Main/Grid/Btn05");
        world.Click("Windows/LichImush/Rows/Row0/Button");
        world.Click("Windows/LichImush/PopupBuy/ButtonOk");
        ASSERT_TRUE(o.imush->checks[0]);
        world.objects().imushWindow->SetActive(false);
        world.objects().mainWindow->SetActive(true);
        world.Frames(1);
        world.Click("Windows/Main/ButtonProtection");
        list = world.TextOf("Windows/Main/Protection/Text");
        const std::size_t line = list.find('\n');
        ASSERT_NE(line, std::string::npos) << list;
        EXPECT_NE(list.substr(0, line).find(covered), std::string::npos) << list;
        EXPECT_NE(list.substr(line).find(open), std::string::npos) << list;
    }
}

// Reads the last money amount of a text (a "$" behind the gold markup, then its digits).
std::int64_t LastAmount(const std::string& text) {
    static const std::regex amount(R"(\$</color>(-?[0-9]+))");
    std::int64_t last = 0;
    bool found = false;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), amount); it != std::sregex_iterator(); ++it) {
        last = std::stoll((*it)[1].str());
        found = true;
    }
    EXPECT_TRUE(found) << text;
    return last;
}

// A question whose Yes only takes a fine says so, naming it: Yes then takes exactly that fine.
struct FinedDeal {
    const char* name;
    const char* tile;
    std::function<void(GameWorld&)> ask;  // from the window, up to the question
    const char* cue;                      // the label that names the fine
    const char* yes;
};

const FinedDeal kFinedDeals[] = {
    {"property", "Btn05", [](GameWorld& w) { w.Click("Windows/LichImush/Rows/Row3/Button"); },
     "Windows/LichImush/PopupBuy/Text", "Windows/LichImush/PopupBuy/ButtonOk"},
    {"staff", "Btn06", [](GameWorld& w) { w.Click("Windows/Podchinennie/Rows/Row4/Button"); },
     "Windows/Podchinennie/PopupBuy/Text", "Windows/Podchinennie/PopupBuy/ButtonOk"},
    {"business", "Btn04", [](GameWorld& w) { w.Click("Windows/Buisnes/Rows/Row2/Button"); },
     "Windows/Buisnes/PopupBuy/Text", "Windows/Buisnes/PopupBuy/ButtonOk"},
    {"job with no cash", "Btn04",
     [](GameWorld& w) {
         kariera::Wallet::Set(w.gp().money, -10);
         w.Click("Windows/Buisnes/Rows/Row0/Button");
     },
     "Windows/Buisnes/PopupBuy/Text", "Windows/Buisnes/PopupBuy/ButtonOk"},
    {"shares", "Btn03",
     [](GameWorld& w) {
         w.Click("Windows/Birja/Rows/Row1/ButtonPlus");
         w.Type("Windows/Birja/PopupBuy/Input", "20");
     },
     "Windows/Birja/PopupBuy/Bottom", "Windows/Birja/PopupBuy/ButtonOk"},
    {"shares whose cost passes the 32-bit range", "Btn03",
     [](GameWorld& w) {
         w.Click("Windows/Birja/Rows/Row1/ButtonPlus");
         w.Type("Windows/Birja/PopupBuy/Input", "2147483647");
     },
     "Windows/Birja/PopupBuy/Bottom", "Windows/Birja/PopupBuy/ButtonOk"},
    {"deposit", "Btn02",
     [](GameWorld& w) {
         w.Click("Windows/Bank/Rows/Row1/Button");
         w.Type("Windows/Bank/PopupVklad/Input", std::to_string(w.gp().money + 301));
     },
     "Windows/Bank/PopupVklad/Cue", "Windows/Bank/PopupVklad/ButtonOk"},
    {"withdrawal", "Btn02",
     [](GameWorld& w) {
         kariera::Wallet::Set(w.objects().bank->vklad, 900);
         w.Click("Windows/Bank/Rows/Row2/Button");
         w.Type("Windows/Bank/PopupVklad/Input", "901");
     },
     "Windows/Bank/PopupVklad/Cue", "Windows/Bank/PopupVklad/ButtonOk"},
};

TEST(FineCue, AQuestionWhoseYesOnlyFinesNamesTheFineThatYesTakes) {
    for (const char* language : kLanguages) {
        for (const FinedDeal& deal : kFinedDeals) {
            SCOPED_TRACE(std::string(deal.name) + " in " + language);
            GameWorld world(false, language);
            world.StartNewGame();
            kariera::Wallet::Set(world.gp().money, 400);
            world.Click(std::string("Windows/Main/Grid/") + deal.tile);
            deal.ask(world);
            const std::string cue = world.TextOf(deal.cue);
            const std::string said = kariera::Localize("Deal.CashShortFine");
            const std::string deposit = kariera::Localize("Deal.DepositShortFine");
            // The pattern's own words before its first placeholder stand in the cue.
            const auto lead = [](const std::string& pattern) { return pattern.substr(0, pattern.find('{')); };
            EXPECT_TRUE(cue.find(lead(said)) != std::string::npos || cue.find(lead(deposit)) != std::string::npos)
                << cue;
            const std::int64_t fine = LastAmount(cue);
            const std::int32_t before = world.gp().money;
            world.Click(deal.yes);
            EXPECT_EQ(before - world.gp().money, fine) << cue;
            ASSERT_FALSE(world.OpenMessages().empty()) << "the fine's notice";
        }
    }
}

// Where Yes does nothing, the question says so, and Yes indeed changes no money.
TEST(FineCue, SellingSharesNotHeldAndASecondCreditSayTheyDoNothing) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        GameWorld world(false, language);
        world.StartNewGame();
        world.Click("Windows/Main/Grid/Btn03");
        kariera::Wallet::Set(world.objects().birja->kolvo[2], 7);
        world.Click("Windows/Birja/Rows/Row2/ButtonMinus");
        world.Type("Windows/Birja/PopupBuy/Input", "8");
        EXPECT_NE(world.TextOf("Windows/Birja/PopupBuy/Bottom")
                      .find(kariera::LocalizeFormat("Deal.SharesShort", {std::string("7")})),
                  std::string::npos);
        const std::int32_t cash = world.gp().money;
        world.Click("Windows/Birja/PopupBuy/ButtonOk");
        EXPECT_EQ(world.gp().money, cash);
        EXPECT_EQ(world.objects().birja->kolvo[2], 7);
        world.CloseMessages();
        world.Click("Windows/Birja/ButtonExit");

        world.Click("Windows/Main/Grid/Btn02");
        EXPECT_FALSE(world.Shown("Windows/Bank/Credit/Cue")) << "no credit runs";
        world.Click("Windows/Bank/Rows/Row3/Button");
        world.Type("Windows/Bank/PopupKredit/Input", "2000");
        world.Type("Windows/Bank/PopupKredit/Year", "2");
        world.Click("Windows/Bank/PopupKredit/ButtonOk");
        ASSERT_TRUE(world.Shown("Windows/Bank/Credit/Cue"));
        EXPECT_EQ(world.TextOf("Windows/Bank/Credit/Cue"), kariera::Localize("BankCreditOnlyOne"));
        const std::int32_t withCredit = world.gp().money;
        world.Click("Windows/Bank/Rows/Row3/Button");
        EXPECT_EQ(world.gp().money, withCredit) << "asking for a second credit only shows a notice";
        EXPECT_EQ(world.objects().bank->kredit_money, 2000);
    }
}

// The breakdown under the chart: a column per year that kept one, stacked on either side of the
// zero line in proportion, none for an older year; with no breakdown at all it says so.
TEST(HistoryBreakdown, StacksEachYearsPartsOnEitherSideOfTheLine) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        GameWorld world(false, language);
        world.StartNewGame();
        services::LifeHistory history(services::SettingsStore::Instance());
        services::YearRecord old{.year = 2030, .age = 30, .worth = 100};
        services::YearRecord kept{.year = 2031, .age = 31, .worth = 300};
        kept.breakdown = services::YearBreakdown{600, -100, 200, 300, 100, 0, 200};  // up 800, down 700
        ASSERT_TRUE(history.Append(old));
        world.Click("Windows/Main/ButtonHistory");
        EXPECT_TRUE(world.Shown("Windows/History/Breakdown/Plot/Empty"));
        EXPECT_EQ(world.TextOf("Windows/History/Breakdown/Plot/Empty"), kariera::Localize("History.NoBreakdown"));
        world.Click("Windows/History/ButtonExit");

        ASSERT_TRUE(history.Append(kept));
        world.Click("Windows/Main/ButtonHistory");
        EXPECT_FALSE(world.Shown("Windows/History/Breakdown/Plot/Empty"));
        EXPECT_FALSE(world.Shown("Windows/History/Breakdown/Plot/Year0")) << "the older year kept none";
        ASSERT_TRUE(world.Shown("Windows/History/Breakdown/Plot/Year1"));
        EXPECT_EQ(world.TextOf("Windows/History/Breakdown/Top"), "$800");
        EXPECT_EQ(world.TextOf("Windows/History/Breakdown/Bottom"), "$-700");
        const auto span = [&world](int part) {
            const auto& t = world.Find("Windows/History/Breakdown/Plot/Year1/Part" + std::to_string(part))->transform();
            return std::pair{t.anchorMin().y * 1500.0f, t.anchorMax().y * 1500.0f};
        };
        // The line stands at 700 of 1500; businesses and interest stack up from it, the loss of the
        // dividends, the upkeep, the wages and the misfortunes down from it.
        EXPECT_FLOAT_EQ(world.Find("Windows/History/Breakdown/Plot/Zero")->transform().anchorMin().y * 1500.0f, 700);
        EXPECT_FLOAT_EQ(span(0).first, 700);
        EXPECT_FLOAT_EQ(span(0).second, 1300);
        EXPECT_FLOAT_EQ(span(2).first, 1300);
        EXPECT_FLOAT_EQ(span(2).second, 1500);
        EXPECT_FLOAT_EQ(span(1).second, 700);
        EXPECT_FLOAT_EQ(span(1).first, 600);
        EXPECT_FLOAT_EQ(span(3).first, 300);
        EXPECT_FLOAT_EQ(span(6).first, 0);
        EXPECT_FALSE(world.Shown("Windows/History/Breakdown/Plot/Year1/Part5")) << "no credit ran";
        const std::string legend = world.TextOf("Windows/History/Breakdown/Legend");
        for (const char* key : kariera::HistoryBreakdown::kNameKeys) {
            EXPECT_NE(legend.find(kariera::Localize(key)), std::string::npos) << key;
        }
    }
}

}  // namespace
}  // namespace scene::testing
