/*
 * Constructs the run's services in the order the header declares them, most of them installed as
 * they are made, then the constructor body adds what the options ask for. Games service and
 * vibration sit in optional members, so a run without them installs no override for either.
 */
#include "app/InstalledServices.h"

#include "engine/sdl/Rumble.h"
#include "engine/sdl/SdlBackend.h"

#include <algorithm>
#include <string>
#include <vector>

namespace app {
namespace {

// The window's vibration: SDL's haptic devices, where there are any.
class RumbleVibration final : public services::VibrationService {
public:
    void Vibrate(int milliseconds, int amplitude) override { engine::sdl::Rumble(milliseconds, amplitude); }
};

}  // namespace

InstalledServices::InstalledServices(services::Localization& texts, const ServiceOptions& options)
    : store_(options.dataDirectory / "settings.sqlite"),
      settings_(store_, options.mute),
      useTexts_(texts),
      analytics_(options.dataDirectory / "analytics.jsonl"),
      adverts_(options.adverts) {
    if (options.languageFromSettings) {
        const std::string chosen = settings_.language();
        const std::vector<std::string> known = texts.languages();
        // A stored language that the loaded texts do not have is ignored, and the current language
        // stays.
        if (std::find(known.begin(), known.end(), chosen) != known.end()) texts.SetLanguage(chosen);
    }
    if (options.games) {
        games_.emplace(store_, *options.games);
        useGames_.emplace(*games_);
    }
    if (options.keepStore) store_.SetCommitListener(&engine::sdl::KeepStorage);
    if (options.rumble) {
        vibration_ = std::make_unique<RumbleVibration>();
        useVibration_.emplace(*vibration_);
    }
}

}  // namespace app
