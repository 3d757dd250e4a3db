// The six economy windows whose exit takes a game step: bank, stock exchange, businesses, personal
// property, subordinates and society, each built by its own file.

#include "scene/SceneObjects.h"

namespace scene {

void BuildEconomyWindows(engine::GameObject& parent, SceneObjects& objects) {
    BuildBankWindow(parent, objects);
    BuildBirjaWindow(parent, objects);
    BuildBuisnesWindow(parent, objects);
    BuildLichImushWindow(parent, objects);
    BuildPodchinennieWindow(parent, objects);
    BuildObshestvoWindow(parent, objects);
}

}  // namespace scene
