/*
 * Keeps a label in step with the game by polling: each frame compares the step, the number of
 * steps and the language with those last drawn, and the text is rebuilt only when one of them
 * differs.
 */
#include "navigation/StepCounter.h"

#include "core/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "services/Localization.h"

namespace kariera {

void StepCounter::Start() {
    if (!label) label = gameObject().GetComponent<engine::Text>();
    Refresh();
}

void StepCounter::Update() {
    const GamePlay* gp = GamePlay::Instance();
    if (!gp) return;
    if (gp->StepOfYear() != drawnStep_ || gp->StepsInYear() != drawnSteps_ ||
        services::Localization::Instance().currentLanguage() != drawnLanguage_) {
        Refresh();
    }
}

void StepCounter::Refresh() {
    const GamePlay* gp = GamePlay::Instance();
    if (!gp || !label) return;
    // Recorded only past the check above, so while the label is missing the values stay outdated
    // and Update keeps trying.
    drawnStep_ = gp->StepOfYear();
    drawnSteps_ = gp->StepsInYear();
    drawnLanguage_ = services::Localization::Instance().currentLanguage();
    label->SetText(LocalizeFormat(patternKey, {std::to_string(drawnStep_), std::to_string(drawnSteps_)}));
}

}  // namespace kariera
