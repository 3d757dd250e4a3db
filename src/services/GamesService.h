#pragma once
// The games service as the game uses it: activation, the local player's sign-in with a result
// callback, the player's name and avatar, achievement progress, score reports, loading a board's
// scores, and the service's own achievements and leaderboards screens. Every callback arrives on
// the main thread. The program installs one implementation (an Override); without one the game
// behaves as if every sign-in failed.

#include "engine/RawImage.h"
#include "services/ServiceSlot.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

class GamesService {
public:
    /// RGBA8 pixels, row by row from the top.
    using Avatar = engine::RawImage::Texture;

    struct Score {
        std::string player;
        std::int64_t value = 0;
    };

    virtual ~GamesService() = default;

    /// Makes this service the game's active social platform.
    virtual void Activate() = 0;
    /// Signs the local player in; `done(success)` arrives later on the main thread.
    virtual void Authenticate(std::function<void(bool)> done) = 0;
    [[nodiscard]] virtual bool authenticated() const = 0;
    /// The signed-in player's display name ("" while signed out).
    [[nodiscard]] virtual std::string userName() const = 0;
    /// The signed-in player's avatar, when it is available.
    [[nodiscard]] virtual std::optional<Avatar> userImage() const = 0;

    /// Progress of an achievement, 100 meaning complete.
    virtual void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done) = 0;
    /// The board's scores, best first.
    virtual void LoadScores(const std::string& boardId, std::function<void(std::vector<Score>)> done) = 0;

    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;

    /// The installed service, or null.
    [[nodiscard]] static GamesService* Instance() noexcept { return ServiceSlot<GamesService>::Installed(); }
    using Override = ServiceSlot<GamesService>::Override;
};

}  // namespace services
