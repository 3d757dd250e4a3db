#pragma once
// Vibration through SDL's haptic devices (a rumble pad, a phone's motor): the first device found
// rumbles for the given time at the given strength. Where there is none, nothing happens. The
// services' vibration layer calls this; it includes no SDL header.

namespace engine::sdl {

inline constexpr int kMaxRumbleAmplitude = 255;

/// Rumbles for `milliseconds` at `amplitude`, 1 to 255 as the game's vibration calls give it (the
/// wheel uses 100); out-of-range values are clamped. Returns whether a device played it.
bool Rumble(int milliseconds, int amplitude);

}  // namespace engine::sdl
