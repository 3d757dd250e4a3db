#pragma once
// Removes a particle effect once it has finished: every half second of game time it checks the
// particle system of its object (with its children) and, once nothing is alive, hides the object
// (OnlyDeactivate) or destroys it. An object without a particle system is left alone.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace kariera {

class FX_AutoDestruct : public engine::Component {
public:
    bool OnlyDeactivate = false;

    /// The watcher routine, started whenever the component is enabled.
    engine::Routine CheckIfAlive();

protected:
    void OnEnable() override;
};

}  // namespace kariera
