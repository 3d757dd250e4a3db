#pragma once
// The prize wheel window: nine closed boxes on a wheel that the player spins for one gem a spin.
// The wheel turns at constant speed until the stop button is pressed (it becomes usable two
// seconds into a spin), then coasts to a randomly chosen unused position, and the box that comes
// to rest at the top opens. The prize it reveals is not the spin's choice: the n-th box opened in
// a cycle always shows the n-th prize of the cycle's list (ascending priority, shuffled among
// equals). A revealed prize with showOnCollected and an icon pops into the collected row and is
// then handed to OnPrizeTake, which GamePlay uses to award it. Without gems the window shows the
// advert panel; a rewarded advert brings three gems and spins again (a fresh cycle when all nine
// positions are used).
//
// States: idle; spinning (wheel_processing); approaching (init_stop: full speed until within dd
// degrees of the target, where it snaps to it); decelerating (init_stop2: speed / 4 degrees per
// second squared until it rests, two turns plus about correctAngle degrees past the target, which
// the applied rotation takes back). Spin music fades out over 2 s through the tween runner.
//
// Scene contract: the nine cells are the children of _wheel_tr, each with a UIPrizeMashineCell,
// laid out so that turning the wheel by k * 40 degrees brings child k to the top. The window's
// start step (when it first becomes active) finds the children "Panel" and "ShadowBg", takes its
// own Animator ("Show"/"Hide" triggers) and AudioSource where none is set, and gives the source
// the clip clipRollProcess.

#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Sprite.h"
#include "tools/tween/TweenType.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace kariera {

class PrizeElementSO;
class UIPrizeMashineCell;

/// A landed prize and the cell it landed in.
struct PrizeCellInfo {
    const PrizeElementSO* prizeElementSO = nullptr;
    engine::Ref<UIPrizeMashineCell> prizeMashineCell;
};

class UIPrizeMashine : public engine::Component {
public:
    using PrizeCellInfo = kariera::PrizeCellInfo;
    using PrizeList = std::vector<const PrizeElementSO*>;
    using PrizeCallback = std::function<void(const PrizeCellInfo&)>;
    using CoinsCallback = std::function<void(std::int32_t)>;

    static constexpr std::size_t kCells = 9;

    // --- configured in the scene ---
    std::vector<engine::Sprite> box_sprites;
    engine::Ref<engine::Button> button_wheel;
    engine::Ref<engine::Button> button_continue;
    engine::Ref<engine::Button> button_addcoint;
    engine::Ref<engine::GameObject> showed_go_state_Free;
    engine::Ref<engine::GameObject> showed_go_state_ADS;
    engine::Ref<engine::GameObject> collectedPanel;
    /// One row entry of the collected prizes; its root (or a child) carries an Image.
    engine::Prefab collectedItem;
    engine::Ref<engine::Text> labelGemsCnt;
    engine::AudioClip clipRollProcess;
    engine::Ref<engine::AudioSource> audioSrc;

    // --- state ---
    std::vector<engine::Ref<engine::GameObject>> collectedList;
    std::vector<engine::Ref<UIPrizeMashineCell>> cells;
    PrizeList prizeList;
    engine::Ref<engine::GameObject> _wheel_tr;
    std::int32_t youGems = 0;
    std::int32_t _youGems = -1;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::GameObject> _mainPanel;
    engine::Ref<engine::GameObject> _bg;
    std::array<bool, kCells> opened_Items_list{};
    float need_angle = 0.0f;
    std::int32_t need_ceel_num = 0;
    bool init_stop = false;
    bool init_stop2 = false;
    float angle = 0.0f;
    engine::Quaternion start_rot{1.0f, 0.0f, 0.0f, 0.0f};
    float speed = 365.0f;
    float _speed = 0.0f;
    bool wheel_processing = false;
    std::int32_t lastPrizeOpenNum = -1;
    float musicVolume = 0.8f;
    std::int32_t tId = -1;
    PrizeCallback OnPrizeTake;
    CoinsCallback OnCoinsChange;
    float correctAngle = 7.0f;
    float dd = 5.0f;

    /// Opens a cycle with `list` and `youCoins` gems and pays for and starts the first spin at once
    /// when there is a gem.
    void Show(const PrizeList& list, std::int32_t youCoins, PrizeCallback onPrizeTake, CoinsCallback onCoinsChange = {},
              bool mixPrizes = true);
    void Hide();
    /// Takes `list` as the cycle's award order: shuffled with 50 swaps and stably sorted by
    /// priority when `mixPrizes`. A list that does not hold nine prizes is refused with an error
    /// and the previous list stays.
    void Load(const PrizeList& list, bool mixPrizes = true);
    /// Resets the cycle: every position free, every box closed, the collected row emptied.
    void Init();

    void StartWheel();
    void StartWheelProcess();
    void StopWeelProcess(float needAngle);
    void ProcessRotation();
    void OnStopedProcessRotation();

    /// Shows the advert panel and answers false with no gems; otherwise the spin panel and true.
    bool CheckCoins();
    void SetState_Free();
    void SetState_ADS();
    void ButtonLight();
    /// The position in the award order of the prize revealed last (0 before the first).
    [[nodiscard]] std::int32_t GetOpenedCells() const noexcept;
    /// A free target position (0 to 8), or -1 when all are used.
    [[nodiscard]] std::int32_t GetNexRandomCell() const;

    void MusicPlay();
    void MusicStop();

    void OnButtonStopWheel();
    void OnButtonContinue();
    void OnButtonAddCoins();
    void OnSuccessRewarded();
    void OnCanselRewarded();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    /// The cell whose object stands highest on screen (the earlier child on a tie), or null.
    [[nodiscard]] UIPrizeMashineCell* TopmostCell() const;
    /// The start step: runs once, when the window first becomes active or is first shown.
    void StartStep();
    /// Pops the prize into the collected row, then hands it to OnPrizeTake.
    void Reveal(const PrizeCellInfo& info);
    /// A scale pop of `target` from 4 to 1 over `duration` seconds; `done` runs at its end.
    static std::int32_t Pop(engine::GameObject& target, float duration, Corvane::Tools::Tween::TweenType type,
                            std::function<void()> done);
    [[nodiscard]] engine::Ref<UIPrizeMashine> Self() noexcept { return engine::Ref<UIPrizeMashine>(this); }

    bool started_ = false;
};

}  // namespace kariera
