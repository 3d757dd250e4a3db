// The prize reveal popup: its start-up look-ups and its three buttons.

#include "engine/Engine.h"
#include "prizes/PrizeElementSO.h"
#include "prizes/UIPrize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kariera {
namespace {

using engine::LogLevel;

// Builds a popup by hand in a bare scene, works it through its own methods and reads the
// animator's trigger counts. One test provokes errors on purpose, so stderr output is off while
// LogCapture still records them.
class UIPrizeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStderrEnabled(false); }
    // The switch is static and outlasts the fixture, so it is turned back on for the tests that
    // follow.
    void TearDown() override { engine::Log::SetStderrEnabled(true); }

    /// A hidden popup with every child but `missing`, its buttons not yet usable.
    UIPrize* Build(const std::string& missing = {}) {
        engine::Scene::BuildScope scope(scene);
        engine::GameObject* root = scene.CreateObject("PrizePopup", &scene.canvas());
        // Hidden before the popup is added, so its start-up waits until a test activates it, when
        // the children and fields are in place.
        root->SetActive(false);
        for (const char* child : {"Panel", "ShadowBg", "PanelClose"}) {
            if (child != missing) scene.CreateObject(child, root);
        }
        anim = root->AddComponent<engine::Animator>();
        auto* popup = root->AddComponent<UIPrize>();
        popup->btn_open = scene.CreateObject("Open", root)->AddComponent<engine::Button>();
        popup->btn_close = scene.CreateObject("Close", root)->AddComponent<engine::Button>();
        // Off on purpose, so that a test can see the start-up turn both buttons on.
        popup->btn_open->SetInteractable(false);
        popup->btn_close->SetInteractable(false);
        popup->image_gift = scene.CreateObject("Gift", root)->AddComponent<engine::Image>();
        popup->skin = &gift;
        return popup;
    }

    // Declared before the scene, so it is there to record while the scene is built and until it is
    // destroyed.
    engine::LogCapture log;
    engine::Scene scene;
    engine::Animator* anim{};
    PrizeElementSO gift{.customId = 99,
                        .localizedKey = "Prize.Yacht",
                        .showOnCollected = true,
                        .icon = engine::Sprite{"sprites/prizes/yacht.svg"},
                        .priority = 30};
};

TEST_F(UIPrizeTest, StartsWhenFirstShownAndItsButtonsOpenTakeAndClose) {
    UIPrize* popup = Build();
    EXPECT_FALSE(popup->inited);
    popup->gameObject().SetActive(true);
    EXPECT_TRUE(popup->inited);
    EXPECT_TRUE(popup->btn_open->interactable());
    EXPECT_TRUE(popup->btn_close->interactable());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(popup->_panelCloseButton.get(), popup->gameObject().Find("PanelClose"));

    popup->Show();
    EXPECT_TRUE(popup->showed);
    EXPECT_EQ(anim->TriggerCount("Show"), 1);
    EXPECT_EQ(popup->image_gift->sprite(), gift.icon);

    // Opening leaves the popup shown with its skin set; taking the gift is what hides it.
    popup->OnButtonOpen();
    EXPECT_EQ(anim->TriggerCount("Open"), 1);
    EXPECT_TRUE(popup->showed);
    EXPECT_EQ(popup->skin, &gift);

    popup->OnButtonGetSkin();
    EXPECT_FALSE(popup->showed);
    EXPECT_EQ(anim->TriggerCount("Hide"), 1);

    // Shown again so that closing has its own Hide to count, the second in total.
    popup->Show();
    popup->OnButtonClose();
    EXPECT_FALSE(popup->showed);
    EXPECT_EQ(anim->TriggerCount("Hide"), 2);
}

TEST_F(UIPrizeTest, AMissingChildIsLoggedByName) {
    for (const char* missing : {"Panel", "ShadowBg", "PanelClose"}) {
        SCOPED_TRACE(missing);
        log.Clear();
        Build(missing)->gameObject().SetActive(true);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.lines()[0].text, std::string("Не найден объект ") + missing);
    }
}

}  // namespace
}  // namespace kariera
