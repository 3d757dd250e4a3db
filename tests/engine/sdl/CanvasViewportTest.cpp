#include "engine/sdl/CanvasViewport.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::sdl::CanvasViewport;

// The canvas keeps its proportions at any window size: scaled to the tighter side and centred, with
// bars on the other one.
TEST(CanvasViewport, FitsAndCentresTheCanvasInAnyDrawable) {
    const struct {
        int width;
        int height;
        float scale;
        float offsetX;
        float offsetY;
    } cases[] = {
        {540, 960, 1.0f, 0.0f, 0.0f},         // the canvas's own size
        {270, 480, 0.5f, 0.0f, 0.0f},         // the window's floor: half the canvas
        {1080, 960, 1.0f, 270.0f, 0.0f},      // wide: bars left and right
        {540, 1920, 1.0f, 0.0f, 480.0f},      // tall: bars above and below
        {1920, 1080, 1.125f, 656.25f, 0.0f},  // a full-screen desktop
        {270, 1000, 0.5f, 0.0f, 260.0f},
        {0, 0, 1.0f / 960.0f, 0.5f - 270.0f / 960.0f, 0.0f},  // a collapsed drawable counts as 1 x 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const CanvasViewport v = CanvasViewport::Fit(c.width, c.height);
        EXPECT_FLOAT_EQ(v.scale, c.scale);
        EXPECT_NEAR(v.offsetX, c.offsetX, 1e-4f);
        EXPECT_NEAR(v.offsetY, c.offsetY, 1e-4f);
        // The canvas's corners land on the drawable's pixels, and back.
        const Vector2 topLeft = v.ToScreen({0.0f, 960.0f});
        const Vector2 bottomRight = v.ToScreen({540.0f, 0.0f});
        EXPECT_NEAR(topLeft.x, c.offsetX, 1e-3f);
        EXPECT_NEAR(topLeft.y, c.offsetY, 1e-3f);
        EXPECT_NEAR(bottomRight.x, c.offsetX + 540.0f * c.scale, 1e-3f);
        EXPECT_NEAR(bottomRight.y, c.offsetY + 960.0f * c.scale, 1e-3f);
        const Vector2 back = v.ToCanvas(v.ToScreen({123.0f, 456.0f}));
        EXPECT_NEAR(back.x, 123.0f, 1e-2f);
        EXPECT_NEAR(back.y, 456.0f, 1e-2f);
    }
}

}  // namespace
