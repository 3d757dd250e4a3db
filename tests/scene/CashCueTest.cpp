// The cue of the trading windows: a price or cost above the cash is drawn in the warning colour while
// the window is shown, and its text stays as it was; a cost the cash covers, or the price of what the
// player already owns, is drawn in the table's colour.

#include "GameWorld.h"

#include "economy/CashCue.h"
#include "economy/UIMenuBirja.h"
#include "economy/UIMenuBuisnes.h"
#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuObshestvo.h"
#include "economy/UIMenuPodchinennie.h"
#include "engine/Text.h"

#include <functional>

namespace scene::testing {
namespace {

struct CuedWindow {
    const char* tile;
    const char* label;  // the price or cost that the cue colours
    // What taking that row costs now.
    std::function<std::int32_t(const SceneObjects&)> cost;
};

std::ostream& operator<<(std::ostream& out, const CuedWindow& w) { return out << w.label; }

const CuedWindow kWindows[] = {
    {"Btn04", "Windows/Buisnes/Rows/Row1/Price", [](const SceneObjects& o) { return o.buisnes->prices[1]; }},
    {"Btn05", "Windows/LichImush/Rows/Row0/Price", [](const SceneObjects& o) { return o.imush->prices[0]; }},
    {"Btn06", "Windows/Podchinennie/Rows/Row0/Price", [](const SceneObjects& o) { return o.podch->prices[0] / 5; }},
    {"Btn03", "Windows/Birja/Rows/Row0/Price", [](const SceneObjects& o) { return o.birja->prices[0]; }},
    {"Btn07", "Windows/Obshestvo/Election/Row1/Value", [](const SceneObjects& o) { return o.obsh->k; }},
};

class CashCue : public ::testing::TestWithParam<CuedWindow> {};

TEST_P(CashCue, ACostAboveTheCashIsMarkedWhileShownAndOneItCoversIsNot) {
    const CuedWindow& w = GetParam();
    GameWorld world;
    world.StartNewGame();
    world.Click(std::string("Windows/Main/Grid/") + w.tile);
    const auto* label = world.Find(w.label)->GetComponent<engine::Text>();
    ASSERT_TRUE(label);
    const std::int32_t cost = w.cost(world.objects());
    ASSERT_GT(cost, 0);
    const std::string text = label->text();

    kariera::Wallet::Set(world.gp().money, cost - 1);
    world.Frames(1);
    EXPECT_EQ(label->color(), kariera::CashCue::kBeyondCash) << "cost " << cost << ", cash " << cost - 1;
    EXPECT_EQ(label->text(), text) << "the cue is a colour, not markup";

    kariera::Wallet::Set(world.gp().money, cost);
    world.Frames(1);
    EXPECT_EQ(label->color(), kariera::CashCue::kCovered) << "cost " << cost << ", cash " << cost;
}

INSTANTIATE_TEST_SUITE_P(Windows, CashCue, ::testing::ValuesIn(kWindows));

TEST(CashCueOwned, WhatIsOwnedIsNeverMarkedAndADealMarksTheRestAgain) {
    GameWorld world;
    world.StartNewGame();
    world.Click("Windows/Main/Grid/Btn05");
    const kariera::UIMenuLichImush& imush = *world.objects().imush;
    const auto* first = world.Find("Windows/LichImush/Rows/Row0/Price")->GetComponent<engine::Text>();
    const auto* second = world.Find("Windows/LichImush/Rows/Row1/Price")->GetComponent<engine::Text>();
    // The second item is in reach before the first is bought, and is not after it.
    kariera::Wallet::Set(world.gp().money, imush.prices[0] + imush.prices[1] - 1);
    world.Frames(1);
    EXPECT_EQ(second->color(), kariera::CashCue::kCovered);
    world.Click("Windows/LichImush/Rows/Row0/Button");
    world.Click("Windows/LichImush/PopupBuy/ButtonOk");
    ASSERT_TRUE(imush.checks[0]);
    EXPECT_EQ(second->color(), kariera::CashCue::kBeyondCash);
    kariera::Wallet::Set(world.gp().money, 0);
    world.Frames(1);
    EXPECT_EQ(first->color(), kariera::CashCue::kCovered) << "an owned item's price is what it sells for";
}

}  // namespace
}  // namespace scene::testing
