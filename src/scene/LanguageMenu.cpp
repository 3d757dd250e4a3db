// The language choice: English and Russian buttons bound to LocalizeCore. On the start screen it is
// the strip at the foot of the start menu (GamePlay's language menu); in the office the language
// button opens the same choice as a small window over a backdrop, closed by its choice or by Back.

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "navigation/LocalizeCore.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"

#include <functional>

namespace scene {

using namespace ui;

namespace {

struct Language {
    const char* object;
    const char* code;
    const char* key;
    const char* flag;
};
constexpr Language kLanguages[] = {
    {"ButtonEnglish", "en", "Language.English", "sprites/ui/flag_en.svg"},
    {"ButtonRussian", "ru", "Language.Russian", "sprites/ui/flag_ru.svg"},
};

}  // namespace

void LanguageButtons(engine::GameObject& row, kariera::LocalizeCore* core, const std::function<void()>& after) {
    float x = -118.0f;
    for (const Language& language : kLanguages) {
        const std::string code = language.code;
        auto labelled = ButtonWithLabel(row, language.object, {kCentre, {220, 64}, {x, 0}}, kCardLight,
                                        Sounded(kSoundTap,
                                                [core, code, after] {
                                                    core->OnButtonChangeLanguage(code);
                                                    if (after) after();
                                                }),
                                        language.key);
        // The flag on the left, the name beside it, in the room right of the flag (so that larger
        // text never runs over the flag).
        ImageBox(labelled.button->gameObject(), "Flag", {kLeft, {40, 28}, {14, 0}}, language.flag);
        labelled.label->transform().SetAnchoredPosition({22.0f, 0.0f});
        engine::RectTransform& label = labelled.label->transform();
        label.SetSizeDelta({label.sizeDelta().x - 44.0f, label.sizeDelta().y});
        x += 236.0f;
    }
}

void BuildLanguageMenu(engine::GameObject& startMenu, SceneObjects& objects) {
    engine::GameObject* strip = &Panel(startMenu, "Language", {kBottom, {500, 130}, {0, 30}}, kCard, 24)->gameObject();
    Label(*strip, "Caption", {kTop, {460, 40}, {0, -8}}, {20, kMuted, true}, "Language.Caption");
    engine::GameObject* row = Node(*strip, "Buttons", {kBottom, {500, 64}, {0, 16}});
    LanguageButtons(*row, objects.localizeCore, {});
    objects.languageMenu = strip;
}

void BuildLanguageWindow(engine::GameObject& parent, SceneObjects& objects) {
    engine::GameObject* window = Window(parent, "LanguageWindow");
    engine::GameObject* card = BackdropCard(*window, {500, 300}, "Language.Caption");
    engine::GameObject* row = Node(*card, "Buttons", {kCentre, {500, 64}, {0, 6}});
    LanguageButtons(*row, objects.localizeCore, [window] { window->SetActive(false); });
    ButtonWithLabel(*card, "ButtonBack", {kBottom, {220, 58}, {0, 24}}, kRed,
                    Sounded(kSoundBack, [window] { window->SetActive(false); }), "Language.Back",
                    engine::KeyRole::Cancel);
    objects.languageWindow = window;
}

}  // namespace scene
