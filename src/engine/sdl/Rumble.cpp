#include "engine/sdl/Rumble.h"

#include "engine/Log.h"

#include <SDL.h>

#include <algorithm>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace engine::sdl {

namespace {

/// The first haptic device with rumble, opened on first use; null when there is none.
SDL_Haptic* Device() {
    // The search runs once and its result is kept, even null: a device plugged in afterwards is
    // not noticed.
    static SDL_Haptic* device = [] {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return static_cast<SDL_Haptic*>(nullptr);
        for (int i = 0; i < SDL_NumHaptics(); ++i) {
            SDL_Haptic* haptic = SDL_HapticOpen(i);
            if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
                Log::Info(std::string("vibration through ") + SDL_HapticName(i));
                return haptic;
            }
            if (haptic) SDL_HapticClose(haptic);
        }
        return static_cast<SDL_Haptic*>(nullptr);
    }();
    return device;
}

}  // namespace

#ifdef __EMSCRIPTEN__
// clang-format off
// The browser's vibration has no strength: a phone's motor runs for the time or not at all.
EM_JS(int, kariera_vibrate, (int milliseconds), {
    return typeof navigator.vibrate === 'function' && navigator.vibrate(milliseconds) ? 1 : 0;
});
// clang-format on
#endif

bool Rumble(int milliseconds, int amplitude) {
    if (milliseconds <= 0 || amplitude <= 0) return false;
#ifdef __EMSCRIPTEN__
    return kariera_vibrate(milliseconds) != 0;
#endif
    SDL_Haptic* haptic = Device();
    if (!haptic) return false;
    const float strength = static_cast<float>(std::min(amplitude, kMaxRumbleAmplitude)) / kMaxRumbleAmplitude;
    return SDL_HapticRumblePlay(haptic, strength, static_cast<Uint32>(milliseconds)) == 0;
}

}  // namespace engine::sdl
