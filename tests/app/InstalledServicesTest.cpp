// The program's services: what is installed while the object lives, and what comes back after.

#include "app/InstalledServices.h"

#include "engine/AudioDevice.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Services are told apart by address: the test notes which objects answer before, looks again
// while InstalledServices lives, and once more after it is gone.
TEST(InstalledServices, InstallsEveryServiceAndPutsBackWhatWasInstalledBefore) {
    const testsupport::TempDir dir("kariera-app");
    services::Localization before;
    // With an override already in place, the later check shows that the previous object comes back
    // and not merely the built-in default.
    const services::Localization::Override outer(before);
    services::SettingsStore& builtInStore = services::SettingsStore::Instance();
    services::AnalyticsService& builtInAnalytics = services::AnalyticsService::Instance();
    services::AdvertService& builtInAdverts = services::AdvertService::Instance();
    services::VibrationService& builtInVibration = services::VibrationService::Instance();
    {
        // The texts are declared before the services and so are destroyed after them;
        // Localization::Instance() refers to them until the services put the previous object back.
        services::Localization texts;
        InstalledServices installed(texts, {.dataDirectory = dir.path(), .games = {{.playerName = "Ada"}}});
        EXPECT_EQ(&services::Localization::Instance(), &texts);
        EXPECT_EQ(&services::SettingsStore::Instance(), &installed.store());
        EXPECT_EQ(installed.store().path(), dir / "settings.sqlite");
        EXPECT_TRUE(installed.store().persistent());
        // The games service is reached through a pointer, null when none is installed, while the
        // others are references that have a built-in object to fall back on.
        ASSERT_NE(services::GamesService::Instance(), nullptr);
        EXPECT_NE(&services::AnalyticsService::Instance(), &builtInAnalytics);
        EXPECT_NE(&services::AdvertService::Instance(), &builtInAdverts);
        EXPECT_EQ(&services::VibrationService::Instance(), &builtInVibration) << "no rumble asked for";
    }
    EXPECT_EQ(&services::Localization::Instance(), &before);
    EXPECT_EQ(&services::SettingsStore::Instance(), &builtInStore);
    EXPECT_EQ(services::GamesService::Instance(), nullptr);
    EXPECT_EQ(&services::AnalyticsService::Instance(), &builtInAnalytics);
    EXPECT_EQ(&services::AdvertService::Instance(), &builtInAdverts);
}

TEST(InstalledServices, WithoutAGamesProfileNoGamesServiceIsInstalledAndRumbleReplacesTheVibration) {
    const testsupport::TempDir dir("kariera-app");
    services::VibrationService& builtInVibration = services::VibrationService::Instance();
    services::Localization texts;
    {
        // The opposite choice to the test above: no games profile, so the pointer stays null, and
        // rumble set, so the vibration service is replaced for the length of this block.
        const InstalledServices installed(texts, {.dataDirectory = dir.path(), .rumble = true});
        EXPECT_EQ(services::GamesService::Instance(), nullptr);
        EXPECT_NE(&services::VibrationService::Instance(), &builtInVibration);
    }
    EXPECT_EQ(&services::VibrationService::Instance(), &builtInVibration);
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// The player's settings of one data directory across two starts of the services.
TEST(InstalledServices, ThePlayersLanguageComesBackUnlessTheRunNamesOneAndMuteWinsForTheRun) {
    // The blocks below share this directory, so what one start stores is what the next one reads.
    const testsupport::TempDir dir("kariera-app");
    services::Localization texts;
    texts.LoadLanguage("en", R"({"Hello": "Hello"})", "en.json");
    texts.LoadLanguage("ru", R"({"Hello": "Привет"})", "ru.json");
    {
        InstalledServices installed(texts, {.dataDirectory = dir.path()});
        EXPECT_EQ(&services::PlayerSettings::Instance(), &installed.settings());
        EXPECT_FALSE(engine::Audio::muted());
        installed.settings().SetLanguage("ru");
        // Sound is stored as on so that the muted start below contradicts it: the run is silent,
        // yet the setting still reads true.
        installed.settings().SetSound(true);
    }
    {
        InstalledServices installed(texts, {.dataDirectory = dir.path(), .mute = true});
        EXPECT_EQ(texts.currentLanguage(), "ru");
        EXPECT_TRUE(engine::Audio::muted());
        EXPECT_TRUE(installed.settings().sound()) << "--mute leaves the stored choice alone";
    }
    // Muting ends with the object that asked for it, though the audio state is global.
    EXPECT_FALSE(engine::Audio::muted());
    // The store still holds ru, so setting en by hand makes a difference visible: had the next
    // start read the settings, the language would be ru again.
    texts.SetLanguage("en");
    {
        const InstalledServices installed(texts, {.dataDirectory = dir.path(), .languageFromSettings = false});
        EXPECT_EQ(texts.currentLanguage(), "en");
    }
    {
        // A stored language without texts is passed over.
        InstalledServices installed(texts, {.dataDirectory = dir.path()});
        installed.settings().SetLanguage("de");
    }
    // The start above read ru from the store before de was saved, so the texts go back to en
    // first. The last start then finds de, has no texts for it and leaves en in place.
    texts.SetLanguage("en");
    const InstalledServices installed(texts, {.dataDirectory = dir.path()});
    EXPECT_EQ(texts.currentLanguage(), "en");
}

}  // namespace
}  // namespace app
