// Fuzzes the script parser: any text gives commands or an error, never a crash, and what it gives
// holds together (lines in order and inside the text, numbers in their ranges); an error's reason
// shows no control byte raw and stays short, whatever the line held.

#include "app/ScriptParser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const app::ParsedScript parsed = app::ScriptParser::Parse(text);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;

    int previous = 0;
    for (const app::ScriptCommand& command : parsed.commands) {
        Check(command.line > previous && command.line <= lines);
        previous = command.line;
        switch (command.verb) {
            case app::ScriptVerb::Frames:
            case app::ScriptVerb::Wait:
                Check(command.number >= 0 && command.number <= INT32_MAX);
                break;
            case app::ScriptVerb::Press:
            case app::ScriptVerb::Toggle:
            case app::ScriptVerb::Type:
            case app::ScriptVerb::Set:
            case app::ScriptVerb::Screenshot:
                Check(!command.path.empty());
                Check(command.path.find_first_of(" \t\n") == std::string::npos);
                break;
            default:
                break;
        }
        Check(command.text.find('\n') == std::string::npos);
    }
    if (parsed.error) {
        Check(parsed.error->line > previous && parsed.error->line <= lines);
        const std::string& why = parsed.error->why;
        Check(!why.empty());
        Check(std::none_of(why.begin(), why.end(), [](char c) { return (c >= 0 && c < 0x20) || c == 0x7f; }));
        Check(why.size() <= 512);
    }
    return 0;
}
