// The bank window: the description, the deposit line with this year's interest, the running
// credit, the five operation buttons (insurance, deposit, withdrawal, credit, investments; the bank
// offers nothing behind the first and the last, so they are drawn disabled), then the two popups:
// the one shared by deposit and withdrawal with its amount input, and the credit popup with its
// amount and term inputs and the instalment line that follows every keystroke. Both popups lie over
// a backdrop, so the window cannot be left while a typed credit waits for an answer.

#include "economy/UIMenuBank.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "scene/EconomyWidgets.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"
#include "scene/WindowFrame.h"

namespace scene {

using namespace ui;

namespace {

// Amounts are typed as up to ten digits (the largest unsigned 32-bit amount), the term as one.
constexpr int kAmountDigits = 10;
constexpr int kTermDigits = 1;

void BuildOperations(engine::GameObject& window, kariera::UIMenuBank& bank) {
    kariera::UIMenuBank* b = &bank;
    struct Operation {
        engine::Color color;
        std::function<void()> action;  // none: a label the bank offers nothing behind, drawn disabled
    };
    const Operation operations[5] = {
        {kCardLight, {}},
        {kGreen, [b] { b->OnButtonVklad(); }},
        {kBlue, [b] { b->OnButtonSnjat(); }},
        {kBlue, [b] { b->OnButtonKredit(); }},
        {kCardLight, {}},
    };
    engine::GameObject* rows = Node(window, "Rows", {kTop, {492, 5 * 56}, {0, -350}});
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* row = Node(*rows, "Row" + std::to_string(i), {kTop, {460, 52}, {0, -56.0f * i}});
        const Operation& op = operations[i];
        LabelledButton button = ButtonWithLabel(*row, "Button", {kCentre, {460, 52}, {0, 0}}, op.color,
                                                op.action ? Sounded(kSoundTap, op.action) : std::function<void()>{},
                                                "BankNames" + std::to_string(i));
        button.button->SetInteractable(static_cast<bool>(op.action));
        bank.textButton[i] = button.label;
    }
}

void BuildDepositPopup(engine::GameObject& window, kariera::UIMenuBank& bank) {
    kariera::UIMenuBank* b = &bank;
    PopupCard card = BuildPopupCard(
        window, "PopupVklad", {468, 446}, 40, [b] { b->OnButtonPopupVkladOk(); },
        [b] { b->OnButtonPopupVkladCansel(); });
    engine::GameObject& popup = *card.popup;
    bank.PopupVkladWindow = &popup;
    bank.LngBtnVkladYes = card.yesLabel;
    bank.LngBtnVkladNo = card.noLabel;
    bank.PopupVkladTextCaption = Label(popup, "Caption", {kTop, {420, 48}, {0, -22}}, {30, kGold, true});
    bank.PopupVkladTextContent = Label(popup, "Content", {kTop, {420, 84}, {0, -72}}, kBody);
    LabelledInput input = InputBox(popup, "Input", {kTop, {360, 68}, {0, -166}}, kAmountDigits);
    Keyed(*input.placeholder, "InputSumm");
    bank.PopupVkladInput = input.field;
    bank.LngInputVkladHolder = input.placeholder;
    bank.PopupVkladTextBottom = Label(popup, "Bottom", {kTop, {420, 44}, {0, -246}}, {21, kMuted});
    bank.PopupVkladCue = Label(popup, "Cue", {kTop, {420, 56}, {0, -292}}, {19, kText, true});
    input.field->onValueChanged.AddListener([b](const std::string&) { b->OnVkladInputChange(); });
    TypedAnswerFirst(card);
}

void BuildCreditPopup(engine::GameObject& window, kariera::UIMenuBank& bank) {
    kariera::UIMenuBank* b = &bank;
    PopupCard card = BuildPopupCard(
        window, "PopupKredit", {484, 440}, 30, [b] { b->OnButtonPopupKreditOk(); },
        [b] { b->OnButtonPopupKreditCansel(); });
    engine::GameObject& popup = *card.popup;
    bank.PopupKreditWindow = &popup;
    bank.LngBtnKredYes = card.yesLabel;
    bank.LngBtnKredNo = card.noLabel;
    bank.PopupKreditTextCaption = Label(popup, "Caption", {kTop, {440, 44}, {0, -22}}, {28, kGold, true});
    bank.PopupKreditTextContent = Label(popup, "Content", {kTop, {440, 60}, {0, -68}}, kBody);

    // The amount and the term side by side, each under its label.
    bank.LngWndKreditSumm = Label(popup, "LabelSumm", {kTop, {290, 32}, {-72, -136}}, {20, kMuted}, "BankKredSumm");
    bank.LngWndKreditSrok = Label(popup, "LabelSrok", {kTop, {140, 32}, {158, -136}}, {20, kMuted}, "BankKredSrok");
    LabelledInput amount = InputBox(popup, "Input", {kTop, {290, 68}, {-72, -170}}, kAmountDigits);
    Keyed(*amount.placeholder, "InputSumm");
    LabelledInput term = InputBox(popup, "Year", {kTop, {140, 68}, {158, -170}}, kTermDigits);
    Keyed(*term.placeholder, "BankKredSrokHolder");
    bank.PopupKreditInput = amount.field;
    bank.LngInputKredHolder = amount.placeholder;
    bank.PopupKreditYear = term.field;
    amount.field->onValueChanged.AddListener([b](const std::string&) { b->OnChangeKreditValue(); });
    term.field->onValueChanged.AddListener([b](const std::string&) { b->OnChangeKreditValue(); });

    // The surcharge before typing, then the yearly instalment as it follows the inputs.
    engine::GameObject* line = &Panel(popup, "Instalment", {kTop, {448, 76}, {0, -256}}, kCardLight, 16)->gameObject();
    bank.PopupKreditTextBottom = Label(*line, "Bottom", {kCentre, {432, 70}, {0, 0}}, {21, kText});
    TypedAnswerFirst(card);
}

}  // namespace

