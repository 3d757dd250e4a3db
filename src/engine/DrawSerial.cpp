/*
 * Keeps one process-wide counter that starts at 1 and steps by one.
 */
#include "engine/DrawSerial.h"

namespace engine {

namespace {
std::uint64_t g_serial = 1;
}  // namespace

std::uint64_t DrawSerial::Get() noexcept { return g_serial; }

void DrawSerial::Bump() noexcept { ++g_serial; }

}  // namespace engine
