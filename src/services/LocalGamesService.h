#pragma once
// The games service kept on this machine: a local profile signs in (its name from a setting, else
// the login name of the environment; an avatar drawn from the name), the result arriving a short
// while later on the main thread. Achievement progress and the leaderboards live in the service's
// own tables in the settings store's file, which deleting the saved game leaves alone. Its
// achievements and leaderboards screens are overlays on the canvas with a close button.

#include "services/GamesService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

class Database;
class SettingsStore;

class LocalGamesService final : public GamesService {
public:
    struct Achievement {
        std::string id;
        std::string titleKey;  // localization key of its name on the achievements screen
    };
    struct Board {
        std::string id;
        std::string titleKey;
        bool lowerIsBetter = false;
    };
    struct Options {
        /// The local profile's name; empty: the login name of the environment.
        std::string playerName;
        /// Makes every sign-in fail (to try the game's signed-out path).
        bool failSignIn = false;
        /// Seconds of game time between the sign-in request and its result.
        float signInDelay = 0.5f;
        /// What the screens list; the defaults are the game's deployment identifiers.
        std::vector<Achievement> achievements = DefaultAchievements();
        std::vector<Board> boards = DefaultBoards();
    };

    /// Keeps its tables in `store`'s database (created when absent). The store must outlive it.
    LocalGamesService(SettingsStore& store, Options options);
    ~LocalGamesService() override;
    LocalGamesService(const LocalGamesService&) = delete;
    LocalGamesService& operator=(const LocalGamesService&) = delete;

    /// Options from the environment: KARIERA_PLAYER_NAME names the profile, and
    /// KARIERA_GAMES_SIGNIN=fail makes the sign-in fail.
    [[nodiscard]] static Options OptionsFromEnvironment();
    [[nodiscard]] static std::vector<Achievement> DefaultAchievements();
    [[nodiscard]] static std::vector<Board> DefaultBoards();
    /// A 64 x 64 picture that is the same for the same name: a symmetric 5 x 5 pattern in a colour
    /// taken from the name.
    [[nodiscard]] static Avatar MakeAvatar(const std::string& name);

    void Activate() override;
    void Authenticate(std::function<void(bool)> done) override;
    [[nodiscard]] bool authenticated() const override { return signedIn_; }
    [[nodiscard]] std::string userName() const override;
    [[nodiscard]] std::optional<Avatar> userImage() const override;
    void ReportProgress(const std::string& achievementId, double progress, std::function<void(bool)> done) override;
    void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done) override;
    void LoadScores(const std::string& boardId, std::function<void(std::vector<Score>)> done) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    /// Stored progress of an achievement for the profile (0 when never reported).
    [[nodiscard]] double achievementProgress(const std::string& achievementId) const;
    [[nodiscard]] bool active() const noexcept { return active_; }

private:
    [[nodiscard]] const Board* FindBoard(const std::string& id) const noexcept;
    [[nodiscard]] std::string ProfileName() const;

    Options options_;
    SettingsStore& store_;
    bool tables_ = false;  // its tables are in the store's file
    bool active_ = false;
    bool signedIn_ = false;
    std::string name_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
