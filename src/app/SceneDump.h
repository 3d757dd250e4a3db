#pragma once
// Text views of a scene for the script driver, stable so that scenario outputs can be compared:
// the shown labels ("PATH: text", in hierarchy order) and the object tree (indented names with
// their active flag, the keyboard focus and component kinds).

#include <iosfwd>
#include <string>
#include <typeinfo>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

class SceneDump {
public:
    /// Every label active in the hierarchy below the canvas, one per line as "PATH: text"; line breaks
    /// inside a text are written as "\n".
    static void Screen(engine::Scene& scene, std::ostream& out);
    /// Every object of every root, indented two spaces a level, as "Name [on|off] Component..."; the
    /// widget with the keyboard focus has "[focus]" after its active flag.
    static void Tree(engine::Scene& scene, std::ostream& out);
    /// The class name of a component without its namespace ("Button", "GamePlay").
    [[nodiscard]] static std::string KindName(const std::type_info& type);
};

}  // namespace app
