#pragma once
// The game's platform services for as long as this object lives: the settings store, the player's
// settings kept in it (the language they chose last is switched to at once, unless the run names
// one), the caller's language texts, the local games service, analytics and adverts, and for the window SDL's
// haptics as the vibration. Each is made here and installed as its service's instance; the end of
// this object removes them again, putting back what was installed before. The program, the tests'
// worlds and the benchmarks' game session all set their services up with it.

#include "services/AdvertService.h"
#include "services/AnalyticsService.h"
#include "services/GamesService.h"
#include "services/LocalAdvertService.h"
#include "services/LocalAnalyticsService.h"
#include "services/LocalGamesService.h"
#include "services/Localization.h"
#include "services/PlayerSettings.h"
#include "services/SettingsStore.h"
#include "services/VibrationService.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace app {

struct ServiceOptions {
    /// Holds the settings file (settings.sqlite) and the analytics events (analytics.jsonl).
    std::filesystem::path dataDirectory;
    /// The local games profile; none: no games service is installed, as if every sign-in failed.
    std::optional<services::LocalGamesService::Options> games;
    services::LocalAdvertOptions adverts;
    /// Vibrates through SDL's haptic devices; false keeps the built-in vibration, which only
    /// records the calls.
    bool rumble = false;
    /// Hands every committed save to the window's platform to keep (the browser copies the data
    /// folder to its lasting storage; on the desktop the file is already on the disk).
    bool keepStore = false;
    /// No sound for this run (--mute), whatever the sound setting holds.
    bool mute = false;
    /// False when the run names its language (--lang): the stored choice is then not applied.
    bool languageFromSettings = true;
};

class InstalledServices {
public:
    /// `texts` (loaded by the caller) must outlive this object.
    InstalledServices(services::Localization& texts, const ServiceOptions& options);
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;

    [[nodiscard]] services::SettingsStore& store() noexcept { return store_; }
    [[nodiscard]] services::PlayerSettings& settings() noexcept { return settings_; }

private:
    // Each override comes after what it installs, so it ends first.
    services::SettingsStore store_;
    services::SettingsStore::Override useStore_{store_};
    services::PlayerSettings settings_;
    services::PlayerSettings::Override useSettings_{settings_};
    services::Localization::Override useTexts_;
    std::optional<services::LocalGamesService> games_;
    services::LocalAnalyticsService analytics_;
    services::LocalAdvertService adverts_;
    std::unique_ptr<services::VibrationService> vibration_;
    std::optional<services::GamesService::Override> useGames_;
    services::AnalyticsService::Override useAnalytics_{analytics_};
    services::AdvertService::Override useAdverts_{adverts_};
    std::optional<services::VibrationService::Override> useVibration_;
};

}  // namespace app
