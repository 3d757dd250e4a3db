#pragma once
// The builder helpers every window file uses, so that a window reads as a compact table of widgets:
// each helper takes a parent, a stable object name (script paths and bug reports depend on it), a
// placement and, for fixed texts, a localization key. A label given a key shows that key's text
// at once and keeps itself translated (LocalizedText); a label without a key is filled by its
// window's component. The palette and text styles live here, so every screen shares one look; the
// look-free blocks underneath (placement, nodes, colour blocks, labels) are the engine's widget kit.

#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/WidgetKit.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Toggle;
}  // namespace engine

namespace scene::ui {

// --- the palette ---
inline constexpr engine::Color kNight = engine::Color::FromRgba8(0x10, 0x1A, 0x2B);
inline constexpr engine::Color kCard = engine::Color::FromRgba8(0x1E, 0x2D, 0x45);
inline constexpr engine::Color kCardLight = engine::Color::FromRgba8(0x2A, 0x3D, 0x5C);
inline constexpr engine::Color kBar = engine::Color::FromRgba8(0x0B, 0x13, 0x21, 0xF2);
inline constexpr engine::Color kGold = engine::Color::FromRgba8(0xFF, 0xCD, 0x00);
inline constexpr engine::Color kBlue = engine::Color::FromRgba8(0x2F, 0x6F, 0xD6);
inline constexpr engine::Color kGreen = engine::Color::FromRgba8(0x27, 0xA0, 0x5A);
inline constexpr engine::Color kRed = engine::Color::FromRgba8(0xC8, 0x45, 0x45);
inline constexpr engine::Color kText = engine::Color::FromRgba8(0xF4, 0xF6, 0xFA);
inline constexpr engine::Color kMuted = engine::Color::FromRgba8(0xA9, 0xB6, 0xCC);
inline constexpr engine::Color kField = engine::Color::FromRgba8(0xF2, 0xF4, 0xF7);
inline constexpr engine::Color kInk = engine::Color::FromRgba8(0x14, 0x1E, 0x30);
inline constexpr engine::Color kBackdrop = engine::Color::FromRgba8(0x05, 0x0A, 0x14, 0xB8);

// --- text styles ---
/// A label's look in the game's palette: text coloured kText unless a style says otherwise.
struct TextStyle : engine::kit::TextLook {
    constexpr TextStyle(int fontSize = 24, engine::Color textColor = kText, bool isBold = false,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter)
        : TextLook{fontSize, textColor, isBold, alignment} {}
};
inline constexpr TextStyle kTitle{44, kGold, true};
inline constexpr TextStyle kCaption{34, kGold, true};
inline constexpr TextStyle kHeading{26, kText, true};
inline constexpr TextStyle kBody{22, kText, false};
inline constexpr TextStyle kBodyLeft{22, kText, false, engine::TextAnchor::MiddleLeft};
inline constexpr TextStyle kValueRight{24, kText, true, engine::TextAnchor::MiddleRight};
inline constexpr TextStyle kSmall{18, kMuted, false};
inline constexpr TextStyle kError{20, engine::Color::FromRgba8(0xFF, 0x8A, 0x80), true};
inline constexpr TextStyle kButtonText{24, engine::Color::White(), true};
inline constexpr TextStyle kSmallButtonText{19, engine::Color::White(), true};

// --- placement (the engine kit's) ---
using engine::kit::Insets;
using engine::kit::kBottom;
using engine::kit::kCentre;
using engine::kit::kLeft;
using engine::kit::kRight;
using engine::kit::kTop;
using engine::kit::Place;

// --- bindings ---
/// Button sounds of GamePlay.PlayAudioButton.
inline constexpr int kSoundTap = 0;
inline constexpr int kSoundStep = 1;
inline constexpr int kSoundConfirm = 2;
inline constexpr int kSoundBack = 3;
/// `action` preceded by the button sound `sound`.
[[nodiscard]] std::function<void()> Sounded(int sound, std::function<void()> action);

// --- widgets ---
using engine::kit::Fill;
using engine::kit::Node;
using engine::kit::Style;
/// A window: fills its parent less `insets`, hidden until shown.
engine::GameObject* Window(engine::GameObject& parent, std::string name, const Insets& insets = {});
/// A plain block of colour with rounded corners.
engine::Image* Panel(engine::GameObject& parent, std::string name, const Place& place, engine::Color color,
                     float radius = 18.0f);
/// A block of colour that fills its parent less `insets` (backdrops take every click).
engine::Image* FillPanel(engine::GameObject& parent, std::string name, engine::Color color, const Insets& insets = {},
                         float radius = 0.0f);
/// A picture from assets/ (e.g. "sprites/ui/gem.svg").
engine::Image* ImageBox(engine::GameObject& parent, std::string name, const Place& place, std::string sprite);
/// A label; with a key it shows that key's text and follows every change of language.
engine::Text* Label(engine::GameObject& parent, std::string name, const Place& place, const TextStyle& style,
                    std::string_view key = {});

/// Over the whole of `overlay`: a dimming "Backdrop" (taking every click) and in its middle a card
/// "Panel" of `size` with the gold accent on top and the caption label "Caption" (keyed by
/// `captionKey`). Returns the card.
engine::GameObject* BackdropCard(engine::GameObject& overlay, engine::Vector2 size, std::string_view captionKey);

struct LabelledButton {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;  // on the child "Label"
};
/// A rounded button with its text on a child "Label" (keyed like Label when `key` is given).
LabelledButton ButtonWithLabel(engine::GameObject& parent, std::string name, const Place& place, engine::Color color,
                               std::function<void()> onClick, std::string_view key = {},
                               engine::KeyRole role = engine::KeyRole::None, const TextStyle& style = kButtonText);

struct LabelledInput {
    engine::InputField* field = nullptr;
    engine::Text* placeholder = nullptr;  // on the child "Placeholder"
};
/// A one-line integer input with its text on "Text" and its placeholder on "Placeholder".
LabelledInput InputBox(engine::GameObject& parent, std::string name, const Place& place, int characterLimit);

struct LabelledToggle {
    engine::Toggle* toggle = nullptr;
    engine::Text* label = nullptr;  // on the child "Label", right of the box
};
/// A check box row: the box (drawn by the backend) on the left, its label on the child "Label"
/// (keyed like Label when `key` is given).
LabelledToggle ToggleBox(engine::GameObject& parent, std::string name, const Place& place,
                         std::function<void(bool)> onChange, std::string_view key = {});

}  // namespace scene::ui
