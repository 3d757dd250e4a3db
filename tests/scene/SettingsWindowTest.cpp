// The settings window as the player meets it: the office's gear opens it with the kept choices,
// each choice applies at once, and the choices come back after "Start over" and a new start of
// the program over the same data directory.

#include "GameWorld.h"

#include "engine/AudioDevice.h"
#include "engine/TextScale.h"
#include "engine/Toggle.h"
#include "services/PlayerSettings.h"

namespace scene::testing {
namespace {

constexpr const char* kPanel = "Windows/Settings/Panel/";

struct Shown {
    bool sound;
    bool music;
    bool vibration;
    const char* size;  // the text size that is ticked
};

void ExpectShown(const GameWorld& world, const Shown& expected) {
    auto on = [&world](const std::string& name) {
        const engine::GameObject* object = world.Find(kPanel + name);
        return object && object->GetComponent<engine::Toggle>()->isOn();
    };
    EXPECT_EQ(on("Sound"), expected.sound);
    EXPECT_EQ(on("Music"), expected.music);
    EXPECT_EQ(on("Vibration"), expected.vibration);
    for (const char* size : {"Size100", "Size125", "Size150"}) {
        EXPECT_EQ(on(std::string("TextSize/") + size), std::string(size) == expected.size) << size;
    }
}

TEST(SettingsWindow, ChoicesApplyAtOnceAndOutliveStartOverAndARestart) {
    const TempDir data;
    {
        GameWorld world(false, "en", nullptr, data.path());
        world.StartNewGame();
        world.Click("Windows/Main/ButtonSettings");
        ASSERT_TRUE(world.Shown("Windows/Settings"));
        EXPECT_FALSE(world.Reachable("Windows/Main/ButtonNext")) << "the backdrop takes every click";
        ExpectShown(world, {true, true, true, "Size100"});

        world.Click(std::string(kPanel) + "Sound");
        EXPECT_TRUE(engine::Audio::muted());
        world.Click(std::string(kPanel) + "Music");
        EXPECT_TRUE(engine::Audio::musicMuted());
        world.Click(std::string(kPanel) + "Vibration");
        world.Click(std::string(kPanel) + "TextSize/Size150");
        EXPECT_FLOAT_EQ(engine::TextScale::Get(), 1.5f);
        world.Click(std::string(kPanel) + "TextSize/Size125");
        EXPECT_FLOAT_EQ(engine::TextScale::Get(), 1.25f);
        ExpectShown(world, {false, false, false, "Size125"});
        world.Click(std::string(kPanel) + "Languages/ButtonRussian");
        EXPECT_EQ(world.TextOf(std::string(kPanel) + "Caption"), "Настройки");
        EXPECT_TRUE(world.Shown("Windows/Settings")) << "the language changes in place";

        world.Click(std::string(kPanel) + "ButtonBack");
        EXPECT_FALSE(world.Shown("Windows/Settings"));
        EXPECT_TRUE(world.Reachable("Windows/Main/ButtonNext"));
    }
    EXPECT_FALSE(engine::Audio::muted());

    GameWorld world(false, "en", nullptr, data.path());
    EXPECT_TRUE(engine::Audio::muted()) << "the kept sound setting applies at start";
    world.StartNewGame();  // answers "start over", which deletes every key of the saved game
    EXPECT_FALSE(services::SettingsStore::Instance().HasKey("sound"));
    world.Click("Windows/Main/ButtonSettings");
    ExpectShown(world, {false, false, false, "Size125"});
    EXPECT_FLOAT_EQ(engine::TextScale::Get(), 1.25f);
    EXPECT_EQ(services::PlayerSettings::Instance().language(), "ru");
    EXPECT_FALSE(services::PlayerSettings::Instance().vibration());
}

}  // namespace
}  // namespace scene::testing
