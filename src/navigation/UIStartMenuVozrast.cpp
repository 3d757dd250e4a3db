/*
 * Sets up a new life from the chosen difficulty and the typed age. The difficulty button writes
 * the level and starting money straight to GamePlay; the age passes through ParseAge and AgeError
 * first, and only an accepted one is stored and opens the main window.
 */
#include "navigation/UIStartMenuVozrast.h"

#include "core/GamePlay.h"
#include "engine/InputField.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "navigation/StringExtensions.h"
#include "navigation/WinControl.h"

#include <charconv>
#include <cstdint>

namespace kariera {

void UIStartMenuVozrast::Start() {
    RefreshUI();
    language.Follow([this] { RefreshUI(); });
}

void UIStartMenuVozrast::RefreshUI() {
    const auto set = [](const engine::Ref<engine::Text>& label, std::string_view key) {
        if (label) label->SetText(Localize(key));
    };
    set(CaptionText, "VozrastCaption");
    set(InputText, "VozrastInput");
    set(BtnGoText, "BtnGo");
    set(ChkText1, "ChkLevel1");
    set(ChkText2, "ChkLevel2");
    set(ChkText3, "ChkLevel3");
}

void UIStartMenuVozrast::OnButtonDiff() {
    GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    struct Level {
        const engine::Ref<engine::Toggle>* toggle;
        std::int32_t difficulty;
        std::int32_t base;
    };
    // Each level pairs a difficulty with its base money, to which a random amount is added: level
    // 1 starts from 2700, level 3 from 900.
    const Level levels[] = {{&toggle1, 1, 2700}, {&toggle2, 2, 1800}, {&toggle3, 3, 900}};
    for (const Level& level : levels) {
        if (*level.toggle && (*level.toggle)->isOn()) {
            gp->difficulty = level.difficulty;
            Wallet::Set(gp->money, level.base + engine::Random::Range(0, 200));
        }
    }
}

std::optional<int> UIStartMenuVozrast::ParseAge(std::string_view text) {
    // 999 stands for an empty field, which AgeError turns into its own message. A field of blanks
    // only is trimmed to nothing below and gives no value instead.
    if (text.empty()) return 999;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars does not accept a leading plus, so it is dropped: "+25" reads as 25, while "+-5"
    // keeps its plus and is rejected.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits 16 bits: "25a" stops at the letter and "40000" is
    // out of range, so both give no value.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string_view> UIStartMenuVozrast::AgeError(int age) noexcept {
    // Tested before the upper limit, which would otherwise report the empty field as too old. Ages
    // 18 to 65 pass, both ends included.
    if (age == 999) return "VozrastErrorNoInput";
    if (age <= 0) return "VozrastErrorNoBody";
    if (age < 18) return "VozrastErrorSmall";
    if (age > 65) return "VozrastErrorBig";
    return std::nullopt;
}

void UIStartMenuVozrast::OnButtonClick() {
    const std::optional<int> age = ParseAge(inputVozrast ? inputVozrast->text() : std::string());
    if (!age) return;
    if (const auto error = AgeError(*age)) {
        if (textError) textError->SetText(Localize(*error));
        return;
    }
    if (GamePlay* gp = GamePlay::Instance()) {
        // A new life begins with both ages equal.
        gp->startVozrast = *age;
        gp->currentVozrast = *age;
    }
    WinControl::ShowPanelTop(true);
    WinControl::ShowPanelBottom(true);
    WinControl::OpenMenuMain(&gameObject());
}

}  // namespace kariera
