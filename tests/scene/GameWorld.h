#pragma once
// The real game scene for tests: GameScene over the real language files and the program's services
// in a fresh temporary directory (the local games service's sign-in can be made to fail), and the
// calendar year fixed at 2030. Widgets are operated as a player would: a click reaches a button
// only when nothing is drawn over its centre.

#include "app/InstalledServices.h"
#include "core/GamePlay.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "prizes/PrizeElementSO.h"
#include "scene/GameScene.h"
#include "services/LocalGamesService.h"
#include "services/Localization.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace scene::testing {

// Each scene test's files live in a directory of their own (see support/TempDir.h).
class TempDir : public testsupport::TempDir {
public:
    TempDir() : testsupport::TempDir("kariera-scene") {}
};

[[nodiscard]] inline services::LocalGamesService::Options GamesOptions(bool failSignIn,
                                                                       const std::string& playerName = "Tester") {
    services::LocalGamesService::Options options;
    options.playerName = playerName;
    options.failSignIn = failSignIn;
    return options;
}

/// The game's prize catalogue, as the program loads it.
[[nodiscard]] inline kariera::PrizeCatalogue GamePrizes() {
    return kariera::LoadPrizeCatalogue(std::filesystem::path(KARIERA_SOURCE_DIR) / "assets/prizes/prizes.json");
}

class GameWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    /// `language`: the one the program was started in (its --lang); `prizes`: the wheel's (null: none);
    /// `dataDir`: where the store lives (empty: a fresh directory of its own), to start again over it;
    /// `playerName`: the games profile's.
    explicit GameWorld(bool failSignIn = false, const std::string& language = "en",
                       const kariera::PrizeCatalogue* prizes = nullptr, const std::filesystem::path& dataDir = {},
                       const std::string& playerName = "Tester")
        : services_(lang_, {.dataDirectory = dataDir.empty() ? dir_.path() : dataDir,
                            .games = GamesOptions(failSignIn, playerName)}) {
        engine::Log::SetStderrEnabled(false);
        lang_.LoadDirectory(std::filesystem::path(KARIERA_SOURCE_DIR) / "assets/lang");
        lang_.SetLanguage(language);
        engine::Random::Seed(7);
        hooks_ = std::make_unique<GameScene>(scene, prizes);
        engine::Time::SetLocalYearOverride(2030);
    }
    ~GameWorld() { hooks_.reset(); }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Step(kFrame);
            engine::Input::EndFrame();
        }
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    /// The primary pointer held for one frame.
    void Touch() {
        engine::Input::SetPrimaryPointer(true, {270, 480});
        Frames(1);
        engine::Input::SetPrimaryPointer(false, {270, 480});
    }

    [[nodiscard]] engine::GameObject* Find(const std::string& path) const { return scene.Find(path); }
    [[nodiscard]] bool Shown(const std::string& path) const {
        const engine::GameObject* object = Find(path);
        return object && object->activeInHierarchy() && !object->destroyPending();
    }
    /// Clicks the widget at `path` as a player would; fails the test when it cannot be reached.
    void Click(const std::string& path) {
        engine::GameObject* object = Find(path);
        ASSERT_TRUE(object) << "no object " << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path << " is hidden";
        auto* widget = object->GetComponent<engine::Selectable>();
        ASSERT_TRUE(widget) << path << " is not a widget";
        const engine::Vector2 centre = object->transform().worldRect().center();
        const engine::EventSystem events(scene);
        ASSERT_EQ(events.SelectableAt(centre), widget) << path << " cannot be clicked (covered or not interactable)";
        if (auto* button = dynamic_cast<engine::Button*>(widget)) {
            button->Press();
        } else if (auto* toggle = dynamic_cast<engine::Toggle*>(widget)) {
            toggle->Press();
        }
        Frames(1);
    }
    /// Whether a click at the centre of `path` would reach it.
    [[nodiscard]] bool Reachable(const std::string& path) {
        engine::GameObject* object = Find(path);
        if (!object || !object->activeInHierarchy()) return false;
        const engine::EventSystem events(scene);
        return events.SelectableAt(object->transform().worldRect().center()) ==
               object->GetComponent<engine::Selectable>();
    }
    void Type(const std::string& path, const std::string& text) {
        auto* field = Find(path)->GetComponent<engine::InputField>();
        field->SetText(std::string());
        field->Type(text);
    }
    [[nodiscard]] std::string TextOf(const std::string& path) const {
        const engine::GameObject* object = Find(path);
        const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no label " + path + ">";
    }

    /// Past the intro and the sign-in, to the start menu.
    void ReachStartMenu() { Seconds(6.0f); }
    /// A new game at `age` on `level` (1 to 3), answered "start over": the office, saving on.
    void StartNewGame(const std::string& age = "30", int level = 2) {
        ReachStartMenu();
        Click("StartMenu/PanelNewGame/ButtonGo");
        Type("AgeMenu/Card/Input", age);
        if (level != 2) Click("AgeMenu/Card/Level" + std::to_string(level));
        Click("AgeMenu/Card/ButtonGo");
        Click("Windows/Main/NewGamePanel/Panel/ButtonNew");
    }

    /// The texts of the open message popups, bottom to top.
    [[nodiscard]] std::vector<std::string> OpenMessages() const {
        std::vector<std::string> texts;
        for (const auto& popup : objects().popups->children()) {
            if (popup->destroyPending()) continue;
            const engine::GameObject* message = popup->Find("Panel/Message");
            texts.push_back(message ? message->GetComponent<engine::Text>()->text() : "<no message>");
        }
        return texts;
    }
    /// Answers the open message popups from the top one down, as a player clicks them away (the
    /// popups share a name, so a path would reach the covered bottom one). Returns their texts in
    /// the order they were closed.
    std::vector<std::string> CloseMessages() {
        std::vector<std::string> closed;
        for (std::vector<std::string> open = OpenMessages(); !open.empty() && !::testing::Test::HasFailure();
             open = OpenMessages()) {
            engine::GameObject* top = nullptr;
            for (const auto& popup : objects().popups->children()) {
                if (!popup->destroyPending()) top = popup.get();
            }
            engine::GameObject* ok = top->Find("Panel/ButtonOk");
            if (!ok) {
                ADD_FAILURE() << "the top message has no OK button";
                break;
            }
            const engine::EventSystem input(scene);
            auto* button = ok->GetComponent<engine::Button>();
            if (input.SelectableAt(ok->transform().worldRect().center()) != button) {
                ADD_FAILURE() << "the top message is covered";
                break;
            }
            closed.push_back(open.back());
            button->Press();
            Frames(1);
        }
        return closed;
    }

    /// Stores the game in memory as a saved game, leaving saving off as before.
    void StoreGame() {
        gp().save_enabled = true;
        gp().GameSave();
        gp().save_enabled = false;
    }

    [[nodiscard]] kariera::GamePlay& gp() const { return *kariera::GamePlay::Instance(); }
    [[nodiscard]] const SceneObjects& objects() const { return hooks_->objects(); }
    [[nodiscard]] GameScene& hooks() const { return *hooks_; }

private:
    TempDir dir_;
    services::Localization lang_;
    app::InstalledServices services_;

public:
    engine::Scene scene;

private:
    std::unique_ptr<GameScene> hooks_;
};

}  // namespace scene::testing
