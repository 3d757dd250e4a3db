#include "services/AdvertService.h"

#include "services/LocalAdvertService.h"

namespace services {
namespace {
AdvertService* g_instance = nullptr;
}  // namespace

AdvertService& AdvertService::Instance() {
    if (g_instance != nullptr) return *g_instance;
    static LocalAdvertService builtIn;
    return builtIn;
}

void AdvertService::SetInstance(AdvertService* instance) noexcept { g_instance = instance; }

}  // namespace services
