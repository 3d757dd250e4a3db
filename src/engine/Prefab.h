#pragma once
// Prefabs are builder functions: each Instantiate makes a fresh copy of an object tree, so a copy's
// fields point into the copy. The builder receives the new root (already named and parented) and
// fills it; Awake/OnEnable of its components run after the builder returns.
//
//   engine::Prefab popup{"Popup", [](engine::GameObject& root) {
//       auto* text = root.scene().CreateObject("Text", &root)->AddComponent<engine::Text>();
//       ...
//   }};
//   engine::GameObject* copy = engine::Instantiate(popup, container);

#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;

    [[nodiscard]] explicit operator bool() const noexcept { return static_cast<bool>(build); }
};

/// A new copy of `prefab` as the last child of `parent` (null: a scene root), active, in the
/// current scene. With an empty prefab: an empty object of that name.
GameObject* Instantiate(const Prefab& prefab, GameObject* parent);

}  // namespace engine
