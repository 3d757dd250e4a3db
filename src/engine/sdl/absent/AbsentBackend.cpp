// The SDL backend's functions in a build without SDL: nothing opens, and each refusal says that
// this program was built without its window.

#include "engine/sdl/Rumble.h"
#include "engine/sdl/SdlBackend.h"

#include <string>

namespace engine::sdl {

const char* Unavailable() { return "this kariera was built without its SDL window (KARIERA_BUILD_SDL=OFF)"; }

bool DisplayAvailable() { return false; }

void ReleaseDisplay() {}  // nothing was started

int RunWindow(engine::Scene& /*scene*/, const WindowOptions& /*options*/,
              const std::function<void()>& /*beforeFrame*/) {
    return 1;
}

bool RenderToPng(engine::Scene& /*scene*/, const std::filesystem::path& /*assetsDir*/,
                 const std::filesystem::path& /*file*/, std::string& error) {
    error = std::string(Unavailable()) + "; screenshots need the SDL build";
    return false;
}

bool WindowOutlivesRun() { return false; }

void KeepStorage() {}  // the files are where they are written

bool Rumble(int /*milliseconds*/, int /*amplitude*/) { return false; }

}  // namespace engine::sdl
