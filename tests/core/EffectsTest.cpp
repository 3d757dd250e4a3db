// The small visual effects: the decelerating spin, the pulsing button and the particle remover.

#include "CoreWorld.h"
#include "platform/ButtonAnimation.h"
#include "platform/FX_AutoDestruct.h"

namespace kariera::testing {
namespace {

// Steps a CoreWorld by hand and reads back what the spin, the button pulse and the particle
// remover leave on their objects. Each test builds its own world, adds the component, changes its
// public fields between frames, and looks at the rotation, the animator flag or the scene
// afterwards. Frame lengths are passed in explicitly, so the time at which an effect must end can
// be worked out in advance.
TEST(RotateOnce, StopsOnTheFirstFrameThatTakesItPastRotTimeEvenAtALowFrameRate) {
    CoreWorld world;
    engine::GameObject* object = world.scene.CreateObject("Spinner", &world.scene.canvas());
    auto* spin = object->AddComponent<rotateOnce>();
    world.Frame();
    spin->rot = true;
    // Frames of 0.7 s: t runs 0.7, 1.4, 2.1 -> the third frame ends the spin.
    const float turns[] = {90.0f * 0.7f / 0.5f, 90.0f * 0.7f / 1.2f, 90.0f * 0.7f / 1.9f};
    float expected = 0.0f;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(spin->rot) << frame;
        world.Frame(0.7f);
        // A frame turns the object by 90 * dt / (0.5 + t), with t taken before the frame adds to
        // it. That gives 126, 52.5 and 33.16 degrees, 211.66 in all, which is less than a full
        // turn and so needs no unwrapping.
        expected += turns[frame];
        EXPECT_NEAR(engine::AngleZ(object->transform().localRotation()), expected, 0.01f);
    }
    EXPECT_FALSE(spin->rot);
    EXPECT_EQ(spin->t, 0.0f);
    // One more frame after the end must add no rotation.
    world.Frame(0.7f);
    EXPECT_NEAR(engine::AngleZ(object->transform().localRotation()), expected, 0.01f);
}

TEST(RotateOnce, ASpinAtTheDefaultsTurnsAboutNinetyTimesLnFive) {
    CoreWorld world;
    engine::GameObject* object = world.scene.CreateObject("Spinner", &world.scene.canvas());
    auto* spin = object->AddComponent<rotateOnce>();
    world.Frame();
    spin->rot = true;
    // The two loops cover at most 1 s and then 5 s in steps of 0.005 s. The counters bound the
    // wait if the spin never clears rot.
    for (int i = 0; i < 200 && spin->rot; ++i) world.Frame(0.001f * 5);
    for (int i = 0; i < 1000 && spin->rot; ++i) world.Frame(0.005f);
    EXPECT_FALSE(spin->rot);
    // With small steps the sum approaches the integral of 90 / (0.5 + t), which is 90 * ln((0.5 +
    // T) / 0.5). An end time T of 2 gives ln 5, about 144.8 degrees; the tolerance covers the step
    // error.
    EXPECT_NEAR(engine::AngleZ(object->transform().localRotation()), 90.0f * std::log(5.0f), 1.0f);
}

TEST(ButtonAnimation, AppliesTheLookOnTheNextFrameAndOnReEnable) {
    CoreWorld world;
    engine::GameObject* object = world.scene.CreateObject("Button", &world.scene.canvas());
    auto* animator = object->AddComponent<engine::Animator>();
    auto* pulse = object->AddComponent<ButtonAnimation>();
    EXPECT_FALSE(animator->GetBool("Pulse"));
    pulse->animType = ButtonAnimation::AnimType::pulse;
    world.Frame();
    world.Frame();
    EXPECT_TRUE(animator->GetBool("Pulse"));

    object->SetActive(false);
    pulse->animType = ButtonAnimation::AnimType::normal;
    world.Frame();
    // The frame ran while the object was inactive, so the new type has not reached the animator
    // yet.
    EXPECT_TRUE(animator->GetBool("Pulse"));
    object->SetActive(true);
    // No frame lies between SetActive and this check, so enabling must apply the type itself.
    EXPECT_FALSE(animator->GetBool("Pulse"));
}

TEST(FxAutoDestruct, RemovesOrHidesTheEffectOnceItHasDiedAndLeavesOtherObjects) {
    for (const bool onlyDeactivate : {false, true}) {
        CoreWorld world;
        engine::GameObject* fx = world.scene.CreateObject("Sparks", &world.scene.canvas());
        engine::GameObject* plain = world.scene.CreateObject("Plain", &world.scene.canvas());
        {
            engine::Scene::BuildScope scope(world.scene);
            auto* ps = fx->AddComponent<engine::ParticleSystem>();
            ps->duration = 1.0f;
            ps->startLifetime = 0.5f;
            fx->AddComponent<FX_AutoDestruct>()->OnlyDeactivate = onlyDeactivate;
            plain->AddComponent<FX_AutoDestruct>();
        }
        // Emission for 1.0 s plus a particle lifetime of 0.5 s puts the last death at about 1.5 s,
        // between the two checks.
        for (int i = 0; i < 60; ++i) world.Frame(0.02f);  // 1.2 s: still alive
        EXPECT_NE(world.scene.Find("Sparks"), nullptr);
        EXPECT_TRUE(fx->activeSelf());
        for (int i = 0; i < 60; ++i) world.Frame(0.02f);  // 2.4 s: dead for at least 0.5 s
        if (onlyDeactivate) {
            ASSERT_NE(world.scene.Find("Sparks"), nullptr);
            EXPECT_FALSE(fx->activeSelf());
        } else {
            // The removed object is looked up by name, because fx may no longer be dereferenced
            // here.
            EXPECT_EQ(world.scene.Find("Sparks"), nullptr);
        }
        // Plain carries the remover but no particle system, and must be neither removed nor
        // hidden.
        EXPECT_NE(world.scene.Find("Plain"), nullptr);
        EXPECT_TRUE(plain->activeSelf());
    }
}

}  // namespace
}  // namespace kariera::testing
