// The kariera program: everything is in the kariera_app library; this only hands it the command line.

#include "app/Program.h"
#include "scene/DemoScene.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    app::Program program(scene::BuildDemoScene);
    return program.Run(args, std::cout, std::cerr);
}
