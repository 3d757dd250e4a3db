// The finance window: the year and status lines, the six rows of the balance sheet, the worth with
// a running credit, the advert and companion-app buttons, the exit button, and the annual report popup with its pay and
// refuse buttons over a backdrop that keeps the rest of the window out of reach until the year is settled.

#include "economy/UIMenuFinance.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "scene/PulseEffect.h"
#include "scene/SceneObjects.h"
#include "scene/ShowCounter.h"
#include "scene/UiKit.h"
#include "scene/WindowFrame.h"

namespace scene {

using namespace ui;

void BuildFinanceWindow(engine::GameObject& parent, SceneObjects& objects) {
    const auto built = BuildWindow<kariera::UIMenuFinance>(parent, "Finance", {});
    engine::GameObject& window = *built.frame.window;
    kariera::UIMenuFinance* finance = built.menu;
    finance->buttonExit = built.frame.exit;

    finance->RowYear = Label(window, "Year", {kTop, {480, 36}, {0, -94}}, kHeading);
    finance->RowStatus = Label(window, "Status", {kTop, {480, 32}, {0, -130}}, {21, kMuted});

    engine::GameObject* sheet = &Panel(window, "Rows", {kTop, {492, 6 * 50 + 16}, {0, -168}}, kCard, 22)->gameObject();
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Row" + std::to_string(i);
        engine::GameObject* row = Node(*sheet, name, {kTop, {468, 46}, {0, -8.0f - 50.0f * i}});
        if (i % 2 == 0) FillPanel(*row, "Stripe", kCardLight, {}, 12);
        finance->RowName[i] = Label(*row, "Name", {kLeft, {250, 44}, {14, 0}}, kBodyLeft);
        finance->RowValue[i] = Label(*row, "Value", {kRight, {210, 44}, {-14, 0}}, kValueRight);
    }
    finance->RowAllKapital = Label(window, "Worth", {kTop, {480, 72}, {0, -490}}, {24, kGold, true});

    // The advert reward (it pulses when the year runs at a loss) and the companion app's bonus.
    LabelledButton advert = ButtonWithLabel(window, "ButtonAdvert", {kTop, {236, 60}, {-124, -576}}, kGreen,
                                            Sounded(kSoundTap, [finance] { finance->OnBntGetMoneyForADS(); }), {},
                                            engine::KeyRole::None, kSmallButtonText);
    ImageBox(advert.button->gameObject(), "Icon", {kLeft, {36, 36}, {12, 0}}, "sprites/ui/play.svg");
    advert.label->transform().anchoredPosition = {18.0f, 0.0f};
    finance->AdsBtn = &advert.button->gameObject();
    finance->AdsBtnAnim = advert.button->gameObject().AddComponent<PulseEffect>();
    finance->LngBtnAd = advert.label;
    LabelledButton bonus = ButtonWithLabel(window, "ButtonDrennick", {kTop, {236, 60}, {124, -576}}, kCardLight,
                                           Sounded(kSoundTap, [finance] { finance->OnButtonDrennick(); }), {},
                                           engine::KeyRole::None, kSmallButtonText);
    ImageBox(bonus.button->gameObject(), "Icon", {kLeft, {36, 36}, {12, 0}}, "sprites/ui/gift.svg");
    bonus.label->transform().anchoredPosition = {18.0f, 0.0f};
    finance->LngBtnDrennick = bonus.label;

    // The annual report, over the whole window.
    engine::GameObject* report = Fill(window, "PopupNewYear");
    FillPanel(*report, "Backdrop", kBackdrop);
    engine::GameObject* card = &Panel(*report, "Panel", {kCentre, {468, 330}, {0, -120}}, kCard, 24)->gameObject();
    Panel(*card, "Accent", {kTop, {404, 6}, {0, 0}}, kGold, 3);
    ImageBox(*card, "Icon", {kTop, {60, 60}, {0, -24}}, "sprites/ui/finance.svg");
    finance->LngFinWndOplatit = Label(*card, "Question", {kTop, {420, 100}, {0, -92}}, {24, kText, true});
    finance->LngBtnOplatit =
        ButtonWithLabel(*card, "ButtonPay", {kBottom, {196, 68}, {-106, 28}}, kGreen,
                        Sounded(kSoundConfirm, [finance] { finance->OnButtonPopupOk(); }), {}, engine::KeyRole::Confirm)
            .label;
    finance->LngBtnKredNo =
        ButtonWithLabel(*card, "ButtonRefuse", {kBottom, {196, 68}, {106, 28}}, kRed, Sounded(kSoundBack, [finance] {
            finance->OnButtonPopupCansel();
        })).label;
    finance->PopupNewYear = report;
    objects.reportShows = report->AddComponent<ShowCounter>();
    report->SetActive(false);

    objects.financeWindow = &window;
    objects.finance = finance;
}

}  // namespace scene
