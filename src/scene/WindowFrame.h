#pragma once
// The frame every economy window and the victory window share: a background card, a caption label
// at the top and a full-width exit button at the foot (Escape presses it).

#include "engine/Object.h"

#include <string_view>

namespace engine {
class Button;
class GameObject;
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

}  // namespace scene
