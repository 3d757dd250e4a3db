#pragma once
// The game's scene: builds every window, panel and root object of Kariera under the canvas (one
// builder per window file, see SceneObjects.h), wires GamePlay's references, WinControl's windows
// and every button, and answers the script driver's `dump state` and `set` with the game's
// numbers (StateTable). The start flow then runs by itself: splash, intro, sign-in, language and
// start menus, the new game or the stored one, the office.
//
// Object names (script paths from the canvas): Splash, Windows/{Main, Finance, Bank, Birja,
// Buisnes, LichImush, Podchinennie, Obshestvo, Victory}, StartMenu (with StartMenu/Language),
// AgeMenu, PanelTop, PanelBottom, LanguageWindow, Popups (each open message as Popups/Popup),
// Intro, Wheel (the prize wheel, over the panels). Roots beside the canvas: GamePlay, InitGoogleGo,
// Services, WindowControls.
//
// The wheel's prizes are the entries of the catalogue the scene is built with (the program loads
// assets/prizes/prizes.json); GamePlay's prize fields point into it, so it outlives the scene.
//
// `set calendarYear N` fixes the calendar year the new game starts in (engine::Time::LocalYear),
// so that a script's output does not depend on the day it runs; the scene clears it when it goes.

#include "scene/SceneHooks.h"
#include "scene/SceneObjects.h"
#include "scene/StateTable.h"

#include <memory>

namespace scene {

class GameScene final : public SceneHooks {
public:
    /// Builds the game under the canvas of `scene`, its wheel handing out the entries of `prizes`
    /// (not owned; null leaves the wheel without prizes).
    GameScene(engine::Scene& scene, const kariera::PrizeCatalogue* prizes);
    ~GameScene() override;

    [[nodiscard]] nlohmann::json DumpState() const override;
    [[nodiscard]] bool SetValue(std::string_view name, std::int64_t value, std::string& error) override;
    /// A message popup with its OK button, as the game's own notices are.
    void ShowNotice(const std::string& text) override;

    /// What was built, for tests.
    [[nodiscard]] const SceneObjects& objects() const noexcept { return objects_; }

private:
    void Build(engine::Scene& scene, const kariera::PrizeCatalogue* prizes);
    void RegisterState();

    SceneObjects objects_;
    StateTable state_;
};

/// The game's builder (a SceneBuilder).
[[nodiscard]] std::unique_ptr<SceneHooks> BuildGameScene(engine::Scene& scene, const kariera::PrizeCatalogue& prizes);

}  // namespace scene
