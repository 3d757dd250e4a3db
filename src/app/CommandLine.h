#pragma once
// The program's command line: options as "--name value" or "--name=value". Parse never exits or
// prints; a wrong option or value comes back as a one-line error (the program exits with 2).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ProgramOptions {
    bool headless = false;
    bool fullscreen = false;
    bool mute = false;
    bool help = false;
    bool version = false;
    bool timeFirstFrame = false;  // open the window, print how long the first frame took, quit
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> language;
    std::optional<std::uint64_t> seed;
};

class CommandLine {
public:
    struct Result {
        ProgramOptions options;
        std::string error;  // empty when the command line is good
    };

    /// `args` without the program name.
    [[nodiscard]] static Result Parse(const std::vector<std::string>& args);
    /// The --help text: every option, the script lines and the window's keys.
    [[nodiscard]] static std::string Help();
};

}  // namespace app
