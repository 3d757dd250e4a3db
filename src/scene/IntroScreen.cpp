// The intro: over everything, the logo pops in with the title and a hint to touch the screen; it
// ends after five seconds or at a touch, switches on the sign-in object and fades out.

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "navigation/IntroControl.h"
#include "scene/IntroAnimation.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"

namespace scene {

using namespace ui;

void BuildIntro(engine::GameObject& parent, SceneObjects& objects) {
    engine::GameObject* intro = Fill(parent, "Intro");
    engine::GameObject* visual = Fill(*intro, "Visual");
    FillPanel(*visual, "Backdrop", engine::Color::White())->SetSprite(engine::Sprite{"sprites/ui/background.svg"});
    engine::GameObject* logo =
        &ImageBox(*visual, "Logo", {kCentre, {220, 220}, {0, 150}}, "sprites/ui/logo.svg")->gameObject();
    Label(*visual, "Title", {kCentre, {480, 70}, {0, -10}}, {56, kGold, true}, "Game.Title");
    Label(*visual, "Tagline", {kCentre, {460, 70}, {0, -80}}, {24, kMuted}, "Intro.Tagline");
    Label(*visual, "Hint", {kBottom, {460, 40}, {0, 120}}, kSmall, "Intro.Touch");

    auto* animation = intro->AddComponent<IntroAnimation>();
    animation->visual = visual;
    animation->logo = logo;
    auto* animator = intro->AddComponent<engine::Animator>();
    animator->OnTrigger("start", [animation] { animation->Play(); });
    auto* control = intro->AddComponent<kariera::IntroControl>();
    control->InitGoogleGo = objects.initGoogleGo;
}

}  // namespace scene
