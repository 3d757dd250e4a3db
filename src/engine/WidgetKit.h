#pragma once
// The building blocks every screen is made of, so that a builder reads as a short table of widgets:
// an object placed in its parent or filling it, a block of colour, a label and a button block.
// Each takes its colours and sizes explicitly; the look of a game (palette, text styles) belongs to
// whoever builds with the kit. Names are the stable object names that script paths use.

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Selectable.h"
#include "engine/Text.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace engine::kit {

/// Anchor and pivot at one point of the parent (e.g. {0.5, 1} top centre), a size and an offset.
struct Place {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 size{100.0f, 100.0f};
    Vector2 position{0.0f, 0.0f};
};
inline constexpr Vector2 kTop{0.5f, 1.0f};
inline constexpr Vector2 kCentre{0.5f, 0.5f};
inline constexpr Vector2 kBottom{0.5f, 0.0f};
inline constexpr Vector2 kLeft{0.0f, 0.5f};
inline constexpr Vector2 kRight{1.0f, 0.5f};

/// Insets from the parent's edges for a stretched object.
struct Insets {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

/// The look of a label: font size, colour, weight and alignment in its rectangle.
struct TextLook {
    int size = 24;
    Color color = Color::White();
    bool bold = false;
    TextAnchor align = TextAnchor::MiddleCenter;
};

/// An empty object placed in its parent.
GameObject* Node(GameObject& parent, std::string name, const Place& place);
/// An empty object that fills its parent less `insets`.
GameObject* Fill(GameObject& parent, std::string name, const Insets& insets = {});
/// Adds a block of colour to `object`, its corners rounded by `radius` canvas units (a block
/// catches the pointer, so a full-screen one is a backdrop that takes every click).
Image* Block(GameObject& object, Color color, float radius = 0.0f);
/// Adds a label of that look to `object`.
Text* Label(GameObject& object, const TextLook& look);
/// Gives `text` the look's size, colour, weight and alignment.
void Style(Text& text, const TextLook& look);
/// A button on a block of colour placed in `parent`; its text is the builder's to add.
Button* ButtonBlock(GameObject& parent, std::string name, const Place& place, Color color, float radius,
                    std::function<void()> onClick, KeyRole role = KeyRole::None);
/// Shows `text` on the label, when the label is still there.
void SetText(const Ref<Text>& label, const std::string& text);

}  // namespace engine::kit
