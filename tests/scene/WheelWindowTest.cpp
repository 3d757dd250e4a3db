// The prize wheel as the player reaches it in the game scene: the office tile opens it, its close
// button leaves it, a reopened wheel starts a fresh cycle, and the gift popup of an awarded prize
// can be dismissed with its corner button without losing the prize.

#include "GameWorld.h"

#include "prizes/PrizeElementSO.h"
#include "prizes/UIPrize.h"
#include "prizes/UIPrizeMashine.h"
#include "tools/tween/BaseTween.h"

#include <algorithm>

namespace scene::testing {
namespace {

class WheelWindowTest : public ::testing::Test {
protected:
    void OpenWithGems(std::int32_t gems) {
        w.StartNewGame();
        w.gp().gems = gems;
        w.Click("Windows/Main/Grid/Btn08");
    }
    [[nodiscard]] kariera::UIPrizeMashine& wheel() const { return *w.objects().wheel; }
    [[nodiscard]] bool AnyPositionUsed() const {
        const auto& used = wheel().opened_Items_list;
        return std::any_of(used.begin(), used.end(), [](bool u) { return u; });
    }
    /// Waits out the stop button's two seconds, stops and lets the wheel land and reveal.
    void StopAndLand() {
        w.Seconds(2.1f);
        w.Click("Wheel/Panel/StateFree/ButtonStop");
        w.Seconds(10.0f);
    }

    const kariera::PrizeCatalogue prizes_ = GamePrizes();
    GameWorld w{false, "en", &prizes_};
};

TEST_F(WheelWindowTest, CloseLeavesTheWheelAndTheTileOpensAFreshCycle) {
    OpenWithGems(2);
    ASSERT_TRUE(w.Shown("Wheel"));
    EXPECT_TRUE(wheel().wheel_processing);
    EXPECT_EQ(w.gp().gems, 1);  // the first spin is paid on opening
    StopAndLand();
    ASSERT_TRUE(AnyPositionUsed());
    if (w.Shown("Wheel/PrizePopup")) w.Click("Wheel/PrizePopup/Panel/ButtonTake");

    w.Click("Wheel/Panel/ButtonClose");
    EXPECT_FALSE(w.Shown("Wheel"));
    EXPECT_TRUE(w.Reachable("Windows/Main/Grid/Btn08")) << "the office stays covered";

    w.Click("Windows/Main/Grid/Btn08");
    ASSERT_TRUE(w.Shown("Wheel"));
    EXPECT_FALSE(AnyPositionUsed()) << "a reopened wheel keeps the old cycle";
    EXPECT_EQ(w.objects().wheel->collectedList.size(), 0u);
    EXPECT_TRUE(wheel().wheel_processing);
    EXPECT_EQ(w.gp().gems, 0);
}

TEST_F(WheelWindowTest, ClosingDuringASpinFadesTheMusicOutInsteadOfCuttingIt) {
    OpenWithGems(2);
    w.Seconds(0.5f);
    const engine::AudioSource& music = *wheel().audioSrc;
    ASSERT_TRUE(music.isPlaying());
    ASSERT_FLOAT_EQ(music.volume(), 0.8f);

    w.Click("Wheel/Panel/ButtonClose");
    w.Frames(1);
    ASSERT_FALSE(w.Shown("Wheel"));
    EXPECT_TRUE(music.isPlaying()) << "the close cut the music";
    // From 0.8 to 0 over 2 s, easing out (quintic): the volume stays between the curve's values a
    // frame either side of each moment.
    const auto curve = [](float seconds) {
        return Corvane::Tools::Tween::BaseTween::Estimate(Corvane::Tools::Tween::TweenType::EaseOutQuint, 0.8f, 0.0f,
                                                          seconds, 2.0f);
    };
    float elapsed = GameWorld::kFrame;
    for (const float at : {0.5f, 1.0f, 1.5f}) {
        w.Seconds(at - elapsed);
        elapsed = at;
        EXPECT_TRUE(music.isPlaying()) << at << " s";
        EXPECT_LE(music.volume(), curve(at - 2 * GameWorld::kFrame) + 1e-6f) << at << " s";
        EXPECT_GE(music.volume(), curve(at + GameWorld::kFrame) - 1e-6f) << at << " s";
    }
    w.Seconds(2.0f - elapsed + 2 * GameWorld::kFrame);
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(WheelWindowTest, TheGiftPopupPresentsEachAwardAndItsCornerButtonDismissesIt) {
    OpenWithGems(9);
    // Spin until a box reveals a prize that is awarded (four of the nine are empty).
    for (int spin = 0; spin < 9 && !w.Shown("Wheel/PrizePopup"); ++spin) {
        if (spin > 0) w.Click("Wheel/Panel/StateFree/ButtonContinue");
        StopAndLand();
    }
    ASSERT_TRUE(w.Shown("Wheel/PrizePopup"));
    EXPECT_FALSE(w.Reachable("Wheel/Panel/StateFree/ButtonContinue")) << "the popup must cover the wheel";
    EXPECT_TRUE(w.Shown("Wheel/PrizePopup/Panel/Gift"));
    EXPECT_FALSE(w.Shown("Wheel/PrizePopup/Panel/ImageGift"));

    w.Click("Wheel/PrizePopup/Panel/ButtonOpen");
    EXPECT_FALSE(w.Shown("Wheel/PrizePopup/Panel/Gift"));
    EXPECT_TRUE(w.Shown("Wheel/PrizePopup/Panel/ImageGift"));
    const kariera::PrizeElementSO* prize = w.objects().prizePopup->skin;
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(w.TextOf("Wheel/PrizePopup/Panel/Text").rfind(prize->GetLocalizedName(), 0), 0u)
        << w.TextOf("Wheel/PrizePopup/Panel/Text");

    w.Click("Wheel/PrizePopup/Panel/PanelClose/ButtonClose");
    EXPECT_FALSE(w.Shown("Wheel/PrizePopup"));
    EXPECT_TRUE(w.Reachable("Wheel/Panel/StateFree/ButtonContinue"));
    EXPECT_EQ(wheel().collectedList.size(), 1u);
}

TEST_F(WheelWindowTest, APrizeThatLandsAsThePlayerLeavesIsAwardedButNotPresented) {
    OpenWithGems(9);
    // Spin until a prize pops into the collected row, and leave while it pops.
    for (int spin = 0; spin < 9 && wheel().collectedList.empty(); ++spin) {
        if (spin > 0) w.Click("Wheel/Panel/StateFree/ButtonContinue");
        w.Seconds(2.1f);
        w.Click("Wheel/Panel/StateFree/ButtonStop");
        for (int frame = 0; frame < 1200 && wheel().collectedList.empty() && wheel().wheel_processing; ++frame) {
            w.Frames(1);
        }
        w.Frames(2);
    }
    ASSERT_EQ(wheel().collectedList.size(), 1u);
    ASSERT_FALSE(w.Shown("Wheel/PrizePopup"));
    w.Click("Wheel/Panel/ButtonClose");
    w.Seconds(2.0f);
    EXPECT_FALSE(w.objects().prizePopup->showed);
    EXPECT_TRUE(w.Reachable("Windows/Main/Grid/Btn08"));
    int captioned = 0;  // the game captions the cell of each prize it awards
    for (int k = 0; k < 9; ++k) {
        captioned += w.TextOf("Wheel/Panel/Wheel/Cell" + std::to_string(k) + "/ImageItem/CaptionText").empty() ? 0 : 1;
    }
    EXPECT_EQ(captioned, 1);
}

}  // namespace
}  // namespace scene::testing
