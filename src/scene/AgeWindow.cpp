// The age window of a new game: the age field, the error line under it, the three difficulty
// levels as one exclusive group (Normal chosen at first, as the new game's defaults are), and Go.

#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Toggle.h"
#include "navigation/UIStartMenuVozrast.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"

namespace scene {

using namespace ui;

// Offsets count down from the parent's top edge, so inside the card a more negative y is lower.
// The menu receives its widgets here and is published in objects only once it is fully wired.
void BuildAgeWindow(engine::GameObject& parent, SceneObjects& objects) {
    engine::GameObject* window = Window(parent, "AgeMenu");
    auto* menu = window->AddComponent<kariera::UIStartMenuVozrast>();
    ImageBox(*window, "Icon", {kTop, {110, 110}, {0, -70}}, "sprites/ui/person.svg");
    menu->CaptionText = Label(*window, "Caption", {kTop, {480, 64}, {0, -196}}, kTitle);

    engine::GameObject* card = &Panel(*window, "Card", {kTop, {480, 520}, {0, -290}}, kCard, 24)->gameObject();
    LabelledInput input = InputBox(*card, "Input", {kTop, {300, 76}, {0, -30}}, 6);
    menu->inputVozrast = input.field;
    menu->InputText = input.placeholder;
    menu->textError = Label(*card, "Error", {kTop, {440, 56}, {0, -112}}, kError);

    auto* group = card->AddComponent<engine::ToggleGroup>();
    // Pointers to the menu's separately named fields let one loop fill them: i = 0 sets toggle1
    // and ChkText1, i = 2 sets toggle3 and ChkText3.
    engine::Ref<engine::Toggle>* toggles[] = {&menu->toggle1, &menu->toggle2, &menu->toggle3};
    engine::Ref<engine::Text>* labels[] = {&menu->ChkText1, &menu->ChkText2, &menu->ChkText3};
    for (int i = 0; i < 3; ++i) {
        // The rows start at -180, -256 and -332; each is 62 high, which leaves a gap of 14. The
        // last ends at 394, above the Go button, whose top is at 520 - 28 - 76 = 416. The callback
        // passes on neither the index nor the new state.
        LabelledToggle level =
            ToggleBox(*card, "Level" + std::to_string(i + 1), {kTop, {360, 62}, {0, -180.0f - 76.0f * i}},
                      [menu](bool) { menu->OnButtonDiff(); });
        level.toggle->SetGroup(group);
        *toggles[i] = level.toggle;
        *labels[i] = level.label;
    }
    // Set without notifying, so that OnButtonDiff does not run while the window is still being
    // built.
    menu->toggle2->SetIsOnWithoutNotify(true);

    menu->BtnGoText = ButtonWithLabel(*card, "ButtonGo", {kBottom, {320, 76}, {0, 28}}, kGreen,
                                      Sounded(kSoundConfirm, [menu] { menu->OnButtonClick(); }), {},
                                      engine::KeyRole::Confirm, {30, engine::Color::White(), true})
                          .label;
    objects.ageWindow = window;
    objects.ageMenu = menu;
}

}  // namespace scene
