// The local games service and the connector's reports: achievements and boards in the store's
// file, the speed board's reference, the overlays, and the avatar.

#include "CoreWorld.h"
#include "platform/GooglePlayConnector.h"
#include "services/LocalGamesService.h"

namespace kariera::testing {
namespace {

// Signs a player in through a local service on the world's store. The service and its override are
// members, so they are in place before the constructor body creates the connector. The world must
// outlive this object, because the store and the connector belong to it.
struct SignedIn {
    explicit SignedIn(CoreWorld& world, std::string name = "Ada")
        : games(world.store, {.playerName = std::move(name), .signInDelay = 0.0f}) {
        connector = world.scene.CreateObject("Connector")->AddComponent<GooglePlayConnector>();
        // A service that answers inside Authenticate needs one frame. The local one answers
        // through the scene even with no delay, so a second frame lets the result arrive.
        world.Frame();
        world.Frame();
    }
    services::LocalGamesService games;
    // Declared after games so that it is destroyed first and never refers to a service that is
    // already gone.
    const services::GamesService::Override useGames{games};
    GooglePlayConnector* connector;
};

// The callback fills a local vector by reference, so this works just for services that answer
// before LoadScores returns. A board without scores gives an empty vector.
std::vector<std::int64_t> Board(services::GamesService& games, const std::string& id) {
    std::vector<std::int64_t> values;
    games.LoadScores(id, [&](std::vector<services::GamesService::Score> scores) {
        for (const auto& s : scores) values.push_back(s.value);
    });
    return values;
}

TEST(GamesConnector, ReportsScoresAndKeepsTheBestPerBoard) {
    CoreWorld world;
    SignedIn signedIn(world);
    GooglePlayConnector& c = *signedIn.connector;
    ASSERT_TRUE(c.logined);
    // The rating is multiplied by 100, so 200 is stored as 20000 and the later 15000 does not
    // replace it.
    c.ChangeRating(200);
    c.ChangeRating(150);
    EXPECT_EQ(Board(signedIn.games, c.leaderRich), (std::vector<std::int64_t>{20000}));
    // INT32_MAX times 100 wraps to -100 in 32 bits, which is lower than the stored best and leaves
    // the board alone.
    c.ChangeRating(INT32_MAX);  // formed in 32 bits, then widened
    EXPECT_EQ(Board(signedIn.games, c.leaderRich), (std::vector<std::int64_t>{20000}));

    // The speed board keeps the fewest years; an empty board takes anything below 999.
    c.ChangeRatingSpeed(998);
    EXPECT_EQ(Board(signedIn.games, c.leaderSpeed), (std::vector<std::int64_t>{998}));
    // 12 beats 998 and is kept; 40 is worse than 12 and is dropped.
    c.ChangeRatingSpeed(12);
    c.ChangeRatingSpeed(40);
    EXPECT_EQ(Board(signedIn.games, c.leaderSpeed), (std::vector<std::int64_t>{12}));
}

TEST(GamesConnector, StatusAchievementsNeedASignedInPlayerAndAKnownStatus) {
    CoreWorld world;
    {
        SignedIn signedIn(world, "Ada");
        signedIn.connector->ChangeStatus(4);
        // Neither 9 nor -1 has an entry in ach_statuses, so both must be ignored before the array
        // is indexed.
        signedIn.connector->ChangeStatus(9);
        signedIn.connector->ChangeStatus(-1);
        // Progress is kept as reported, 500, and is not cut to 100.
        EXPECT_DOUBLE_EQ(signedIn.games.achievementProgress(signedIn.connector->ach_statuses[4]), 500.0);
    }
    services::LocalGamesService refused(world.store, {.playerName = "Ada", .failSignIn = true, .signInDelay = 0.0f});
    refused.Authenticate(nullptr);
    world.Frame();
    EXPECT_FALSE(refused.authenticated());
    // Starts as true so that the check fails if the callback is not called at all.
    bool reported = true;
    refused.ReportScore(5, "board", [&](bool ok) { reported = ok; });
    EXPECT_FALSE(reported);
    EXPECT_TRUE(Board(refused, "board").empty());
}

// Status 0 is where a life starts and no election reaches it: the screen lists the four statuses a
// player can win, each at 0 % until its election is won.
TEST(GamesConnector, TheAchievementsScreenListsOnlyTheStatusesAnElectionCanReach) {
    CoreWorld world;
    SignedIn signedIn(world);
    // Winning status 2 does not complete status 1, which stays at 0 in the expected list.
    signedIn.connector->ChangeStatus(2);
    signedIn.connector->ShowAchiventUI();
    engine::GameObject* overlay = world.scene.Find("GamesServiceAchievements");
    ASSERT_NE(overlay, nullptr);
    std::vector<std::string> rows;
    // Rows are read until a number is missing, so a surplus row, such as one for status 0, would
    // show up in the comparison.
    for (int i = 0; const engine::GameObject* row = overlay->Find("Row" + std::to_string(i)); ++i) {
        rows.push_back(row->GetComponent<engine::Text>()->text());
    }
    const auto progress = [](int status, const char* percent) {
        return CoreWorld::T("GamesService.AchievementProgress",
                            {CoreWorld::T("GamesService.Achievement" + std::to_string(status)), percent});
    };
    EXPECT_EQ(rows, (std::vector<std::string>{
                        progress(1, "0"),
                        CoreWorld::T("GamesService.AchievementDone", {CoreWorld::T("GamesService.Achievement2")}),
                        progress(3, "0"), progress(4, "0")}));
}

TEST(GamesConnector, TheScreensAreOverlaysWithACloseButton) {
    CoreWorld world;
    SignedIn signedIn(world);
    signedIn.connector->ChangeStatus(1);
    signedIn.connector->ChangeRating(3);
    signedIn.connector->ShowAchiventUI();
    engine::GameObject* overlay = world.scene.Find("GamesServiceAchievements");
    ASSERT_NE(overlay, nullptr);
    const std::string done = CoreWorld::T("GamesService.AchievementDone", {CoreWorld::T("GamesService.Achievement1")});
    bool listed = false;
    for (const auto& child : overlay->children()) {
        // Children without a text component give null here and are passed over.
        if (auto* t = child->GetComponent<engine::Text>(); t && t->text() == done) listed = true;
    }
    EXPECT_TRUE(listed);
    ASSERT_TRUE(overlay->Find("Close")->GetComponent<engine::Button>()->Press());
    // The press asks for the overlay to close, and a frame is run before it is expected to be
    // gone.
    world.Frame();
    EXPECT_EQ(world.scene.Find("GamesServiceAchievements"), nullptr);

    signedIn.connector->ShowLeadersRichUI();
    engine::GameObject* boards = world.scene.Find("GamesServiceLeaderboards");
    ASSERT_NE(boards, nullptr);
    bool scoreShown = false;
    for (const auto& child : boards->children()) {
        // The expected row is rank 1, the player's name and the score of 300, which is the
        // reported rating of 3 times 100.
        if (auto* t = child->GetComponent<engine::Text>();
            t && t->text() == CoreWorld::T("GamesService.ScoreRow", {"1", "Ada", "300"}))
            scoreShown = true;
    }
    EXPECT_TRUE(scoreShown);
}

// Stands in for a platform games service whose avatar never arrives.
class AvatarlessService final : public services::GamesService {
public:
    void Activate() override {}
    // Answers inside the call, so the connector is signed in after a single frame. The callback is
    // called unchecked and must not be empty.
    void Authenticate(std::function<void(bool)> done) override { done(true); }
    [[nodiscard]] bool authenticated() const override { return true; }
    [[nodiscard]] std::string userName() const override { return "Ada"; }
    [[nodiscard]] std::optional<Avatar> userImage() const override {
        ++avatarAsks;
        return std::nullopt;
    }
    void ReportProgress(const std::string&, double, std::function<void(bool)>) override {}
    void ReportScore(std::int64_t, const std::string&, std::function<void(bool)>) override {}
    void LoadScores(const std::string&, std::function<void(std::vector<Score>)> done) override { done({}); }
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI() override {}
    // Mutable because userImage is const and still has to count its calls.
    mutable int avatarAsks = 0;
};

// The checks fall at 5.5, 6.5 and 12.5 seconds, half a second away from the six-second marks, so
// rounding in the summed 0.1 steps cannot shift a request across a check.
TEST(GamesConnector, DetailsThatNeverArriveAreAskedForAgainEverySixSeconds) {
    CoreWorld world;
    AvatarlessService service;
    const services::GamesService::Override useService(service);
    engine::GameObject* holder = world.scene.CreateObject("Connector", &world.scene.canvas());
    auto* connector = holder->AddComponent<GooglePlayConnector>();
    // The widgets are assigned before the first frame, in which the connector signs in and hides
    // the avatar.
    connector->userIdText = world.scene.CreateObject("Name", holder)->AddComponent<engine::Text>();
    connector->userImage = world.scene.CreateObject("Avatar", holder)->AddComponent<engine::RawImage>();
    world.Frame();
    ASSERT_TRUE(connector->logined);
    // Taken as a baseline, so the test does not depend on how often sign-in itself asks.
    const int asksAtSignIn = service.avatarAsks;
    EXPECT_FALSE(connector->userImage->gameObject().activeSelf());
    for (int i = 0; i < 55; ++i) world.Frame(0.1f);  // 5.5 s
    EXPECT_EQ(service.avatarAsks, asksAtSignIn);
    for (int i = 0; i < 10; ++i) world.Frame(0.1f);  // 6.5 s
    EXPECT_EQ(service.avatarAsks, asksAtSignIn + 1);
    // The first retry stops the waiting state and shows both widgets although no picture came, yet
    // requests go on, as the second one at 12.5 seconds shows.
    EXPECT_TRUE(connector->userImage->gameObject().activeSelf());
    EXPECT_TRUE(connector->userIdText->gameObject().activeSelf());
    EXPECT_FALSE(connector->loadUserInfo);
    for (int i = 0; i < 60; ++i) world.Frame(0.1f);  // 12.5 s
    EXPECT_EQ(service.avatarAsks, asksAtSignIn + 2);
    // The service does return "Ada", but with the avatar missing the connector keeps the default
    // name.
    EXPECT_EQ(connector->social_userName, CoreWorld::T("GooglePlay.Default.Name"));
}

// The picture depends on the name alone, so a player keeps the same one between runs. Its size is
// 64 by 64 pixels of four bytes, 16384 in all.
TEST(LocalGamesService, TheAvatarIsTheSameForTheSameNameAndDiffersForAnother) {
    const auto a = services::LocalGamesService::MakeAvatar("Ada");
    ASSERT_EQ(a.rgba.size(), 64u * 64u * 4u);
    EXPECT_EQ(a.rgba, services::LocalGamesService::MakeAvatar("Ada").rgba);
    EXPECT_NE(a.rgba, services::LocalGamesService::MakeAvatar("Grace").rgba);
}

TEST(LocalGamesService, ScoresSurviveReopeningTheFile) {
    TempDir dir;
    const auto path = dir.path() / "settings.db";
    {
        services::SettingsStore store(path);
        services::LocalGamesService games(store, {.playerName = "Ada", .signInDelay = 0.0f});
        games.Authenticate(nullptr);  // no scene: the result comes at once
        ASSERT_TRUE(games.authenticated());
        // The board id contains a quote and SQL text, so it can be found again just when it is
        // stored as a plain value and not joined into the statement.
        games.ReportScore(42, "it's; DROP TABLE games_scores; --", nullptr);
    }
    // The first store has been closed at the end of the block, so the score read below comes from
    // the file and not from memory.
    services::SettingsStore store(path);
    services::LocalGamesService games(store, {.playerName = "Ada"});
    // This second service never signs in, so reading a board needs no signed-in player, unlike
    // reporting a score.
    EXPECT_EQ(Board(games, "it's; DROP TABLE games_scores; --"), (std::vector<std::int64_t>{42}));
}

}  // namespace
}  // namespace kariera::testing
