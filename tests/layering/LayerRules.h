#pragma once
// The layers of src/ and what each may include (DESIGN.md, "The picture"), held against every
// #include of a source tree. A layer is a folder under src/ ("engine", "engine/sdl", "tools/tween");
// a file belongs to the deepest layer folder that holds it, and an included header to the layer
// its path starts with. Two layers live outside src/: "SDL" (<SDL.h>, <SDL_ttf.h>, <SDL2/...>, in
// either spelling) and "deployment" (the headers CMake generates). A rule may also name a single
// header ("engine/Time.h") instead of a whole layer. Angled includes of no layer are system
// libraries and are not checked; a quoted include of no layer, or a file in a folder without a
// rule, is reported, so that a new folder gets its line in the table.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

struct LayerRule {
    std::string_view layer;
    std::vector<std::string_view> mayInclude;  // layers, or single headers by their path
    std::string_view why;                      // the rule in the design's words
};

[[nodiscard]] const std::vector<LayerRule>& Rules();

struct TreeReport {
    int files = 0;                        // source files read
    std::vector<std::string> violations;  // "src/engine/X.h:3: #include "core/Y.h": engine may include ..."
};

// Checks every .h/.hpp/.cpp/.cc/.inl file under `srcRoot` (a folder laid out as src/ is); the
// files are named by their path from the folder above `srcRoot`, e.g. "src/engine/X.h".
[[nodiscard]] TreeReport CheckTree(const std::filesystem::path& srcRoot);

}  // namespace layering
