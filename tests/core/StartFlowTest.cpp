// From the intro to the main screen: the intro, the sign-in gate, the language switch, the start
// menu, the age window with its difficulty toggles, the main screen's panel and window switching.

#include "CoreWorld.h"
#include "navigation/IntroControl.h"
#include "navigation/LocalizeCore.h"
#include "navigation/LocalizedText.h"
#include "navigation/UIMainMenu.h"
#include "navigation/UIMenuWin.h"
#include "navigation/UIStartMenuVozrast.h"
#include "navigation/WinControl.h"
#include "platform/GooglePlayConnector.h"
#include "services/LocalGamesService.h"

#include <algorithm>
#include <optional>

namespace kariera::testing {
namespace {

// Builds the age window with its input field, texts and three toggles under one root object. The
// build scope closes at the end of the constructor, when every reference used by the tests has
// been filled in. The struct holds a plain pointer into the world's scene and must not be used
// after that world is gone.
struct AgeWindow {
    explicit AgeWindow(CoreWorld& world) {
        engine::Scene::BuildScope scope(world.scene);
        engine::GameObject* root = world.scene.CreateObject("AgeWindow", &world.scene.canvas());
        ui = root->AddComponent<UIStartMenuVozrast>();
        ui->inputVozrast = world.scene.CreateObject("Input", root)->AddComponent<engine::InputField>();
        ui->textError = world.scene.CreateObject("Error", root)->AddComponent<engine::Text>();
        ui->CaptionText = world.scene.CreateObject("Caption", root)->AddComponent<engine::Text>();
        ui->toggle1 = world.scene.CreateObject("Toggle1", root)->AddComponent<engine::Toggle>();
        ui->toggle2 = world.scene.CreateObject("Toggle2", root)->AddComponent<engine::Toggle>();
        ui->toggle3 = world.scene.CreateObject("Toggle3", root)->AddComponent<engine::Toggle>();
    }
    UIStartMenuVozrast* ui;
};

// The rows sit on both sides of each limit: 17 and 18, 65 and 66. Two values stand apart: 999 gets
// the same message as an empty field although 1000 counts as too old, and zero or a negative
// number has a message of its own instead of the one for too young. Spaces around the number and a
// leading plus are accepted.
TEST(AgeWindow, AcceptsEighteenToSixtyFiveAndNamesEveryOtherCase) {
    const struct {
        const char* input;
        const char* error;  // null: accepted
        std::int32_t age;
    } cases[] = {
        {"17", "VozrastErrorSmall", 0},
        {"18", nullptr, 18},
        {"65", nullptr, 65},
        {"66", "VozrastErrorBig", 0},
        {"999", "VozrastErrorNoInput", 0},
        {"", "VozrastErrorNoInput", 0},
        {"0", "VozrastErrorNoBody", 0},
        {"-3", "VozrastErrorNoBody", 0},
        {" 42 ", nullptr, 42},
        {"+30", nullptr, 30},
        {"1000", "VozrastErrorBig", 0},
    };
    for (const auto& c : cases) {
        CoreWorld world;
        AgeWindow age(world);
        // A frame has to run first, since the caption is checked before anything is pressed.
        world.Frame();
        EXPECT_EQ(age.ui->CaptionText->text(), Localize("VozrastCaption"));
        age.ui->inputVozrast->SetText(c.input);
        age.ui->OnButtonClick();
        if (c.error) {
            EXPECT_EQ(age.ui->textError->text(), Localize(c.error)) << '"' << c.input << '"';
            EXPECT_TRUE(age.ui->gameObject().activeSelf());
            // A refused age must leave the game untouched. The window stays open, so the player
            // can correct the input and press again.
            EXPECT_EQ(world.gp->startVozrast, 0);
        } else {
            EXPECT_EQ(age.ui->textError->text(), "") << '"' << c.input << '"';
            EXPECT_EQ(world.gp->startVozrast, c.age);
            // A new player's current age starts equal to the starting age.
            EXPECT_EQ(world.gp->currentVozrast, c.age);
            EXPECT_FALSE(age.ui->gameObject().activeSelf());
            EXPECT_TRUE(world.mainWindow->activeSelf());
            EXPECT_TRUE(world.panelTop->activeSelf());
            EXPECT_TRUE(world.panelBottom->activeSelf());
        }
    }
}

// Input that cannot be read as a signed 16-bit number, -32768 to 32767, is dropped without a
// message. That covers 40000 as well as letters, inner spaces, doubled signs and exponents. Three
// spaces also land here, unlike the empty field, which gets an error text.
TEST(AgeWindow, TextThatIsNotASixteenBitNumberEndsThePressSilently) {
    for (const char* input : {"4x", "40000", "-40000", "   ", "3 0", "+-5", "1e2"}) {
        CoreWorld world;
        AgeWindow age(world);
        world.Frame();
        // The marker tells silence from the other two outcomes: an accepted age clears the error
        // text and a refused one replaces it, so if "previous" is still there, neither happened.
        age.ui->textError->SetText("previous");
        age.ui->inputVozrast->SetText(input);
        age.ui->OnButtonClick();
        EXPECT_EQ(age.ui->textError->text(), "previous") << '"' << input << '"';
        EXPECT_TRUE(age.ui->gameObject().activeSelf());
        EXPECT_FALSE(world.mainWindow->activeSelf());
    }
}

// Each toggle that is on sets its difficulty and then replaces the cash with 900 * (4 -
// difficulty) plus a draw from 0 to 199. With a draw of 7 that is 2707, 1807 or 907. The old cash
// is not added to. With toggles 1 and 3 both on, 2707 is set first and then overwritten by 907,
// which costs two draws.
TEST(AgeWindow, TogglesSetTheDifficultyAndItsStartingCash) {
    const struct {
        bool on1, on2, on3;
        std::int32_t difficulty, money;
        std::size_t draws;
    } cases[] = {
        {false, false, false, 2, 1850, 0},  // InitNewGame's values stay
        {true, false, false, 1, 2700 + 7, 1}, {false, true, false, 2, 1800 + 7, 1}, {false, false, true, 3, 900 + 7, 1},
        {true, false, true, 3, 900 + 7, 2},  // each applies in turn; the last one wins
    };
    for (const auto& c : cases) {
        CoreWorld world;
        AgeWindow age(world);
        ScriptedRandom random;
        kariera::Wallet::Set(world.gp->money, 1850);
        // Two values are queued because the last case has two toggles on, and each of them draws
        // once.
        random.queue = {7, 7};
        // Setting the toggles without notification keeps their change handlers out of the test, so
        // the result comes from OnButtonDiff alone.
        age.ui->toggle1->SetIsOnWithoutNotify(c.on1);
        age.ui->toggle2->SetIsOnWithoutNotify(c.on2);
        age.ui->toggle3->SetIsOnWithoutNotify(c.on3);
        age.ui->OnButtonDiff();
        EXPECT_EQ(world.gp->difficulty, c.difficulty);
        EXPECT_EQ(world.gp->money, c.money);
        EXPECT_EQ(random.calls.size(), c.draws);
        // The random part has the same range at each level; the difficulty changes the fixed part
        // of the cash.
        for (const auto& call : random.calls) EXPECT_EQ(call, (std::pair<std::int32_t, std::int32_t>{0, 200}));
    }
}

// Failure and success must both lead to the language menu, and neither may start the new game
// twice. The two outcomes differ in what the connector shows and in the flag kept by the game.
TEST(SignIn, EndsInInitNewGameExactlyOnceWhateverTheResult) {
    for (const bool fail : {true, false}) {
        CoreWorld world;
        ScriptedRandom random;
        services::LocalGamesService games(world.store, {.playerName = "Ada", .failSignIn = fail, .signInDelay = 0.5f});
        // Makes this service the current one for the rest of the iteration. Being declared after
        // the service, the override is removed before the service is destroyed.
        const services::GamesService::Override useGames(games);
        // Declared outside the block below because the objects are still needed after the build
        // scope has closed.
        engine::GameObject* holder;
        GooglePlayConnector* connector;
        {
            engine::Scene::BuildScope scope(world.scene);
            holder = world.scene.CreateObject("GoogleGo", &world.scene.canvas());
            connector = holder->AddComponent<GooglePlayConnector>();
            connector->userIdText = world.scene.CreateObject("Name", holder)->AddComponent<engine::Text>();
            connector->userImage = world.scene.CreateObject("Avatar", holder)->AddComponent<engine::RawImage>();
            connector->ImageConnected = world.scene.CreateObject("Connected", holder);
        }
        // Runs on for 480 frames instead of stopping at the first result, so that a late second
        // start of the game would still be counted.
        for (int i = 0; i < 60 * 8; ++i) world.Frame();
        // InitNewGame is recognised by its starting cash draw from 0 to 199. The difficulty
        // toggles draw from the same range, but none is pressed here, so each such draw stands for
        // one new game.
        const auto newGames =
            std::count(random.calls.begin(), random.calls.end(), std::pair<std::int32_t, std::int32_t>{0, 200});
        EXPECT_EQ(newGames, 1) << (fail ? "failed sign-in" : "signed in");
        EXPECT_TRUE(world.languageMenu->activeSelf());
        EXPECT_EQ(world.gp->googlePlayUserLogined, !fail);
        if (fail) {
            EXPECT_EQ(connector->userIdText->text(), "Logined Error");
            // The error text is written to the label, but its object is hidden, so the player does
            // not see it.
            EXPECT_FALSE(connector->userIdText->gameObject().activeSelf());
            EXPECT_FALSE(connector->loadUserInfo);
        } else {
            EXPECT_EQ(connector->userIdText->text(), "Ada");
            EXPECT_EQ(connector->social_userName, "Ada");
            EXPECT_TRUE(connector->loadUserInfo);
            EXPECT_EQ(connector->userImage->texture().width, 64);
            EXPECT_TRUE(connector->ImageConnected->activeSelf());
        }
    }
}

// With no service installed there is no sign-in to wait for, so a single frame is enough to reach
// the language menu.
TEST(SignIn, WithoutAnyGamesServiceTheGameStillStarts) {
    CoreWorld world;
    // The rest depends on this: an override left in force by another test would turn this into an
    // ordinary sign-in.
    ASSERT_EQ(services::GamesService::Instance(), nullptr);
    auto* connector = world.scene.CreateObject("GoogleGo")->AddComponent<GooglePlayConnector>();
    world.Frame();
    EXPECT_FALSE(connector->logined);
    EXPECT_TRUE(world.languageMenu->activeSelf());
    // Later game code can report status and rating without first asking whether a service exists;
    // both calls must simply return.
    connector->ChangeStatus(2);  // skipped without notice
    connector->ChangeRating(5);
}

// Left alone, the intro is still playing 4 seconds after its first frame and has ended by 5. A
// touch ends it on the next frame instead. Either way the following object is switched on at once,
// while the intro object itself lingers for about 3 more seconds before it is destroyed.
TEST(Intro, EndsAfterItsPlayTimeOrAtATouch) {
    for (const bool touch : {false, true}) {
        CoreWorld world;
        engine::GameObject* next = world.scene.CreateObject("InitGoogleGo", &world.scene.canvas());
        // Starts hidden, so that finding it active later can be put down to the intro.
        next->SetActive(false);
        engine::GameObject* introObject = world.scene.CreateObject("Intro", &world.scene.canvas());
        auto* intro = introObject->AddComponent<IntroControl>();
        intro->InitGoogleGo = next;
        world.Frame();
        EXPECT_TRUE(intro->played);
        world.Frame(1.0f);
        EXPECT_FALSE(next->activeSelf());
        if (touch) {
            engine::Input::SetPrimaryPointer(true, {10.0f, 10.0f});
            world.Frame(0.1f);
            // The pointer state is static and shared by all worlds, so the press has to be
            // released and the input frame ended, or the next test would start with a finger down.
            engine::Input::SetPrimaryPointer(false, {10.0f, 10.0f});
            engine::Input::EndFrame();
        } else {
            world.Frame(3.0f);
            EXPECT_FALSE(next->activeSelf());
            world.Frame(1.0f);
        }
        EXPECT_TRUE(next->activeSelf());
        EXPECT_FALSE(intro->played);
        // Just short of the 3 second delay the object must still exist; the further 0.2 seconds
        // carry it past the limit.
        world.Frame(2.9f);
        EXPECT_NE(world.scene.Find("Intro"), nullptr);
        world.Frame(0.2f);
        EXPECT_EQ(world.scene.Find("Intro"), nullptr);
    }
}

// A language switch takes effect within the call: the label and the start menu are checked with no
// frame in between. The start menu also looks again at the stored game on each switch, which
// decides whether its new-game or its load panel is shown.
TEST(Language, TheSwitchRefreshesTheStartMenuAndLocalizedLabels) {
    CoreWorld world;
    auto* core = world.scene.CreateObject("LocalizeCore")->AddComponent<LocalizeCore>();
    engine::GameObject* labelObject = world.scene.CreateObject("Label", &world.scene.canvas());
    auto* label = labelObject->AddComponent<engine::Text>();
    auto* localized = labelObject->AddComponent<LocalizedText>();
    localized->localizedKey = "OficeCaption";
    engine::GameObject* unsetObject = world.scene.CreateObject("Unset", &world.scene.canvas());
    auto* unset = unsetObject->AddComponent<engine::Text>();
    unsetObject->AddComponent<LocalizedText>();
    world.Frame();
    EXPECT_EQ(world.lang.currentLanguage(), "en");
    EXPECT_EQ(label->text(), world.lang.Text("en", "OficeCaption"));
    // A label whose key was not set shows its default key, which makes a forgotten key visible on
    // screen.
    EXPECT_EQ(unset->text(), "INSERT_KEY_HERE");

    core->OnButtonChangeLanguage("ru");
    EXPECT_EQ(label->text(), world.lang.Text("ru", "OficeCaption"));
    // The start menu follows the switch without being a subscriber of languageChanged, as the
    // count of one at the end of the test shows.
    EXPECT_EQ(world.startMenu->CaptionText->text(), world.lang.Text("ru", "IntroCaption"));
    EXPECT_TRUE(world.startMenu->panelNewGame->activeSelf());
    EXPECT_FALSE(world.startMenu->panelLoadGame->activeSelf());

    // The cash key alone is enough for the menu to treat a game as stored.
    world.store.SetInt("gp_money", 1);
    core->OnButtonChangeLanguage("en");
    EXPECT_EQ(label->text(), world.lang.Text("en", "OficeCaption"));
    EXPECT_FALSE(world.startMenu->panelNewGame->activeSelf());
    EXPECT_TRUE(world.startMenu->panelLoadGame->activeSelf());

    engine::Destroy(labelObject);
    // Destruction is completed during the frame. Before that the label could still count as a
    // subscriber.
    world.Frame();
    EXPECT_EQ(world.lang.languageChanged.size(), 1u);  // only the unset label is still subscribed
}

// Covers the order in which a label is destroyed after the localization service it was created
// under. Its clean-up must not reach into the destroyed service to unsubscribe.
TEST(Language, ALabelOutlivingTheServiceIsDestroyedSafely) {
    auto world = std::make_unique<CoreWorld>();
    auto service = std::make_unique<services::Localization>();
    // Held in an optional so that the override can be ended by hand before the service is
    // destroyed; the other way round, the current service would be a dangling one.
    std::optional<services::Localization::Override> useService(std::in_place, *service);
    engine::GameObject* labelObject = world->scene.CreateObject("Label", &world->scene.canvas());
    labelObject->AddComponent<engine::Text>();
    labelObject->AddComponent<LocalizedText>();
    world->Frame();
    useService.reset();  // the world's texts again
    service.reset();
    engine::Destroy(labelObject);
    world->Frame();
    EXPECT_EQ(world->scene.Find("Label"), nullptr);
}

// Follows the two ways out of the start menu. A new game leads on to the age window and fills the
// status names in the current language, while continuing skips the age window, loads the stored
// values and goes straight to the main window.
TEST(StartMenu, NewGameGoesToTheAgeWindowAndContinueLoadsTheStoredGame) {
    CoreWorld world;
    engine::GameObject* ageWindow = world.scene.CreateObject("AgeWindow", &world.scene.canvas());
    ageWindow->SetActive(false);
    world.startMenu->VozrastMenu = ageWindow;
    world.startWindow->SetActive(true);
    world.startMenu->OnButtonStartGame();
    EXPECT_FALSE(world.startWindow->activeSelf());
    EXPECT_TRUE(ageWindow->activeSelf());
    EXPECT_EQ(world.gp->statusNames[5], Localize("YouStatus5"));

    world.store.SetInt("gp_money", 4321);
    world.store.SetInt("gp_currentYear", 2044);
    world.startWindow->SetActive(true);
    world.startMenu->OnButtonContinueGame();
    EXPECT_EQ(world.gp->money, 4321);
    EXPECT_EQ(world.gp->currentYear, 2044);
    // Continuing from here loads the game but does not yet switch saving on. That is left to the
    // panel on the main screen, which the MainScreen test covers.
    EXPECT_FALSE(world.gp->save_enabled);
    EXPECT_FALSE(world.startWindow->activeSelf());
    EXPECT_TRUE(world.mainWindow->activeSelf());
    EXPECT_TRUE(world.panelTop->activeSelf());
}

// Adds the office component to the main window that the world already has, along with the panel
// offering to continue or start over. It holds plain pointers into the scene, so the world has to
// outlive it.
struct MainWindow {
    explicit MainWindow(CoreWorld& world) {
        engine::Scene::BuildScope scope(world.scene);
        ui = world.mainWindow->AddComponent<UIMainMenu>();
        panel = world.scene.CreateObject("NewGamePanel", world.mainWindow);
        ui->NewGamePanel = panel;
        ui->BtnContinueGameObj = world.scene.CreateObject("Continue", panel)->AddComponent<engine::Button>();
        // Index 11 is the twelfth label, since the array counts from zero while the text keys
        // count from one. It is the one label wired here; the component has to cope with the
        // others being unset.
        ui->Btn[11] = world.scene.CreateObject("Btn12", world.mainWindow)->AddComponent<engine::Text>();
    }
    UIMainMenu* ui;
    engine::GameObject* panel;
};

// Saving is switched on by either choice in the panel. Continuing replaces the running cash of
// 1900 with the stored 777. Starting over keeps the 1900, and continuing is offered only when a
// stored game exists.
TEST(MainScreen, ThePanelSwitchesSavingOnByContinuingOrStartingOver) {
    for (const bool stored : {false, true}) {
        CoreWorld world;
        if (stored) world.store.SetInt("gp_money", 777);
        MainWindow main(world);
        // Null means that no window is being left, so nothing has to be hidden.
        WinControl::OpenMenuMain(nullptr);
        world.Frame();
        EXPECT_EQ(main.ui->Btn[11]->text(), Localize("OficeBtn12"));
        EXPECT_EQ(main.ui->BtnContinueGameObj->interactable(), stored);
        kariera::Wallet::Set(world.gp->money, 1900);
        if (stored) {
            main.ui->GameContinue();
            EXPECT_EQ(world.gp->money, 777);
        } else {
            main.ui->GameNew();
            EXPECT_EQ(world.gp->money, 1900);
            // Starting over permits saving but does not itself write a game; the store stays
            // without one until a save is made.
            EXPECT_FALSE(world.gp->GameLoadExist());
        }
        EXPECT_FALSE(main.panel->activeSelf());
        EXPECT_TRUE(world.gp->save_enabled);
    }
}

// The argument of each open call is the window being left. It is hidden first and the target is
// shown last, after its texts have been refreshed.
TEST(WindowSwitching, HidesTheWindowLeftRefreshesTheTargetAndShowsIt) {
    CoreWorld world;
    MainWindow main(world);
    WinControl::OpenMenuMain(nullptr);
    EXPECT_TRUE(world.mainWindow->activeSelf());
    // The deposit is set without refreshing the bank, so the text found later shows that opening
    // the window brought it up to date.
    kariera::Wallet::Set(world.bank->vklad, 500);
    world.bank->textVklad = world.scene.CreateObject("Deposit", world.bankWindow)->AddComponent<engine::Text>();
    main.ui->OnButtonBank();
    EXPECT_FALSE(world.mainWindow->activeSelf());
    EXPECT_TRUE(world.bankWindow->activeSelf());
    EXPECT_EQ(world.bank->textVklad->text(), CoreWorld::T("BankPanelHaveMoney", {"500"}));
    WinControl::OpenMenuMain(world.bankWindow);
    EXPECT_FALSE(world.bankWindow->activeSelf());
    EXPECT_TRUE(world.mainWindow->activeSelf());

    // The finance window opened with itself stays shown and leaves the main window as it was.
    WinControl::OpenMenuFinance(world.financeWindow);
    // Because showing comes after hiding, a window that names itself as the one being left ends up
    // visible.
    EXPECT_TRUE(world.financeWindow->activeSelf());
    EXPECT_TRUE(world.mainWindow->activeSelf());

    // A step from the office with no window open brings the report over the main window.
    world.gp->yearValueProgress = world.gp->yearStep;
    main.ui->OnButtonWait();
    EXPECT_TRUE(world.mainWindow->activeSelf());
    EXPECT_TRUE(world.finance->PopupNewYear->activeSelf());
}

// Closing the victory window is a pure change of windows: it returns to the office and leaves the
// reached status as it was.
TEST(VictoryWindow, SetsItsTextsAndLeadsBackToTheOffice) {
    CoreWorld world;
    engine::GameObject* winWindow = world.scene.CreateObject("Win", &world.scene.canvas());
    auto* win = winWindow->AddComponent<UIMenuWin>();
    win->CaptionText = world.scene.CreateObject("Caption", winWindow)->AddComponent<engine::Text>();
    world.Frame();
    EXPECT_EQ(win->CaptionText->text(), Localize("WinCaption"));
    world.gp->statusId = 4;
    win->OnButtonCloseMenu();
    EXPECT_FALSE(winWindow->activeSelf());
    EXPECT_TRUE(world.mainWindow->activeSelf());
    EXPECT_EQ(world.gp->statusId, 4);
}

}  // namespace
}  // namespace kariera::testing