void BuildBankWindow(engine::GameObject& parent, SceneObjects& objects) {
    const auto built = BuildWindow<kariera::UIMenuBank>(parent, "Bank", "BankCaption");
    AddExitStepNote(built.frame);
    engine::GameObject& window = *built.frame.window;
    kariera::UIMenuBank* bank = built.menu;

    engine::GameObject* card = &Panel(window, "Card", {kTop, {492, 84}, {0, -96}}, kCard, 22)->gameObject();
    ImageBox(*card, "Icon", {kLeft, {60, 60}, {16, 0}}, "sprites/ui/bank.svg");
    bank->LngPanel1 = Label(*card, "Description", {kLeft, {392, 84}, {88, 0}}, kBodyLeft, "BankPanel1");
    // The deposit with this year's interest under it, then the running credit on a card of its own
    // that shows only while it runs.
    engine::GameObject* deposit = &Panel(window, "Deposit", {kTop, {492, 80}, {0, -186}}, kCardLight, 22)->gameObject();
    ImageBox(*deposit, "Icon", {kLeft, {40, 40}, {16, 0}}, "sprites/ui/coin.svg");
    bank->textVklad =
        Label(*deposit, "Value", {kLeft, {412, 40}, {68, 14}}, {25, kText, true, engine::TextAnchor::MiddleLeft});
    bank->textInterest =
        Label(*deposit, "Interest", {kLeft, {412, 30}, {68, -22}}, {19, kMuted, false, engine::TextAnchor::MiddleLeft});
    // Under the credit, that another is not given while it runs.
    engine::GameObject* credit = &Panel(window, "Credit", {kTop, {492, 72}, {0, -272}}, kCard, 18)->gameObject();
    bank->KreditPanel = credit;
    bank->textKredit = Label(*credit, "Value", {kTop, {476, 36}, {0, -4}}, {20, kText});
    bank->textKreditCue = Label(*credit, "Cue", {kTop, {476, 30}, {0, -38}}, {15, kMuted});
    credit->SetActive(false);

    BuildOperations(window, *bank);
    BuildDepositPopup(window, *bank);
    BuildCreditPopup(window, *bank);
    objects.bankWindow = &window;
    objects.bank = bank;
}

}  // namespace scene
