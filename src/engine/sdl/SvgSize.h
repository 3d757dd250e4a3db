#pragma once
// Whether an SVG text gives its size, as SDL_image must find it: SDL_image 2.6 keeps (leaks) the
// parsed picture of an SVG whose size comes out as nothing, so only a text whose <svg> elements
// give a positive width and height, by those attributes or by a viewBox, is handed to it. The
// test is strict where the parser is lenient (a width of 50 %, a picture sized by its shapes
// alone): such a text is refused rather than risked. Our pictures all give both.

#include <string_view>

namespace engine::sdl {

[[nodiscard]] bool SvgGivesItsSize(std::string_view svg);

}  // namespace engine::sdl
