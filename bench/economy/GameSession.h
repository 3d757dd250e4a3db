#pragma once
// The game as the headless program runs it, kept open for a benchmark: a fresh data directory with
// the real settings file, the language files, the local games, analytics and advert services as
// the program's instances, the engine's generator seeded, the real game scene and the script
// driver over it. Unlike a program run it never sends the quit (whose analytics hold the thread
// for a second), so only the play itself is measured.

#include "ScratchDirectory.h"
#include "app/InstalledServices.h"
#include "app/ScriptRunner.h"
#include "scene/GameScene.h"
#include "services/Localization.h"
#include "services/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace engine {
class Scene;
}

namespace bench {

class GameSession {
public:
    explicit GameSession(std::uint64_t seed = 1);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// Nothing when the session could not be set up, else the reason.
    [[nodiscard]] const std::optional<std::string>& setupError() const noexcept { return setupError_; }

    /// Runs script lines through the driver; the failing line and its reason when one fails.
    [[nodiscard]] std::optional<std::string> Run(const std::string& script);
    /// What `dump state` prints.
    [[nodiscard]] nlohmann::json State() const { return game_->DumpState(); }
    /// Answers every open message popup with its OK button and steps the frame that removes them;
    /// returns how many there were.
    std::int32_t ClosePopups();

    [[nodiscard]] const scene::SceneObjects& objects() const noexcept { return game_->objects(); }
    [[nodiscard]] services::SettingsStore& store() noexcept { return services_->store(); }
    [[nodiscard]] engine::Scene& scene() noexcept { return *scene_; }

private:
    ScratchDirectory dir_;
    std::optional<std::string> setupError_;
    services::Localization localization_;
    std::optional<app::InstalledServices> services_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<scene::GameScene> game_;
    std::ostringstream dumps_;
    std::unique_ptr<app::ScriptRunner> runner_;
};

}  // namespace bench
