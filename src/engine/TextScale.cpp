#include "engine/TextScale.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float g_scale = TextScale::kMin;
}  // namespace

float TextScale::Get() noexcept { return g_scale; }

void TextScale::Set(float scale) noexcept { g_scale = std::isnan(scale) ? kMin : std::clamp(scale, kMin, kMax); }

}  // namespace engine
