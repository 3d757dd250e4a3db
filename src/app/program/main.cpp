// The kariera program: everything is in the kariera_app library; this only hands it the command line.

#include "app/Program.h"
#include "scene/GameScene.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    app::Program program(scene::BuildGameScene);
    const int status = program.Run(args, std::cout, std::cerr);
#ifdef __EMSCRIPTEN__
    // The page says why the game did not start (what it printed last).
    if (status != 0)
        EM_ASM({
            if (Module.onStartFailed) Module.onStartFailed();
        });
#endif
    return status;
}
