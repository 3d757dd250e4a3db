/*
 * Creates a named root in the parent's scene, or in the current scene without a parent, and lets
 * the prefab's builder fill it; with no scene it logs an error and returns null, and a builder's
 * exception still reaches the caller.
 */
#include "engine/Prefab.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

GameObject* Instantiate(const Prefab& prefab, GameObject* parent) {
    Scene* scene = parent ? &parent->scene() : Scene::Current();
    if (!scene) {
        Log::Error("cannot instantiate " + prefab.name + ": there is no scene");
        return nullptr;
    }
    Scene::BuildScope scope(*scene);
    GameObject* root = scene->CreateObject(prefab.name, parent);
    if (prefab.build) {
        try {
            prefab.build(*root);
        } catch (...) {
            Destroy(root);  // no half-built copy stays behind
            throw;
        }
    }
    return root;
}

}  // namespace engine
