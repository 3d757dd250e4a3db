/*
 * Holds the one text scale of the process and bumps the draw serial when it really changes.
 */
#include "engine/TextScale.h"

#include "engine/DrawSerial.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float g_scale = TextScale::kMin;
}  // namespace

float TextScale::Get() noexcept { return g_scale; }

void TextScale::Set(float scale) noexcept {
    // NaN is tested apart because clamp would hand it back unchanged.
    const float kept = std::isnan(scale) ? kMin : std::clamp(scale, kMin, kMax);
    if (kept == g_scale) return;
    g_scale = kept;
    DrawSerial::Bump();
}

}  // namespace engine
