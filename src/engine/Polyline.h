#pragma once
// A line through points, drawn in the object's rectangle: each point is a share of the rectangle,
// (0, 0) its lower left corner and (1, 1) its upper right, so the line follows the rectangle when
// the layout or the text size moves it. `thickness` is in canvas units; the line takes the
// Graphic's colour. The history chart draws its worth and cash lines with it.

#include "engine/Graphic.h"
#include "engine/Math.h"

#include <vector>

namespace engine {

class Polyline : public Graphic {
public:
    [[nodiscard]] const std::vector<Vector2>& points() const noexcept { return points_; }
    void SetPoints(std::vector<Vector2> points) {
        points_ = std::move(points);
        Touch();
    }
    [[nodiscard]] float thickness() const noexcept { return thickness_; }
    void SetThickness(float thickness) noexcept { SetDrawn(thickness_, thickness); }

private:
    std::vector<Vector2> points_;
    float thickness_ = 3.0f;
};

}  // namespace engine
