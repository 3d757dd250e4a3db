/*
 * Builds the common parts of a window under a parent object and returns pointers to the ones its
 * callers go on to wire. The step note is a separate call on a finished frame, because it
 * dereferences the window pointer that BuildWindowFrame fills in.
 */
#include "scene/WindowFrame.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "navigation/StepCounter.h"
#include "scene/UiKit.h"

namespace scene {

using namespace ui;

WindowFrame BuildWindowFrame(engine::GameObject& parent, std::string name, std::string_view captionKey) {
    WindowFrame frame;
    frame.window = Window(parent, std::move(name));
    FillPanel(*frame.window, "Background", kNight);
    Panel(*frame.window, "CaptionBar", {kTop, {508, 76}, {0, -8}}, kCard, 24);
    frame.caption = Label(*frame.window, "Caption", {kTop, {480, 64}, {0, -14}}, kCaption, captionKey);
    LabelledButton exit = ButtonWithLabel(*frame.window, "ButtonExit", {kBottom, {420, 72}, {0, 24}}, kBlue, {},
                                          "BtnToOffice", engine::KeyRole::Cancel);
    frame.exit = exit.button;
    frame.exitLabel = exit.label;
    return frame;
}

void AddExitStepNote(const WindowFrame& frame) {
    // The offset of 98 is the exit button's offset of 24 plus its height of 72, with 2 to spare.
    engine::Text* note = Label(*frame.window, "ExitStep", {kBottom, {480, 28}, {0, 98}}, {17, kMuted});
    auto* counter = note->gameObject().AddComponent<kariera::StepCounter>();
    counter->patternKey = "Window.ExitStep";
    counter->label = note;
}

}  // namespace scene
