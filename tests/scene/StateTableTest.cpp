// `dump state` and `set` over the real scene: the numbers come from the live components, nested
// by their dotted names, and set refuses what does not fit or cannot be set.

#include "GameWorld.h"

#include "economy/UIMenuBirja.h"

namespace scene::testing {
namespace {

TEST(SceneState, DumpNestsTheLiveNumbersAndSetChangesThem) {
    GameWorld world;
    std::string error;
    // A negative amount shows that the sign survives both the setting and the dump.
    ASSERT_TRUE(world.hooks().SetValue("money", -2500000, error)) << error;
    ASSERT_TRUE(world.hooks().SetValue("birja.kolvo.2", 31, error)) << error;
    // Flags are set with 0 or 1 but dumped as JSON booleans, so the 1 given here is expected back
    // as true.
    ASSERT_TRUE(world.hooks().SetValue("imush.checks.4", 1, error)) << error;
    ASSERT_TRUE(world.hooks().SetValue("calendarYear", 2041, error)) << error;
    EXPECT_EQ(world.gp().money, -2500000);
    EXPECT_EQ(world.objects().birja->kolvo[2], 31);

    const nlohmann::json state = world.hooks().DumpState();
    EXPECT_EQ(state["money"], -2500000);
    EXPECT_EQ(state["birja"]["kolvo"], nlohmann::json::array({0, 0, 31, 0, 0}));
    EXPECT_EQ(state["imush"]["checks"][4], true);
    EXPECT_EQ(state["calendarYear"], 2041);
    EXPECT_EQ(state["popups"], 0);
    // With no window open the list is an empty array, not null, so a reader of the dump can rely
    // on its type.
    EXPECT_EQ(state["windows"], nlohmann::json::array());
    world.ReachStartMenu();
    EXPECT_EQ(world.gp().startYear, 2041) << "the new game starts in the fixed year";
}

TEST(SceneState, SetRefusesWhatItCannotTake) {
    const struct {
        const char* name;
        // The value is 64 bits wide so that 2147483648, one more than a signed 32-bit number can
        // hold, reaches SetValue unchanged and can be refused there.
        std::int64_t value;
        const char* error;
    } cases[] = {
        {"nothing", 1, "unknown state name 'nothing'"},
        {"money", 2147483648LL, "value 2147483648 does not fit 'money' (a 32-bit number)"},
        {"save_enabled", 2, "'save_enabled' is a flag: give 0 or 1, not 2"},
        {"popups", 1, "'popups' cannot be set"},
        {"birja.kolvo", 1, "'birja.kolvo' is a list: set one entry, e.g. 'birja.kolvo.0'"},
        {"birja.kolvo.5", 1, "unknown state name 'birja.kolvo.5'"},
        {"calendarYear", 0, "calendarYear takes a year from 1 to 9999, not 0"},
    };
    GameWorld world;
    for (const auto& c : cases) {
        // A fresh string for each case keeps the message of an earlier refusal from passing for
        // this one.
        std::string error;
        EXPECT_FALSE(world.hooks().SetValue(c.name, c.value, error)) << c.name;
        EXPECT_EQ(error, c.error);
    }
    // A refusal must also leave the number alone. Had the oversized value been cut to 32 bits and
    // stored, money would now be -2147483648.
    EXPECT_EQ(world.gp().money, 0);
}

}  // namespace
}  // namespace scene::testing
