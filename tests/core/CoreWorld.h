/*
 * CoreWorld builds everything in its constructor, steps one frame and exposes the parts as public
 * pointers, so a test sets fields directly, calls the code and reads the result. The pointers
 * refer to objects in the world's scene and are good only while the world lives. SignedInGames is
 * an addition to an existing world and has to be destroyed before it, because it uses the world's
 * store. ScriptedRandom is independent of both: it installs itself as the engine's random source
 * for its own lifetime.
 */
#pragma once
// A small but real game scene for the core's tests: the GamePlay singleton with its top panel and
// year bar, the eight windows and their components, WindowControls, the popup container and the
// message-popup template, over the real language files and the program's services (without a games
// service) in a fresh temporary directory. Also a scripted random source that records every draw.

#include "app/InstalledServices.h"
#include "core/GamePlay.h"
#include "core/popupShtrafUI.h"
#include "economy/UIMenuBank.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuFinance.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuObshestvo.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/Engine.h"
#include "navigation/StartGameMenu.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"
#include "navigation/WindowControls.h"
#include "navigation/WindowWiring.h"
#include "platform/GooglePlayConnector.h"
#include "platform/rotateOnce.h"
#include "services/LocalGamesService.h"
#include "services/Localization.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace kariera::testing {

// Fixes the folder's name prefix, so that CoreWorld can hold one as a plain member without
// arguments.
class TempDir : public testsupport::TempDir {
public:
    TempDir() : testsupport::TempDir("kariera-core") {}
};

/// Returns queued values in order and records every integer range asked for. Once the queue is
/// empty, a range gives by default a value that is not its minimum (so a misfortune roll misses);
/// with EachInTurn, each value of the range in turn from the lowest upwards (so that a search for a
/// free position always ends).
class ScriptedRandom final : public engine::RandomSource {
public:
    enum class WhenEmpty { NotTheMinimum, EachInTurn };

    explicit ScriptedRandom(WhenEmpty whenEmpty = WhenEmpty::NotTheMinimum) : whenEmpty_(whenEmpty) {
        // Installs itself for the whole process, so draws made anywhere through engine::Random
        // arrive here.
        engine::Random::SetSource(this);
    }
    // Clears the source and does not bring back an earlier one, so two of these should not overlap
    // in lifetime.
    ~ScriptedRandom() override { engine::Random::SetSource(nullptr); }
    // The engine keeps the address of this object; a copy would not be the installed source, yet
    // its destructor would clear it.
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    std::int32_t Range(std::int32_t lo, std::int32_t hi) override {
        // Recorded before the queue is looked at, so scripted and default draws both appear, in
        // the order they were asked for.
        calls.emplace_back(lo, hi);
        if (!queue.empty()) {
            // Returned as queued, without a check against lo and hi: the test has to queue values
            // that fit the range asked for.
            const std::int32_t v = queue.front();
            queue.pop_front();
            return v;
        }
        if (whenEmpty_ == WhenEmpty::EachInTurn) {
            // hi is exclusive: for (10, 13) successive calls give 10, 11, 12, 10. The counter is
            // shared by all ranges, so a draw from another range in between moves the sequence on.
            // An empty range gives lo and avoids a division by zero.
            return hi > lo ? lo + static_cast<std::int32_t>(counter_++ % static_cast<unsigned>(hi - lo)) : lo;
        }
        // (0, 15) gives 1. A range with a single value, such as (5, 6), has nothing but its
        // minimum to give.
        return hi - lo > 1 ? lo + 1 : lo;
    }
    // Float draws give the lower bound; they neither use up the queue nor appear in calls.
    float Range(float lo, float) override { return lo; }

    // Fill it in the order the code will draw; a draw the test did not foresee shifts all later
    // values.
    std::deque<std::int32_t> queue;
    // The (lo, hi) pairs as passed in, with hi exclusive.
    std::vector<std::pair<std::int32_t, std::int32_t>> calls;

private:
    WhenEmpty whenEmpty_;
    unsigned counter_ = 0;
};

