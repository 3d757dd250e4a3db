// The message popups of GamePlay: fines, elections, the new-year notices and the misfortunes, each
// a copy of the popup template with its text.

#include "core/GamePlay.h"

#include "core/popupShtrafUI.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "platform/GooglePlayConnector.h"
#include "services/Localization.h"

#include <cstdint>
#include <string>

namespace kariera {

// Returns the new popup, or null when no template is set. A copy without a text label is still
// returned, so it opens without the message and only the log tells why. The functions below ignore
// the result, so a popup that fails to open stops nothing in them.
engine::GameObject* GamePlay::OpenPopup(const std::string& message) {
    if (!windowShtraf) {
        engine::Log::Error("GamePlay: шаблон окна сообщения не задан");
        return nullptr;
    }
    engine::GameObject* popup = engine::Instantiate(windowShtraf, containerPopup.get());
    engine::RectTransform& rt = popup->transform();
    // Scale, size delta and position are set after attaching, so the copy does not keep the values
    // the template was left with.
    rt.SetLocalScale(engine::Vector3(1.0f));
    rt.SetSizeDelta(engine::Vector2(0.0f));
    rt.SetAnchoredPosition(engine::Vector2(0.0f));
    if (auto* ui = popup->GetComponent<popupShtrafUI>(); ui && ui->messageText) {
        ui->messageText->SetText(message);
    } else {
        engine::Log::Error("GamePlay: у окна сообщения нет поля текста");
    }
    return popup;
}

namespace {
// A fine of 500 gives the localized label, then " $500" and a line break, so callers append their
// next sentence directly.
std::string FineLine(std::int32_t moneyShtraf) {
    return Localize("GpSVasShtraf") + " $" + std::to_string(moneyShtraf) + "\n";
}
}  // namespace

void GamePlay::OpenNoMoneyWindow(std::int32_t moneyShtraf) {
    OpenPopup(FineLine(moneyShtraf) + Localize("GpSVasShtrafMosh"));
}

void GamePlay::OpenNoAkciiWindow(std::int32_t moneyShtraf, std::int32_t kolvo) {
    OpenPopup(FineLine(moneyShtraf) + Localize("GpSVasShtrafMosh") + "\n" +
              services::FormatPattern(Localize("GpNepuAcii"), {std::to_string(kolvo)}));
}

void GamePlay::OpenNewKredit(std::int32_t moneyShtraf) {
    OpenPopup(FineLine(moneyShtraf) + Localize("GpSVasShtrafMosh2"));
}

// ChangeStatus is sent statusId as it stands, so the new status must be set before this call. The
// sound and the report follow even when the popup could not be opened.
void GamePlay::OpenViboryOkWindow() {
    OpenPopup(Localize("GpVibPobeda") + " " + GetStatusNameCurrent());
    PlayAudioButton(99);
    if (GooglePlayAPI) GooglePlayAPI->ChangeStatus(statusId);
}

void GamePlay::OpenViboryBadWindow() { OpenPopup(Localize("GpVibProval")); }
void GamePlay::OpenWindowNewYearGood() { OpenPopup(Localize("GpNachNovGod")); }
void GamePlay::OpenWindowNewYearSoso() { OpenPopup(Localize("GpTajeliiGod")); }
void GamePlay::OpenWindowNewYearBad() { OpenPopup(Localize("GpStrahGod")); }

void GamePlay::OpenWindowNewYearCansel(std::int32_t moneyShtraf) {
    OpenPopup(FineLine(moneyShtraf) + Localize("GpNalLish"));
}

// Takes finished text: Pipec has already localized the message and filled in the losses.
void GamePlay::OpenWindowPipec(const std::string& mes) { OpenPopup(mes); }

}  // namespace kariera
