#pragma once
// A label that tells which step of the year the next step takes and how many the year has, in the
// pattern of `patternKey` ({0} the step, {1} the steps of the year). It follows every step, however
// it was taken, and every change of language; the office shows one and so does each window whose
// exit takes a step.

#include "engine/Component.h"

#include <cstdint>
#include <string>

namespace engine {
class Text;
}

namespace kariera {

class StepCounter : public engine::Component {
public:
    std::string patternKey;
    engine::Text* label = nullptr;

    /// Writes the label anew.
    void Refresh();

protected:
    void Start() override;
    void Update() override;

private:
    std::int32_t drawnStep_ = -1;
    std::int32_t drawnSteps_ = -1;
    std::string drawnLanguage_;
};

}  // namespace kariera
