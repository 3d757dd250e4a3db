#pragma once
// The society window: the status ladder, the campaign cost and the chance of winning an election,
// held in even years. Every opening recomputes the cost and the chance (with fresh draws); standing
// pays the cost (or, short of it, a fine of half), and a win climbs one status, showing the victory
// window at the top. One attempt per opening: the button stays off until the window opens again.

#include "engine/Component.h"
#include "engine/Object.h"
#include "navigation/LanguageFollower.h"

#include <array>
#include <cstdint>

namespace engine {
class Text;
class GameObject;
class Button;
}  // namespace engine

namespace kariera {

class UIMenuObshestvo : public engine::Component {
public:
    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> LngbuttonExit;
    engine::Ref<engine::Text> RowYear;
    engine::Ref<engine::Text> RowStatus;
    engine::Ref<engine::Text> RowVibory;
    std::array<engine::Ref<engine::Text>, 3> RowName{};
    std::array<engine::Ref<engine::Text>, 3> RowValue{};
    engine::Ref<engine::Button> ButtonVibory;
    engine::Ref<engine::Text> textUpButtonVibory;
    engine::Ref<engine::Text> textViboryUch;
    engine::Ref<engine::GameObject> wndWin;
    std::int32_t k = 0;
    std::int32_t p = 0;
    bool viboriYest = false;
    /// The cash the campaign cost's colour was last set for.
    std::int32_t cuedCash = 0;

    /// Recomputes and shows every line and value and enables the election button in even years.
    void RefreshUI();
    /// Draws the campaign cost in the warning colour when it is above the cash.
    void MarkCost();
    /// Stands for election at cost `k` with chance `p`; at the top status every attempt is lost.
    void OnButtonUchastvovat();
    /// One game step passes, then the main window returns.
    void OnButtonCloseMenu();

    /// The chance of winning, in percent, for capital `capital` at status `statusId`.
    [[nodiscard]] static std::int32_t WinChance(std::int32_t statusId, std::int32_t capital);
    /// The campaign cost for cash `money` and capital `capital`.
    [[nodiscard]] static std::int32_t CampaignCost(std::int32_t money, std::int32_t capital) noexcept;
    /// The fine for taking part without the campaign's cost in cash: half of it.
    [[nodiscard]] static std::int32_t CampaignFine(std::int32_t cost) noexcept;

    LanguageFollower language;
    /// The fixed labels and the texts kept for the rows in the current language (run when the window
    /// starts and after every change of language).
    void ApplyLanguage();

protected:
    void Start() override;
    /// Marks the campaign cost again when the cash has changed.
    void Update() override;
};

}  // namespace kariera
