#pragma once
// The local analytics: every event becomes one JSON line appended to a file (analytics.jsonl in
// the data directory; the program gives the path), e.g.
//   {"name":"App Close","parameters":{"session":"00:02:10.5000000"},"time":"2026-12-23T09:41:07.250Z"}
// with "value" only when the event has one. The file is opened, appended, flushed and closed for
// each event, so a crash loses nothing already sent. A file that cannot be written is logged once
// and the events are dropped; the game goes on. Without a path nothing is written.
// Initialisation always succeeds and calls its finish callback at once; the hide-game callback is
// kept and called by SetGameShown, the one way this SDK covers the game.

#include "services/AnalyticsService.h"

#include <filesystem>

namespace services {

class LocalAnalyticsService final : public AnalyticsService {
public:
    /// Events go to `file` (empty: nowhere).
    explicit LocalAnalyticsService(std::filesystem::path file = {});

    [[nodiscard]] bool IsInitialized() const noexcept override { return initialized_; }
    void Init(InitCallback onInitialized, HideCallback onHideGame) override;
    void ActivateApp() override;
    void LogAppEvent(std::string_view name, std::optional<double> value, const Parameters& parameters) override;

    /// The SDK's own screen leaves (true) or covers (false) the game: passed to the hide-game callback.
    void SetGameShown(bool shown);

    [[nodiscard]] const std::filesystem::path& file() const noexcept { return file_; }
    [[nodiscard]] int activations() const noexcept { return activations_; }

private:
    std::filesystem::path file_;
    HideCallback onHideGame_;
    bool initialized_ = false;
    bool failureLogged_ = false;
    int activations_ = 0;
};

}  // namespace services
