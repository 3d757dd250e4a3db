#include "app/InstalledServices.h"

#include "engine/sdl/Rumble.h"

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
      useTexts_(texts),
      analytics_(options.dataDirectory / "analytics.jsonl"),
      adverts_(options.adverts) {
    if (options.games) {
        games_.emplace(store_, *options.games);
        useGames_.emplace(*games_);
    }
    if (options.rumble) {
        vibration_ = std::make_unique<RumbleVibration>();
        useVibration_.emplace(*vibration_);
    }
}

}  // namespace app
