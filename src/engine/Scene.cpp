/*
 * Keeps the scene's object tree, its clock and the chain of living scenes. Construction puts the
 * scene at the head of that chain and builds the canvas; destruction drains the tree and then
 * unlinks the scene. Step advances the clock, hands the phases to Internals in a fixed order and
 * ends by freeing what was queued for destruction. That queue lets callbacks create or destroy
 * objects while a walk is under way.
 */
#include "engine/Scene.h"

#include "engine/Application.h"
#include "engine/DrawSerial.h"
#include "engine/Log.h"
#include "engine/SceneInternals.h"

#include <cmath>

namespace engine {

namespace {
Scene* g_current = nullptr;
}  // namespace

Scene::Scene() : internals_(std::make_unique<Internals>(*this)) {
    previous_ = g_current;
    g_current = this;
    canvas_ = CreateObject("Canvas");
    RectTransform& t = canvas_->transform();
    t.SetSizeDelta({kCanvasWidth, kCanvasHeight});
    t.SetPivot({0.5f, 0.5f});
    t.SetAnchoredPosition({kCanvasWidth * 0.5f, kCanvasHeight * 0.5f});
}

Scene::~Scene() {
    Internals& in = *internals_;
    // From here on CreateObject queues a new root for destruction at once, so a later round frees
    // what a callback makes.
    in.tearingDown = true;
    // OnDisable/OnDestroy may make or destroy objects: repeat until nothing is left.
    for (int round = 0; round < 64 && !roots_.empty(); ++round) {
        for (const auto& root : roots_) {
            if (!root->destroyPending_) in.QueueDestroy(*root);
        }
        FlushDestroyed();
    }
    roots_.clear();
    for (auto& e : in.routines) {
        if (e.handle) e.handle.destroy();
    }
    in.routines.clear();
    in.delayed.clear();

    if (g_current == this) {
        g_current = previous_;
    } else {
        // Scenes may end in any order: with A, B and C made in turn, destroying B sets C's
        // previous_ to A.
        for (Scene* s = g_current; s; s = s->previous_) {
            if (s->previous_ == this) {
                s->previous_ = previous_;
                break;
            }
        }
    }
}

Scene* Scene::Current() noexcept { return g_current; }

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    if (parent && &parent->scene() != this) {
        Log::Error("an object cannot be made under a parent of another scene");
        return nullptr;
    }
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* o = owned.get();
    o->parent_ = parent;
    o->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    (parent ? parent->children_ : roots_).push_back(std::move(owned));
    DrawSerial::Bump();
    // An object made under a dying parent, or as a root during teardown, joins the queue at once,
    // so it cannot outlive them.
    if (parent ? parent->destroyPending_ : internals_->tearingDown) internals_->QueueDestroy(*o);
    return o;
}

GameObject* Scene::Find(std::string_view path) const noexcept {
    if (path.empty()) return nullptr;
    if (path.front() != '/') return canvas_->Find(path);
    path.remove_prefix(1);
    // For "/Canvas/Shop/Title", first is "Canvas" and the root searches for "Shop/Title". Only the
    // first root of that name is searched.
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    if (first.empty()) return nullptr;
    for (const auto& root : roots_) {
        if (root->name() != first) continue;
        return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.internals_->buildDepth; }

Scene::BuildScope::~BuildScope() {
    // The depth is 0 before the awakes run; otherwise Enable would put them off again.
    if (--scene_.internals_->buildDepth == 0) scene_.internals_->RunPendingAwakes();
}

void Scene::Step(float unscaledDelta) {
    // The clock's times are running sums, so a single NaN would stay in them for good.
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f) unscaledDelta = 0.0f;
    clock_.unscaledDeltaTime = unscaledDelta;
    clock_.deltaTime = unscaledDelta * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    clock_.unscaledTime += unscaledDelta;
    ++clock_.frameCount;

    Internals& in = *internals_;
    in.RunStarts();
    in.RunUpdates();
    in.RunDelayed();
    in.RunRoutines();
    FlushDestroyed();
}

void Scene::Quit() {
    if (quitting_) return;
    quitting_ = true;
    Application::quitting().Emit();
    // Taken first: a quit handler may change the tree.
    std::vector<Ref<Component>> all;
    auto collect = [&all](auto& self, const GameObject& o) -> void {
        for (const auto& c : o.components()) all.emplace_back(c.get());
        for (const auto& child : o.children()) self(self, *child);
    };
    for (const auto& root : roots_) collect(collect, *root);
    for (auto& ref : all) {
        Component* c = ref.get();
        // Never-awoken components (on windows never shown) were not set up, so they are left out.
        if (!c || c->quitSent_ || !c->awoken_ || c->gameObject().destroyPending()) continue;
        c->quitSent_ = true;
        Internals::Call(*c, &Component::OnApplicationQuit, "OnApplicationQuit");
    }
}

void Scene::FlushDestroyed() {
    Internals& in = *internals_;
    // A callback that flushes again returns here; the outer loop picks up whatever it queued.
    if (in.flushing) return;
    in.flushing = true;
    while (!in.destroyQueue.empty()) {
        // Objects queued while this batch is freed land in the emptied destroyQueue and wait for
        // the next pass.
        in.freeing.swap(in.destroyQueue);
        for (auto& ref : in.freeing) {
            // An object queued twice, or already freed with its ancestor, reads null here and is
            // skipped.
            if (GameObject* o = ref.get()) in.Free(*o);
        }
        in.freeing.clear();
    }
    in.flushing = false;
}

}  // namespace engine
