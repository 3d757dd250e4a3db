/*
 * Compares animType each frame with the last applied value in _animType, and updates the animator
 * when they differ.
 */
#include "platform/ButtonAnimation.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace kariera {

void ButtonAnimation::Awake() {
    anim = gameObject().GetComponent<engine::Animator>();
    _animType = animType;
    Refresh();
}

void ButtonAnimation::Refresh() {
    if (anim) anim->SetBool("Pulse", animType == AnimType::pulse);
    // Recorded even without an animator, so Update does not repeat the call every frame.
    _animType = animType;
}

void ButtonAnimation::OnEnable() { Refresh(); }

void ButtonAnimation::Update() {
    if (animType != _animType) Refresh();
}

}  // namespace kariera