class CoreWorld {
public:
    CoreWorld() {
        // Holds for the rest of the process; the destructor does not turn it back on.
        engine::Log::SetStderrEnabled(false);
        lang.LoadDirectory(std::filesystem::path(KARIERA_SOURCE_DIR) / "assets/lang");
        // Pins the calendar year, so that results do not depend on the day the tests run. The
        // destructor lifts the override again.
        engine::Time::SetLocalYearOverride(2030);

        engine::GameObject& canvas = scene.canvas();
        {
            // Objects, their field values and the wiring are all made inside this one scope, which
            // closes before the first frame is stepped.
            engine::Scene::BuildScope scope(scene);
            panelTop = scene.CreateObject("PanelTop", &canvas);
            panelBottom = scene.CreateObject("PanelBottom", &canvas);
            textMoney = scene.CreateObject("Money", panelTop)->AddComponent<engine::Text>();
            textGems = scene.CreateObject("Gems", panelTop)->AddComponent<engine::Text>();
            textYear = scene.CreateObject("Year", panelTop)->AddComponent<engine::Text>();
            engine::GameObject* bar = scene.CreateObject("YearBar", panelTop);
            bar->transform().SetSizeDelta({400.0f, 20.0f});
            yearBar = bar->AddComponent<engine::Image>();
            yearBar->SetType(engine::Image::Type::Filled);
            star = scene.CreateObject("Star", bar);
            star->AddComponent<rotateOnce>();

            mainWindow = Window("Main");
            financeWindow = Window("Finance");
            finance = financeWindow->AddComponent<UIMenuFinance>();
            // Components get their scene references by assignment here; a test that needs a
            // further button or label creates it and assigns it the same way.
            finance->PopupNewYear = scene.CreateObject("PopupNewYear", financeWindow);
            bankWindow = Window("Bank");
            bank = bankWindow->AddComponent<UIMenuBank>();
            birjaWindow = Window("Birja");
            birja = birjaWindow->AddComponent<UIMenuBirja>();
            buisnesWindow = Window("Buisnes");
            buisnes = buisnesWindow->AddComponent<UIMenuBuisnes>();
            imushWindow = Window("LichImush");
            imush = imushWindow->AddComponent<UIMenuLichImush>();
            podchWindow = Window("Podchinennie");
            podch = podchWindow->AddComponent<UIMenuPodchinennie>();
            obshWindow = Window("Obshestvo");
            obsh = obshWindow->AddComponent<UIMenuObshestvo>();
            startWindow = Window("StartMenu");
            startMenu = startWindow->AddComponent<StartGameMenu>();
            startMenu->panelNewGame = scene.CreateObject("PanelNewGame", startWindow);
            startMenu->panelLoadGame = scene.CreateObject("PanelLoadGame", startWindow);
            startMenu->CaptionText = scene.CreateObject("Caption", startWindow)->AddComponent<engine::Text>();
            languageMenu = Window("LanguageMenu");
            splash = Window("Splash");

            auto* controls = scene.CreateObject("WindowControls", &canvas)->AddComponent<WindowControls>();
            popups = scene.CreateObject("Popups", &canvas);
            popups->transform().Stretch();

            // Created without a parent, so it is not under the canvas like the windows and panels.
            gp = scene.CreateObject("GamePlay")->AddComponent<GamePlay>();
            gp->windowShtraf =
                engine::Prefab{"Popup", [](engine::GameObject& root) {
                                   auto* ui = root.AddComponent<popupShtrafUI>();
                                   engine::Scene& s = root.scene();
                                   ui->messageText = s.CreateObject("Message", &root)->AddComponent<engine::Text>();
                                   auto* ok = s.CreateObject("Ok", &root)->AddComponent<engine::Button>();
                                   // Capturing the raw pointer works because the component and the
                                   // button belong to the same popup and go away together.
                                   ok->onClick.AddListener([ui] { ui->OnButtonOk(); });
                               }};
            gp->textMoney = textMoney;
            gp->textGems = textGems;
            gp->textYear = textYear;
            gp->imgYearProgress = yearBar;
            gp->imgYearProgressStar = star;
            // Comes last in the scope because it takes pointers to the windows and components
            // created above, and the GamePlay whose fields have just been set.
            WireWindows({.splash = splash,
                         .startMenuWindow = startWindow,
                         .languageMenu = languageMenu,
                         .popups = popups,
                         .mainWindow = mainWindow,
                         .financeWindow = financeWindow,
                         .obshWindow = obshWindow,
                         .imushWindow = imushWindow,
                         .podchWindow = podchWindow,
                         .buisnesWindow = buisnesWindow,
                         .birjaWindow = birjaWindow,
                         .bankWindow = bankWindow,
                         .panelTop = panelTop,
                         .panelBottom = panelBottom,
                         .startMenu = startMenu,
                         .finance = finance,
                         .obsh = obsh,
                         .imush = imush,
                         .podch = podch,
                         .buisnes = buisnes,
                         .birja = birja,
                         .bank = bank},
                        *controls, *gp);
        }
        // One frame outside the build scope, so a test receives a world that has already been
        // stepped once.
        Frame();
    }
    // The year override is global; left in place it would leak into tests that run later in the
    // same process.
    ~CoreWorld() { engine::Time::SetLocalYearOverride(std::nullopt); }
    CoreWorld(const CoreWorld&) = delete;
    CoreWorld& operator=(const CoreWorld&) = delete;

