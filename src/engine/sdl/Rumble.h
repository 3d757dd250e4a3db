#pragma once
// Vibration through SDL's haptic devices (a rumble pad, a phone's motor): the first device found
// rumbles for the given time at the given strength. Where there is none, nothing happens. The
// services' vibration layer calls this; it includes no SDL header.

namespace engine::sdl {

/// Rumbles for `milliseconds` at `amplitude` (0 to 1; clamped). Returns whether a device played it.
bool Rumble(int milliseconds, float amplitude);

}  // namespace engine::sdl
