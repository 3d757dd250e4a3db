/*
 * Runs a prize wheel from opening to award. Show resets the round, loads the prizes and starts a
 * spin, which costs one gem; Update then turns the wheel until the stop button picks a free
 * position and ProcessRotation brings it to rest. The landed cell receives the next prize of
 * prizeList, so the order of that list, not the cell, decides what is won. Awardable prizes go on
 * through Reveal to the OnPrizeTake callback. The flags wheel_processing, init_stop and init_stop2
 * carry the phase of the spin from frame to frame.
 */
#include "prizes/UIPrizeMashine.h"

#include "core/GamePlay.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "platform/AdsHeader.h"
#include "prizes/PrizeElementSO.h"
#include "prizes/UIPrizeMashineCell.h"
#include "services/PlayerSettings.h"
#include "services/VibrationService.h"
#include "tools/tween/Tween.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kariera {
namespace {

using Corvane::Tools::Tween::Tween;
using Corvane::Tools::Tween::TweenType;

// A full turn split over nine positions, 360 / 9: position 3 lies at 3 * 40 = 120 degrees.
constexpr float kDegreesPerCell = 40.0f;
constexpr int kShuffleSwaps = 50;
constexpr float kStopButtonDelay = 2.0f;

// The sounds of GamePlay.PlayAudioButton that the wheel plays.
constexpr int kSoundStartRoll = 10;
constexpr int kSoundFill = 11;
constexpr int kSoundEmpty = 12;
constexpr int kSoundBest = 13;

// The prize's sound class: 0 the empty-prize sound, 99 the best-prize sound.
constexpr std::int32_t kEmptyPrizeClass = 0;
constexpr std::int32_t kBestPrizeClass = 99;

void PlaySound(int id) {
    if (GamePlay* gp = GamePlay::Instance()) gp->PlayAudioButton(id);
}

// Only when the player keeps vibration on.
void Vibrate() {
    if (services::PlayerSettings::Instance().vibration()) services::VibrationService::Instance().Vibrate(100, 100);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// A prize that goes to the collected row and is awarded; any other is only revealed in its cell.
bool Awardable(const PrizeElementSO* prize) noexcept {
    // The icon is required because it is what Reveal puts in the collected row.
    return prize != nullptr && prize->showOnCollected && !prize->icon.empty();
}

}  // namespace

// --- lifecycle ----------------------------------------------------------------------------------------

void UIPrizeMashine::Awake() { StartStep(); }

void UIPrizeMashine::StartStep() {
    // Both Awake and Show come here, in either order. A second run could take start_rot from a
    // wheel that has already turned, and every later angle is built on start_rot.
    if (started_) return;
    started_ = true;
    if (!_mainPanel) _mainPanel = gameObject().Find("Panel");
    if (!_mainPanel) engine::Log::Error("Не найден объект Panel");
    if (!_bg) _bg = gameObject().Find("ShadowBg");
    if (!_bg) engine::Log::Error("Не найден объект ShadowBg");
    if (!_anim) _anim = gameObject().GetComponent<engine::Animator>();
    if (!audioSrc) audioSrc = gameObject().GetComponent<engine::AudioSource>();
    if (audioSrc) audioSrc->clip = clipRollProcess;
    if (_wheel_tr) start_rot = _wheel_tr->transform().localRotation();
    SetInteractable(button_continue, false);
}

void UIPrizeMashine::OnEnable() {
    // Rebuilt on each enabling from the wheel's current children; children without the cell
    // component are left out.
    cells.clear();
    if (!_wheel_tr) return;
    for (const auto& child : _wheel_tr->children()) {
        if (auto* cell = child->GetComponent<UIPrizeMashineCell>()) cells.emplace_back(cell);
    }
}

void UIPrizeMashine::Update() {
    if (wheel_processing) ProcessRotation();
    // Comparing with the number last shown lets other methods change youGems without touching the
    // label, and several changes within one frame give a single pop.
    if (youGems != _youGems) {
        _youGems = youGems;
        if (labelGemsCnt) {
            labelGemsCnt->SetText(std::to_string(youGems));
            Pop(labelGemsCnt->gameObject(), 0.8f, TweenType::EaseOutQuint, {});
        }
    }
}

// --- the cycle ------------------------------------------------------------------------------------------

void UIPrizeMashine::Show(const PrizeList& list, std::int32_t youCoins, PrizeCallback onPrizeTake,
                          CoinsCallback onCoinsChange, bool mixPrizes) {
    // A window that was never active yet still needs its look-ups before the first spin.
    StartStep();
    // Clears the opened positions, cells and collected items of the previous round before new
    // prizes are loaded and a spin starts.
    Init();
    youGems = youCoins;
    Load(list, mixPrizes);
    OnPrizeTake = std::move(onPrizeTake);
    OnCoinsChange = std::move(onCoinsChange);
    SetState_Free();
    if (_anim) _anim->SetTrigger("Show");
    // Comes last because a paid spin calls OnCoinsChange at once, so the callbacks must be in
    // place: with youCoins 3 the caller hears 2 before Show returns.
    StartWheel();
}

void UIPrizeMashine::Hide() {
    MusicStop();
    if (_anim) _anim->SetTrigger("Hide");
}

void UIPrizeMashine::Load(const PrizeList& list, bool mixPrizes) {
    // A list of another size is refused whole, and prizeList keeps what it held before.
    if (list.size() != kCells) {
        engine::Log::Error("Список призов должен состоять из 9 элементов");
        return;
    }
    PrizeList order = list;
    if (mixPrizes) {
        const auto n = static_cast<std::int32_t>(kCells);
        for (int i = 0; i < kShuffleSwaps; ++i) {
            const auto a = static_cast<std::size_t>(engine::Random::Range(0, n));
            const auto b = static_cast<std::size_t>(engine::Random::Range(0, n));
            std::swap(order[a], order[b]);
        }
        // A missing prize sorts as the lowest priority, like the empty prize it stands for.
        const auto priority = [](const PrizeElementSO* p) { return p ? p->priority : INT32_MIN; };
        // The stable sort keeps the shuffled order among equal priorities, so only ties are
        // random: priorities 5, 0, 0 become 0, 0, 5, with either of the two zeros first. Since
        // prizes are handed out from the front, low priorities are won first.
        std::stable_sort(order.begin(), order.end(),
                         [&](const PrizeElementSO* x, const PrizeElementSO* y) { return priority(x) < priority(y); });
    }
    prizeList = std::move(order);
}

void UIPrizeMashine::Init() {
    opened_Items_list.fill(false);
    if (_wheel_tr) _wheel_tr->transform().SetLocalRotation(start_rot);
    init_stop = false;
    init_stop2 = false;
    need_angle = 0.0f;
    need_ceel_num = 0;
    // Nothing opened yet; a landing adds 1 before using it as an index, so the first prize is
    // prizeList[0].
    lastPrizeOpenNum = -1;
    for (const auto& cell : cells) {
        if (cell) cell->Init();
    }
    for (const auto& item : collectedList) {
        if (item) engine::Destroy(item.get());
    }
    collectedList.clear();
    SetInteractable(button_wheel, false);
}

bool UIPrizeMashine::CheckCoins() {
    if (youGems <= 0) {
        SetState_ADS();
        return false;
    }
    SetState_Free();
    return true;
}

// The panel, button and music methods change what the window shows, so they stay non-const.

// NOLINTNEXTLINE(readability-make-member-function-const)
void UIPrizeMashine::SetState_Free() {
    if (showed_go_state_Free) showed_go_state_Free->SetActive(true);
    if (showed_go_state_ADS) showed_go_state_ADS->SetActive(false);
}

// NOLINTNEXTLINE(readability-make-member-function-const)
void UIPrizeMashine::SetState_ADS() {
    if (showed_go_state_Free) showed_go_state_Free->SetActive(false);
    if (showed_go_state_ADS) showed_go_state_ADS->SetActive(true);
}

// NOLINTNEXTLINE(readability-make-member-function-const)
void UIPrizeMashine::ButtonLight() { SetInteractable(button_wheel, true); }

std::int32_t UIPrizeMashine::GetOpenedCells() const noexcept { return lastPrizeOpenNum < 0 ? 0 : lastPrizeOpenNum; }

std::int32_t UIPrizeMashine::GetNexRandomCell() const {
    // Tested first because the loop below draws until it hits a free position and would never end
    // with all of them taken. Callers also read the -1 as the end of the round.
    if (std::all_of(opened_Items_list.begin(), opened_Items_list.end(), [](bool used) { return used; })) return -1;
    while (true) {
        const std::int32_t p = engine::Random::Range(0, static_cast<std::int32_t>(kCells));
        if (p >= 0 && p < static_cast<std::int32_t>(kCells) && !opened_Items_list[static_cast<std::size_t>(p)]) {
            return p;
        }
    }
}

// --- the spin -------------------------------------------------------------------------------------------

void UIPrizeMashine::StartWheel() {
    wheel_processing = false;
    angle = 0.0f;
    SetInteractable(button_continue, false);
    // Without a gem CheckCoins has already switched to the advert panel, and the charge, the music
    // and the spin are all skipped.
    if (!CheckCoins()) return;
    MusicPlay();
    youGems -= 1;
    if (OnCoinsChange) OnCoinsChange(youGems);
    StartWheelProcess();
    // Only this spin's timer may light the stop button: one left over from an earlier spin (the
    // window shown again mid-spin) would make it usable too early.
    CancelInvoke();
    Invoke([this] { ButtonLight(); }, kStopButtonDelay);
}

void UIPrizeMashine::StartWheelProcess() {
    init_stop = false;
    init_stop2 = false;
    if (_wheel_tr) _wheel_tr->transform().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    wheel_processing = true;
}

void UIPrizeMashine::StopWeelProcess(float needAngle) {
    MusicStop();
    need_angle = needAngle;
    init_stop = true;
    init_stop2 = false;
    // Braking starts from the full speed and lowers only _speed; speed stays unchanged as the base
    // for the braking rate and the next spin.
    _speed = speed;
}

void UIPrizeMashine::OnButtonStopWheel() {
    PlaySound(kSoundStartRoll);
    Vibrate();
    // Switched off before a position is chosen, so another press cannot pick a second one during
    // the same spin.
    SetInteractable(button_wheel, false);
    const std::int32_t p = GetNexRandomCell();
    if (p < 0) return;
    need_ceel_num = p;
    StopWeelProcess(static_cast<float>(p) * kDegreesPerCell);
}

void UIPrizeMashine::OnButtonContinue() { StartWheel(); }

// Advances the angle by one frame in one of three phases: free turning until a stop is requested,
// full speed until the angle comes within dd of need_angle, then braking to rest.
void UIPrizeMashine::ProcessRotation() {
    const float dt = engine::Time::deltaTime();
    if (!init_stop) {
        angle += dt * speed;
    } else if (!init_stop2) {
        if (need_angle - dd <= angle && angle <= need_angle + dd) {
            // Snapping to the exact angle gives the braking the same starting point whichever
            // frame hit the window. A frame that misses the window leaves the wheel at full speed
            // until a later one lands in it.
            angle = need_angle;
            init_stop2 = true;
        } else {
            angle += dt * speed;
        }
    } else {
        // Loses a quarter of speed per second, so braking takes about 4 s and covers about 2 *
        // speed degrees. With a speed of 180 that is 45 less each second and one full turn of 360
        // degrees, ending near need_angle; other speeds shift the resting angle.
        _speed -= dt * (speed * 0.5f) * 0.5f;
        if (_speed < 0.01f) OnStopedProcessRotation();
        angle += dt * _speed;
    }
    // Keeps the angle in the range of need_angle, which goes from 0 to 8 * 40 = 320, so the window
    // test can succeed again on the next turn.
    if (angle > 360.0f) angle -= 360.0f;
    if (_wheel_tr) _wheel_tr->transform().SetLocalRotation(start_rot * engine::RotationZ(angle - correctAngle));
}

// Finds the winner by where the children really stand: the one with the greatest y, the first of
// them on a tie. The result is null without a wheel or children, or when that child has no cell
// component.
UIPrizeMashineCell* UIPrizeMashine::TopmostCell() const {
    if (!_wheel_tr) return nullptr;
    const engine::GameObject* top = nullptr;
    float topY = 0.0f;
    for (const auto& child : _wheel_tr->children()) {
        const float y = child->transform().position().y;
        if (top == nullptr || y > topY) {
            top = child.get();
            topY = y;
        }
    }
    return top ? top->GetComponent<UIPrizeMashineCell>() : nullptr;
}

void UIPrizeMashine::OnStopedProcessRotation() {
    wheel_processing = false;
    init_stop = false;
    init_stop2 = false;

    if (UIPrizeMashineCell* cell = TopmostCell(); cell == nullptr) {
        engine::Log::Info("Невероятно! Попадание между пикселей или программист рукожоп");
    } else {
        if (cell->opened()) {
            // The gem of this spin is spent, but the position stays free.
            engine::Log::Warning("Ошибка! Попадание на уже взятый приз");
        } else {
            lastPrizeOpenNum += 1;
            const auto index = static_cast<std::size_t>(lastPrizeOpenNum);
            // A null prize, from an index past the list or a gap in it, counts as the empty prize
            // for the sound and is not awarded.
            const PrizeElementSO* prize = index < prizeList.size() ? prizeList[index] : nullptr;
            const std::int32_t soundClass = prize ? prize->customId : kEmptyPrizeClass;
            PlaySound(soundClass == kEmptyPrizeClass ? kSoundEmpty
                                                     : (soundClass == kBestPrizeClass ? kSoundBest : kSoundFill));
            cell->Open(prize);
            // Marks the position drawn by the stop button, while the cell itself was found by its
            // height. The remainder keeps the index inside the array.
            opened_Items_list[static_cast<std::size_t>(need_ceel_num) % kCells] = true;
            SetInteractable(button_wheel, false);
            if (Awardable(prize)) {
                const PrizeCellInfo info{prize, engine::Ref<UIPrizeMashineCell>(cell)};
                // A pause with no visible effect, after which the prize joins the collected row.
                Tween::TweenFloat([](float) {}, 0.0f, 1.0f, 1.0f, 0.8f,
                                  [self = Self(), info] {
                                      if (self) self->Reveal(info);
                                  },
                                  false, TweenType::EaseOutQuint);
            }
        }
        Vibrate();
    }
    // The draw serves here only as a test for a free position; its value is dropped. Once all are
    // taken the button stays off.
    if (GetNexRandomCell() >= 0) SetInteractable(button_continue, true);
    CheckCoins();
}

// Adds a copy of the item to the collected row and calls OnPrizeTake only after its pop has
// finished. The copy is recorded in collectedList, from which Init destroys it at the next reset.
void UIPrizeMashine::Reveal(const PrizeCellInfo& info) {
    engine::GameObject* item = engine::Instantiate(collectedItem, collectedPanel.get());
    collectedList.emplace_back(item);
    auto* image = item->GetComponent<engine::Image>();
    if (!image) image = item->GetComponentInChildren<engine::Image>();
    if (image) image->SetSprite(info.prizeElementSO->icon);
    item->SetActive(true);
    // Zero scale keeps the item from showing at full size before the pop sets its first scale.
    item->transform().SetLocalScale(engine::Vector3(0.0f));
    Pop(*item, 0.55f, TweenType::Overshoot, [self = Self(), info] {
        if (self && self->OnPrizeTake) self->OnPrizeTake(info);
    });
}

// Shrinks the target from four times its size to normal and then runs done. The target is held as
// a Ref and tested at each step, since it can be destroyed while the tween runs.
std::int32_t UIPrizeMashine::Pop(engine::GameObject& target, float duration, TweenType type,
                                 std::function<void()> done) {
    return Tween::TweenVector3(
        [object = engine::Ref<engine::GameObject>(&target)](engine::Vector3 scale) {
            if (object) object->transform().SetLocalScale(scale);
        },
        engine::Vector3(4.0f), engine::Vector3(1.0f), duration, 0.0f, std::move(done), false, type);
}

// --- music ----------------------------------------------------------------------------------------------

// NOLINTNEXTLINE(readability-make-member-function-const)
void UIPrizeMashine::MusicPlay() {
    // A fade left from the previous spin must end first, or it would go on lowering the volume and
    // then stop the music started here.
    Tween::StopTween(tId, false);
    if (!audioSrc) return;
    if (audioSrc->isPlaying()) audioSrc->Stop();
    audioSrc->SetVolume(musicVolume);
    audioSrc->Play();
}

void UIPrizeMashine::MusicStop() {
    if (!audioSrc || !audioSrc->isPlaying()) return;
    // The id is kept so that MusicPlay can cancel this fade. The source itself is stopped only at
    // the end of the 2 s.
    tId = Tween::TweenFloat(
        [source = audioSrc](float volume) {
            if (source) source->SetVolume(volume);
        },
        musicVolume, 0.0f, 2.0f, 0.0f,
        [source = audioSrc] {
            if (source) source->Stop();
        },
        false, TweenType::EaseOutQuint);
}

// --- the rewarded advert ----------------------------------------------------------------------------------

void UIPrizeMashine::OnButtonAddCoins() {
    AdsHeader* ads = AdsHeader::Instance();
    if (!ads) {
        engine::Log::Warning("Колесо призов: реклама недоступна, нет AdsHeader");
        return;
    }
    // The advert answers later, so both callbacks check that the window still exists before
    // calling into it.
    ads->ShowRewarded(
        [self = Self()] {
            if (self) self->OnSuccessRewarded();
        },
        [self = Self()] {
            if (self) self->OnCanselRewarded();
        });
}

void UIPrizeMashine::OnSuccessRewarded() {
    GamePlay* gp = GamePlay::Instance();
    if (!gp) {
        engine::Log::Error("Колесо призов: нет GamePlay, награда за рекламу не выдана");
        return;
    }
    gp->AddGemsFromRewarded(3);
    // Takes the total from GamePlay after the reward is added, so the wheel's own count matches it
    // before StartWheel charges a gem.
    youGems = gp->gems;
    SetState_Free();
    const std::int32_t p = GetNexRandomCell();
    SetInteractable(button_continue, true);
    // With every position taken the round is over, so the reward opens a fresh one: Init frees the
    // positions and Load brings a new mixed list. Otherwise the current round goes on with its
    // remaining prizes.
    if (p < 0) {
        Init();
        Load(gp->GetPrizeList(), true);
    }
    StartWheel();
}

// Without a reward the gems, the panels and the round stay as they were.
void UIPrizeMashine::OnCanselRewarded() {}

}  // namespace kariera
