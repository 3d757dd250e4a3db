// The splash: the game's backdrop of a night city, shown by GamePlay when it starts and left
// standing beneath every window for the rest of the run.

#include "core/GamePlay.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"

namespace scene {

using namespace ui;

void BuildSplash(engine::GameObject& parent, SceneObjects& objects) {
    engine::GameObject* splash = Window(parent, "Splash");
    FillPanel(*splash, "Sky", engine::Color::White())->SetSprite(engine::Sprite{"sprites/ui/background.svg"});
    ImageBox(*splash, "Skyline", {kBottom, {540, 300}, {0, 0}}, "sprites/ui/skyline.svg")->SetPreserveAspect(false);
    objects.splash = splash;
}

}  // namespace scene
