// The start flow of the real scene: the intro ends at five seconds or at a touch, the sign-in
// (also a failed one) starts the game exactly once, the language choice refreshes the start menu,
// and a new game reaches the office with its age, difficulty and cash.

#include "GameWorld.h"

#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuFinance.h"
#include "engine/Image.h"
#include "navigation/StringExtensions.h"
#include "navigation/UIStartMenuVozrast.h"
#include "scene/UiKit.h"
#include "services/SettingsStore.h"
#include "support/Holdings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace scene::testing {
namespace {

// The checks sit on both sides of the five-second limit: at 4.9 seconds the splash is still up and
// the sign-in object inactive, at 5.1 it is active. At 6.1 the start menu must be open, and with
// no stored game it offers the new-game panel alone.
TEST(StartFlow, IntroEndsAfterFiveSecondsThenTheSignInOpensTheMenus) {
    GameWorld world;
    world.Seconds(4.9f);
    EXPECT_TRUE(world.Shown("Intro/Visual"));
    EXPECT_FALSE(world.objects().initGoogleGo->activeSelf());
    EXPECT_TRUE(world.Shown("Splash"));

    world.Seconds(0.2f);
    EXPECT_TRUE(world.objects().initGoogleGo->activeSelf());
    world.Seconds(1.0f);
    EXPECT_FALSE(world.Shown("Intro/Visual")) << "the intro fades out and stops taking the pointer";
    EXPECT_TRUE(world.Shown("StartMenu"));
    EXPECT_TRUE(world.Shown("StartMenu/Language"));
    EXPECT_TRUE(world.Shown("StartMenu/PanelNewGame"));
    EXPECT_FALSE(world.Shown("StartMenu/PanelLoadGame"));
    EXPECT_FALSE(world.Shown("PanelTop"));
    EXPECT_FALSE(world.Shown("PanelBottom"));
    EXPECT_TRUE(world.Reachable("StartMenu/Language/Buttons/ButtonRussian"));
    EXPECT_EQ(world.gp().currentYear, 2030);
    // A hidden object can still be found by its path, so hiding the intro would not satisfy the
    // null check below. It has to be gone from the scene by 9.1 seconds.
    world.Seconds(3.0f);
    EXPECT_EQ(world.Find("Intro"), nullptr) << "the intro removes itself";
}

TEST(StartFlow, ATouchEndsTheIntroAtOnce) {
    GameWorld world;
    world.Seconds(1.0f);
    // The touch comes at one second, four before the intro would end by itself, so an active
    // sign-in object right after it can only be the touch's doing.
    world.Touch();
    EXPECT_TRUE(world.objects().initGoogleGo->activeSelf());
    world.Seconds(1.0f);
    EXPECT_TRUE(world.Shown("StartMenu"));
}

TEST(StartFlow, AFailedSignInStartsTheGameExactlyOnce) {
    GameWorld world(/*failSignIn=*/true);
    world.ReachStartMenu();
    EXPECT_TRUE(world.Shown("StartMenu"));
    EXPECT_FALSE(world.gp().googlePlayUserLogined);
    EXPECT_EQ(world.TextOf("PanelBottom/PlayerName"), "Logined Error");
    // A second InitNewGame would draw the cash anew and show the start menu again.
    kariera::Wallet::Set(world.gp().money, 5);
    // With cash at 5 and the menu hidden, a repeated start would leave two traces: new cash is
    // drawn from 900 upwards and so can't be 5, and the menu would be shown again. Fifteen seconds
    // leave time for a late second answer.
    world.objects().startMenuWindow->SetActive(false);
    world.Seconds(15.0f);
    EXPECT_EQ(world.gp().money, 5);
    EXPECT_FALSE(world.Shown("StartMenu"));

    // Undoes the hiding above, so that the game goes on from where the failed sign-in left it. The
    // rest shows that such a player still reaches the office, at the chosen age.
    world.objects().startMenuWindow->SetActive(true);
    world.StartNewGame("40");
    EXPECT_TRUE(world.Shown("Windows/Main"));
    EXPECT_EQ(world.gp().currentVozrast, 40);
}

TEST(StartFlow, ASignedInPlayerShowsUpInTheBottomPanel) {
    GameWorld world;
    world.StartNewGame();
    world.Seconds(7.0f);  // the name and avatar are fetched six seconds after the sign-in
    EXPECT_TRUE(world.gp().googlePlayUserLogined);
    EXPECT_EQ(world.TextOf("PanelBottom/PlayerName"), "Tester");
    EXPECT_TRUE(world.Shown("PanelBottom/Avatar"));
    EXPECT_TRUE(world.Shown("PanelBottom/Connected"));
}

// The first caption is compared through Localize, which holds whatever language the world starts
// in. After a choice the literal words are expected, so a caption that stayed in the old language
// fails. Going back to English shows that the refresh works more than once.
TEST(StartFlow, ChoosingRussianRefreshesTheStartMenu) {
    GameWorld world;
    world.ReachStartMenu();
    EXPECT_EQ(world.TextOf("StartMenu/Caption"), kariera::Localize("IntroCaption"));
    world.Click("StartMenu/Language/Buttons/ButtonRussian");
    EXPECT_EQ(services::Localization::Instance().currentLanguage(), "ru");
    EXPECT_EQ(world.TextOf("StartMenu/Caption"), "Карьера");
    EXPECT_EQ(world.TextOf("StartMenu/Language/Caption"), "Язык");
    world.Click("StartMenu/Language/Buttons/ButtonEnglish");
    EXPECT_EQ(world.TextOf("StartMenu/Caption"), "Career");
}

TEST(StartFlow, ANewGameTakesAgeAndDifficultyAndSwitchesSavingOn) {
    GameWorld world;
    world.ReachStartMenu();
    world.Click("StartMenu/PanelNewGame/ButtonGo");
    EXPECT_FALSE(world.Shown("StartMenu"));
    ASSERT_TRUE(world.Shown("AgeMenu"));

    // A refused age keeps the window with its error.
    world.Type("AgeMenu/Card/Input", "17");
    world.Click("AgeMenu/Card/ButtonGo");
    EXPECT_TRUE(world.Shown("AgeMenu"));
    EXPECT_EQ(world.TextOf("AgeMenu/Card/Error"), kariera::Localize("VozrastErrorSmall"));

    // The same window takes a second try after the refusal. The age of 30 checked further down
    // shows that nothing of the refused 17 is left in the field or in the game.
    world.Type("AgeMenu/Card/Input", "30");
    world.Click("AgeMenu/Card/Level3");
    EXPECT_FALSE(world.objects().ageMenu->toggle2->isOn()) << "the levels are one exclusive group";
    world.Click("AgeMenu/Card/ButtonGo");
    EXPECT_FALSE(world.Shown("AgeMenu"));
    EXPECT_TRUE(world.Shown("Windows/Main"));
    EXPECT_TRUE(world.Shown("PanelTop"));
    EXPECT_TRUE(world.Shown("PanelBottom"));
    EXPECT_EQ(world.gp().difficulty, 3);
    // Starting cash is drawn at random, so a half-open range is checked and not a figure: 900 and
    // 1099 pass, 1100 fails.
    EXPECT_GE(world.gp().money, 900);
    EXPECT_LT(world.gp().money, 1100);
    EXPECT_EQ(world.gp().currentVozrast, 30);

    // The office waits for the continue-or-new answer; with no stored game the new life is offered
    // alone, in the place of the continue button.
    EXPECT_TRUE(world.Shown("Windows/Main/NewGamePanel"));
    EXPECT_FALSE(world.Reachable("Windows/Main/ButtonNext"));
    EXPECT_FALSE(world.Shown("Windows/Main/NewGamePanel/Panel/ButtonContinue"));
    EXPECT_EQ(world.TextOf("Windows/Main/NewGamePanel/Panel/ButtonNew/Label"), "Begin your career");
    const engine::Rect fresh = world.Find("Windows/Main/NewGamePanel/Panel/ButtonNew")->transform().worldRect();
    EXPECT_EQ(fresh.center().y,
              world.Find("Windows/Main/NewGamePanel/Panel/ButtonContinue")->transform().worldRect().center().y);
    const engine::Rect card = world.Find("Windows/Main/NewGamePanel/Panel")->transform().worldRect();
    // Both rectangles are upright, so two opposite corners of the button inside the card mean that
    // the whole button is inside.
    EXPECT_TRUE(card.Contains(fresh.min()) && card.Contains(fresh.max())) << "the card holds the button";
    // World y runs upwards, so this difference is the gap between the card's lower edge and the
    // button's. It must be smaller than one button: with a button 60 high, a gap of 59 passes and
    // 60 fails, as it would if the card kept room for a second button below.
    EXPECT_LT(fresh.y - card.y, fresh.height) << "and closes up under it";
    // Saving has to be off here and on right after the press, which pins the switch to the
    // player's answer and not to the opening of the office.
    EXPECT_FALSE(world.gp().save_enabled);
    world.Click("Windows/Main/NewGamePanel/Panel/ButtonNew");
    EXPECT_FALSE(world.Shown("Windows/Main/NewGamePanel"));
    EXPECT_TRUE(world.gp().save_enabled);
    EXPECT_EQ(world.TextOf("PanelTop/Money/Value"), std::to_string(world.gp().money));
    EXPECT_EQ(world.TextOf("PanelTop/Year/Value"), "2030");
}

TEST(StartFlow, AStoredGameIsOfferedFromTheFirstFrameInTheStartLanguage) {
    for (const std::string language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        GameWorld world(false, language);
        world.Frames(1);
        // The flag is on just for this one save and then off again, which is the state a player's
        // start has before the office's question is answered. The save must come before the start
        // menu is reached, since the menu picks its panel by whether a stored game exists.
        world.gp().save_enabled = true;
        world.gp().GameSave();
        world.gp().save_enabled = false;

        world.ReachStartMenu();  // no language button pressed
        EXPECT_FALSE(world.Shown("StartMenu/PanelNewGame"));
        ASSERT_TRUE(world.Shown("StartMenu/PanelLoadGame"));
        EXPECT_EQ(world.TextOf("StartMenu/PanelLoadGame/ButtonContinue/Label"), kariera::Localize("Game.Continue"));
        EXPECT_EQ(world.TextOf("StartMenu/Caption"), language == "ru" ? "Карьера" : "Career");
        // Choosing a new game here swaps the panel within the same start menu. The question about
        // losing the stored game comes later, in the office.
        world.Click("StartMenu/PanelLoadGame/ButtonNewGame");
        EXPECT_TRUE(world.Shown("StartMenu/PanelNewGame"));
    }
}

TEST(StartFlow, StartingOverFromAStoredGameAsksOnceNamingWhatIsLost) {
    GameWorld world;
    world.Frames(1);
    kariera::GamePlay& gp = world.gp();
    // Year and status are set away from a new game's 2030, so that finding them in the question
    // below proves they were taken from this game.
    gp.currentYear = 2041;
    gp.statusId = 2;
    world.StoreGame();
    // A reference to the one shared store, so the checks below read what the clicks have just
    // changed and not an earlier copy.
    const services::SettingsStore& store = services::SettingsStore::Instance();

    world.ReachStartMenu();
    world.Click("StartMenu/PanelLoadGame/ButtonContinue");
    const std::string popup = "Windows/Main/NewGamePanel/ConfirmNew";
    EXPECT_FALSE(world.Shown(popup));

    // Both choices are offered, with their own captions.
    EXPECT_TRUE(world.Reachable("Windows/Main/NewGamePanel/Panel/ButtonContinue"));
    EXPECT_EQ(world.TextOf("Windows/Main/NewGamePanel/Panel/ButtonNew/Label"), "Start over");

    // "Cancel" keeps the store and the panel. The choice that deletes is drawn red, the way back not.
    world.Click("Windows/Main/NewGamePanel/Panel/ButtonNew");
    ASSERT_TRUE(world.Shown(popup));
    const auto colour = [&](const std::string& button) {
        return world.Find(popup + "/" + button)->GetComponent<engine::Image>()->color();
    };
    EXPECT_EQ(colour("ButtonOk"), ui::kRed);
    EXPECT_NE(colour("ButtonCancel"), ui::kRed);
    EXPECT_NE(colour("ButtonCancel"), colour("ButtonOk"));
    const std::string message = world.TextOf(popup + "/Text");
    EXPECT_NE(message.find("2041"), std::string::npos) << message;
    EXPECT_NE(message.find(gp.StatusName(2)), std::string::npos) << message;
    EXPECT_FALSE(world.Reachable("Windows/Main/NewGamePanel/Panel/ButtonContinue")) << "the question covers the panel";
    world.Click(popup + "/ButtonCancel");
    EXPECT_FALSE(world.Shown(popup));
    EXPECT_TRUE(world.Shown("Windows/Main/NewGamePanel"));
    // Three signs that cancelling changed nothing: a key of the saved game is still there, its
    // year is still 2041, and saving has not been switched on.
    EXPECT_TRUE(store.HasKey("gp_money"));
    EXPECT_EQ(store.GetInt("gp_currentYear"), 2041);
    EXPECT_FALSE(gp.save_enabled);

    // Confirming deletes the stored game and switches saving on, as starting over always did.
    world.Click("Windows/Main/NewGamePanel/Panel/ButtonNew");
    // Cancelling closed the question, so it had to be asked again before this press. The gp_money
    // key, present after the cancel, is the one whose absence now shows the deletion.
    world.Click(popup + "/ButtonOk");
    EXPECT_FALSE(store.HasKey("gp_money"));
    EXPECT_FALSE(world.Shown("Windows/Main/NewGamePanel"));
    EXPECT_TRUE(gp.save_enabled);
}

TEST(StartFlow, AContinuedGameKeepsItsSharePricesAndShowsItsBusinessesAtOnce) {
    GameWorld world;
    world.Frames(1);
    kariera::GamePlay& gp = world.gp();
    kariera::Wallet::Set(gp.money, 12345);
    gp.difficulty = 3;
    // Five different prices, so that a redraw or a swap of two of them shows up in the comparison
    // at the end.
    world.objects().birja->prices = {111, 222, 333, 444, 555};
    testsupport::SetAmounts(world.objects().birja->kolvo, {1, 0, 0, 0, 2});
    world.objects().buisnes->checks[2] = true;
    gp.save_enabled = true;
    gp.GameSave();
    gp.save_enabled = false;
    // Cleared in memory after the save, so that the business can come back only by being loaded.
    // Left at true, the checks below would pass even if loading skipped it.
    world.objects().buisnes->checks[2] = false;

    world.ReachStartMenu();
    world.Click("StartMenu/PanelLoadGame/ButtonContinue");
    EXPECT_TRUE(world.Shown("Windows/Main"));
    EXPECT_EQ(gp.money, 12345);
    EXPECT_FALSE(gp.save_enabled) << "saving waits for the office's panel";
    world.Click("Windows/Main/NewGamePanel/Panel/ButtonContinue");
    EXPECT_TRUE(gp.save_enabled);
    EXPECT_EQ(world.TextOf("PanelTop/Money/Value"), "12345");

    // The businesses were priced (at the stored difficulty) before the finance window first opens.
    kariera::UIMenuBuisnes& buisnes = *world.objects().buisnes;
    // The bounds repeat the integer divisions, each rounded down by itself. For a start price of
    // 1000 the price must lie from 1500 up to 1749; a business that was never priced falls
    // outside.
    const std::int32_t start = buisnes.startPrices[2];
    EXPECT_GE(buisnes.prices[2], start + start / 2);
    EXPECT_LT(buisnes.prices[2], start + start / 4 + start / 2);
    // Rows are counted from one and prices from zero, so Row3 shows prices[2].
    world.Click("Windows/Main/Grid/Btn01");
    EXPECT_EQ(world.TextOf("Windows/Finance/Rows/Row3/Value"),
              std::string(kariera::UIMenuFinance::kGoldDollar) + " " + kariera::GamePlay::DrawMoney(buisnes.prices[2]));
    world.Click("Windows/Finance/ButtonExit");

    // The stock exchange's first opening keeps the stored prices.
    world.Click("Windows/Main/Grid/Btn03");
    // The brackets around the array are needed: without them the preprocessor would split the
    // macro's arguments at the commas between the braces.
    EXPECT_EQ(world.objects().birja->prices, (std::array<std::int32_t, 5>{111, 222, 333, 444, 555}));
    EXPECT_EQ(testsupport::Amounts(world.objects().birja->kolvo), (std::array<std::int32_t, 5>{1, 0, 0, 0, 2}));
}

TEST(StartFlow, WithoutAStoredGameTheOfficeCannotContinueFromItsFirstFrame) {
    GameWorld world;
    world.ReachStartMenu();
    world.Click("StartMenu/PanelNewGame/ButtonGo");
    world.Type("AgeMenu/Card/Input", "30");
    // Pressing the component directly keeps a frame from running before the checks. The panel must
    // be right at the moment it opens: a continue button hidden by the next update would still be
    // visible here, and a player could see or press it for one frame.
    world.Find("AgeMenu/Card/ButtonGo")->GetComponent<engine::Button>()->Press();  // no frame after it
    ASSERT_TRUE(world.Shown("Windows/Main/NewGamePanel"));
    EXPECT_FALSE(world.Shown("Windows/Main/NewGamePanel/Panel/ButtonContinue"));
    EXPECT_TRUE(world.Reachable("Windows/Main/NewGamePanel/Panel/ButtonNew"));
}

// The labels drawn straight on the night sky of the start and age menus (no card, button or panel
// under them) keep clear of the sky's stars, which would otherwise show as a stray mark among the
// letters of one language or another.
TEST(StartFlow, NoStarOfTheSkyLiesUnderALabelOfTheStartScreens) {
    std::ifstream file(std::filesystem::path(KARIERA_SOURCE_DIR) / "assets/sprites/ui/background.svg");
    // The extra brackets around the first iterator keep this from being read as a function
    // declaration. Stream-buffer iterators take the text as it is, spaces included.
    const std::string svg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Only circles with exactly these three attributes in this order count as stars. A circle that
    // also carries, say, a fill does not match, and a star written that way would no longer be
    // checked.
    const std::regex circle(R"re(<circle cx="([0-9.]+)" cy="([0-9.]+)" r="([0-9.]+)"/>)re");
    struct Star {
        float x, y, r;
    };
    std::vector<Star> stars;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), circle); it != std::sregex_iterator(); ++it) {
        stars.push_back({std::stof((*it)[1]), std::stof((*it)[2]), std::stof((*it)[3])});
    }
    // Without stars the overlap loop would have nothing to test and the test would pass. A picture
    // that could not be read or has changed its notation stops here instead.
    ASSERT_GT(stars.size(), 5u);

    GameWorld world;
    world.ReachStartMenu();
    // The sky is drawn over the whole canvas from a 540 x 960 picture whose y runs downwards.
    const engine::Rect sky = world.Find("Splash/Sky")->transform().worldRect();
    // Walks from the label's parent upwards and says no at the first ancestor that draws an image,
    // since the label then lies on that and not on the sky. The topmost object, which has no
    // parent, is not looked at.
    const auto onSky = [](const engine::GameObject& label) {
        for (const engine::GameObject* o = label.parent(); o && o->parent(); o = o->parent()) {
            if (o->GetComponent<engine::Image>()) return false;
        }
        return true;
    };
    const auto check = [&](const std::string& window) {
        // A depth-first walk with its own stack. An inactive object is dropped before its children
        // are pushed, so a hidden panel leaves the walk with all it holds.
        std::vector<const engine::GameObject*> open{world.Find(window)};
        int labels = 0;
        while (!open.empty()) {
            const engine::GameObject* o = open.back();
            open.pop_back();
            if (!o->activeInHierarchy()) continue;
            for (const auto& child : o->children()) open.push_back(child.get());
            if (!o->GetComponent<engine::Text>() || !onSky(*o)) continue;
            ++labels;
            const engine::Rect r = o->transform().worldRect();
            for (const Star& star : stars) {
                // Scales the star from the picture to the canvas and turns y over: a star at (270,
                // 240) lands at half the sky's width and three quarters of its height, measured
                // from below.
                const float x = sky.x + star.x * sky.width / 540.0f;
                const float y = sky.y + sky.height - star.y * sky.height / 960.0f;
                // The star counts as the square around its circle, and all four comparisons are
                // strict, so a star that just touches a label's edge is not under it.
                const bool under =
                    x + star.r > r.x && x - star.r < r.x + r.width && y + star.r > r.y && y - star.r < r.y + r.height;
                EXPECT_FALSE(under) << window << ": the star at (" << star.x << ", " << star.y << ") lies under "
                                    << o->name();
            }
        }
        // A window that is still closed yields no labels and would otherwise pass unnoticed. That
        // is also why the age menu is opened by a click before it is checked.
        EXPECT_GT(labels, 0) << window;
    };
    check("StartMenu");
    world.Click("StartMenu/PanelNewGame/ButtonGo");
    check("AgeMenu");
}

}  // namespace
}  // namespace scene::testing
