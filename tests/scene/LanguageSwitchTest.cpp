// A change of language in the settings re-words every window and popup at once, also those opened
// before it: each one opened, closed, the language switched in the settings, and opened again shows
// exactly the screen of a run started in the other language with the same presses, both ways.

#include "GameWorld.h"

#include "app/SceneDump.h"

#include <functional>
#include <sstream>

namespace scene::testing {
namespace {

struct Screen {
    const char* name;
    std::function<void(GameWorld&)> open;   // from the office
    std::function<void(GameWorld&)> close;  // back to the office
};

std::ostream& operator<<(std::ostream& out, const Screen& screen) { return out << screen.name; }

std::function<void(GameWorld&)> Press(std::vector<std::string> paths) {
    return [paths](GameWorld& w) {
        for (const std::string& path : paths) w.Click(path);
    };
}

// The year's steps, up to its annual report.
void ToTheReport(GameWorld& w) {
    for (int step = 0; step < 8 && !w.Shown("Windows/Finance/PopupNewYear"); ++step) {
        if (!w.Shown("Windows/Main/ButtonNext")) w.CloseMessages();
        w.Click("Windows/Main/ButtonNext");
    }
    ASSERT_TRUE(w.Shown("Windows/Finance/PopupNewYear"));
}

// The year's messages answered, and the finance window they leave behind closed.
void LeaveTheYearEnd(GameWorld& w) {
    w.CloseMessages();
    if (w.Shown("Windows/Finance")) w.Click("Windows/Finance/ButtonExit");
}

const Screen kScreens[] = {
    {"office", Press({}), Press({})},
    {"finance", Press({"Windows/Main/Grid/Btn01"}), Press({"Windows/Finance/ButtonExit"})},
    {"bank", Press({"Windows/Main/Grid/Btn02"}), Press({"Windows/Bank/ButtonExit"})},
    {"bank_deposit", Press({"Windows/Main/Grid/Btn02", "Windows/Bank/Rows/Row1/Button"}),
     Press({"Windows/Bank/PopupVklad/ButtonCancel", "Windows/Bank/ButtonExit"})},
    {"bank_credit", Press({"Windows/Main/Grid/Btn02", "Windows/Bank/Rows/Row3/Button"}),
     Press({"Windows/Bank/PopupKredit/ButtonCancel", "Windows/Bank/ButtonExit"})},
    {"stock_exchange", Press({"Windows/Main/Grid/Btn03"}), Press({"Windows/Birja/ButtonExit"})},
    {"stock_trade", Press({"Windows/Main/Grid/Btn03", "Windows/Birja/Rows/Row2/ButtonPlus"}),
     Press({"Windows/Birja/PopupBuy/ButtonCancel", "Windows/Birja/ButtonExit"})},
    {"stock_allowance",
     [](GameWorld& w) {
         w.Click("Windows/Main/Grid/Btn03");
         kariera::Wallet::Set(w.gp().money, 100000);
         w.Click("Windows/Birja/Rows/Row0/ButtonPlus");
         w.Type("Windows/Birja/PopupBuy/Input", "26");
         w.Click("Windows/Birja/PopupBuy/ButtonOk");
     },
     Press({"Windows/Birja/PopupTrim/ButtonOk", "Windows/Birja/ButtonExit"})},
    {"businesses", Press({"Windows/Main/Grid/Btn04"}), Press({"Windows/Buisnes/ButtonExit"})},
    {"businesses_popup", Press({"Windows/Main/Grid/Btn04", "Windows/Buisnes/Rows/Row2/Button"}),
     Press({"Windows/Buisnes/PopupBuy/ButtonCancel", "Windows/Buisnes/ButtonExit"})},
    {"property", Press({"Windows/Main/Grid/Btn05"}), Press({"Windows/LichImush/ButtonExit"})},
    {"property_popup", Press({"Windows/Main/Grid/Btn05", "Windows/LichImush/Rows/Row5/Button"}),
     Press({"Windows/LichImush/PopupBuy/ButtonCancel", "Windows/LichImush/ButtonExit"})},
    {"staff", Press({"Windows/Main/Grid/Btn06"}), Press({"Windows/Podchinennie/ButtonExit"})},
    {"staff_popup", Press({"Windows/Main/Grid/Btn06", "Windows/Podchinennie/Rows/Row4/Button"}),
     Press({"Windows/Podchinennie/PopupBuy/ButtonCancel", "Windows/Podchinennie/ButtonExit"})},
    {"society", Press({"Windows/Main/Grid/Btn07"}), Press({"Windows/Obshestvo/ButtonExit"})},
    {"annual_report", ToTheReport,
     [](GameWorld& w) {
         w.Click("Windows/Finance/PopupNewYear/Panel/ButtonPay");
         LeaveTheYearEnd(w);
     }},
    {"year_verdict",
     [](GameWorld& w) {
         ToTheReport(w);
         w.Click("Windows/Finance/PopupNewYear/Panel/ButtonPay");
     },
     LeaveTheYearEnd},
    {"wheel",
     [](GameWorld& w) {
         w.gp().gems = 0;
         w.Click("Windows/Main/Grid/Btn08");
     },
     Press({"Wheel/Panel/ButtonClose"})},
    {"victory",
     [](GameWorld& w) {
         w.Click("Windows/Main/Grid/Btn07");
         w.objects().victoryWindow->SetActive(true);  // as a won election at the top status does
     },
     Press({"Windows/Victory/ButtonExit"})},
    {"history", Press({"Windows/Main/ButtonHistory"}), Press({"Windows/History/ButtonExit"})},
    {"achievements", Press({"Windows/Main/Grid/Btn09"}), Press({"GamesServiceAchievements/Close"})},
    {"language_window", Press({"Windows/Main/Grid/Btn12"}), Press({"LanguageWindow/Panel/ButtonBack"})},
};

class LanguageSwitch : public ::testing::TestWithParam<Screen> {};

// The screen after a new game, `screen` opened and closed, the settings' language set to `to`, and
// `screen` opened again, in a run started in `from`.
std::string Reopened(const Screen& screen, const char* from, const char* to) {
    GameWorld world(false, from);
    world.StartNewGame();
    screen.open(world);
    screen.close(world);
    world.Click("Windows/Main/ButtonSettings");
    world.Click(std::string("Windows/Settings/Panel/Languages/") +
                (std::string(to) == "en" ? "ButtonEnglish" : "ButtonRussian"));
    world.Click("Windows/Settings/Panel/ButtonBack");
    screen.open(world);
    world.Frames(2);
    std::ostringstream out;
    app::SceneDump::Screen(world.scene, out);
    return out.str();
}

TEST_P(LanguageSwitch, ReopenedShowsTheScreenOfARunInTheNewLanguage) {
    for (const auto& [from, to] : {std::pair{"en", "ru"}, std::pair{"ru", "en"}}) {
        SCOPED_TRACE(std::string(from) + " to " + to);
        const std::string switched = Reopened(GetParam(), from, to);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(switched, Reopened(GetParam(), to, to));
    }
}

INSTANTIATE_TEST_SUITE_P(Game, LanguageSwitch, ::testing::ValuesIn(kScreens),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace scene::testing
