/*
 * Walks the object hierarchy depth first, parents before children, and writes one line per label
 * or object. Screen starts below the canvas and skips inactive branches; Tree starts at the roots
 * and shows inactive objects too, passing the focused object down to be matched by address.
 */
#include "app/SceneDump.h"

#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Selectable.h"
#include "engine/Text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <ostream>

namespace app {
namespace {

void WriteEscaped(std::ostream& out, const std::string& text) {
    for (char c : text) {
        if (c == '\n') {
            out << "\\n";
        } else if (c == '\r') {
            out << "\\r";
        } else {
            out << c;
        }
    }
}

void ScreenOf(const engine::GameObject& object, const std::string& path, std::ostream& out) {
    // An inactive object ends the walk for its whole subtree, whereas a disabled text below is
    // skipped alone and the children are still visited.
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components()) {
        const auto* text = dynamic_cast<const engine::Text*>(component.get());
        if (!text || !text->enabled()) continue;
        out << path << ':';
        // An empty label prints as "PATH:" with no trailing space.
        if (!text->text().empty()) {
            out << ' ';
            WriteEscaped(out, text->text());
        }
        out << '\n';
    }
    for (const auto& child : object.children()) ScreenOf(*child, path + "/" + child->name(), out);
}

void TreeOf(const engine::GameObject& object, const engine::GameObject* focus, int depth, std::ostream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.name()
        << (object.activeSelf() ? " [on]" : " [off]") << (&object == focus ? " [focus]" : "");
    for (const auto& component : object.components()) {
        // typeid applied to a reference gives the component's dynamic class, not the base.
        const engine::Component& c = *component;
        out << ' ' << SceneDump::KindName(typeid(c));
        if (!c.enabled()) out << "(disabled)";
    }
    out << '\n';
    for (const auto& child : object.children()) TreeOf(*child, focus, depth + 1, out);
}

}  // namespace

void SceneDump::Screen(engine::Scene& scene, std::ostream& out) {
    for (const auto& child : scene.canvas().children()) ScreenOf(*child, child->name(), out);
}

void SceneDump::Tree(engine::Scene& scene, std::ostream& out) {
    const engine::Selectable* focus = engine::EventSystem(scene).keyboardFocus();
    // Without a focus this is null, which matches no object's address.
    const engine::GameObject* focused = focus ? &focus->gameObject() : nullptr;
    for (const auto& root : scene.roots()) TreeOf(*root, focused, 0, out);
}

std::string SceneDump::KindName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free. If it fails, the raw type
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // Drop the namespaces but keep template arguments whole ("Tween<float>" stays as it is).
    const std::size_t angle = name.find('<');
    // Searching back from the first '<' leaves namespaces inside template arguments alone:
    // "a::Tween<b::Vec>" becomes "Tween<b::Vec>". With no '<' the search covers the whole name.
    const std::size_t colons = name.rfind("::", angle);
    if (colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

}  // namespace app
