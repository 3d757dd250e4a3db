/*
 * Ties the analytics SDK to the component's life: construction takes the start time and brings the
 * SDK up, the start step schedules the run event, and quitting reports how long the session
 * lasted. Both SDK callbacks come back through a checked reference to the component, so they do
 * nothing once it is gone. The running time passes through FormatSession, which works on plain
 * integers and touches no shared state.
 */
#include "platform/FacebookManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "services/AnalyticsService.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

namespace kariera {
namespace {

FacebookManager* g_instance = nullptr;

constexpr float kRunEventDelay = 3.0f;

}  // namespace

// The clock is settled before _startTime reads it; this relies on now_ being declared first in the
// class, since members initialise in declaration order.
FacebookManager::FacebookManager(Clock now)
    : now_(now ? std::move(now) : Clock([] { return std::chrono::steady_clock::now(); })),
      _startTime(now_()),
      sdk_(&services::AnalyticsService::Instance()) {
    g_instance = this;
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        return;
    }
    // The SDK keeps the callbacks beyond this component's life: they check that it still exists.
    const engine::Ref<FacebookManager> self(this);
    sdk_->Init(
        [self] {
            if (auto* manager = self.get()) manager->InitCallback();
        },
        [self](bool shown) {
            if (auto* manager = self.get()) manager->OnHideGame(shown);
        });
}

FacebookManager::~FacebookManager() {
    // A newer instance may have replaced this one in g_instance, and its registration must
    // survive.
    if (g_instance == this) g_instance = nullptr;
}

FacebookManager* FacebookManager::Instance() noexcept { return g_instance; }

void FacebookManager::Start() {
    Invoke([this] { TestStart(); }, kRunEventDelay);
}

void FacebookManager::OnApplicationQuit() { OnGameClose(); }

void FacebookManager::TestStart() { OnGameRun(); }

void FacebookManager::OnGameRun() {
    if (_onGameRun) return;
    // Set before the event goes out, so any further call, delayed or direct, sends nothing.
    _onGameRun = true;
    sdk_->LogAppEvent("App Run", std::nullopt, {});
}

void FacebookManager::OnGameClose() {
    const auto running = std::chrono::duration_cast<std::chrono::nanoseconds>(now_() - _startTime);
    sdk_->LogAppEvent("App Close", std::nullopt, {{"session", FormatSession(running)}});
    // The hold comes after the event is logged, because it exists to give that event time to
    // leave.
    engine::Application::HoldWhileQuitting(closeDelay);
}

void FacebookManager::OnFightStart() { sdk_->LogAppEvent("Fight Start", std::nullopt, {}); }

void FacebookManager::InitCallback() {
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
    } else {
        engine::Log::Info("Не удалось инициализировать SDK аналитики");
    }
}

void FacebookManager::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

// For example, 90,061.5 seconds gives 1 day, 3,661 remaining seconds and a fraction of 5,000,000
// ticks: "1.01:01:01.5000000".
std::string FacebookManager::FormatSession(std::chrono::nanoseconds running) {
    // Whole ticks of 100 ns, cut toward zero; the magnitude is unsigned so that no value overflows.
    const std::int64_t ticks = running.count() / 100;
    // The sign is taken from the ticks, so -50 ns, cut to zero, prints as "00:00:00" without a
    // minus.
    const bool negative = ticks < 0;
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    constexpr std::uint64_t kTicksPerSecond = 10'000'000;
    constexpr std::uint64_t kTicksPerDay = kTicksPerSecond * 86'400;
    const std::uint64_t days = magnitude / kTicksPerDay;
    const std::uint64_t seconds = magnitude / kTicksPerSecond % 86'400;
    const std::uint64_t fraction = magnitude % kTicksPerSecond;

    std::string text = negative ? "-" : "";
    if (days > 0) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (fraction > 0) text += fmt::format(".{:07}", fraction);
    return text;
}

}  // namespace kariera
