/*
 * Exercises the player's choices from storage to effect: constructing a PlayerSettings reads them
 * from the store and applies them to the engine, and each setter changes the value, the engine
 * and, where the store can be written, the stored row. The mute flags and the text scale are
 * engine-wide, so they are checked through static calls and must return to their defaults when a
 * PlayerSettings ends. Tests about restarts therefore close one store and settings pair in an
 * inner scope before opening the next on the same file. Other tests plant odd rows, pass values
 * that are not offered, or make the folder read-only.
 */
#include "services/PlayerSettings.h"

#include "engine/AudioDevice.h"
#include "engine/TextScale.h"
#include "services/Database.h"
#include "services/SettingsStore.h"
#include "support/FaultyDisk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace services {
namespace {

using testsupport::TempDir;

TEST(PlayerSettings, DefaultsApplyAndChoicesOutliveStartOverAndARestart) {
    const TempDir dir("kariera-player-settings");
    const auto file = dir / "settings.sqlite";
    {
        // The settings are declared after the store they refer to, so they are destroyed first.
        // The end of this block closes both, which makes the second half a real reopening of the
        // file.
        SettingsStore store(file);
        PlayerSettings settings(store);
        EXPECT_TRUE(settings.sound());
        EXPECT_TRUE(settings.music());
        EXPECT_TRUE(settings.vibration());
        EXPECT_EQ(settings.textSizePercent(), 100);
        EXPECT_EQ(settings.language(), "");
        EXPECT_FALSE(engine::Audio::muted());

        settings.SetSound(false);
        settings.SetMusic(false);
        settings.SetVibration(false);
        settings.SetTextSizePercent(150);
        settings.SetLanguage("ru");
        EXPECT_TRUE(engine::Audio::muted());
        EXPECT_TRUE(engine::Audio::musicMuted());
        EXPECT_FLOAT_EQ(engine::TextScale::Get(), 1.5f);

        store.SetInt("gp_money", 500);
        store.DeleteAll();  // what "Start over" does
        EXPECT_FALSE(store.HasKey("gp_money"));
        EXPECT_FALSE(settings.sound());
        EXPECT_EQ(settings.textSizePercent(), 150);
    }
    // Without this reset a muted or enlarged run would leak into whatever uses the engine next in
    // the same process.
    EXPECT_FALSE(engine::Audio::muted()) << "the end of the settings puts the defaults back";
    EXPECT_FALSE(engine::Audio::musicMuted());
    EXPECT_FLOAT_EQ(engine::TextScale::Get(), 1.0f);

    SettingsStore store(file);
    const PlayerSettings settings(store);
    EXPECT_FALSE(settings.sound());
    EXPECT_FALSE(settings.music());
    EXPECT_FALSE(settings.vibration());
    EXPECT_EQ(settings.textSizePercent(), 150);
    EXPECT_EQ(settings.language(), "ru");
    EXPECT_TRUE(engine::Audio::muted()) << "what is stored applies at start";
    EXPECT_TRUE(engine::Audio::musicMuted());
    EXPECT_FLOAT_EQ(engine::TextScale::Get(), 1.5f);
    // The choices live in the player_settings table, apart from the keys that HasKey and DeleteAll
    // work on, which is why starting over leaves them alone.
    EXPECT_FALSE(store.HasKey("sound")) << "the settings are not among the saved game's keys";
}

TEST(PlayerSettings, AMutedRunIsSilentWithoutChangingTheStoredChoice) {
    SettingsStore store;
    PlayerSettings settings(store, /*mutedRun=*/true);
    EXPECT_TRUE(settings.sound());
    // sound() reports the stored choice and soundAudible() what can be heard; a muted run
    // separates the two.
    EXPECT_FALSE(settings.soundAudible());
    EXPECT_TRUE(engine::Audio::muted());
    settings.SetSound(true);
    EXPECT_TRUE(engine::Audio::muted());
    // Switching off and on again makes a real change of value, which must not lift the run's mute
    // either.
    settings.SetSound(false);
    settings.SetSound(true);
    EXPECT_TRUE(settings.sound());
    EXPECT_TRUE(engine::Audio::muted());
}

TEST(PlayerSettings, OddStoredValuesReadAsTheDefaults) {
    struct Case {
        const char* key;
        const char* value;  // SQL literal
        bool sound;
        bool vibration;
        int textSize;
        const char* language;
    };
    // Each row plants one value and lists all the expected settings, so a bad value must not
    // disturb the others. Sizes are matched against a list, not a range: 130 lies between the
    // accepted 125 and 150 yet reads as 100. 4294967446 is 2^32 + 150, so narrowing it to 32 bits
    // before the check would wrongly give 150.
    const Case cases[] = {
        {"sound", "0", false, true, 100, ""},
        {"sound", "7", true, true, 100, ""},
        {"sound", "'off'", true, true, 100, ""},
        {"sound", "9999999999999", true, true, 100, ""},
        {"vibration", "x'00'", true, true, 100, ""},
        {"vibration", "0.0", true, true, 100, ""},
        {"textSize", "125", true, true, 125, ""},
        {"textSize", "130", true, true, 100, ""},
        {"textSize", "-150", true, true, 100, ""},
        {"textSize", "'150'", true, true, 100, ""},
        {"textSize", "4294967446", true, true, 100, ""},  // 150 in its low 32 bits
        {"language", "'en'", true, true, 100, "en"},
        {"language", "'EN'", true, true, 100, ""},
        {"language", "'r u'", true, true, 100, ""},
        {"language", "''", true, true, 100, ""},
        {"language", "'abcdefghijk'", true, true, 100, ""},
        {"language", "12", true, true, 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        SettingsStore store;
        { const PlayerSettings first(store); }  // makes the table
        Database db(store.database());
        // The value is spliced in unquoted so that the literal picks the SQLite type: 125 is an
        // integer, '150' text, 0.0 a real and x'00' a blob.
        db.Execute(std::string("INSERT INTO player_settings(key, value) VALUES('") + c.key + "', " + c.value + ")");
        const PlayerSettings settings(store);  // read at start
        EXPECT_EQ(settings.sound(), c.sound);
        EXPECT_EQ(settings.vibration(), c.vibration);
        EXPECT_EQ(settings.textSizePercent(), c.textSize);
        EXPECT_EQ(settings.language(), c.language);
    }
}

TEST(PlayerSettings, ChoicesOutsideTheOffersAreIgnored) {
    SettingsStore store;
    PlayerSettings settings(store);
    // Starting from 125 rather than the default 100 tells an ignored value from one that resets
    // the setting.
    settings.SetTextSizePercent(125);
    for (const int odd : {0, 99, 110, 151, 200, -125}) settings.SetTextSizePercent(odd);
    EXPECT_EQ(settings.textSizePercent(), 125);
    settings.SetLanguage("ru");
    // The empty string is what language() gives before any choice, yet the setter does not accept
    // it as a way back.
    for (const char* odd : {"", "RU", "r-u", "ru\n"}) settings.SetLanguage(odd);
    EXPECT_EQ(settings.language(), "ru");
}

TEST(PlayerSettings, ChoicesThatCannotBeStoredApplyForTheRunAndAreToldOnce) {
    const TempDir dir("kariera-player-settings");
    const auto folder = dir / "data";
    const auto file = folder / "settings.sqlite";
    {
        SettingsStore store(file);
        PlayerSettings settings(store);
        settings.SetTextSizePercent(125);
        EXPECT_FALSE(settings.TakeNotKeptNotice()) << "stored: nothing to tell";
    }
    // This has to come after the first block, which needs a writable folder to create the file and
    // store 125.
    const testsupport::FaultyDisk readOnly = testsupport::FaultyDisk::ReadOnly(folder);
    if (!readOnly) GTEST_SKIP() << "cannot make a folder read-only here: " << readOnly.reason();
    {
        SettingsStore store(file);
        ASSERT_TRUE(store.readOnly());
        PlayerSettings settings(store);
        EXPECT_EQ(settings.textSizePercent(), 125);
        settings.SetTextSizePercent(150);
        settings.SetSound(false);
        EXPECT_EQ(settings.textSizePercent(), 150) << "the choice holds for this run";
        EXPECT_FLOAT_EQ(engine::TextScale::Get(), 1.5f);
        EXPECT_FALSE(settings.sound());
        EXPECT_TRUE(engine::Audio::muted());
        EXPECT_TRUE(settings.TakeNotKeptNotice());
        // A third change that cannot be stored, made after the notice was taken, must not raise it
        // again.
        settings.SetMusic(false);
        EXPECT_FALSE(settings.TakeNotKeptNotice()) << "told once a run";
    }
    SettingsStore store(file);
    EXPECT_EQ(PlayerSettings(store).textSizePercent(), 125) << "the file keeps what it held";
}

}  // namespace
}  // namespace services
