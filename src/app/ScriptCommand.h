#pragma once
// One line of a driver script, already checked for its shape: the verb and its arguments. The
// script parser makes these; the script runner executes them against a scene. `line` is the
// 1-based line number in the script file, for messages.

#include "engine/Key.h"

#include <cstdint>
#include <string>

namespace app {

enum class ScriptVerb {
    Seed,           // seed N
    Frames,         // frames N
    Wait,           // wait SECONDS (already turned into a frame count)
    Press,          // press PATH
    Toggle,         // toggle PATH on|off
    Type,           // type PATH TEXT
    Touch,          // touch
    DumpState,      // dump state
    DumpScreen,     // dump screen
    DumpTree,       // dump tree
    DumpHistory,    // dump history
    ExportHistory,  // export history FILE
    Set,            // set NAME VALUE
    Screenshot,     // screenshot FILE
    Key,            // key NAME
};

struct ScriptCommand {
    ScriptVerb verb = ScriptVerb::Frames;
    int line = 0;
    std::string path;                      // PATH of press/toggle/type, NAME of set, FILE of screenshot/export
    std::string text;                      // TEXT of type
    std::int64_t number = 0;               // frames (also of wait), VALUE of set
    std::uint64_t seed = 0;                // N of seed
    bool on = false;                       // toggle on|off
    engine::Key key = engine::Key::Enter;  // NAME of key

    friend bool operator==(const ScriptCommand&, const ScriptCommand&) = default;
};

}  // namespace app
