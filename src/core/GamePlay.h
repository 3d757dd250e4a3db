#pragma once
// The one object that holds the numbers of the player's life: cash, gems, age, calendar year,
// status, difficulty and the position inside the current year. It holds the references through
// which the rest of the game reaches the windows, the popup template and the sounds; it draws the
// top panel's counters and year bar every frame, takes the year steps, rolls the misfortunes, saves
// and loads the game and opens the message popups. Every other component reads and writes its
// public fields directly through Instance(); there are no setters and no change events, except
// for the player's money, which changes only through Wallet (core/Wallet.h).

#include "core/Wallet.h"
#include "core/YearTotals.h"
#include "engine/AudioClip.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "services/LifeHistory.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace kariera {

class GooglePlayConnector;
class PrizeElementSO;
class StartGameMenu;
class UIMenuBank;
class UIMenuBirja;
class UIMenuBuisnes;
class UIMenuFinance;
class UIMenuLichImush;
class UIMenuObshestvo;
class UIMenuPodchinennie;
class UIPrizeMashine;
struct PrizeCellInfo;

class GamePlay : public engine::Component {
public:
    GamePlay();
    ~GamePlay() override;

    // --- configured in the scene ---
    std::vector<std::string> statusNames = std::vector<std::string>(6);
    std::int32_t statusId = 0;
    std::int32_t max_statusId = 4;
    engine::Ref<UIPrizeMashine> prizeMashine;
    const PrizeElementSO* prizeEmpty = nullptr;
    const PrizeElementSO* prizeMoney = nullptr;
    const PrizeElementSO* prizeAction = nullptr;
    const PrizeElementSO* prizeApartment = nullptr;
    const PrizeElementSO* prizeCar = nullptr;
    const PrizeElementSO* prizeVilla = nullptr;
    const PrizeElementSO* prizeYacht = nullptr;
    const PrizeElementSO* prizePlane = nullptr;
    const PrizeElementSO* prizeBar = nullptr;
    const PrizeElementSO* prizeRestaurant = nullptr;
    const PrizeElementSO* prizeStore = nullptr;
    const PrizeElementSO* prizeHotel = nullptr;
    const PrizeElementSO* prizeFactory = nullptr;
    engine::Ref<engine::GameObject> SplashMenu;
    engine::Ref<engine::GameObject> FirstMenu;
    engine::Ref<engine::GameObject> LanguageMenu;
    engine::Ref<engine::GameObject> containerPopup;
    /// The popup template; its root carries a popupShtrafUI.
    engine::Prefab windowShtraf;
    engine::Ref<engine::Text> textMoney;
    engine::Ref<engine::Text> textGems;
    engine::Ref<engine::Text> textYear;
    engine::Ref<engine::Image> imgYearProgress;
    std::int32_t yearValueProgress = 1;
    bool save_enabled = false;
    bool googlePlayUserLogined = false;
    engine::Vector3 old_progress_pos{0.0f};
    engine::Vector3 curr_progress_pos{0.0f};
    engine::Vector3 old_progress_fill{0.0f};
    engine::Vector3 curr_progress_fill{0.0f};
    /// The marker on the bar; carries a rotateOnce.
    engine::Ref<engine::GameObject> imgYearProgressStar;
    engine::Ref<StartGameMenu> part_StartGameMenu;
    engine::Ref<UIMenuFinance> part_Finance;
    engine::Ref<UIMenuObshestvo> part_Obshestvo;
    engine::Ref<UIMenuLichImush> part_Imushestvo;
    engine::Ref<UIMenuPodchinennie> part_Podchinennie;
    engine::Ref<UIMenuBuisnes> part_Buisnes;
    engine::Ref<UIMenuBirja> part_Birja;
    engine::Ref<UIMenuBank> part_Bank;
    engine::Ref<GooglePlayConnector> GooglePlayAPI;
    engine::AudioClip btn01, btn02, btn03, btn04, btn99;
    engine::AudioClip snd_prizeStartRoll, snd_prizeFill, snd_prizeEmpty, snd_prizeBest;
    std::int32_t startVozrast = 0;
    std::int32_t currentVozrast = 0;
    std::int32_t startYear = 0;
    std::int32_t currentYear = 0;
    /// Cash in dollars; may be negative. Changed only through Wallet.
    Holding money;
    std::int32_t gems = 3;
    std::int32_t difficulty = 2;

    // --- not configured ---
    std::int32_t waitPipec = 15;
    std::int32_t yearStep = 4;
    /// Where the step counter stood when the current year began: a fresh object's 1 until its
    /// first year end, 0 after it. Not part of the saved game.
    std::int32_t yearStartProgress = 1;
    engine::AudioSource* audio_src = nullptr;
    std::int32_t old_currentYear = 0;
    std::int32_t old_money = 0;
    std::int32_t old_gems = 0;
    /// What happened since the last year end's save, in order; the next one stores them with the
    /// year's record. Not part of the saved game.
    std::vector<services::YearEvent> yearEvents;

    /// The singleton, or null before the first one is created.
    [[nodiscard]] static GamePlay* Instance() noexcept { return _instance; }

