/*
 * Keeps the object tree consistent while objects are renumbered, moved, switched on or off and
 * destroyed. Each object is owned by its parent's child list, or by the scene's root list when it
 * has no parent, so moving one means moving its owning pointer between lists. Changes of activity
 * and destruction are handed to the scene's internals, which act on whole subtrees. Edits that
 * affect drawing also bump the draw serial.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/DrawSerial.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneInternals.h"

#include <algorithm>
#include <cmath>

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children go first, then this object's components.
    children_.clear();
    // Members are destroyed in reverse order of declaration, which would free the components
    // first; the explicit clears turn that round.
    components_.clear();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    DrawSerial::Bump();
    // Under an inactive parent only the flag changes, since the object stays inactive in the
    // hierarchy either way.
    if (parent_ && !parent_->activeInHierarchy_) return;
    Scene::Internals& in = scene_->internals();
    if (active) {
        in.ActivateTree(*this);
    } else {
        in.DeactivateTree(*this);
    }
}

GameObject* GameObject::GetChild(int index) const noexcept {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

// Takes one name per pass: "a/b" finds child a, then b below it. The first sibling with a matching
// name is followed without backtracking, and an empty name, as in "a//b" or "a/", gives null.
GameObject* GameObject::Find(std::string_view path) const noexcept {
    const GameObject* at = this;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        if (name.empty()) return nullptr;
        const GameObject* next = nullptr;
        for (const auto& child : at->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        if (slash == std::string_view::npos) return const_cast<GameObject*>(next);
        at = next;
        path.remove_prefix(slash + 1);
    }
}

std::string GameObject::Path() const {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = this; o; o = o->parent_) chain.push_back(o);
    // The canvas itself therefore has an empty path.
    if (chain.back() == &scene_->canvas()) chain.pop_back();
    std::string path;
    for (std::size_t i = chain.size(); i-- > 0;) {
        if (!path.empty()) path += '/';
        path += chain[i]->name_;
    }
    return path;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->scene_ != scene_) {
        Log::Error("an object cannot move to another scene");
        return;
    }
    if (this == &scene_->canvas()) {
        Log::Error("the canvas stays a root of its scene");
        return;
    }
    // Walks up from the new parent; meeting this object there would mean a cycle cut off from the
    // roots.
    for (const GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("an object cannot move under itself or its own descendant: " + name_);
            return;
        }
    }

    // Read before relinking, because these values are derived through the old parent.
    const Vector3 worldPosition = transform_.position();
    const Quaternion worldRotation = transform_.rotation();
    const Vector3 worldScale = transform_.lossyScale();

    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
    if (it == from.end()) return;  // not owned by the scene (never happens for scene-made objects)
    // Ownership is taken out before the erase, which would otherwise delete this object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    parent_ = parent;
    (parent ? parent->children_ : scene_->roots_).push_back(std::move(owned));
    transform_.MarkDirty();  // the kept world placement came through the old parent
    DrawSerial::Bump();

    if (worldPositionStays) {
        transform_.SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->transform_.lossyScale() : Vector3(1.0f);
        Vector3 scale = transform_.localScale();
        for (int i = 0; i < 3; ++i) {
            // A world scale of 6 under a parent scale of 2 gives a local 3. An axis whose parent
            // scale is zero or not finite keeps its local scale, as no division can restore it.
            if (parentScale[i] != 0.0f && std::isfinite(parentScale[i])) scale[i] = worldScale[i] / parentScale[i];
        }
        transform_.SetLocalScale(scale);
        transform_.SetPosition(worldPosition);
    }

    Scene::Internals& in = scene_->internals();
    const bool shouldBeActive = activeSelf_ && (!parent || parent->activeInHierarchy_);
    if (shouldBeActive && !activeInHierarchy_) {
        in.ActivateTree(*this);
    } else if (!shouldBeActive && activeInHierarchy_) {
        in.DeactivateTree(*this);
    }
    // Destroyed with the new parent, or still destroyed though moved out of a destroyed parent.
    if (destroyPending_ || (parent && parent->destroyPending_)) in.QueueDestroy(*this);
}

int GameObject::GetSiblingIndex() const noexcept {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

// Clamps the index, then rotates only the span between the two places, so the others keep their
// order: in A B C D, moving D to 1 gives A D B C, and moving A to 2 gives B C A D.
void GameObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    const int from = GetSiblingIndex();
    if (from < 0) return;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int to = std::clamp(index, 0, last);
    if (to != from) DrawSerial::Bump();
    auto begin = siblings.begin();
    if (to < from) {
        std::rotate(begin + to, begin + from, begin + from + 1);
    } else if (to > from) {
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    components_.push_back(std::move(component));
    DrawSerial::Bump();
    // Comes last, so the component already has its owner and is in the list when its lifecycle
    // code runs.
    if (activeInHierarchy_ && !destroyPending_) scene_->internals().Enable(c);
}

void Destroy(GameObject* object) {
    if (!object || object->destroyPending()) return;
    Scene& scene = object->scene();
    if (object == &scene.canvas() && !scene.internals().tearingDown) {
        Log::Error("the canvas cannot be destroyed");
        return;
    }
    scene.internals().QueueDestroy(*object);
}

void Destroy(GameObject* object, float seconds) {
    if (!object || object->destroyPending()) return;
    // Written as a negation so that NaN, like zero and negative delays, destroys without a timer.
    if (!(seconds > 0.0f)) {
        Destroy(object);
        return;
    }
    // The weak reference lets the timer find nothing if the object was freed earlier.
    Ref<GameObject> ref(object);
    object->scene().internals().Schedule(nullptr, seconds, [ref] {
        if (GameObject* o = ref.get()) Destroy(o);
    });
}

}  // namespace engine
