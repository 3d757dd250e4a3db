/*
 * Keeps one headless game open and drives it by script. The constructor stops early when the
 * directory or assets are missing, leaving services_ or scene_, game_ and runner_ unset, so
 * callers check setupError() before they use the accessors or ClosePopups(); Run() returns the
 * reason itself. A store that is not a file also sets the error, yet the session is still built.
 */
#include "GameSession.h"

#include "app/AppPaths.h"
#include "app/ScriptParser.h"
#include "core/popupShtrafUI.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"

#include <vector>

namespace bench {

GameSession::GameSession(std::uint64_t seed) {
    if (dir_.path().empty()) {
        setupError_ = "cannot make a temporary directory";
        return;
    }
    std::string error;
    const auto assets = app::AppPaths::AssetsDirectory(error);
    if (!assets) {
        setupError_ = error;
        return;
    }
    localization_.LoadDirectory(*assets / "lang");
    services::LocalGamesService::Options games;
    games.playerName = "Bench";
    services_.emplace(localization_, app::ServiceOptions{.dataDirectory = dir_.path(), .games = games});
    if (!services_->store().persistent()) setupError_ = "the settings store is not a file";
    // Seeded before the scene is built, so that any draw during the build already follows the
    // seed.
    engine::Random::Seed(seed);

    scene_ = std::make_unique<engine::Scene>();
    game_ = std::make_unique<scene::GameScene>(*scene_, nullptr);
    runner_ =
        std::make_unique<app::ScriptRunner>(*scene_, *game_, dumps_, app::ScriptRunner::Settings{dir_.path(), *assets});
}

GameSession::~GameSession() {
    // As the program does: the hooks go before the scene, the scene before the services.
    runner_.reset();
    game_.reset();
    scene_.reset();
    // dir_ is declared first and so destroyed last: the directory is deleted only after the
    // services that use it.
    services_.reset();
}

std::optional<std::string> GameSession::Run(const std::string& script) {
    if (!runner_) return setupError_.value_or("no session");
    // The whole script is parsed before any command runs, so a syntax error leaves the game
    // untouched.
    const app::ParsedScript parsed = app::ScriptParser::Parse(script);
    if (parsed.error) return "line " + std::to_string(parsed.error->line) + ": " + parsed.error->why;
    if (auto failure = runner_->RunAll(parsed.commands)) {
        return "line " + std::to_string(failure->line) + ": " + failure->why;
    }
    return std::nullopt;
}

std::int32_t GameSession::ClosePopups() {
    // Gathered first and answered afterwards, so that a handler changing the popups' children
    // cannot disturb the loop over them.
    std::vector<kariera::popupShtrafUI*> open;
    for (const auto& popup : objects().popups->children()) {
        if (popup->destroyPending()) continue;
        if (auto* ui = popup->GetComponent<kariera::popupShtrafUI>()) open.push_back(ui);
    }
    for (auto* ui : open) ui->OnButtonOk();
    runner_->StepFrames(1);
    return static_cast<std::int32_t>(open.size());
}

}  // namespace bench
