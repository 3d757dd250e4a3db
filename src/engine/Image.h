#pragma once
// A picture (or a plain colour block when it has no sprite). With type Filled the horizontal fill
// amount (0 to 1, from the left) shows that share of the rectangle: the year bar uses it.

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    [[nodiscard]] const Sprite& sprite() const noexcept { return sprite_; }
    void SetSprite(Sprite sprite) { SetDrawn(sprite_, std::move(sprite)); }
    [[nodiscard]] float fillAmount() const noexcept { return fillAmount_; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount) noexcept {
        SetDrawn(fillAmount_, amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount));
    }
    [[nodiscard]] Type type() const noexcept { return type_; }
    void SetType(Type type) noexcept { SetDrawn(type_, type); }
    [[nodiscard]] bool preserveAspect() const noexcept { return preserveAspect_; }
    void SetPreserveAspect(bool on) noexcept { SetDrawn(preserveAspect_, on); }
    /// Corner radius in canvas units for a plain colour block (0: square corners).
    [[nodiscard]] float cornerRadius() const noexcept { return cornerRadius_; }
    void SetCornerRadius(float radius) noexcept { SetDrawn(cornerRadius_, radius); }

private:
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0.0f;
    Sprite sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace engine
