// The six economy windows whose exit takes a game step: bank, stock exchange, businesses, personal
// property, subordinates and society, each built by its own file.

#include "scene/SceneParts.h"

namespace scene {

void BuildEconomyWindows(engine::GameObject& parent, SceneParts& parts) {
    BuildBankWindow(parent, parts);
    BuildBirjaWindow(parent, parts);
    BuildBuisnesWindow(parent, parts);
    BuildLichImushWindow(parent, parts);
    BuildPodchinennieWindow(parent, parts);
    BuildObshestvoWindow(parent, parts);
}

}  // namespace scene
