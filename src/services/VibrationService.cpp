#include "services/VibrationService.h"

#include "services/LocalVibrationService.h"

namespace services {
namespace {
VibrationService* g_instance = nullptr;
}  // namespace

VibrationService& VibrationService::Instance() {
    if (g_instance != nullptr) return *g_instance;
    static LocalVibrationService builtIn;
    return builtIn;
}

void VibrationService::SetInstance(VibrationService* instance) noexcept { g_instance = instance; }

}  // namespace services
