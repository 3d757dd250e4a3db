/*
 * Runs the intro as a one-shot timer: Start arms it through played, and Update disarms it when
 * time runs out or the button is down.
 */
#include "navigation/IntroControl.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace kariera {

void IntroControl::Start() {
    an = gameObject().GetComponent<engine::Animator>();
    if (an) an->SetTrigger("start");
    played = true;
}

void IntroControl::Update() {
    if (!played) return;
    t += engine::Time::deltaTime();
    if (t >= static_cast<float>(playTime) || engine::Input::GetMouseButton(0)) {
        if (InitGoogleGo) InitGoogleGo->SetActive(true);
        // The object lives on for three seconds, so without this each further frame would end the
        // intro again.
        played = false;
        engine::Destroy(&gameObject(), 3.0f);
    }
}

}  // namespace kariera
