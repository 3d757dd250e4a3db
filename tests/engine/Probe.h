#pragma once
// A component that writes every lifecycle call it receives, as "tag:Call", to a shared journal,
// and runs an optional action from its Update. The lifecycle tests read the journal.

#include "engine/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::testing {

using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    Probe(Journal& journal, std::string tag) : journal_(&journal), tag_(std::move(tag)) {}

    int updates = 0;
    std::string configured;                // set by a builder; Awake records what it saw
    std::function<void(Probe&)> onUpdate;  // runs inside Update

protected:
    void Awake() override { Note("Awake" + (configured.empty() ? "" : "(" + configured + ")")); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& call) { journal_->push_back(tag_ + ":" + call); }
    Journal* journal_;
    std::string tag_;
};

}  // namespace engine::testing
