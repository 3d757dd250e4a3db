#include "engine/EventSystem.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/Selectable.h"
#include "engine/Toggle.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace engine {

namespace {

bool Visible(const GameObject& object) noexcept { return object.activeInHierarchy() && !object.destroyPending(); }

/// Whether the world point lies inside the object's rectangle (rotation and scale included).
bool HitsRect(const GameObject& object, Vector2 world) noexcept {
    const RectTransform& t = object.transform();
    const glm::mat4& toWorld = t.localToWorld();
    const float det = glm::determinant(glm::mat2(toWorld));
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;  // collapsed to a line or a point
    const glm::vec4 local = glm::inverse(toWorld) * glm::vec4(world, 0.0f, 1.0f);
    return t.rect().Contains({local.x, local.y});
}

/// Visits every drawn object of the canvas in drawing order (parents before children, later
/// siblings after earlier ones).
template <typename Visit>
void WalkDrawn(const GameObject& object, const Visit& visit) {
    if (!Visible(object)) return;
    visit(object);
    for (const auto& child : object.children()) WalkDrawn(*child, visit);
}

Vector2 WorldCenter(const GameObject& object) noexcept {
    const RectTransform& t = object.transform();
    const glm::vec4 c = t.localToWorld() * glm::vec4(t.rect().center(), 0.0f, 1.0f);
    return {c.x, c.y};
}

bool Operate(Selectable& target) {
    if (auto* button = dynamic_cast<Button*>(&target)) return button->Press();
    if (auto* toggle = dynamic_cast<Toggle*>(&target)) return toggle->Press();
    return false;
}

void SetPressed(Selectable* selectable, bool pressed) noexcept {
    if (selectable) selectable->SetPressed(pressed);
}

}  // namespace

Graphic* EventSystem::Raycast(Vector2 canvasPosition) const {
    Graphic* top = nullptr;
    WalkDrawn(scene_.canvas(), [&](const GameObject& object) {
        Graphic* hitHere = nullptr;
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->enabled() && graphic->raycastTarget()) {
                hitHere = graphic;
                break;
            }
        }
        if (hitHere && HitsRect(object, canvasPosition)) top = hitHere;
    });
    return top;
}

Selectable* EventSystem::SelectableAt(Vector2 canvasPosition) const {
    Graphic* hit = Raycast(canvasPosition);
    if (!hit) return nullptr;
    // The nearest widget on the hit object or above it decides; a widget that cannot be operated
    // still takes the click (as a backdrop does), so nothing below it is reached.
    for (const GameObject* object = &hit->gameObject(); object; object = object->parent()) {
        for (const auto& component : object->components()) {
            auto* selectable = dynamic_cast<Selectable*>(component.get());
            if (!selectable || !selectable->enabled()) continue;
            return selectable->IsInteractable() ? selectable : nullptr;
        }
    }
    return nullptr;
}

InputField* EventSystem::focused() const {
    InputField* edited = nullptr;
    WalkDrawn(scene_.canvas(), [&](const GameObject& object) {
        auto* field = object.GetComponent<InputField>();
        if (field && field->focused()) edited = field;
    });
    return edited;
}

void EventSystem::PointerDown(Vector2 canvasPosition) {
    SetKeyboardFocus(nullptr);  // the pointer takes over from the keys
    SetPressed(pressed_.get(), false);
    Selectable* target = SelectableAt(canvasPosition);
    pressed_ = target;
    SetPressed(target, true);

    EditField(dynamic_cast<InputField*>(target));
}

void EventSystem::EditField(InputField* field) {
    // Also a hidden field may still be marked as edited from before it was hidden: it ends too.
    std::vector<InputField*> ended;
    const std::function<void(GameObject&)> collect = [&](GameObject& object) {
        auto* other = object.GetComponent<InputField>();
        if (other && other != field && other->focused()) ended.push_back(other);
        for (const auto& child : object.children()) collect(*child);
    };
    collect(scene_.canvas());
    for (InputField* other : ended) {
        other->SetFocused(false);
        other->onEndEdit.Emit(other->text());
    }
    if (field) field->SetFocused(true);
}

void EventSystem::PointerMove(Vector2 canvasPosition) {
    // A held widget looks pressed only while the pointer stays over it.
    if (Selectable* held = pressed_.get()) held->SetPressed(SelectableAt(canvasPosition) == held);
}

void EventSystem::PointerUp(Vector2 canvasPosition) {
    Selectable* held = pressed_.get();
    pressed_.reset();
    if (!held) return;
    held->SetPressed(false);
    if (SelectableAt(canvasPosition) == held) Operate(*held);
}

void EventSystem::TextInput(std::string_view utf8) {
    InputField* field = focused();
    if (field && field->IsInteractable()) field->Type(utf8);
}

bool EventSystem::KeyDown(Key key) {
    InputField* field = focused();
    switch (key) {
        case Key::Backspace:
            if (!field || !field->IsInteractable()) return false;
            field->Backspace();
            return true;
        case Key::Tab:
        case Key::BackTab:
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
            return MoveFocus(key);
        case Key::Space:
            // While a field is edited, Space is a typed character (it arrives as text input).
            if (field && field->IsInteractable()) return false;
            if (Selectable* target = keyboardFocus()) return Operate(*target);
            return PressRole(key);
        case Key::Home:
        case Key::End:
            return PressRole(key);
        case Key::Enter:
        case Key::Escape:
            break;
    }

    // Enter and Escape first end the editing of a focused field; then Enter presses the widget with
    // the keyboard focus, or else either key presses the button of its role.
    bool acted = false;
    if (field) {
        field->SetFocused(false);
        field->onEndEdit.Emit(field->text());
        acted = true;
    }
    // A focused input field has nothing to press: Enter there ends the typing and confirms.
    if (key == Key::Enter) {
        Selectable* target = keyboardFocus();
        if (target && !dynamic_cast<InputField*>(target)) return Operate(*target) || acted;
    }
    return PressRole(key) || acted;
}

