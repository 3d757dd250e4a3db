#pragma once
// The bank window: the player's deposit and at most one credit. The year-end totals read it before
// the window was ever opened, so every operation they use fills the fixed texts first (Init). The
// rest of the window (the deposit, withdrawal and credit popups) is built on top of these members.

#include "engine/Component.h"
#include "engine/Object.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Text;
class GameObject;
class InputField;
}  // namespace engine

namespace kariera {

class UIMenuBank : public engine::Component {
public:
    std::array<std::string, 5> names{};
    std::int32_t vklad = 0;
    std::int32_t vklad_proc = 12;
    std::int32_t kredit_money = 0;
    std::int32_t kredit_year = 0;
    std::int32_t kredit_proc = 0;
    std::int32_t kredit_money_in_year = 0;

    engine::Ref<engine::Text> CaptionText;
    engine::Ref<engine::Text> LngbuttonExit;
    engine::Ref<engine::Text> LngPanel1;
    engine::Ref<engine::Text> LngPanel2;
    engine::Ref<engine::Text> LngBtnVkladYes;
    engine::Ref<engine::Text> LngBtnVkladNo;
    engine::Ref<engine::Text> LngBtnKredYes;
    engine::Ref<engine::Text> LngBtnKredNo;
    engine::Ref<engine::Text> LngInputVkladHolder;
    engine::Ref<engine::Text> LngInputKredHolder;
    engine::Ref<engine::Text> LngWndKreditSumm;
    engine::Ref<engine::Text> LngWndKreditSrok;
    std::array<engine::Ref<engine::Text>, 5> textButton{};  // textButton00 ... textButton04
    engine::Ref<engine::Text> textVklad;
    engine::Ref<engine::GameObject> PopupVkladWindow;
    engine::Ref<engine::Text> PopupVkladTextCaption;
    engine::Ref<engine::Text> PopupVkladTextContent;
    engine::Ref<engine::Text> PopupVkladTextBottom;
    engine::Ref<engine::InputField> PopupVkladInput;
    engine::Ref<engine::GameObject> PopupKreditWindow;
    engine::Ref<engine::Text> PopupKreditTextCaption;
    engine::Ref<engine::Text> PopupKreditTextContent;
    engine::Ref<engine::Text> PopupKreditTextBottom;
    engine::Ref<engine::InputField> PopupKreditInput;
    engine::Ref<engine::InputField> PopupKreditYear;

    std::int32_t popupType = 0;
    std::uint32_t popupCount = 0;
    bool inited = false;

    /// Fills the fixed labels and `names`.
    void Init();
    /// Redraws the deposit line.
    void RefreshUI();

    /// This year's deposit interest: each whole hundred earns `vklad_proc`.
    [[nodiscard]] std::int32_t allDohod();
    /// Adds this year's interest to the deposit.
    void godDohodAdd();
    /// This year's credit instalment while a credit runs, else 0.
    [[nodiscard]] std::int32_t AllRashod();

protected:
    void Start() override;
};

}  // namespace kariera
