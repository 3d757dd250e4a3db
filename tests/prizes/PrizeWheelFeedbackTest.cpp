// What the player hears and feels at the wheel: the sounds through GamePlay, the vibration and
// the spin music with its fade-out.

#include "WheelWorld.h"
#include "services/PlayerSettings.h"
#include "services/SettingsStore.h"

#include <gtest/gtest.h>

namespace kariera::testing {
namespace {

using Corvane::Tools::Tween::Tween;

// Each test gets its own WheelWorld and so a new vibration recorder. The silent audio device is
// reached through a static call instead, so the sound tests clear its calls after Show and before
// the spin they check. The fade tests read tId to follow one particular tween.
class PrizeWheelFeedbackTest : public ::testing::Test {
protected:
    engine::AudioSource& Music() const { return *w.wheel->audioSrc; }

    WheelWorld w;
};

TEST_F(PrizeWheelFeedbackTest, StopAndLandingSoundThroughGamePlayAndVibrate) {
    struct Case {
        const char* prize;
        const char* sound;
    };
    const std::vector<Case> cases{
        {"prizeEmpty", "snd_prizeEmpty"},  // sound class 0
        {"prizeMoney", "snd_prizeFill"},
        {"prizeAction", "snd_prizeFill"},
        {"prizeBar", "snd_prizeBest"},  // sound class 99
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prize);
        // Nine copies of one prize, so the landing awards it whatever the order of the list.
        const UIPrizeMashine::PrizeList list(9, &w.Prize(c.prize));
        w.wheel->Show(list, 5, {}, {}, false);
        engine::Audio::silentDevice().ClearCalls();
        // One world serves the four cases and its recorder keeps growing, so each case counts from
        // here.
        const std::size_t vibrations = w.vibration.calls().size();
        w.StopOn(1);
        EXPECT_EQ(WheelWorld::OneShots(), (std::vector<std::string>{"snd_prizeStartRoll", c.sound}));
        ASSERT_EQ(w.vibration.calls().size(), vibrations + 2);
        EXPECT_EQ(w.vibration.calls().back(), (services::LocalVibrationService::Call{100, 100}));
        // Index vibrations is the stop press, and back() is the landing.
        EXPECT_EQ(w.vibration.calls()[vibrations], (services::LocalVibrationService::Call{100, 100}));
    }
}

TEST_F(PrizeWheelFeedbackTest, WithVibrationOffTheWheelOnlySounds) {
    services::SettingsStore store;
    services::PlayerSettings settings(store);
    // Declared after store and settings, so it is undone before either of them is destroyed.
    const services::PlayerSettings::Override use(settings);
    settings.SetVibration(false);
    const UIPrizeMashine::PrizeList list(9, &w.Prize("prizeMoney"));
    w.wheel->Show(list, 5, {}, {}, false);
    engine::Audio::silentDevice().ClearCalls();
    const std::size_t vibrations = w.vibration.calls().size();
    w.StopOn(1);
    EXPECT_EQ(WheelWorld::OneShots(), (std::vector<std::string>{"snd_prizeStartRoll", "snd_prizeFill"}));
    EXPECT_EQ(w.vibration.calls().size(), vibrations);
}

TEST_F(PrizeWheelFeedbackTest, SpinMusicFadesOutOverTwoSecondsOnTheUnscaledClock) {
    w.core.gp->gems = 5;
    w.mainMenu->OnButtonPrizmashine();
    ASSERT_TRUE(Music().isPlaying());
    EXPECT_EQ(Music().clip.name, "clipRollProcess");
    EXPECT_FLOAT_EQ(Music().volume(), 0.8f);

    ASSERT_TRUE(w.RunUntil([&] { return w.wheel->button_wheel->IsInteractable(); }, 3.0f));
    ASSERT_TRUE(w.wheel->button_wheel->Press());
    const std::int32_t fade = w.wheel->tId;
    EXPECT_TRUE(Tween::TweenIsActive(fade));
    w.Run(1.0f);
    EXPECT_GT(Music().volume(), 0.0f);
    EXPECT_LT(Music().volume(), 0.8f);
    EXPECT_TRUE(Music().isPlaying());
    // 2.1 s in all since the press, just past the two-second fade.
    w.Run(1.1f);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_FALSE(Tween::TweenIsActive(fade));

    // Closing the window mid-spin fades too, also while the game is paused.
    ASSERT_TRUE(w.RunUntil([&] { return !w.wheel->wheel_processing; }));
    // Continue starts another spin, whose music is back at the full 0.8.
    ASSERT_TRUE(w.wheel->button_continue->Press());
    EXPECT_FLOAT_EQ(Music().volume(), 0.8f);
    w.Run(0.5f);
    w.wheel->Hide();
    EXPECT_EQ(w.windowAnim->TriggerCount("Hide"), 1);
    // Scaled time stands still from here: only a fade on the unscaled clock can end within the 2.1
    // s, while the angle must not move.
    w.core.scene.SetTimeScale(0.0f);
    const float angle = w.wheel->angle;
    w.Run(2.1f);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_FLOAT_EQ(w.wheel->angle, angle) << "the wheel itself runs on game time";
    w.core.scene.SetTimeScale(1.0f);
}

TEST_F(PrizeWheelFeedbackTest, ANewSpinCancelsARunningFade) {
    w.core.gp->gems = 5;
    w.mainMenu->OnButtonPrizmashine();
    w.Run(0.5f);
    w.wheel->Hide();
    // Hide starts the fade, so tId has to be read after it.
    const std::int32_t fade = w.wheel->tId;
    w.Run(1.0f);
    ASSERT_LT(Music().volume(), 0.8f);

    w.mainMenu->OnButtonPrizmashine();  // shown again while the music fades
    EXPECT_FALSE(Tween::TweenIsActive(fade));
    EXPECT_FLOAT_EQ(Music().volume(), 0.8f);
    // The cancelled fade had about 1 s left; were it still running, it would have stopped the
    // music within these 2 s.
    w.Run(2.0f);
    EXPECT_TRUE(Music().isPlaying());
    EXPECT_FLOAT_EQ(Music().volume(), 0.8f);
}

}  // namespace
}  // namespace kariera::testing
