// The wheel's cycle: the award order, the spin and its landing, the gems and the reveal.

#include "WheelWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kariera::testing {
namespace {

using engine::LogLevel;

// Drives the cycle mostly through the buttons and steps time by hand: Open pays for a spin, StopOn
// picks where it lands, and Run lets the reveal play. Position and prize are separate: the
// position picks the box, while the running number of the landing, lastPrizeOpenNum, picks the
// prize from prizeList.
class PrizeWheelTest : public ::testing::Test {
protected:
    GamePlay& gp() const { return *w.core.gp; }
    /// Opens the wheel as the main window's button does.
    void Open(std::int32_t gems) {
        // Set before the press, because opening takes one gem at once: Open(3) leaves 2, Open(1)
        // leaves 0 and still spins, Open(0) shows the advert panel.
        gp().gems = gems;
        w.mainMenu->OnButtonPrizmashine();
    }

    WheelWorld w;
};

TEST_F(PrizeWheelTest, LoadShufflesWithFiftySwapsThenSortsStablyByPriority) {
    std::vector<PrizeElementSO> prizes(9);
    const std::array<std::int32_t, 9> priority{1, 1, 0, 0, 0, 0, 0, 0, 1};
    UIPrizeMashine::PrizeList list;
    for (std::size_t i = 0; i < 9; ++i) {
        prizes[i].priority = priority[i];
        list.push_back(&prizes[i]);
    }
    const auto at = [&](std::initializer_list<int> order) {
        UIPrizeMashine::PrizeList out;
        for (int i : order) out.push_back(&prizes[static_cast<std::size_t>(i)]);
        return out;
    };

    // Two real swaps, then 48 that swap a position with itself.
    w.random.queue = {0, 8, 1, 7};
    // From 0 1 2 3 4 5 6 7 8, swapping positions 0 and 8 gives 8 1 2 3 4 5 6 7 0, and swapping 1
    // and 7 then gives 8 7 2 3 4 5 6 1 0.
    for (int i = 0; i < 48; ++i) w.random.queue.insert(w.random.queue.end(), {3, 3});
    w.random.calls.clear();
    w.wheel->Load(list, true);
    // Fifty swaps take two draws each, so 100 draws with the same bounds.
    EXPECT_EQ(w.random.calls, (std::vector<std::pair<std::int32_t, std::int32_t>>(100, {0, 9})));
    // Shuffled: 8 7 2 3 4 5 6 1 0; equal priorities keep that order.
    EXPECT_EQ(w.wheel->prizeList, at({7, 2, 3, 4, 5, 6, 8, 1, 0}));

    w.random.calls.clear();
    // With false the list is neither shuffled nor sorted: its two leading prizes of priority 1
    // stay ahead of the zeros.
    w.wheel->Load(list, false);
    EXPECT_EQ(w.wheel->prizeList, list);
    EXPECT_TRUE(w.random.calls.empty());

    // A list of the wrong size is refused before any draw and the earlier list stays. Each size
    // logs one error, three in all.
    for (std::size_t size : {0u, 8u, 10u}) {
        UIPrizeMashine::PrizeList wrong(size, &prizes[0]);
        w.wheel->Load(wrong, true);
        EXPECT_EQ(w.wheel->prizeList, list) << size;
    }
    EXPECT_EQ(w.log.Count(LogLevel::Error, "Список призов должен состоять из 9 элементов"), 3);
    EXPECT_TRUE(w.random.calls.empty());
}

// One run: the frame rate to step at, the child from 0 to 8 to land on, and the turn expected
// after the snap. The travel is two turns, 720 degrees, plus a remainder that differs by frame
// rate: 4 at 30 fps, 7 at 60 and 8.5 at 120. It stays under 20, half a 40 degree step, so the
// target remains the topmost child.
struct Landing {
    float fps;
    std::int32_t position;
    float travel;  // degrees turned from the capture to the rest
};

class PrizeWheelLandingTest : public PrizeWheelTest, public ::testing::WithParamInterface<Landing> {};

TEST_P(PrizeWheelLandingTest, ComesToRestTwoTurnsPastTheTargetWithTheTargetOnTop) {
    const Landing c = GetParam();
    Open(3);
    ASSERT_TRUE(w.RunUntil([&] { return w.wheel->button_wheel->IsInteractable(); }, 3.0f, c.fps));
    w.random.queue.push_back(c.position);
    ASSERT_TRUE(w.wheel->button_wheel->Press());
    EXPECT_FLOAT_EQ(w.wheel->need_angle, static_cast<float>(c.position) * 40.0f);

    bool decelerating = false;
    float previous = 0.0f;
    float travel = 0.0f;
    // Gives up after 30 s of frames, 1800 at 60 fps; the assertion after the loop then reports a
    // wheel that has not stopped.
    for (int frame = 0; frame < static_cast<int>(30 * c.fps) && w.wheel->wheel_processing; ++frame) {
        w.Frame(1.0f / c.fps);
        if (decelerating) {
            // Unwraps the angle at a full turn: from 350 to 5 counts as 15, from 10 to 20 as 10.
            // This holds while one frame turns less than 360 degrees.
            travel += std::fmod(w.wheel->angle - previous + 360.0f, 360.0f);
        } else if (w.wheel->init_stop2) {
            // The frame that snaps is not added to travel; counting starts with the next one.
            decelerating = true;
            EXPECT_FLOAT_EQ(w.wheel->angle, w.wheel->need_angle) << "snaps to the target";
        }
        previous = w.wheel->angle;
    }
    ASSERT_FALSE(w.wheel->wheel_processing);
    EXPECT_NEAR(travel, c.travel, 0.5f);
    EXPECT_EQ(w.TopmostChild(), c.position);
    EXPECT_TRUE(w.Cell(c.position).opened());
    EXPECT_TRUE(w.wheel->opened_Items_list[static_cast<std::size_t>(c.position)]);
    EXPECT_EQ(w.wheel->lastPrizeOpenNum, 0);
    EXPECT_EQ(w.log.Count(LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, PrizeWheelLandingTest,
                         ::testing::Values(Landing{60.0f, 5, 727.0f}, Landing{30.0f, 0, 724.0f},
                                           Landing{120.0f, 8, 728.5f}, Landing{60.0f, 0, 727.0f}),
                         [](const auto& param) {
                             // Gives names like 60fps_position5. The cast drops the decimals,
                             // since googletest accepts no dot in a name, and the position keeps
                             // the two 60 fps runs apart.
                             return std::to_string(static_cast<int>(param.param.fps)) + "fps_position" +
                                    std::to_string(param.param.position);
                         });

TEST_F(PrizeWheelTest, StopButtonIsRefusedDuringTheFirstTwoSeconds) {
    Open(3);
    w.Run(1.9f);
    EXPECT_FALSE(w.wheel->button_wheel->Press());
    EXPECT_FALSE(w.wheel->init_stop);
    EXPECT_TRUE(w.wheel->wheel_processing);

    // Shown again mid-spin: the new spin's two seconds count, not the earlier spin's timer.
    Open(3);
    // 3.4 s after the first opening: an earlier timer left running would have enabled the button
    // by now.
    w.Run(1.5f);
    EXPECT_FALSE(w.wheel->button_wheel->Press());
    w.Run(0.6f);
    EXPECT_TRUE(w.wheel->button_wheel->Press());
    EXPECT_TRUE(w.wheel->init_stop);
    EXPECT_FALSE(w.wheel->button_wheel->IsInteractable()) << "one press per spin";
}

TEST_F(PrizeWheelTest, WithoutGemsTheAdvertPanelShowsAndNothingSpins) {
    Open(0);
    w.Run(3.0f);
    EXPECT_TRUE(w.window->activeSelf());
    EXPECT_TRUE(w.adsPanel->activeSelf());
    EXPECT_FALSE(w.freePanel->activeSelf());
    EXPECT_FALSE(w.wheel->wheel_processing);
    EXPECT_FLOAT_EQ(w.wheel->angle, 0.0f);
    EXPECT_FALSE(w.wheel->button_wheel->IsInteractable());
    EXPECT_EQ(gp().gems, 0);
    EXPECT_EQ(w.gemsLabel->text(), "0");
}

TEST_F(PrizeWheelTest, TheLastGemIsPaidAtOnceAndTheAdvertPanelFollowsTheLanding) {
    Open(1);
    EXPECT_EQ(gp().gems, 0) << "paid through OnCoinsChange when the window opens";
    EXPECT_TRUE(w.wheel->wheel_processing);
    EXPECT_TRUE(w.freePanel->activeSelf());
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.gemsLabel->text(), "0");
    EXPECT_GT(w.gemsLabel->transform().localScale().x, 3.0f) << "the label pops";
    w.Run(1.0f);
    EXPECT_FLOAT_EQ(w.gemsLabel->transform().localScale().x, 1.0f);

    w.StopOn(2);
    EXPECT_TRUE(w.adsPanel->activeSelf());
    EXPECT_FALSE(w.freePanel->activeSelf());
    EXPECT_EQ(gp().gems, 0);
}

TEST_F(PrizeWheelTest, BoxesRevealThePrizesInAwardOrderAndAwardThemAfterThePop) {
    w.Prize("prizeMoney").priority = 5;  // money first, whatever the shuffle
    Open(3);
    w.StopOn(6);
    EXPECT_EQ(WheelWorld::OneShots().back(), "snd_prizeFill");
    UIPrizeMashineCell& cell = w.Cell(6);
    EXPECT_TRUE(cell._imageItemGo->activeSelf());
    EXPECT_EQ(cell._imageItem->sprite(), w.Prize("prizeMoney").icon);
    EXPECT_TRUE(w.wheel->button_continue->IsInteractable());
    EXPECT_FALSE(w.wheel->button_wheel->IsInteractable());

    // Times from the landing: nothing at 1.7 s, the item shown at 1.9 s, the pop settled and the
    // money paid at 2.5 s.
    w.Run(1.7f);
    EXPECT_TRUE(w.wheel->collectedList.empty()) << "the reveal waits about 1.8 s";
    EXPECT_EQ(gp().money, 0);
    w.Run(0.2f);
    ASSERT_EQ(w.wheel->collectedList.size(), 1u);
    engine::GameObject* item = w.wheel->collectedList[0].get();
    EXPECT_EQ(item->parent(), w.collected);
    EXPECT_EQ(item->GetComponent<engine::Image>()->sprite(), w.Prize("prizeMoney").icon);
    EXPECT_GT(item->transform().localScale().x, 1.5f);
    EXPECT_EQ(gp().money, 0) << "awarded once the pop has settled";
    w.Run(0.6f);
    EXPECT_FLOAT_EQ(item->transform().localScale().x, 1.0f);
    EXPECT_EQ(gp().money, 300);  // worth 0: (1 x 500 + 100) / 2
    EXPECT_EQ(w.Caption(6), Localize("Prize.Money") + "\n$300");

    // The second box shows the second prize, paid by the second position: (1 x 300/20 + 100) / 2.
    ASSERT_TRUE(w.wheel->button_continue->Press());
    EXPECT_EQ(gp().gems, 1);
    w.StopOn(2);
    w.Run(2.5f);
    EXPECT_EQ(w.wheel->lastPrizeOpenNum, 1);
    // 300 / 20 is 15; with 100 added, 115 halves to 57 in whole numbers, and 300 + 57 makes 357.
    EXPECT_EQ(gp().money, 357);
    EXPECT_EQ(w.wheel->collectedList.size(), 2u);

    // Opening the window again starts a new cycle: boxes closed with their pictures, row emptied.
    std::vector<engine::Sprite> boxes;
    boxes.reserve(9);
    for (int i = 0; i < 9; ++i) boxes.push_back(w.Cell(i)._imageBox->sprite());
    Open(1);
    w.Frame();
    EXPECT_TRUE(w.wheel->collectedList.empty());
    EXPECT_EQ(w.collected->childCount(), 0);
    EXPECT_EQ(w.wheel->lastPrizeOpenNum, -1);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(w.Cell(i).opened());
        EXPECT_FALSE(w.Cell(i)._imageItemGo->activeSelf());
        EXPECT_EQ(w.Caption(i), "");
        EXPECT_EQ(w.Cell(i)._imageBox->sprite(), boxes[static_cast<std::size_t>(i)]);
        EXPECT_NE(
            std::find(w.wheel->box_sprites.begin(), w.wheel->box_sprites.end(), boxes[static_cast<std::size_t>(i)]),
            w.wheel->box_sprites.end());
    }
}

TEST_F(PrizeWheelTest, LandingOnAnOpenedBoxWarnsAndAwardsNothing) {
    Open(3);
    // Marks the cell alone; opened_Items_list[4] stays false, so the warning must come from the
    // cell's own flag.
    w.Cell(4).set_opened(true);
    w.StopOn(4);
    EXPECT_EQ(w.log.Count(LogLevel::Warning, "Ошибка! Попадание на уже взятый приз"), 1);
    EXPECT_EQ(w.wheel->lastPrizeOpenNum, -1);
    EXPECT_FALSE(w.wheel->opened_Items_list[4]) << "the position is not consumed";
    EXPECT_EQ(w.vibration.calls().size(), 2u) << "the stop and the landing";
    EXPECT_EQ(gp().gems, 2) << "the spin's gem stays spent";
    // Past the 2.5 s that a normal reveal and award take, so a late one would show here.
    w.Run(3.0f);
    EXPECT_TRUE(w.wheel->collectedList.empty());
    EXPECT_EQ(gp().money, 0);
    EXPECT_TRUE(w.wheel->button_continue->IsInteractable());
}

}  // namespace
}  // namespace kariera::testing
