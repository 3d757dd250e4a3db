/*
 * Each clock getter reads the current scene's FrameClock through one helper, so the values follow
 * whichever scene is current at the call. The calendar year is separate: it comes from the system
 * unless an override is set.
 */
#include "engine/Time.h"

#include "engine/Scene.h"

#include <ctime>

namespace engine {

namespace {

std::optional<int> g_yearOverride;

// Without a current scene the getters read a default FrameClock, so callers need no check of their
// own.
const FrameClock& Clock() noexcept {
    static const FrameClock none{};
    const Scene* s = Scene::Current();
    return s ? s->clock() : none;
}

}  // namespace

float Time::deltaTime() noexcept { return Clock().deltaTime; }
float Time::unscaledDeltaTime() noexcept { return Clock().unscaledDeltaTime; }
float Time::time() noexcept { return static_cast<float>(Clock().time); }
float Time::unscaledTime() noexcept { return static_cast<float>(Clock().unscaledTime); }
double Time::timeAsDouble() noexcept { return Clock().time; }
double Time::unscaledTimeAsDouble() noexcept { return Clock().unscaledTime; }
float Time::timeScale() noexcept { return Clock().timeScale; }
std::uint64_t Time::frameCount() noexcept { return Clock().frameCount; }

// Without a current scene the new scale is dropped, not kept for a later one.
void Time::SetTimeScale(float scale) noexcept {
    if (Scene* s = Scene::Current()) s->SetTimeScale(scale);
}

int Time::LocalYear() noexcept {
    if (g_yearOverride) return *g_yearOverride;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // If the conversion fails, the year falls back to 1970.
    if (!localtime_r(&now, &local)) return 1970;
    return local.tm_year + 1900;
}

void Time::SetLocalYearOverride(std::optional<int> year) noexcept { g_yearOverride = year; }

}  // namespace engine
