// The property and subordinates windows as a player uses them: every row's button opens the yes/no
// popup about that row's item, the popup keeps the rows and the exit out of reach (and Escape on it
// only cancels), and a confirmed deal turns the row's mark and caption over and takes the money.

#include "GameWorld.h"

#include "economy/UIMenuLichImush.h"
#include "economy/UIMenuPodchinennie.h"
#include "navigation/StringExtensions.h"

namespace scene::testing {
namespace {

using kariera::Localize;

struct ItemWindow {
    const char* tile;
    const char* window;
    int rows;
    const char* buyKey;
    const char* sellKey;
    // What a deal on `row` costs now: the price, or the advance of a fifth of the salary.
    std::function<std::int32_t(const SceneObjects&, int)> cost;
};

std::ostream& operator<<(std::ostream& out, const ItemWindow& w) { return out << w.window; }

const ItemWindow kWindows[] = {
    {"Btn05", "LichImush", 6, "BtnBuy", "BtnSell",
     [](const SceneObjects& p, int row) { return p.imush->prices[static_cast<std::size_t>(row)]; }},
    {"Btn06", "Podchinennie", 5, "PodchNanyatBtn", "PodchUvolit",
     [](const SceneObjects& p, int row) { return p.podch->prices[static_cast<std::size_t>(row)] / 5; }},
};

class ItemWindows : public ::testing::TestWithParam<ItemWindow> {};

TEST_P(ItemWindows, EachRowAsksAboutItsOwnItemAndADealTurnsTheRowOver) {
    const ItemWindow& w = GetParam();
    const std::string base = std::string("Windows/") + w.window;
    GameWorld world;
    world.StartNewGame();
    world.Click(std::string("Windows/Main/Grid/") + w.tile);
    ASSERT_TRUE(world.Shown(base));
    EXPECT_FALSE(world.Shown(base + "/PopupBuy"));

    for (int i = 0; i < w.rows; ++i) {
        SCOPED_TRACE(i);
        const std::string row = base + "/Rows/Row" + std::to_string(i);
        EXPECT_FALSE(world.Shown(row + "/Check"));
        EXPECT_EQ(world.TextOf(row + "/Button/Label"), Localize(w.buyKey));
        EXPECT_EQ(world.TextOf(row + "/Price").rfind("<color=#FFCD00FF>$</color>", 0), 0u);

        world.Click(row + "/Button");
        ASSERT_TRUE(world.Shown(base + "/PopupBuy"));
        const std::string question = world.TextOf(base + "/PopupBuy/Text");
        EXPECT_NE(question.find(world.TextOf(row + "/Name")), std::string::npos) << question;
        EXPECT_FALSE(world.Reachable(row + "/Button")) << "the backdrop keeps the rows out of reach";
        EXPECT_FALSE(world.Reachable(base + "/ButtonExit"));

        // Escape answers the popup, not the window's exit behind it.
        const std::int32_t year = world.gp().currentYear;
        engine::EventSystem(world.scene).KeyDown(engine::Key::Escape);
        world.Frames(1);
        EXPECT_FALSE(world.Shown(base + "/PopupBuy"));
        EXPECT_TRUE(world.Shown(base));
        EXPECT_EQ(world.gp().currentYear, year);

        kariera::Wallet::Set(world.gp().money, 2000000000);
        const std::int32_t cost = w.cost(world.objects(), i);
        world.Click(row + "/Button");
        world.Click(base + "/PopupBuy/ButtonOk");
        EXPECT_FALSE(world.Shown(base + "/PopupBuy"));
        EXPECT_EQ(world.gp().money, 2000000000 - cost);
        EXPECT_TRUE(world.Shown(row + "/Check"));
        EXPECT_EQ(world.TextOf(row + "/Button/Label"), Localize(w.sellKey));
    }
}

INSTANTIATE_TEST_SUITE_P(Game, ItemWindows, ::testing::ValuesIn(kWindows),
                         [](const auto& row) { return std::string(row.param.window); });

}  // namespace
}  // namespace scene::testing
