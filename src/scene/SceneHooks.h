#pragma once
// What the program needs of a built scene beyond its object tree: the game's numbers for
// `dump state`, a way to set one of them for `set NAME VALUE` (to set up a case in a script), and
// a way to tell the player something.
// A scene is built by a SceneBuilder, which fills the engine scene's canvas and returns the hooks;
// the program holds the hooks while the scene runs and drops them before the scene. The builder is
// given the prize catalogue the program loaded, which outlives the scene.

#include "prizes/PrizeElementSO.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace scene {

class SceneHooks {
public:
    SceneHooks() = default;
    virtual ~SceneHooks() = default;
    SceneHooks(const SceneHooks&) = delete;
    SceneHooks& operator=(const SceneHooks&) = delete;

    /// The game's numbers and the windows' arrays, as one JSON object (keys sorted).
    [[nodiscard]] virtual nlohmann::json DumpState() const = 0;
    /// Sets the number `name` of DumpState. False with `error` set when there is no such number or
    /// the value does not fit it.
    [[nodiscard]] virtual bool SetValue(std::string_view name, std::int64_t value, std::string& error) = 0;
    /// Tells the player something the program itself has to say (a screenshot that could not be
    /// saved), in the scene's own way of telling.
    virtual void ShowNotice(const std::string& text) = 0;
};

/// Builds a scene under `scene`'s canvas and returns its hooks.
using SceneBuilder =
    std::function<std::unique_ptr<SceneHooks>(engine::Scene& scene, const kariera::PrizeCatalogue& prizes)>;

}  // namespace scene
