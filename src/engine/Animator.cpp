/*
 * Keeps parameter values and trigger counts by name and passes each change to the one handler
 * registered for that name. State is written before the handler runs, so a handler that reads it
 * back sees the new value.
 */
#include "engine/Animator.h"

namespace engine {

void Animator::SetTrigger(const std::string& name) {
    // Counted even when no handler is attached.
    ++triggerCounts_[name];
    auto it = triggerHandlers_.find(name);
    if (it == triggerHandlers_.end() || !it->second) return;
    const std::function<void()> handler = it->second;  // a handler may replace itself
    handler();
}

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    auto h = boolHandlers_.find(name);
    if (h == boolHandlers_.end() || !h->second) return;
    const std::function<void(bool)> handler = h->second;  // a handler may replace itself
    handler(value);
}

bool Animator::GetBool(const std::string& name) const {
    // Looks up without inserting; a bool that was never set reads as false.
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::StopPlayback() {
    if (!stopHandler_) return;
    // Called through a copy, so the handler may replace itself while running.
    const std::function<void()> handler = stopHandler_;
    handler();
}

void Animator::OnTrigger(const std::string& name, std::function<void()> handler) {
    triggerHandlers_[name] = std::move(handler);
}

void Animator::OnBool(const std::string& name, std::function<void(bool)> handler) {
    // Replaces any earlier handler and does not call the new one with the stored value; it first
    // runs on the next `SetBool`.
    boolHandlers_[name] = std::move(handler);
}

void Animator::OnStopPlayback(std::function<void()> handler) { stopHandler_ = std::move(handler); }

int Animator::TriggerCount(const std::string& name) const {
    auto it = triggerCounts_.find(name);
    return it == triggerCounts_.end() ? 0 : it->second;
}

}  // namespace engine
