// The subordinates window: the description card, the column headings, the table of the five posts
// (employment mark, name, yearly salary, hire/fire button) and the yes/no popup that hires for an
// advance or fires for a severance.

#include "economy/UIMenuPodchinennie.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "scene/ItemTable.h"
#include "scene/SceneParts.h"
#include "scene/UiKit.h"
#include "scene/WindowFrame.h"

namespace scene {

using namespace ui;

void BuildPodchinennieWindow(engine::GameObject& parent, SceneParts& parts) {
    WindowFrame frame = BuildWindowFrame(parent, "Podchinennie", {});
    engine::GameObject& window = *frame.window;
    auto* podch = window.AddComponent<kariera::UIMenuPodchinennie>();
    podch->CaptionText = frame.caption;
    podch->LngbuttonExit = frame.exitLabel;
    frame.exit->onClick.AddListener(Sounded(kSoundBack, [podch] { podch->OnButtonCloseMenu(); }));

    engine::GameObject* card = &Panel(window, "Card", {kTop, {492, 104}, {0, -94}}, kCard, 22)->gameObject();
    ImageBox(*card, "Icon", {kLeft, {64, 64}, {16, 0}}, "sprites/ui/staff.svg");
    podch->LngPanel1 =
        Label(*card, "Description", {kLeft, {388, 96}, {92, 0}}, {19, kMuted, false, engine::TextAnchor::MiddleLeft});

    constexpr int kRows = 5;
    constexpr float kRowHeight = 70.0f;
    constexpr float kHeadings = 44.0f;
    engine::GameObject* table =
        &Panel(window, "Rows", {kTop, {492, kHeadings + kRows * kRowHeight + 14}, {0, -212}}, kCard, 22)->gameObject();
    engine::GameObject* headings = Node(*table, "Headings", {kTop, {468, kHeadings}, {0, -6}});
    podch->CaptionRow1 =
        Label(*headings, "Name", {kLeft, {170, kHeadings}, {48, 0}}, {18, kGold, true, engine::TextAnchor::MiddleLeft});
    podch->CaptionRow2 = Label(*headings, "Price", {kRight, {250, kHeadings}, {-14, 0}},
                               {18, kGold, true, engine::TextAnchor::MiddleRight});
    for (int i = 0; i < kRows; ++i) {
        const ItemRow row =
            BuildItemRow(*table, i, kHeadings + 8.0f, kRowHeight, [podch, i] { podch->OnButtonNanyatUvolit(i); });
        podch->Row.emplace_back(row.row);
        podch->RowName.emplace_back(row.name);
        podch->RowPrice.emplace_back(row.price);
        podch->RowButton.emplace_back(row.button);
        podch->RowCheck.emplace_back(row.check);
        row.check->SetActive(false);
    }

    const YesNoPopup popup = BuildYesNoPopup(
        window, "PopupBuy", "sprites/ui/staff.svg", [podch] { podch->OnButtonPopupOk(); },
        [podch] { podch->OnButtonPopupCansel(); });
    podch->PopupBuyWindow = popup.popup;
    podch->PopupBuyText = popup.text;
    podch->LngBtnYes = popup.yes;
    podch->LngBtnNo = popup.no;

    parts.podchWindow = &window;
    parts.podch = podch;
}

}  // namespace scene
