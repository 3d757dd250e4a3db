// The finance window: the year and status lines, the six rows of the balance sheet, the worth with
// a running credit, the advert and companion-app buttons, the exit button, and the annual report:
// the question with the year's figures and its pay and refuse buttons at the window's foot, over a
// backdrop that keeps the rest of the window out of reach until the year is settled.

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

    engine::GameObject* sheet = &Panel(window, "Rows", {kTop, {492, 6 * 44 + 12}, {0, -166}}, kCard, 22)->gameObject();
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Row" + std::to_string(i);
        engine::GameObject* row = Node(*sheet, name, {kTop, {468, 42}, {0, -6.0f - 44.0f * i}});
        if (i % 2 == 0) FillPanel(*row, "Stripe", kCardLight, {}, 12);
        finance->RowName[i] = Label(*row, "Name", {kLeft, {250, 40}, {14, 0}}, kBodyLeft);
        finance->RowValue[i] = Label(*row, "Value", {kRight, {210, 40}, {-14, 0}}, kValueRight);
    }
    finance->RowAllKapital = Label(window, "Worth", {kTop, {504, 64}, {0, -446}}, {22, kGold, true});

    // The advert reward (it pulses when the year runs at a loss) and the companion app's bonus.
    LabelledButton advert = ButtonWithLabel(window, "ButtonAdvert", {kTop, {236, 60}, {-124, -536}}, kGreen,
                                            Sounded(kSoundTap, [finance] { finance->OnBntGetMoneyForADS(); }), {},
                                            engine::KeyRole::None, kSmallButtonText);
    ImageBox(advert.button->gameObject(), "Icon", {kLeft, {36, 36}, {12, 0}}, "sprites/ui/play.svg");
    advert.label->transform().SetAnchoredPosition({18.0f, 0.0f});
    finance->AdsBtn = &advert.button->gameObject();
    finance->AdsBtnAnim = advert.button->gameObject().AddComponent<PulseEffect>();
    finance->LngBtnAd = advert.label;
    LabelledButton bonus = ButtonWithLabel(window, "ButtonDrennick", {kTop, {236, 60}, {124, -536}}, kCardLight,
                                           Sounded(kSoundTap, [finance] { finance->OnButtonDrennick(); }), {},
                                           engine::KeyRole::None, kSmallButtonText);
    ImageBox(bonus.button->gameObject(), "Icon", {kLeft, {36, 36}, {12, 0}}, "sprites/ui/gift.svg");
    bonus.label->transform().SetAnchoredPosition({18.0f, 0.0f});
    finance->LngBtnDrennick = bonus.label;

    // The annual report: a clear backdrop keeps the window out of reach while the question, the
    // year's expenses by kind and what paying and refusing leave stand at the window's foot, under
    // the rows and the worth, which stay in view.
    engine::GameObject* report = Fill(window, "PopupNewYear");
    FillPanel(*report, "Backdrop", engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    engine::GameObject* card = &Panel(*report, "Panel", {kBottom, {516, 226}, {0, 4}}, kCard, 20)->gameObject();
    Panel(*card, "Accent", {kTop, {452, 4}, {0, 0}}, kGold, 2);
    finance->LngFinWndOplatit = Label(*card, "Question", {kTop, {496, 28}, {0, -6}}, {20, kText, true});

    // The expenses by kind and the deposit interest, two to a line.
    constexpr TextStyle kFigureName{16, kMuted, false, engine::TextAnchor::MiddleLeft};
    constexpr TextStyle kFigureValue{17, kText, true, engine::TextAnchor::MiddleRight};
    const char* const figureKeys[4] = {"FinReportSalaries", "FinReportInstalment", "FinReportUpkeep",
                                       "FinReportInterest"};
    engine::Ref<engine::Text>* const figureValues[4] = {&finance->ReportSalaries, &finance->ReportInstalment,
                                                        &finance->ReportUpkeep, &finance->ReportInterest};
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -126.0f : 126.0f;
        const float y = -36.0f - 24.0f * static_cast<float>(i / 2);
        engine::GameObject* figure = Node(*card, "Figure" + std::to_string(i), {kTop, {238, 24}, {x, y}});
        Label(*figure, "Name", {kLeft, {178, 24}, {0, 0}}, kFigureName, figureKeys[i]);
        *figureValues[i] = Label(*figure, "Value", {kRight, {58, 24}, {0, 0}}, kFigureValue);
    }

    // What each answer leaves, over its button.
    finance->ReportIfPay = Label(*card, "IfPay", {kBottom, {240, 66}, {-124, 60}}, {17, kText});
    finance->ReportIfRefuse = Label(*card, "IfRefuse", {kBottom, {240, 66}, {124, 60}}, {17, kText});
    finance->LngBtnOplatit =
        ButtonWithLabel(*card, "ButtonPay", {kBottom, {232, 50}, {-124, 8}}, kGreen,
                        Sounded(kSoundConfirm, [finance] { finance->OnButtonPopupOk(); }), {}, engine::KeyRole::Confirm)
            .label;
    finance->LngBtnKredNo =
        ButtonWithLabel(*card, "ButtonRefuse", {kBottom, {232, 50}, {124, 8}}, kRed, Sounded(kSoundBack, [finance] {
            finance->OnButtonPopupCansel();
        })).label;
    finance->PopupNewYear = report;
    objects.reportShows = report->AddComponent<ShowCounter>();
    report->SetActive(false);

    objects.financeWindow = &window;
    objects.finance = finance;
}

}  // namespace scene
