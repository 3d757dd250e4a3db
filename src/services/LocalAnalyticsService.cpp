/*
 * Turns each analytics event into one line of JSON and appends it to a file, doing all the work
 * inside the call. Init, activation and event logging do not depend on each other: an event is
 * written even before Init, provided there is a path. The hide-game callback given to Init is kept
 * until SetGameShown passes it a state.
 */
#include "services/LocalAnalyticsService.h"

#include "engine/Log.h"
#include "services/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>
#include <utility>

namespace services {
namespace {

// UTC, ISO 8601 with milliseconds: 2026-12-23T09:41:07.250Z.
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // tm counts years from 1900 and months from 0. For a clock before 1970 the remainder is
    // negative, so -250 becomes 750.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, millis < 0 ? millis + 1000 : millis);
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path file) : file_(std::move(file)) {}

void LocalAnalyticsService::Init(InitCallback onInitialized, HideCallback onHideGame) {
    onHideGame_ = std::move(onHideGame);
    // Set before the callback runs, so that code inside it already finds IsInitialized true.
    initialized_ = true;
    if (onInitialized) onInitialized();
}

void LocalAnalyticsService::ActivateApp() { ++activations_; }

void LocalAnalyticsService::SetGameShown(bool shown) {
    if (onHideGame_) onHideGame_(shown);
}

void LocalAnalyticsService::LogAppEvent(std::string_view name, std::optional<double> value,
                                        const Parameters& parameters) {
    if (file_.empty()) return;
    nlohmann::json line = {{"name", std::string(name)}, {"parameters", nlohmann::json::object()}};
    if (value) line["value"] = *value;
    for (const auto& [key, text] : parameters) line["parameters"][key] = text;
    line["time"] = Timestamp();
    const std::string text = JsonText(line);

    std::error_code ec;
    // The error code is not examined: if the directory cannot be made, opening the file fails and
    // is handled below.
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (out) out << text << '\n' << std::flush;
    // Catches a failed open as well as a failed write or flush.
    if (!out) {
        if (!failureLogged_) {
            engine::Log::Error("Analytics: cannot write to " + file_.string() +
                               "; events that cannot be written are dropped");
            failureLogged_ = true;
        }
    }
}

}  // namespace services
