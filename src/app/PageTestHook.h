#pragma once
// The browser page's test hook: the page (its tests) can ask the running game for what a script's
// dump lines print (`dump state`, `dump screen`, `dump tree`, `dump history`) and for where on the
// canvas an object is, so that a test can tap it as a player would and compare the state with the
// desktop program's. Only dumps and look-ups: nothing the hook does changes the game. Elsewhere
// than in the browser it installs nothing.

namespace engine {
class Scene;
}
namespace scene {
class SceneHooks;
}

namespace app {

/// Installs the hook for `scene` (both must outlive the page, as they do in the browser).
void InstallPageTestHook(engine::Scene& scene, scene::SceneHooks& hooks);

}  // namespace app
