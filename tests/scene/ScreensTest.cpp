// The game's popups and windows as the player meets them: message popups stack over everything
// and close one by one through their own OK buttons (Enter or Escape); every office tile opens its window through
// WinControl and the window's exit brings the office back (taking a step, except for finance).

#include "GameWorld.h"

#include "economy/UIMenuObshestvo.h"
#include "engine/Image.h"
#include "navigation/StringExtensions.h"
#include "scene/UiKit.h"
#include "services/ServiceLook.h"

#include <string>
#include <utility>

namespace scene::testing {
namespace {

// A key as the window sends it, then the frame that follows; whether the key did something.
bool PressKey(GameWorld& world, engine::Key key) {
    const bool acted = engine::EventSystem(world.scene).KeyDown(key);
    world.Frames(1);
    return acted;
}

// The games service's achievements and leaderboards screens, opened from their office tiles, are
// drawn as the game's own popups: a card with the gold accent and title, raised rows and a button
// in the game's colours, which are the game's palette.
TEST(Popups, TheGamesServiceScreensTakeTheGamesLook) {
    // clang-format off
    const std::pair<engine::Color, engine::Color> shared[] = {
        {services::look::kCard, ui::kCard}, {services::look::kCardLight, ui::kCardLight},
        {services::look::kGold, ui::kGold}, {services::look::kBlue, ui::kBlue},
        {services::look::kGreen, ui::kGreen}, {services::look::kText, ui::kText},
        {services::look::kMuted, ui::kMuted},
    };
    // clang-format on
    for (const auto& [service, game] : shared) EXPECT_EQ(service, game);

    GameWorld world;
    world.StartNewGame();
    for (const auto& [tile, screen] : {std::pair<std::string, std::string>{"Btn09", "GamesServiceAchievements"},
                                       {"Btn10", "GamesServiceLeaderboards"}}) {
        SCOPED_TRACE(screen);
        world.Click("Windows/Main/Grid/" + tile);
        ASSERT_TRUE(world.Shown(screen));
        const auto colour = [&](const std::string& path) {
            const engine::GameObject* object = world.Find(screen + "/" + path);
            if (!object) return engine::Color();
            const auto* image = object->GetComponent<engine::Image>();
            const auto* text = object->GetComponent<engine::Text>();
            return image ? image->color() : text ? text->color() : engine::Color();
        };
        EXPECT_EQ(colour("Card"), ui::kCard);
        EXPECT_EQ(colour("Accent"), ui::kGold);
        EXPECT_EQ(colour("Title"), ui::kGold);
        EXPECT_EQ(colour("Row0Back"), ui::kCardLight);
        EXPECT_EQ(colour("Row0"), ui::kText);
        EXPECT_EQ(colour("Close"), ui::kBlue);
        // The card holds every row and the button.
        const engine::Rect card = world.Find(screen + "/Card")->transform().worldRect();
        for (const std::string inside : {"Title", "Row0", "Close"}) {
            const engine::Rect r = world.Find(screen + "/" + inside)->transform().worldRect();
            EXPECT_TRUE(card.Contains(r.min()) && card.Contains(r.max())) << inside;
        }
        world.Click(screen + "/Close");
        EXPECT_FALSE(world.Shown(screen));
    }
}

TEST(Popups, StackOverTheOfficeAndCloseOneByOne) {
    GameWorld world;
    world.StartNewGame();
    world.gp().OpenWindowPipec("first");
    world.gp().OpenWindowPipec("second");
    world.Frames(1);
    ASSERT_EQ(world.OpenMessages(), (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(world.Reachable("Windows/Main/ButtonNext")) << "the backdrop takes every click";
    EXPECT_EQ(world.TextOf("Popups/Popup/Panel/ButtonOk/Label"), kariera::Localize("Popup.Ok"));

    // Both copies are named Popup: the later one is drawn on top and takes the click.
    engine::GameObject* top = world.objects().popups->GetChild(1);
    const engine::EventSystem events(world.scene);
    engine::GameObject* ok = top->Find("Panel/ButtonOk");
    ASSERT_EQ(events.SelectableAt(ok->transform().worldRect().center()), ok->GetComponent<engine::Selectable>());
    ok->GetComponent<engine::Button>()->Press();
    world.Frames(1);
    EXPECT_EQ(world.OpenMessages(), (std::vector<std::string>{"first"}));
    world.Click("Popups/Popup/Panel/ButtonOk");
    EXPECT_TRUE(world.OpenMessages().empty());
    EXPECT_TRUE(world.Reachable("Windows/Main/ButtonNext"));
}

TEST(Popups, TheProgramsNoticesAreMessagePopups) {
    GameWorld world;
    world.StartNewGame();
    world.hooks().ShowNotice("The screenshot could not be saved: disk full");
    world.Frames(1);
    EXPECT_EQ(world.OpenMessages(), (std::vector<std::string>{"The screenshot could not be saved: disk full"}));
}

TEST(Popups, EscapeClosesANoticeButNeverAnswersTheAnnualReport) {
    GameWorld world;
    const auto press = [&world](engine::Key key) { return PressKey(world, key); };
    world.StartNewGame();
    world.Click("Windows/Main/Grid/Btn02");
    kariera::Wallet::Set(world.gp().money, 1000);
    world.Click("Windows/Bank/Rows/Row1/Button");
    world.Type("Windows/Bank/PopupVklad/Input", "5000");
    world.Click("Windows/Bank/PopupVklad/ButtonOk");  // more than the cash: a fine and its notice
    ASSERT_EQ(world.OpenMessages().size(), 1u);

    // Escape closes the notice only: the bank behind it stays open.
    EXPECT_TRUE(press(engine::Key::Escape));
    EXPECT_TRUE(world.OpenMessages().empty());
    EXPECT_TRUE(world.Shown("Windows/Bank"));
    world.gp().OpenWindowPipec("second");
    world.Frames(1);
    EXPECT_TRUE(press(engine::Key::Enter));
    EXPECT_TRUE(world.OpenMessages().empty());
    EXPECT_TRUE(world.Shown("Windows/Bank"));
    EXPECT_TRUE(press(engine::Key::Escape));  // nothing over the bank now: Escape leaves it
    EXPECT_TRUE(world.Shown("Windows/Main"));

    // The report's only ways out are paying and refusing: Escape does neither.
    while (!world.Shown("Windows/Finance/PopupNewYear")) world.Click("Windows/Main/ButtonNext");
    const int money = world.gp().money;
    EXPECT_FALSE(press(engine::Key::Escape));
    EXPECT_TRUE(world.Shown("Windows/Finance/PopupNewYear"));
    EXPECT_EQ(world.gp().money, money);
    EXPECT_TRUE(press(engine::Key::Enter));  // pays; the year's verdict follows
    EXPECT_FALSE(world.Shown("Windows/Finance/PopupNewYear"));
    ASSERT_EQ(world.OpenMessages().size(), 1u);
    EXPECT_TRUE(press(engine::Key::Escape));
    EXPECT_TRUE(world.OpenMessages().empty());
    EXPECT_TRUE(world.Shown("Windows/Finance"));
}

TEST(Keys, SpaceInTheOfficeTakesTheNextStepUnlessSomethingElseHasTheKey) {
    GameWorld world;
    const auto press = [&world](engine::Key key) { return PressKey(world, key); };
    world.StartNewGame();
    const int start = world.gp().yearValueProgress;
    EXPECT_TRUE(press(engine::Key::Space));
    EXPECT_EQ(world.gp().yearValueProgress, start + 1);
    EXPECT_FALSE(press(engine::Key::Enter)) << "Enter keeps its own role: the office has no Confirm button";
    EXPECT_EQ(world.gp().yearValueProgress, start + 1);

    world.gp().OpenWindowPipec("notice");  // a popup over the office keeps Space from the step
    world.Frames(1);
    EXPECT_FALSE(press(engine::Key::Space));
    EXPECT_EQ(world.gp().yearValueProgress, start + 1);
    EXPECT_TRUE(press(engine::Key::Enter));

    // With a tile focused, Space presses the tile instead; the bank that opens has no Advance button.
    EXPECT_TRUE(press(engine::Key::Tab));  // the history button left of the caption
    EXPECT_TRUE(press(engine::Key::Tab));  // the settings gear beside the caption
    EXPECT_TRUE(press(engine::Key::Tab));  // the first tile, finance
    EXPECT_TRUE(press(engine::Key::Right));
    EXPECT_TRUE(press(engine::Key::Space));
    EXPECT_TRUE(world.Shown("Windows/Bank"));
    EXPECT_FALSE(press(engine::Key::Space));
    EXPECT_EQ(world.gp().yearValueProgress, start + 1);
}

struct OfficeTile {
    const char* tile;
    const char* window;
    bool takesStep;
};

TEST(Navigation, EveryOfficeTileOpensItsWindowAndItsExitReturns) {
    const OfficeTile tiles[] = {
        {"Btn01", "Finance", false},  {"Btn02", "Bank", true},      {"Btn03", "Birja", true},
        {"Btn04", "Buisnes", true},   {"Btn05", "LichImush", true}, {"Btn06", "Podchinennie", true},
        {"Btn07", "Obshestvo", true},
    };
    GameWorld world;
    world.StartNewGame();
    for (const OfficeTile& t : tiles) {
        SCOPED_TRACE(t.window);
        const std::string window = std::string("Windows/") + t.window;
        world.Click(std::string("Windows/Main/Grid/") + t.tile);
        EXPECT_TRUE(world.Shown(window));
        EXPECT_FALSE(world.Shown("Windows/Main"));
        EXPECT_FALSE(world.TextOf(window + "/Caption").empty());
        EXPECT_EQ(world.TextOf(window + "/ButtonExit/Label"), kariera::Localize("BtnToOffice"));

        const int before = world.gp().yearValueProgress;
        world.Click(window + "/ButtonExit");
        EXPECT_FALSE(world.Shown(window));
        EXPECT_TRUE(world.Shown("Windows/Main"));
        // A step may end the year and open the report; answer it so the next tile is reachable.
        const int after = world.gp().yearValueProgress;
        EXPECT_EQ(after != before, t.takesStep);
        if (world.Shown("Windows/Finance/PopupNewYear")) {
            world.Click("Windows/Finance/PopupNewYear/Panel/ButtonPay");
            while (!world.OpenMessages().empty()) world.Click("Popups/Popup/Panel/ButtonOk");
            world.Click("Windows/Finance/ButtonExit");
        }
    }
}

TEST(Navigation, ClosingTheVictoryWindowShowsTheOffice) {
    GameWorld world;
    world.StartNewGame();
    kariera::GamePlay& gp = world.gp();
    gp.statusId = gp.max_statusId - 1;
    kariera::Wallet::Set(gp.money, 5000000);
    world.Click("Windows/Main/Grid/Btn07");
    ASSERT_TRUE(world.Reachable("Windows/Obshestvo/ButtonVibory")) << "2030 is an election year";
    world.objects().obsh->p = 101;  // the win is certain
    world.Click("Windows/Obshestvo/ButtonVibory");
    while (!world.OpenMessages().empty()) world.Click("Popups/Popup/Panel/ButtonOk");
    ASSERT_EQ(gp.statusId, gp.max_statusId);
    ASSERT_TRUE(world.Shown("Windows/Victory"));

    const int steps = gp.yearValueProgress;
    world.Click("Windows/Victory/ButtonExit");
    EXPECT_FALSE(world.Shown("Windows/Victory"));
    EXPECT_FALSE(world.Shown("Windows/Obshestvo")) << "the society window it was opened from gives way too";
    EXPECT_TRUE(world.Shown("Windows/Main"));
    EXPECT_EQ(world.hooks().DumpState()["windows"], nlohmann::json::array({"Main"}));
    EXPECT_EQ(gp.yearValueProgress, steps) << "closing the victory window takes no step";
    EXPECT_TRUE(world.Reachable("Windows/Main/ButtonNext"));
}

TEST(Navigation, TheLanguageTileSwitchesTheOfficeLanguage) {
    GameWorld world;
    world.StartNewGame();
    world.Click("Windows/Main/Grid/Btn12");
    ASSERT_TRUE(world.Shown("LanguageWindow"));
    EXPECT_FALSE(world.Reachable("Windows/Main/ButtonNext"));
    world.Click("LanguageWindow/Panel/Buttons/ButtonRussian");
    EXPECT_FALSE(world.Shown("LanguageWindow"));
    EXPECT_EQ(world.TextOf("Windows/Main/Caption"), "Офис");
    EXPECT_EQ(world.TextOf("Windows/Main/ButtonNext/Label"), kariera::Localize("OficeBtnNext"));
}

TEST(YearEnd, TheFourthStepOpensTheAnnualReportOverTheOffice) {
    GameWorld world;
    world.StartNewGame();
    for (int step = 1; step <= 3; ++step) world.Click("Windows/Main/ButtonNext");
    EXPECT_FALSE(world.Shown("Windows/Finance"));
    world.Click("Windows/Main/ButtonNext");
    EXPECT_TRUE(world.Shown("Windows/Finance/PopupNewYear"));
    EXPECT_TRUE(world.Shown("Windows/Main")) << "the office stays behind the report";
    EXPECT_FALSE(world.Reachable("Windows/Finance/ButtonExit"));
    EXPECT_EQ(world.gp().currentYear, 2031);
    EXPECT_EQ(world.hooks().DumpState()["finance"]["reportsOpened"], 1);
    EXPECT_TRUE(world.Shown("PanelTop/YearBar/Star"));
}

}  // namespace
}  // namespace scene::testing
