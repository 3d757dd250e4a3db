#include "engine/EventSystem.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/Selectable.h"
#include "engine/Toggle.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <cmath>

namespace engine {

namespace {

bool Visible(const GameObject& object) noexcept { return object.activeInHierarchy() && !object.destroyPending(); }

/// Whether the world point lies inside the object's rectangle (rotation and scale included).
bool HitsRect(const GameObject& object, Vector2 world) noexcept {
    const RectTransform& t = object.transform();
    const glm::mat4 toWorld = t.localToWorld();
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
    if (selectable) selectable->pressed = pressed;
}

}  // namespace

Graphic* EventSystem::Raycast(Vector2 canvasPosition) const {
    Graphic* top = nullptr;
    WalkDrawn(scene_.canvas(), [&](const GameObject& object) {
        Graphic* hitHere = nullptr;
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->enabled() && graphic->raycastTarget) {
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

InputField* EventSystem::focused() const noexcept { return focused_.get(); }

void EventSystem::PointerDown(Vector2 canvasPosition) {
    SetPressed(pressed_.get(), false);
    Selectable* target = SelectableAt(canvasPosition);
    pressed_ = target;
    SetPressed(target, true);

    auto* field = dynamic_cast<InputField*>(target);
    InputField* current = focused_.get();
    if (current && current != field) {
        current->focused = false;
        focused_.reset();
        current->onEndEdit.Emit(current->text());
    }
    if (field) {
        field->focused = true;
        focused_ = field;
    }
}

void EventSystem::PointerMove(Vector2 canvasPosition) {
    // A held widget looks pressed only while the pointer stays over it.
    if (Selectable* held = pressed_.get()) held->pressed = SelectableAt(canvasPosition) == held;
}

void EventSystem::PointerUp(Vector2 canvasPosition) {
    Selectable* held = pressed_.get();
    pressed_.reset();
    if (!held) return;
    held->pressed = false;
    if (SelectableAt(canvasPosition) == held) Operate(*held);
}

void EventSystem::TextInput(std::string_view utf8) {
    InputField* field = focused_.get();
    if (field && field->IsInteractable()) field->Type(utf8);
}

bool EventSystem::KeyDown(Key key) {
    InputField* field = focused_.get();
    if (key == Key::Backspace) {
        if (!field || !field->IsInteractable()) return false;
        field->Backspace();
        return true;
    }

    // Enter and Escape first end the editing of a focused field, then press the button of their
    // role (or a Dismiss button, which answers both): the topmost one that a click at its centre
    // would reach, so a popup's backdrop also keeps the keys from the window behind it.
    bool acted = false;
    if (field) {
        field->focused = false;
        focused_.reset();
        field->onEndEdit.Emit(field->text());
        acted = true;
    }
    const KeyRole role = key == Key::Enter ? KeyRole::Confirm : KeyRole::Cancel;
    Button* chosen = nullptr;
    WalkDrawn(scene_.canvas(), [&](const GameObject& object) {
        auto* button = object.GetComponent<Button>();
        if (!button || !button->IsInteractable()) return;
        if (button->keyRole == role || button->keyRole == KeyRole::Dismiss) chosen = button;
    });
    // `chosen` is the last in drawing order; if something covers it, no other button is tried.
    if (chosen && SelectableAt(WorldCenter(chosen->gameObject())) == chosen) acted = chosen->Press() || acted;
    return acted;
}

}  // namespace engine
