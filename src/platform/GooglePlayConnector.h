#pragma once
// Connects the game to the games service: signs the player in when its object is first switched on
// (the end of the intro), then starts the game whatever the result; shows the player's name and
// avatar; reports one achievement per status reached and posts the wealth and speed scores after
// each annual report; opens the service's own screens.

#include "engine/Component.h"
#include "engine/Object.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class GameObject;
class RawImage;
class Text;
}  // namespace engine

namespace kariera {

class GooglePlayConnector : public engine::Component {
public:
    GooglePlayConnector();

    int incrementalCnt = 5;
    bool logined = false;
    float logined_time_cnt = 0.0f;
    bool loadUserInfo = false;
    engine::Ref<engine::Text> userIdText;
    engine::Ref<engine::RawImage> userImage;
    engine::Ref<engine::GameObject> ImageConnected;
    std::string social_userName = "Незнакомец";
    std::string leaderRich;
    std::string leaderSpeed;
    std::array<std::string, 5> ach_statuses{};

    /// Activates the service and starts the sign-in.
    void Init();
    /// Reports the achievement of `status` (0 to 4; other values are logged and skipped).
    void ChangeStatus(int status);
    /// Posts `ratAdd` x 100 to the wealth board.
    void ChangeRating(int ratAdd);
    /// Posts the years played to the speed board when they beat the board's reference.
    void ChangeRatingSpeed(int ratAdd);
    void ShowAchiventUI();
    void ShowLeadersUI();
    void ShowLeadersRichUI();

protected:
    void Start() override;
    void Update() override;

private:
    void OnSignIn(bool success);
};

}  // namespace kariera
