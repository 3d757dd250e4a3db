#pragma once
// The widgets the bank, stock exchange and businesses windows share beyond UiKit. Their popups are
// drawn on one card: a hidden object over its window with a dimmed backdrop that takes every click
// (so the window behind cannot be used until the popup is answered), the card with its gold accent,
// and the confirm and cancel buttons at its foot. The popup object is the card's rectangle, so its
// widgets sit directly under it ("Windows/Bank/PopupVklad/Input") and are placed relative to it.
// Table rows use a compact button whose caption keeps only a thin margin.

#include "engine/Math.h"
#include "engine/Selectable.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace scene {

struct PopupCard {
    engine::GameObject* popup = nullptr;  // hidden until its window shows it
    engine::Text* yesLabel = nullptr;     // on "ButtonOk/Label"
    engine::Text* noLabel = nullptr;      // on "ButtonCancel/Label"
};

/// What answering yes does: an ordinary choice (yes green, no red) or one that destroys something
/// for good (yes red, the way back a neutral one).
enum class YesKind { Ordinary, Destructive };

/// Makes the popup's input fields, built after its two buttons, come before them in the Tab order
/// (which follows the drawing order), and lets the first field take the focus and the typing each
/// time the popup opens.
void TypedAnswerFirst(const PopupCard& card);

/// A popup named `name` under `window`, centred `offsetY` above the middle, with "ButtonOk" (Enter)
/// and "ButtonCancel" (Escape) captioned by `yesKey` and `noKey`.
PopupCard BuildPopupCard(engine::GameObject& window, std::string name, engine::Vector2 size, float offsetY,
                         std::function<void()> onYes, std::function<void()> onNo, std::string_view yesKey = "BtnYes",
                         std::string_view noKey = "BtnNo", YesKind kind = YesKind::Ordinary);

/// A notice on the same card with one "ButtonOk" (Enter or Escape) that hides it.
engine::GameObject* BuildNoticeCard(engine::GameObject& window, std::string name, engine::Vector2 size, float offsetY,
                                    std::string_view okKey);

/// A compact button of a table row, `width` wide, at `x` from the row's left edge, captioned by
/// `key` (no key: the window fills the caption) in a small bold white text.
engine::Button* RowButton(engine::GameObject& row, std::string name, float x, float width, engine::Color color,
                          std::function<void()> action, std::string_view key = {});

/// The round "Info" button of a table row, `size` square, at `x` from the row's left edge.
engine::Button* InfoButton(engine::GameObject& row, float x, float size, std::function<void()> action);

/// A row's info sheet: a notice named "InfoSheet" over `window` with its OK button; returns the
/// sheet and its "Text" label.
struct InfoSheetCard {
    engine::GameObject* sheet = nullptr;
    engine::Text* text = nullptr;
};
InfoSheetCard BuildInfoSheet(engine::GameObject& window);

/// Shows `key`'s text on a label the helpers made without one (an input's placeholder) and keeps
/// it translated.
void Keyed(engine::Text& label, std::string_view key);

}  // namespace scene
