#pragma once
// A check box. Setting isOn to a new value emits onValueChanged(isOn); in a group, switching one on
// switches the others of the group off (each emitting its own change).

#include "engine/DrawSerial.h"
#include "engine/Selectable.h"
#include "engine/Signal.h"

#include <vector>

namespace engine {

class ToggleGroup;

class Toggle : public Selectable {
public:
    Toggle() = default;
    ~Toggle() override;
    Toggle(const Toggle&) = delete;
    Toggle& operator=(const Toggle&) = delete;

    Signal<bool> onValueChanged;

    [[nodiscard]] bool isOn() const noexcept { return isOn_; }
    void SetIsOn(bool on);
    /// Without emitting onValueChanged (for the scene's initial state).
    void SetIsOnWithoutNotify(bool on) noexcept {
        if (on == isOn_) return;
        isOn_ = on;
        DrawSerial::Bump();
    }
    /// What a click does: flips isOn when interactable (a group's toggle that is on stays on unless
    /// the group allows all off). Returns whether it changed.
    bool Press();

    void SetGroup(ToggleGroup* group);
    [[nodiscard]] ToggleGroup* group() const noexcept { return group_; }

private:
    friend class ToggleGroup;
    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    ~ToggleGroup() override;
    ToggleGroup(const ToggleGroup&) = delete;
    ToggleGroup& operator=(const ToggleGroup&) = delete;

    bool allowSwitchOff = false;
    [[nodiscard]] const std::vector<Toggle*>& toggles() const noexcept { return toggles_; }

private:
    friend class Toggle;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
