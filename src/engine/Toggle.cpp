/*
 * A toggle and its group point at each other, and SetGroup and both destructors keep the two sides
 * in step, so either may be destroyed first. SetIsOn carries the switching within a group.
 */
#include "engine/Toggle.h"

#include "engine/DrawSerial.h"

#include <algorithm>

namespace engine {

Toggle::~Toggle() { SetGroup(nullptr); }

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    DrawSerial::Bump();
    if (on && group_) {
        // The others switch off first (each emitting), then this one reports.
        std::vector<Toggle*> others = group_->toggles_;
        // Walks a copy, since a listener may change the group's list during the loop. The nested
        // calls pass false, so they do not enter this branch again.
        for (Toggle* t : others) {
            if (t != this && t->isOn_) t->SetIsOn(false);
        }
    }
    onValueChanged.Emit(isOn_);
}

bool Toggle::Press() {
    if (!IsInteractable()) return false;
    if (isOn_ && group_ && !group_->allowSwitchOff) return false;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == group_) return;
    if (group_) std::erase(group_->toggles_, this);
    group_ = group;
    if (group_) group_->toggles_.push_back(this);
}

ToggleGroup::~ToggleGroup() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
}

}  // namespace engine
