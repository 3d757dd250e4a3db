#include "app/PageTestHook.h"

#ifdef __EMSCRIPTEN__
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace app {
namespace {

struct Hook {
    std::ostringstream out;
    std::unique_ptr<ScriptRunner> runner;
    std::string answer;
};

Hook& TheHook() {
    static Hook hook;
    return hook;
}

bool IsDump(const ScriptCommand& command) {
    switch (command.verb) {
        case ScriptVerb::DumpState:
        case ScriptVerb::DumpScreen:
        case ScriptVerb::DumpTree:
        case ScriptVerb::DumpHistory:
            return true;
        default:
            return false;
    }
}

}  // namespace

void InstallPageTestHook(engine::Scene& scene, scene::SceneHooks& hooks) {
    TheHook().runner = std::make_unique<ScriptRunner>(scene, hooks, TheHook().out, ScriptRunner::Settings{});
}

}  // namespace app

// "locate PATH" answers "x y", the canvas point of the object's centre (y up), or "" when it is not
// shown; a dump line answers what it prints; anything else answers "error: " and why.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kariera_test_hook(const char* request) {
    app::Hook& hook = app::TheHook();
    const std::string_view line(request);
    hook.answer.clear();
    if (!hook.runner) {
        hook.answer = "error: the game is not running";
    } else if (line.starts_with("locate ")) {
        if (const auto centre = hook.runner->Centre(line.substr(7))) {
            hook.answer = std::to_string(centre->x) + " " + std::to_string(centre->y);
        }
    } else {
        const app::ParsedScript script = app::ScriptParser::Parse(line);
        if (script.error || script.commands.size() != 1 || !app::IsDump(script.commands[0])) {
            hook.answer = "error: only one dump line or a locate line is answered";
        } else if (auto why = hook.runner->Run(script.commands[0])) {
            hook.answer = "error: " + *why;
        } else {
            hook.answer = hook.out.str();
            hook.out.str({});
        }
    }
    return hook.answer.c_str();
}

#else

namespace app {
void InstallPageTestHook(engine::Scene& /*scene*/, scene::SceneHooks& /*hooks*/) {}
}  // namespace app

#endif
