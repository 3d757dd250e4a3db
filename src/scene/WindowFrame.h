#pragma once
// The frame every economy window and the victory window share: a background card, a caption label
// at the top and a full-width exit button at the foot (Escape presses it). BuildWindow puts the
// window's menu component on the frame and wires it: the menu fills the caption and the exit
// label, and the exit button closes the menu with the back sound.

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "scene/UiKit.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}  // namespace engine

namespace scene {

struct WindowFrame {
    engine::GameObject* window = nullptr;
    engine::Text* caption = nullptr;
    engine::Button* exit = nullptr;
    engine::Text* exitLabel = nullptr;
};

/// A hidden window named `name` under `parent`, with its caption (keyed when `captionKey` is given)
/// and the exit button "ButtonExit" (its binding is the window's: exit->onClick).
WindowFrame BuildWindowFrame(engine::GameObject& parent, std::string name, std::string_view captionKey);

/// Beside the exit button of a window whose exit takes a step: "ExitStep", which step that is.
void AddExitStepNote(const WindowFrame& frame);

/// A window frame and the menu component on its window.
template <class Menu>
struct MenuWindow {
    WindowFrame frame;
    Menu* menu = nullptr;
};

/// The frame of BuildWindowFrame with a `Menu` on its window: the menu's CaptionText and
/// LngbuttonExit are the frame's caption and exit label, and the exit button calls its
/// OnButtonCloseMenu after the back sound.
template <class Menu>
MenuWindow<Menu> BuildWindow(engine::GameObject& parent, std::string name, std::string_view captionKey) {
    const WindowFrame frame = BuildWindowFrame(parent, std::move(name), captionKey);
    auto* menu = frame.window->AddComponent<Menu>();
    menu->CaptionText = frame.caption;
    menu->LngbuttonExit = frame.exitLabel;
    frame.exit->onClick.AddListener(ui::Sounded(ui::kSoundBack, [menu] { menu->OnButtonCloseMenu(); }));
    return {frame, menu};
}

}  // namespace scene
