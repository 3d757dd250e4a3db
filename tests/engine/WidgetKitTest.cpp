// The widget kit's building blocks: what a button block and a label are made of, and that a label
// which is gone takes no text (where placed and stretched objects land: LayoutTest).

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/WidgetKit.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

TEST(WidgetKit, AButtonBlockIsAColouredButtonThatRunsItsAction) {
    Scene scene;
    int clicks = 0;
    const Color green = Color::FromRgba8(0x2E, 0x7D, 0x32);
    Button* button = kit::ButtonBlock(
        scene.canvas(), "Go", {kit::kCentre, {200, 70}, {0, 0}}, green, 12.0f, [&clicks] { ++clicks; },
        KeyRole::Cancel);
    const auto* face = button->gameObject().GetComponent<Image>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->color(), green);
    EXPECT_EQ(face->cornerRadius(), 12.0f);
    EXPECT_EQ(button->keyRole(), KeyRole::Cancel);
    scene.Step(1.0f / 60);
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 1);
    // Without an action the button still presses, and nothing runs.
    Button* idle = kit::ButtonBlock(scene.canvas(), "Idle", {}, green, 0.0f, {});
    scene.Step(1.0f / 60);
    EXPECT_TRUE(idle->Press());
}

TEST(WidgetKit, SetTextWritesALiveLabelAndIgnoresOneThatIsGone) {
    Scene scene;
    GameObject* object = kit::Node(scene.canvas(), "Label", {});
    const Ref<Text> label = kit::Label(*object, {30, Color::Black(), true, TextAnchor::MiddleLeft});
    EXPECT_EQ(label->fontSize(), 30);
    EXPECT_EQ(label->color(), Color::Black());
    EXPECT_TRUE(label->bold());
    EXPECT_EQ(label->alignment(), TextAnchor::MiddleLeft);
    kit::SetText(label, "Hello");
    EXPECT_EQ(label->text(), "Hello");

    Destroy(object);
    scene.Step(1.0f / 60);
    ASSERT_FALSE(label);
    kit::SetText(label, "Nobody reads this");
    kit::SetText(Ref<Text>(), "Nor this");
}

}  // namespace
}  // namespace engine::testing
