#include "engine/FocusFieldOnShow.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"

#include <functional>

namespace engine {

void FocusFieldOnShow::OnEnable() {
    // The children of an object being shown are marked shown after its own components hear of it,
    // so a field counts as shown by its own flags below this object.
    InputField* first = nullptr;
    const std::function<void(const GameObject&)> find = [&](const GameObject& object) {
        if (first || !object.activeSelf()) return;
        if (auto* field = object.GetComponent<InputField>(); field && field->interactable()) {
            first = field;
            return;
        }
        for (const auto& child : object.children()) find(*child);
    };
    find(gameObject());
    if (first) EventSystem(scene()).Focus(first);
}

}  // namespace engine