    void Frame(float seconds = 1.0f / 60.0f) { scene.Step(seconds); }

    /// The open message popups, bottom first.
    [[nodiscard]] std::vector<std::string> PopupTexts() const {
        std::vector<std::string> out;
        for (const auto& child : popups->children()) {
            // A closed popup stays among the children until the frame ends; skipping it lets a
            // test check right after the press, without stepping a frame.
            if (child->destroyPending()) continue;
            if (auto* ui = child->GetComponent<popupShtrafUI>(); ui && ui->messageText)
                out.push_back(ui->messageText->text());
        }
        return out;
    }

    /// The text of `key` with its placeholders filled.
    [[nodiscard]] static std::string T(std::string_view key, std::vector<std::string> args = {}) {
        // Without arguments the pattern is returned as it stands, placeholders included.
        return args.empty() ? Localize(key) : services::FormatPattern(Localize(key), args);
    }

    /// The notice of a fine of `fine` dollars with the reason `key` under it.
    [[nodiscard]] static std::string FineNotice(std::int32_t fine, std::string_view key = "GpSVasShtrafMosh") {
        // The amount is written as plain digits: a fine of 1500 gives "... $1500", then the reason
        // on a second line.
        return T("GpSVasShtraf") + " $" + std::to_string(fine) + "\n" + T(key);
    }

    // The order of these members is part of the design: the services need the language object and
    // the folder's path when they are built, and the scene, declared after them, is destroyed
    // first, while they still exist.
    TempDir dir;
    services::Localization lang;
    app::InstalledServices installed{lang, {.dataDirectory = dir.path()}};  // no games service
    // A reference into installed, not a store of its own, so it is valid exactly as long as that
    // member.
    services::SettingsStore& store = installed.store();
    engine::Scene scene;

    engine::GameObject *panelTop{}, *panelBottom{}, *star{}, *popups{};
    engine::Text *textMoney{}, *textGems{}, *textYear{};
    engine::Image* yearBar{};
    engine::GameObject *mainWindow{}, *financeWindow{}, *bankWindow{}, *birjaWindow{}, *buisnesWindow{}, *imushWindow{},
        *podchWindow{}, *obshWindow{}, *startWindow{}, *languageMenu{}, *splash{};
    GamePlay* gp{};
    UIMenuFinance* finance{};
    UIMenuBank* bank{};
    UIMenuBirja* birja{};
    UIMenuBuisnes* buisnes{};
    UIMenuLichImush* imush{};
    UIMenuPodchinennie* podch{};
    UIMenuObshestvo* obsh{};
    StartGameMenu* startMenu{};

private:
    // Creates a window under the canvas and switches it off at once, so that it shows only when
    // something opens it.
    engine::GameObject* Window(const std::string& name) {
        engine::GameObject* w = scene.CreateObject(name, &scene.canvas());
        w->SetActive(false);
        return w;
    }
};

/// The local games profile "Ada", signed in, and a games connector that the world's GamePlay
/// reports achievements and scores to; the service is the games instance while this object lives.
class SignedInGames {
public:
    // The profile is kept in the world's store, and the zero delay means that no test time has to
    // pass for the sign-in. The override member is in place before this body creates the
    // connector.
    explicit SignedInGames(CoreWorld& world) : games(world.store, {.playerName = "Ada", .signInDelay = 0.0f}) {
        connector = world.scene.CreateObject("Connector")->AddComponent<GooglePlayConnector>();
        world.gp->GooglePlayAPI = connector;
        // Two frames let the connector run before the test goes on.
        world.Frame();
        world.Frame();
    }
    SignedInGames(const SignedInGames&) = delete;
    SignedInGames& operator=(const SignedInGames&) = delete;

    services::LocalGamesService games;
    // Declared after games, so it is removed before the service it refers to is destroyed.
    const services::GamesService::Override useGames{games};
    GooglePlayConnector* connector{};
};

}  // namespace kariera::testing
