/*
 * Signs the player in to the games service, shows the name and picture, and reports achievements
 * and scores. Start leads through Init to OnSignIn, which on either outcome goes on to GamePlay's
 * InitNewGame, so a new game is set up only after the sign-in answer. A success also starts the
 * timer in Update, which fetches the profile until both name and picture have arrived. The
 * reporting methods ask the service itself whether the player is authenticated and do not use the
 * logined flag.
 */
#include "platform/GooglePlayConnector.h"

#include "core/GamePlay.h"
#include "deployment/GamesServiceIds.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "navigation/StringExtensions.h"
#include "services/GamesService.h"

namespace kariera {

// The position in ach_statuses is the status number that ChangeStatus indexes with, so the order
// of the ids matters.
GooglePlayConnector::GooglePlayConnector()
    : leaderRich(deployment::kLeaderboardRich),
      leaderSpeed(deployment::kLeaderboardSpeed),
      ach_statuses{deployment::kAchievementStatus0, deployment::kAchievementStatus1, deployment::kAchievementStatus2,
                   deployment::kAchievementStatus3, deployment::kAchievementStatus4} {}

void GooglePlayConnector::Start() {
    if (userImage) userImage->gameObject().SetActive(false);
    // This default name stays until Update has loaded the real one.
    social_userName = Localize("GooglePlay.Default.Name");
    Init();
}

void GooglePlayConnector::Init() {
    services::GamesService* service = services::GamesService::Instance();
    if (!service) {
        engine::Log::Warning("GooglePlayConnector: сервис игр не подключён, вход не выполнен");
        // The missing service is treated as a failed sign-in, so that InitNewGame is still
        // reached.
        OnSignIn(false);
        return;
    }
    service->Activate();
    // The answer may come after this component is destroyed; the reference then reads as empty and
    // the answer is dropped.
    engine::Ref<GooglePlayConnector> self(this);
    service->Authenticate([self](bool success) {
        if (self) self->OnSignIn(success);
    });
}

void GooglePlayConnector::OnSignIn(bool success) {
    GamePlay* gp = GamePlay::Instance();
    services::GamesService* service = services::GamesService::Instance();
    // A reported success counts only while the service still exists; otherwise the failure branch
    // runs.
    if (success && service) {
        if (userIdText) userIdText->SetText(service->userName());
        if (userImage) {
            // The picture may be absent at this moment; Update asks for it again later.
            if (auto avatar = service->userImage()) userImage->SetTexture(std::move(*avatar));
        }
        if (gp) gp->googlePlayUserLogined = true;
        logined = true;
    } else {
        if (gp) gp->googlePlayUserLogined = false;
        logined = false;
        if (userImage) userImage->gameObject().SetActive(false);
        if (userIdText) {
            userIdText->gameObject().SetActive(false);
            userIdText->SetText("Logined Error");
        }
    }
    // Comes last, so InitNewGame already finds the login flag set for this attempt.
    if (gp) gp->InitNewGame();
}

void GooglePlayConnector::Update() {
    // The timer runs only after a successful sign-in and stops for good once the profile is
    // complete.
    if (loadUserInfo || !logined) return;
    logined_time_cnt += engine::Time::deltaTime();
    // The time adds up over frames: at 0.02 seconds a frame, about 300 frames pass before the
    // first try.
    if (logined_time_cnt < 6.0f) return;
    if (userImage) userImage->gameObject().SetActive(true);
    if (userIdText) userIdText->gameObject().SetActive(true);
    if (ImageConnected) ImageConnected->SetActive(true);
    services::GamesService* service = services::GamesService::Instance();
    const std::string name = service ? service->userName() : std::string();
    auto avatar = service ? service->userImage() : std::nullopt;
    if (!name.empty() && avatar) {
        if (userIdText) userIdText->SetText(name);
        if (userImage) userImage->SetTexture(std::move(*avatar));
        social_userName = name;
        loadUserInfo = true;
    } else {
        // If the name or the picture is missing, the count starts again and the next try comes six
        // seconds later.
        logined_time_cnt = 0.0f;
    }
}

void GooglePlayConnector::ChangeStatus(int status) {
    services::GamesService* service = services::GamesService::Instance();
    if (!service || !service->authenticated()) return;
    // With five ids, 0 to 4 pass, while -1 and 5 are logged and dropped before the index is used.
    if (status < 0 || status >= static_cast<int>(ach_statuses.size())) {
        engine::Log::Warning("GooglePlayConnector: нет достижения для статуса " + std::to_string(status));
        return;
    }
    // The progress is scaled by 100, so an incrementalCnt of 1 is sent as 100.0. The empty
    // callback ignores the result.
    service->ReportProgress(ach_statuses[static_cast<std::size_t>(status)], incrementalCnt * 100.0, [](bool) {});
}

void GooglePlayConnector::ChangeRating(int ratAdd) {
    services::GamesService* service = services::GamesService::Instance();
    if (!service || !service->authenticated()) return;
    const std::int32_t score = ratAdd * 100;  // formed in 32 bits (it wraps), then widened
    service->ReportScore(static_cast<std::int64_t>(score), leaderRich, [](bool) {});
}

void GooglePlayConnector::ChangeRatingSpeed(int ratAdd) {
    services::GamesService* service = services::GamesService::Instance();
    if (!service || !service->authenticated()) return;
    const std::string board = leaderSpeed;
    // The answer may outlive this component, so the callback holds copies instead of this, and
    // looks the service up again.
    service->LoadScores(board, [ratAdd, board](std::vector<services::GamesService::Score> scores) {
        std::int64_t reference = 999;
        // The last entry's value remains as the reference, or 999 for an empty list. If the last
        // value is 30, a ratAdd of 25 is sent and 30 is not.
        for (const auto& s : scores) reference = s.value;
        services::GamesService* current = services::GamesService::Instance();
        if (ratAdd < reference && current) current->ReportScore(ratAdd, board, [](bool) {});
    });
}

void GooglePlayConnector::ShowAchiventUI() {
    if (auto* service = services::GamesService::Instance()) service->ShowAchievementsUI();
}
void GooglePlayConnector::ShowLeadersUI() {
    if (auto* service = services::GamesService::Instance()) service->ShowLeaderboardUI();
}
void GooglePlayConnector::ShowLeadersRichUI() {
    if (auto* service = services::GamesService::Instance()) service->ShowLeaderboardUI();
}

}  // namespace kariera
