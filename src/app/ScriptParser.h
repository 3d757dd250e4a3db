#pragma once
// The script parser: a pure function from the text of a driver script to its commands, or to the
// first line that cannot be run and why. It touches no scene, so it can be tested and fuzzed alone.
//
// One command per line (a UTF-8 byte-order mark at the start is skipped); blank lines and lines
// starting with '#' are skipped; arguments are separated by spaces or tabs; the TEXT of `type` is
// the rest of the line after its PATH.
// `key NAME` names one of the window's keys (Tab, Shift+Tab, Left, Right, Up, Down, Enter, Space,
// Escape, Backspace), spelt exactly so.
// `wait SECONDS` becomes the number of 1/60 s frames that reach at least SECONDS (rounded up).

#include "app/ScriptCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct ScriptError {
    int line = 0;
    std::string why;

    friend bool operator==(const ScriptError&, const ScriptError&) = default;
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;  // every command before the error, or all of them
    std::optional<ScriptError> error;
};

class ScriptParser {
public:
    /// Frames per second of script time: `frames 1` steps 1/60 s.
    static constexpr int kFramesPerSecond = 60;

    [[nodiscard]] static ParsedScript Parse(std::string_view script);
};

}  // namespace app
