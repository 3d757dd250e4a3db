#pragma once
// Runs parsed script commands against a built scene, the way a player would operate it: frames of
// exactly 1/60 s of unscaled time, presses and typing only on widgets that are shown, interactable
// and reachable by a click (not under a popup's backdrop), dumps to the given stream. A command that
// cannot run gives the reason, and RunAll stops there.

#include "app/ScriptCommand.h"
#include "app/ScriptParser.h"
#include "engine/EventSystem.h"
#include "engine/Math.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Scene;
class Selectable;
}  // namespace engine

namespace scene {
class SceneHooks;
}

namespace app {

class ScriptRunner {
public:
    static constexpr float kFrameSeconds = 1.0f / static_cast<float>(ScriptParser::kFramesPerSecond);

    struct Settings {
        std::filesystem::path scriptDirectory;  // relative screenshot and export files are below it
        std::filesystem::path assetsDirectory;  // for drawing screenshots
    };

    ScriptRunner(engine::Scene& scene, scene::SceneHooks& hooks, std::ostream& out, Settings settings);

    /// Runs one command; the reason when it cannot.
    [[nodiscard]] std::optional<std::string> Run(const ScriptCommand& command);
    /// Runs the commands in order and stops at the first that fails (or when the game asked to quit
    /// with commands left).
    [[nodiscard]] std::optional<ScriptError> RunAll(const std::vector<ScriptCommand>& commands);

    /// Steps `count` frames of kFrameSeconds.
    void StepFrames(std::int64_t count);

    /// The canvas point at the centre of the shown object at a script PATH (where a player taps
    /// it), or nothing when there is none or it is hidden.
    [[nodiscard]] std::optional<engine::Vector2> Centre(std::string_view path) const;

private:
    void StepFrame();
    /// The widget of type T at `path` that a click can operate, or null with `why` set.
    template <typename T>
    T* Operable(const std::string& path, std::string& why) const;
    /// The object at a script PATH; where siblings share a name, the topmost shown one.
    [[nodiscard]] engine::GameObject* FindTopmost(std::string_view path) const;
    [[nodiscard]] std::optional<std::string> Reachable(const engine::Selectable& widget, const std::string& path) const;
    [[nodiscard]] std::optional<std::string> Press(const std::string& path);
    [[nodiscard]] std::optional<std::string> SetToggle(const std::string& path, bool on);
    [[nodiscard]] std::optional<std::string> Type(const std::string& path, const std::string& text);
    [[nodiscard]] std::optional<std::string> Screenshot(const std::string& file);
    [[nodiscard]] std::optional<std::string> ExportHistory(const std::string& file);
    /// A FILE of the script: a relative one is below the script's directory.
    [[nodiscard]] std::filesystem::path ScriptFile(const std::string& file) const;
    void Touch();

    engine::Scene& scene_;
    scene::SceneHooks& hooks_;
    std::ostream& out_;
    Settings settings_;
    engine::EventSystem events_;  // the keys of `key`, routed as the window routes them
};

}  // namespace app
