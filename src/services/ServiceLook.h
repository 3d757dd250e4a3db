#pragma once
// The colours of the screens the local services draw over the game (the advert, the achievements
// and the leaderboards), which take the game's own look: its card, raised row, gold, text and button
// colours. The game's palette lives with its windows, which services may not include, so the
// values are repeated here and a test holds the two together.

#include "engine/Math.h"

namespace services::look {

inline constexpr engine::Color kCard = engine::Color::FromRgba8(0x1E, 0x2D, 0x45);
inline constexpr engine::Color kCardLight = engine::Color::FromRgba8(0x2A, 0x3D, 0x5C);
inline constexpr engine::Color kGold = engine::Color::FromRgba8(0xFF, 0xCD, 0x00);
inline constexpr engine::Color kBlue = engine::Color::FromRgba8(0x2F, 0x6F, 0xD6);
inline constexpr engine::Color kGreen = engine::Color::FromRgba8(0x27, 0xA0, 0x5A);
inline constexpr engine::Color kText = engine::Color::FromRgba8(0xF4, 0xF6, 0xFA);
inline constexpr engine::Color kMuted = engine::Color::FromRgba8(0xA9, 0xB6, 0xCC);
/// The dim layer under a service's screen, which also takes every click meant for the game.
inline constexpr engine::Color kBackdrop = engine::Color::FromRgba8(0x05, 0x08, 0x10, 0xE6);

}  // namespace services::look
