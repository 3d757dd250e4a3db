#include "services/AnalyticsService.h"

#include "services/LocalAnalyticsService.h"

namespace services {
namespace {
AnalyticsService* g_instance = nullptr;
}  // namespace

AnalyticsService& AnalyticsService::Instance() {
    if (g_instance != nullptr) return *g_instance;
    static LocalAnalyticsService builtIn;
    return builtIn;
}

void AnalyticsService::SetInstance(AnalyticsService* instance) noexcept { g_instance = instance; }

}  // namespace services
