#pragma once
// An animation controller reduced to its parameters: triggers and bools. What a parameter animates
// is attached by the scene as a handler (a tween, a show/hide, a pulse), so the game only fires
// parameters, as it would on any engine. A bool's handler runs on every SetBool, also with the value
// it already has, so handlers apply a state (a component that re-applies its look when enabled
// gets it back); a trigger's handler runs each time it fires.
//
//   anim->OnTrigger("Show", [go] { go->SetActive(true); });
//   anim->OnBool("Open", [cell](bool open) { ... });
//   anim->SetTrigger("Show");

#include "engine/Component.h"

#include <functional>
#include <map>
#include <string>

namespace engine {

class Animator : public Component {
public:
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    [[nodiscard]] bool GetBool(const std::string& name) const;
    /// Stops what the handlers started, as far as they registered a stop action.
    void StopPlayback();

    void OnTrigger(const std::string& name, std::function<void()> handler);
    void OnBool(const std::string& name, std::function<void(bool)> handler);
    void OnStopPlayback(std::function<void()> handler);

    /// How often each trigger has fired (tests and `dump state` read it).
    [[nodiscard]] int TriggerCount(const std::string& name) const;

private:
    std::map<std::string, std::function<void()>, std::less<>> triggerHandlers_;
    std::map<std::string, std::function<void(bool)>, std::less<>> boolHandlers_;
    std::function<void()> stopHandler_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> triggerCounts_;
};

}  // namespace engine
