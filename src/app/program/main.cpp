// The kariera program: everything is in the kariera_app library; this only hands it the command line.

#include "app/Program.h"
#include "scene/GameScene.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    app::Program program(scene::BuildGameScene);
    return program.Run(args, std::cout, std::cerr);
}
