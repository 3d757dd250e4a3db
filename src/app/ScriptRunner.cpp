#include "app/ScriptRunner.h"

#include "app/SceneDump.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"
#include "engine/sdl/SdlBackend.h"
#include "scene/SceneHooks.h"
#include "services/LifeHistory.h"
#include "services/SettingsStore.h"

#include <fstream>
#include <ostream>
#include <system_error>

namespace app {
namespace {

std::string Quote(const std::string& text) { return "'" + text + "'"; }

// Where `touch` holds the pointer: the middle of the canvas.
constexpr engine::Vector2 kTouchPoint{engine::Scene::kCanvasWidth * 0.5f, engine::Scene::kCanvasHeight * 0.5f};

}  // namespace

ScriptRunner::ScriptRunner(engine::Scene& scene, scene::SceneHooks& hooks, std::ostream& out, Settings settings)
    : scene_(scene), hooks_(hooks), out_(out), settings_(std::move(settings)), events_(scene) {}

void ScriptRunner::StepFrame() {
    scene_.Step(kFrameSeconds);
    engine::Input::EndFrame();
}

void ScriptRunner::StepFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count && !engine::Application::quitRequested(); ++i) StepFrame();
}

void ScriptRunner::Touch() {
    engine::Input::SetPrimaryPointer(true, kTouchPoint);
    StepFrame();
    engine::Input::SetPrimaryPointer(false, kTouchPoint);
}

namespace {

// Of the children of `parent` named `name`, the one a player would see: the last shown one (later
// siblings draw over earlier ones, so two popups of one template resolve to the top one), else the
// last one still alive.
engine::GameObject* TopmostChild(const engine::GameObject& parent, std::string_view name) {
    engine::GameObject* alive = nullptr;
    for (auto it = parent.children().rbegin(); it != parent.children().rend(); ++it) {
        engine::GameObject* child = it->get();
        if (child->name() != name || child->destroyPending()) continue;
        if (child->activeInHierarchy()) return child;
        if (!alive) alive = child;
    }
    return alive;
}

}  // namespace

// Resolves a script PATH as a player reads the screen: where siblings share a name, the topmost.
engine::GameObject* ScriptRunner::FindTopmost(std::string_view path) const {
    if (path.empty()) return nullptr;
    engine::GameObject* at = nullptr;
    if (path.front() == '/') {
        path.remove_prefix(1);
        const std::string_view first = path.substr(0, path.find('/'));
        for (auto it = scene_.roots().rbegin(); it != scene_.roots().rend() && !at; ++it) {
            if ((*it)->name() == first && !(*it)->destroyPending()) at = it->get();
        }
        if (!at) return nullptr;
        path.remove_prefix(std::min(path.size(), first.size() + 1));
    } else {
        at = &scene_.canvas();
    }
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        at = TopmostChild(*at, path.substr(0, slash));
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return at;
}

std::optional<engine::Vector2> ScriptRunner::Centre(std::string_view path) const {
    const engine::GameObject* object = FindTopmost(path);
    if (!object || object->destroyPending() || !object->activeInHierarchy()) return std::nullopt;
    return object->transform().worldRect().center();
}

template <typename T>
T* ScriptRunner::Operable(const std::string& path, std::string& why) const {
    engine::GameObject* object = FindTopmost(path);
    if (!object || object->destroyPending()) {
        why = "no such object " + Quote(path);
        return nullptr;
    }
    if (!object->activeInHierarchy()) {
        why = Quote(path) + " is hidden";
        return nullptr;
    }
    T* widget = object->GetComponent<T>();
    if (!widget) return nullptr;
    if (!widget->IsInteractable()) {
        why = Quote(path) + " is not interactable";
        return nullptr;
    }
    if (auto blocked = Reachable(*widget, path)) {
        why = std::move(*blocked);
        return nullptr;
    }
    return widget;
}

// A player operates a widget by clicking it: what a click at its centre would reach must be this
// widget, not a popup's backdrop or another widget drawn over it.
std::optional<std::string> ScriptRunner::Reachable(const engine::Selectable& widget, const std::string& path) const {
    const engine::Vector2 centre = widget.transform().worldRect().center();
    const engine::EventSystem events(scene_);
    if (events.SelectableAt(centre) == &widget) return std::nullopt;
    const engine::Graphic* top = events.Raycast(centre);
    if (!top) return Quote(path) + " cannot be clicked: nothing at its centre takes the pointer";
    return Quote(path) + " is covered by " + Quote(top->gameObject().Path());
}

