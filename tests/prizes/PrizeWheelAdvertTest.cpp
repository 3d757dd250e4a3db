// The wheel's advert button: three gems for a watched advert, and a spin straight after.

#include "WheelWorld.h"

#include <gtest/gtest.h>

namespace kariera::testing {
namespace {

class PrizeWheelAdvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Spend the last gem on a landing, which leaves the advert panel showing.
        w.core.gp->gems = 1;
        w.mainMenu->OnButtonPrizmashine();
        w.StopOn(3);
        ASSERT_TRUE(w.adsPanel->activeSelf());
        ASSERT_EQ(w.core.gp->gems, 0);
    }
    /// Presses the advert button and watches the whole 1 s video.
    void WatchAdvert() {
        ASSERT_TRUE(w.wheel->button_addcoint->Press());
        ASSERT_TRUE(w.ads.showing());
        w.Run(1.2f);
    }

    WheelWorld w;
};

TEST_F(PrizeWheelAdvertTest, WithEveryPositionUsedAFreshCycleStartsAndSpendsOneOfTheThreeGems) {
    w.wheel->opened_Items_list.fill(true);  // as after nine landings
    w.wheel->lastPrizeOpenNum = 8;
    w.core.buisnes->checks[1] = true;  // the bar is owned now, so the new list offers the apartment
    WatchAdvert();

    EXPECT_EQ(w.core.gp->gems, 2);
    EXPECT_EQ(w.wheel->youGems, 2);
    EXPECT_TRUE(w.freePanel->activeSelf());
    EXPECT_FALSE(w.adsPanel->activeSelf());
    EXPECT_TRUE(w.wheel->wheel_processing);
    EXPECT_EQ(w.wheel->opened_Items_list, (std::array<bool, 9>{}));
    EXPECT_EQ(w.wheel->lastPrizeOpenNum, -1);
    EXPECT_FALSE(w.Cell(3).opened());
    const auto& list = w.wheel->prizeList;
    EXPECT_EQ(std::count(list.begin(), list.end(), &w.Prize("prizeApartment")), 1);
    EXPECT_EQ(std::count(list.begin(), list.end(), &w.Prize("prizeBar")), 0);
}

TEST_F(PrizeWheelAdvertTest, WithAFreePositionTheCycleGoesOn) {
    WatchAdvert();
    EXPECT_EQ(w.core.gp->gems, 2);
    EXPECT_TRUE(w.wheel->wheel_processing);
    EXPECT_TRUE(w.wheel->opened_Items_list[3]);
    EXPECT_EQ(w.wheel->lastPrizeOpenNum, 0);
    EXPECT_TRUE(w.Cell(3).opened());
}

TEST_F(PrizeWheelAdvertTest, AnAdvertClosedEarlyChangesNothing) {
    ASSERT_TRUE(w.wheel->button_addcoint->Press());
    w.Run(0.5f);
    w.ads.Close();
    w.Run(1.0f);
    EXPECT_EQ(w.core.gp->gems, 0);
    EXPECT_TRUE(w.adsPanel->activeSelf());
    EXPECT_FALSE(w.wheel->wheel_processing);
}

}  // namespace
}  // namespace kariera::testing
