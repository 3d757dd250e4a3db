// The program with the demo scene instead of the game, for the scenarios written against the demo
// (demo_*, fail_*): the same kariera_app library, command line and script driver.

#include "app/Program.h"
#include "support/DemoScene.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    app::Program program(
        [](engine::Scene& scene, const kariera::PrizeCatalogue&) { return testsupport::BuildDemoScene(scene); });
    return program.Run(args, std::cout, std::cerr);
}