std::optional<std::string> ScriptRunner::Press(const std::string& path) {
    std::string why;
    if (auto* button = Operable<engine::Button>(path, why)) {
        button->Press();
        return std::nullopt;
    }
    if (!why.empty()) return why;
    if (auto* toggle = Operable<engine::Toggle>(path, why)) {
        toggle->Press();
        return std::nullopt;
    }
    if (!why.empty()) return why;
    return Quote(path) + " is not a button or toggle";
}

std::optional<std::string> ScriptRunner::SetToggle(const std::string& path, bool on) {
    std::string why;
    auto* toggle = Operable<engine::Toggle>(path, why);
    if (!toggle) return why.empty() ? Quote(path) + " is not a toggle" : why;
    toggle->SetIsOn(on);
    return std::nullopt;
}

// Typing is a whole edit: the field is cleared, takes the keys through its filter, and the edit
// ends as when the player moves on (onEndEdit).
std::optional<std::string> ScriptRunner::Type(const std::string& path, const std::string& text) {
    std::string why;
    auto* field = Operable<engine::InputField>(path, why);
    if (!field) return why.empty() ? Quote(path) + " is not an input field" : why;
    field->SetFocused(true);
    field->SetText(std::string());
    field->Type(text);
    field->SetFocused(false);
    field->onEndEdit.Emit(field->text());
    return std::nullopt;
}

std::filesystem::path ScriptRunner::ScriptFile(const std::string& file) const {
    std::filesystem::path target(file);
    if (target.is_relative()) target = settings_.scriptDirectory / target;
    return target;
}

std::optional<std::string> ScriptRunner::Screenshot(const std::string& file) {
    const std::filesystem::path target = ScriptFile(file);
    std::string error;
    if (!engine::sdl::RenderToPng(scene_, settings_.assetsDirectory, target, error)) {
        return "screenshot " + Quote(target.string()) + " failed: " + error;
    }
    return std::nullopt;
}

// The CSV goes to a temporary name beside the target and is renamed over it once complete, so a
// reader never finds half a file.
std::optional<std::string> ScriptRunner::ExportHistory(const std::string& file) {
    const std::filesystem::path target = ScriptFile(file);
    const auto records = services::LifeHistory(services::SettingsStore::Instance()).Records();
    if (auto why = services::LifeHistory::ExportCsv(records, target)) {
        return "export " + Quote(target.string()) + " failed: " + *why;
    }
    return std::nullopt;
}

std::optional<std::string> ScriptRunner::Run(const ScriptCommand& command) {
    switch (command.verb) {
        case ScriptVerb::Seed:
            engine::Random::Seed(command.seed);
            return std::nullopt;
        case ScriptVerb::Frames:
        case ScriptVerb::Wait:
            StepFrames(command.number);
            return std::nullopt;
        case ScriptVerb::Press:
            return Press(command.path);
        case ScriptVerb::Toggle:
            return SetToggle(command.path, command.on);
        case ScriptVerb::Type:
            return Type(command.path, command.text);
        case ScriptVerb::Touch:
            Touch();
            return std::nullopt;
        case ScriptVerb::DumpState:
            out_ << hooks_.DumpState().dump(2) << '\n';
            return std::nullopt;
        case ScriptVerb::DumpScreen:
            SceneDump::Screen(scene_, out_);
            return std::nullopt;
        case ScriptVerb::DumpTree:
            SceneDump::Tree(scene_, out_);
            return std::nullopt;
        case ScriptVerb::DumpHistory:
            services::LifeHistory::WriteJson(services::LifeHistory(services::SettingsStore::Instance()).Records(),
                                             out_);
            return std::nullopt;
        case ScriptVerb::ExportHistory:
            return ExportHistory(command.path);
        case ScriptVerb::Set: {
            std::string error;
            if (!hooks_.SetValue(command.path, command.number, error)) return error;
            return std::nullopt;
        }
        case ScriptVerb::Screenshot:
            return Screenshot(command.path);
        case ScriptVerb::Key:
            // The key goes the way of the window's keys; one that does nothing here is no error,
            // as for a player.
            events_.KeyDown(command.key);
            return std::nullopt;
    }
    return "unknown command";
}

std::optional<ScriptError> ScriptRunner::RunAll(const std::vector<ScriptCommand>& commands) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (auto why = Run(commands[i])) return ScriptError{commands[i].line, std::move(*why)};
        out_.flush();
        if (engine::Application::quitRequested() && i + 1 < commands.size()) {
            return ScriptError{commands[i + 1].line,
                               "not run: the game quit at line " + std::to_string(commands[i].line)};
        }
    }
    return std::nullopt;
}

}  // namespace app
