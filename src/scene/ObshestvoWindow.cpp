// The society window: the year and status lines, the election card with the status at stake, the
// cash, the campaign cost and the chance of winning, the election button and the exit button. A
// won election at the top of the ladder leads to the victory window.

#include "economy/UIMenuObshestvo.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"
#include "scene/WindowFrame.h"

#include <string>

namespace scene {

using namespace ui;

void BuildObshestvoWindow(engine::GameObject& parent, SceneObjects& objects) {
    const auto built = BuildWindow<kariera::UIMenuObshestvo>(parent, "Obshestvo", "ObshCaption");
    AddExitStepNote(built.frame);
    engine::GameObject& window = *built.frame.window;
    kariera::UIMenuObshestvo* society = built.menu;
    society->RowYear = Label(window, "Year", {kTop, {480, 36}, {0, -94}}, kHeading);
    society->RowStatus = Label(window, "Status", {kTop, {480, 32}, {0, -130}}, {21, kMuted});

    engine::GameObject* card = &Panel(window, "Election", {kTop, {492, 300}, {0, -172}}, kCard, 22)->gameObject();
    society->RowVibory = Label(*card, "Goal", {kTop, {456, 70}, {0, -10}}, kBody);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* row = Node(*card, "Row" + std::to_string(i), {kTop, {468, 50}, {0, -86.0f - 54.0f * i}});
        if (i % 2 == 0) FillPanel(*row, "Stripe", kCardLight, {}, 12);
        society->RowName[i] = Label(*row, "Name", {kLeft, {280, 46}, {14, 0}}, kBodyLeft);
        society->RowValue[i] = Label(*row, "Value", {kRight, {170, 46}, {-14, 0}}, kValueRight);
    }
    society->textUpButtonVibory = Label(*card, "When", {kBottom, {456, 40}, {0, 10}}, {20, kMuted});
    LabelledButton vote = ButtonWithLabel(window, "ButtonVibory", {kTop, {380, 72}, {0, -494}}, kGreen, {});
    vote.button->onClick.AddListener(Sounded(kSoundConfirm, [society] { society->OnButtonUchastvovat(); }));
    society->ButtonVibory = vote.button;
    society->textViboryUch = vote.label;
    society->wndWin = objects.victoryWindow;
    objects.obshWindow = &window;
    objects.obsh = society;
}

}  // namespace scene