// Presses the button of the key's role (or a Dismiss button, which answers Enter and Escape): the
// topmost one that a click at its centre would reach, so a popup's backdrop also keeps the keys
// from the window behind it.
bool EventSystem::PressRole(Key key) {
    const auto wanted = [key](KeyRole role) {
        if (key == Key::Space) return role == KeyRole::Advance;
        if (key == Key::Home) return role == KeyRole::Home;
        if (key == Key::End) return role == KeyRole::End;
        return role == (key == Key::Enter ? KeyRole::Confirm : KeyRole::Cancel) || role == KeyRole::Dismiss;
    };
    Button* chosen = nullptr;
    WalkDrawn(scene_.canvas(), [&](const GameObject& object) {
        auto* button = object.GetComponent<Button>();
        if (button && button->IsInteractable() && wanted(button->keyRole())) chosen = button;
    });
    // `chosen` is the last in drawing order; if something covers it, no other button is tried.
    return chosen && SelectableAt(WorldCenter(chosen->gameObject())) == chosen && chosen->Press();
}

std::vector<Selectable*> EventSystem::Focusable() const {
    std::vector<Selectable*> found;
    WalkDrawn(scene_.canvas(), [&](const GameObject& object) {
        for (const auto& component : object.components()) {
            auto* widget = dynamic_cast<Selectable*>(component.get());
            const bool kind =
                dynamic_cast<Button*>(widget) || dynamic_cast<Toggle*>(widget) || dynamic_cast<InputField*>(widget);
            if (kind && Reachable(*widget)) {
                found.push_back(widget);
                break;
            }
        }
    });
    return found;
}

Selectable* EventSystem::keyboardFocus() const {
    Selectable* flagged = nullptr;
    WalkDrawn(scene_.canvas(), [&](const GameObject& object) {
        for (const auto& component : object.components()) {
            auto* widget = dynamic_cast<Selectable*>(component.get());
            if (widget && widget->keyboardFocus()) flagged = widget;
        }
    });
    return flagged && Reachable(*flagged) ? flagged : nullptr;
}

bool EventSystem::Reachable(const Selectable& widget) const {
    return widget.IsInteractable() && SelectableAt(WorldCenter(widget.gameObject())) == &widget;
}

void EventSystem::SetKeyboardFocus(Selectable* widget) {
    // Hidden widgets may still carry the flag from before they were hidden: clear it everywhere.
    const std::function<void(GameObject&)> clear = [&clear](GameObject& object) {
        for (const auto& component : object.components()) {
            if (auto* selectable = dynamic_cast<Selectable*>(component.get())) selectable->SetKeyboardFocus(false);
        }
        for (const auto& child : object.children()) clear(*child);
    };
    clear(scene_.canvas());
    if (widget) widget->SetKeyboardFocus(true);
}

namespace {

/// How far `to` lies from `from` in the direction of an arrow key, or a negative value when it does
/// not lie that way. Sideways distance counts double, so the widget straight ahead wins over a
/// nearer one off to the side.
float DirectionalDistance(Key key, Vector2 from, Vector2 to) noexcept {
    const Vector2 d = to - from;
    float along = 0.0f;
    float across = 0.0f;
    switch (key) {
        case Key::Left:
            along = -d.x;
            across = d.y;
            break;
        case Key::Right:
            along = d.x;
            across = d.y;
            break;
        case Key::Up:
            along = d.y;
            across = d.x;
            break;
        default:
            along = -d.y;
            across = d.x;
            break;
    }
    constexpr float kAhead = 0.5f;  // centres closer than this along the axis are level, not ahead
    if (along < kAhead) return -1.0f;
    return std::sqrt(along * along + 4.0f * across * across);
}

}  // namespace

bool EventSystem::MoveFocus(Key key) {
    const std::vector<Selectable*> order = Focusable();
    if (order.empty()) return false;
    Selectable* current = keyboardFocus();
    const auto at = std::find(order.begin(), order.end(), current);
    Selectable* next = nullptr;
    if (at == order.end()) {
        // Nothing focused yet: every key starts at the first widget (Shift+Tab at the last).
        next = key == Key::BackTab ? order.back() : order.front();
    } else if (key == Key::Tab) {
        next = std::next(at) == order.end() ? order.front() : *std::next(at);
    } else if (key == Key::BackTab) {
        next = at == order.begin() ? order.back() : *std::prev(at);
    } else {
        const Vector2 from = WorldCenter(current->gameObject());
        float best = 0.0f;
        for (Selectable* candidate : order) {
            const float distance = DirectionalDistance(key, from, WorldCenter(candidate->gameObject()));
            if (distance >= 0.0f && (!next || distance < best)) {
                next = candidate;
                best = distance;
            }
        }
        if (!next) return false;  // nothing further that way
    }
    Focus(next);
    return true;
}

void EventSystem::Focus(Selectable* widget) {
    SetKeyboardFocus(widget);
    EditField(dynamic_cast<InputField*>(widget));  // a field the focus reaches takes the typing
}

}  // namespace engine