    // --- state and display ---
    void InitNewGame();
    /// Refreshes the status names and returns the name of the current status.
    [[nodiscard]] std::string GetStatusNameCurrent();
    /// The name in slot `index`, the nearest slot when `index` is out of range ("" with no slots).
    [[nodiscard]] const std::string& StatusName(std::int32_t index) const noexcept;
    void PlayAudioButton(int btnId);
    /// The money formatter: plain digits up to a million, above it millions with two decimals and
    /// the language's suffix; always a "." as the decimal separator.
    [[nodiscard]] static std::string DrawMoney(std::int32_t value);
    /// The same for an amount beyond 32 bits that only a text quotes (what a deal is short of).
    [[nodiscard]] static std::string DrawMoney(std::int64_t value);
    [[nodiscard]] static std::string ReplaceChar(std::string val);

    // --- year step and misfortunes ---
    void NextProgress();
    bool GodovoyOtchet();
    [[nodiscard]] std::int32_t CalcAllPrice() const;
    [[nodiscard]] std::int32_t CalcAllDohod() const;
    [[nodiscard]] std::int32_t CalcAllRashod() const;
    /// The parts that CalcAllDohod and CalcAllRashod add up.
    [[nodiscard]] YearTotals CalcYearTotals() const;
    /// The step of the year that the next step takes, from 1: the year ends with step StepsInYear().
    [[nodiscard]] std::int32_t StepOfYear() const noexcept;
    /// How many steps the current year has: the first of a run one fewer than the later ones.
    [[nodiscard]] std::int32_t StepsInYear() const noexcept;
    void Pipec();
    /// What a misfortune takes from the cash: (cash / cashDivisor + worth / 5) / divisor, with the
    /// divisions truncating (cashDivisor is 5 - difficulty; divisor 4 - difficulty for the lighter
    /// misfortunes, else 1). Negative when a debt outweighs the worth.
    [[nodiscard]] static std::int32_t MisfortuneLoss(std::int32_t cash, std::int32_t worth, std::int32_t cashDivisor,
                                                     std::int32_t divisor) noexcept;

    // --- saved game ---
    void GameSave();
    void GameLoad();
    [[nodiscard]] bool GameLoadExist() const;
    /// Deletes the saved game and the life's history with it, and starts a new life of the backups,
    /// in one transaction. False when that did not commit: the store then holds the life before
    /// whole, and the caller keeps the new life from being saved over it.
    [[nodiscard]] bool GameDelete();
    /// The year end's save: the saved game and the year's history record (the report's `income`
    /// and `expenses` with the figures after the settlement), in one transaction.
    void GameSaveYearEnd(std::int32_t income, std::int32_t expenses);
    /// Tells the player, once a run, that this life cannot be saved (the store could be read but
    /// not written, or the file could not be used at all and the store lives in memory); nothing
    /// when it can.
    void TellIfUnsaved();
    /// The record of the year that has just ended, with the events noted since the last save, as
    /// the year end stores it.
    [[nodiscard]] services::YearRecord YearEndRecord(std::int32_t income, std::int32_t expenses) const;
    /// Notes an event of the year where the game applies it; it changes nothing else.
    void RecordEvent(services::YearEvent event);
    /// The 41 keys of the saved game, in the order they are written.
    [[nodiscard]] static const std::vector<std::string>& SaveKeys();

    // --- message popups ---
    void OpenNoMoneyWindow(std::int32_t moneyShtraf);
    void OpenNoAkciiWindow(std::int32_t moneyShtraf, std::int32_t kolvo);
    void OpenNewKredit(std::int32_t moneyShtraf);
    void OpenViboryOkWindow();
    void OpenViboryBadWindow();
    void OpenWindowNewYearGood();
    void OpenWindowNewYearSoso();
    void OpenWindowNewYearBad();
    void OpenWindowNewYearCansel(std::int32_t moneyShtraf);
    void OpenWindowPipec(const std::string& mes);
    /// A plain message popup with OK, for notices that are no part of the year's play.
    void OpenNotice(const std::string& message);

    // --- prizes ---
    /// The nine prizes of a wheel cycle: four empty, three money, shares (a fourth money prize
    /// without one) and the cheapest business or property not owned yet.
    [[nodiscard]] std::vector<const PrizeElementSO*> GetPrizeList() const;
    /// Builds the prize list and shows the wheel with the current gems.
    void OpenPrizeMashine();
    /// The wheel's gem count after it paid for a spin.
    void OnCoinsChange(std::int32_t newGems);
    /// Applies a landed prize (money, shares, a business or a property) and captions its cell.
    void OnPrizeTake(const PrizeCellInfo& prize);
    /// Adds `cnt` gems (no upper limit).
    void AddGemsFromRewarded(std::int32_t cnt);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FillStatusNames();
    /// Difficulty as the year's arithmetic reads it: a stored value outside 1..3 counts as the
    /// nearest level, so no divisor of the misfortune formulas becomes zero or changes sign.
    [[nodiscard]] std::int32_t EffectiveDifficulty() const noexcept;
    engine::GameObject* OpenPopup(const std::string& message);

    bool historyNoticeShown_ = false;  // whether the player was told that the history is not kept
    bool savingNoticeShown_ = false;   // whether the player was told that nothing can be saved
    bool backupNoticeShown_ = false;   // whether the player was told that a backup was not made
    /// The records of the year ends whose save failed, and this one's: written with the next save.
    std::vector<services::YearRecord> unsavedRecords_;

    static GamePlay* _instance;
};

}  // namespace kariera
