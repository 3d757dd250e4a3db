#pragma once
// A scene object: a name, an active flag, a RectTransform, owned components and owned children.
// Objects are created by a Scene (Scene::CreateObject, Instantiate) and freed only by it, at the end
// of the frame in which they were destroyed (engine::Destroy). Children are kept in sibling order,
// which is also the drawing order (later siblings draw over earlier ones).

#include "engine/Object.h"
#include "engine/RectTransform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Scene;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] Scene& scene() const noexcept { return *scene_; }

    // --- activity ---
    /// Shows or hides the object. Runs the lifecycle of every component below it that changes
    /// activity in the hierarchy: enabling parent-first (Awake the first time, then OnEnable),
    /// disabling children-first (OnDisable). Routines of objects that become inactive stop.
    void SetActive(bool active);
    [[nodiscard]] bool activeSelf() const noexcept { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const noexcept { return activeInHierarchy_; }
    /// True from Destroy until the end of the frame, when the object is freed.
    [[nodiscard]] bool destroyPending() const noexcept { return destroyPending_; }

    // --- placement and hierarchy ---
    [[nodiscard]] RectTransform& transform() noexcept { return transform_; }
    [[nodiscard]] const RectTransform& transform() const noexcept { return transform_; }
    [[nodiscard]] GameObject* parent() const noexcept { return parent_; }
    [[nodiscard]] int childCount() const noexcept { return static_cast<int>(children_.size()); }
    /// Null when out of range.
    [[nodiscard]] GameObject* GetChild(int index) const noexcept;
    /// A direct child by name, or a descendant by a '/'-joined path of names. Null when absent.
    [[nodiscard]] GameObject* Find(std::string_view path) const noexcept;
    /// The '/'-joined names from the topmost ancestor (exclusive of it when it is the canvas).
    [[nodiscard]] std::string Path() const;
    /// Moves under `parent` (null: to the scene's roots), appended as the last sibling.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    [[nodiscard]] int GetSiblingIndex() const noexcept;
    void SetSiblingIndex(int index);

    // --- components ---
    /// Adds a component. On an object active in the hierarchy, Awake and OnEnable run at once,
    /// except inside a build scope (Scene::BuildScope, Instantiate), where they run when the scope
    /// closes, after the builder has configured the fields.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    /// The first component of type T (or derived from it), or null.
    template <typename T>
    [[nodiscard]] T* GetComponent() const noexcept {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    /// The first T on this object or any descendant (active or not), depth first, or null.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren() const noexcept {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_) {
            if (auto* t = child->template GetComponentInChildren<T>()) return t;
        }
        return nullptr;
    }
    /// The first T on this object or any ancestor, or null.
    template <typename T>
    [[nodiscard]] T* GetComponentInParent() const noexcept {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const noexcept { return components_; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& children() const noexcept { return children_; }

private:
    friend class Scene;
    friend class Component;
    void Attach(std::unique_ptr<Component> component);

    Scene* scene_;
    std::string name_;
    RectTransform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
};

/// Destroys the object (and its children) at the end of the current frame.
void Destroy(GameObject* object);
/// Destroys the object after `seconds` of game (scaled) time, at the end of that frame.
void Destroy(GameObject* object, float seconds);

}  // namespace engine
