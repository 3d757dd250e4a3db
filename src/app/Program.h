#pragma once
// The kariera program: reads the command line, finds the directories, opens the settings store and
// the language files, builds the scene and plays it, in the window or headless under a script.
// Exit status: 0 done, 1 a failure (no display, a script line that failed, a default data
// directory that cannot be made), 2 a wrong command line (a script that cannot be read and a
// --data-dir that cannot be made included). Its own messages go to `err` as one line starting
// "kariera: "; only --help, --version and the script's dump lines go to `out`.

#include "scene/SceneHooks.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct ProgramOptions;

class Program {
public:
    /// `build` makes the scene that is played.
    explicit Program(scene::SceneBuilder build) : build_(std::move(build)) {}

    /// Runs the program; `args` without the program name. Returns the exit status.
    [[nodiscard]] int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

private:
    [[nodiscard]] int Play(const ProgramOptions& options, std::ostream& out, std::ostream& err);

    scene::SceneBuilder build_;
};

}  // namespace app
