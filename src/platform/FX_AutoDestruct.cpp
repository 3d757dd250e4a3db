/*
 * Polls a particle system from a coroutine that ends after removing the object, or once the
 * particle system is gone.
 */
#include "platform/FX_AutoDestruct.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace kariera {

void FX_AutoDestruct::OnEnable() { StartCoroutine(CheckIfAlive()); }

engine::Routine FX_AutoDestruct::CheckIfAlive() {
    const engine::Ref<engine::ParticleSystem> ps(gameObject().GetComponent<engine::ParticleSystem>());
    if (!ps) co_return;
    while (true) {
        co_await engine::WaitForSeconds{0.5f};
        // The particle system may have been destroyed during the wait, so the reference is tested
        // again before use.
        if (!ps) co_return;
        if (!ps->IsAlive(true)) {
            if (OnlyDeactivate) {
                gameObject().SetActive(false);
            } else {
                engine::Destroy(&gameObject());
            }
            co_return;
        }
    }
}

}  // namespace kariera
