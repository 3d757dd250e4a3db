#include "engine/sdl/SceneRenderer.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Polyline.h"
#include "engine/RawImage.h"
#include "engine/Scene.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/sdl/FocusRing.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// The looks of a widget's own image: multiplied into its colour.
constexpr Color kPressedTint{0.72f, 0.72f, 0.72f, 1.0f};
constexpr Color kDisabledTint{0.6f, 0.6f, 0.6f, 0.55f};

Uint8 Channel(float v) noexcept { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(const Color& c) noexcept { return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Color Multiply(const Color& a, const Color& b) noexcept { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color WidgetTint(const GameObject& object) noexcept {
    const auto* selectable = object.GetComponent<Selectable>();
    if (!selectable || !selectable->enabled()) return Color::White();
    if (!selectable->IsInteractable()) return kDisabledTint;
    return selectable->pressed() ? kPressedTint : Color::White();
}

int Pixels(float units, float scale) noexcept { return std::max(1, static_cast<int>(std::lround(units * scale))); }

// A corner farther than this from the drawable (or not a number at all) comes from broken values,
// not from a layout: the quad is left out, as SDL's software renderer works in integer pixels,
// which such values overflow.
constexpr float kFarPixels = 1.0e6f;

bool Near(float a, float b) noexcept { return std::fabs(a - b) < 0.01f; }

bool Upright(const SDL_FPoint* c) noexcept {
    return Near(c[0].y, c[1].y) && Near(c[3].y, c[2].y) && Near(c[0].x, c[3].x) && Near(c[1].x, c[2].x) &&
           c[1].x > c[0].x && c[3].y > c[0].y;
}

/// The source pixels of an upright textured quad.
SDL_Rect SourceRect(const SceneRenderer::Quad& q) noexcept {
    return SDL_Rect{static_cast<int>(std::lround(q.u0 * q.textureWidth)),
                    static_cast<int>(std::lround(q.v0 * q.textureHeight)),
                    std::max(1, static_cast<int>(std::lround((q.u1 - q.u0) * q.textureWidth))),
                    std::max(1, static_cast<int>(std::lround((q.v1 - q.v0) * q.textureHeight)))};
}

/// Whether an upright textured quad is drawn at its picture's own size (then copied, not resampled).
bool AtOwnSize(const SDL_FRect& dst, const SDL_Rect& src) noexcept {
    return std::fabs(dst.w - static_cast<float>(src.w)) < 0.75f && std::fabs(dst.h - static_cast<float>(src.h)) < 0.75f;
}

bool Empty(const SDL_Rect& r) noexcept { return r.w <= 0 || r.h <= 0; }

bool Touch(const SDL_Rect& a, const SDL_Rect& b) noexcept {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) noexcept {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) noexcept {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    return SDL_Rect{x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

long long Area(const SDL_Rect& r) noexcept { return static_cast<long long>(r.w) * r.h; }

}  // namespace

bool operator==(const SceneRenderer::Quad& a, const SceneRenderer::Quad& b) noexcept {
    for (int i = 0; i < 4; ++i) {
        if (a.corners[i].x != b.corners[i].x || a.corners[i].y != b.corners[i].y) return false;
    }
    return a.texture == b.texture && a.serial == b.serial && a.u0 == b.u0 && a.v0 == b.v0 && a.u1 == b.u1 &&
           a.v1 == b.v1 && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetsDir, FontLibrary& fonts,
                             const std::filesystem::path& cacheDir)
    : renderer_(renderer), labels_(fonts), sprites_(assetsDir, cacheDir) {}

bool SceneRenderer::Prepare(Scene& scene, const CanvasViewport& viewport) {
    viewport_ = viewport;
    quads_.clear();
    caretLabel_ = nullptr;
    focus_ = nullptr;
    Visit(scene.canvas());
    if (focus_ && EventSystem(scene).Reachable(*focus_)) AddFocusRing(focus_->gameObject());
    labels_.EndFrame();
    sprites_.EndFrame();
    std::erase_if(raws_, [](const auto& item) { return !item.second.token || !item.second.token->object; });
    return quads_ != drawn_;
}

void SceneRenderer::Visit(GameObject& object) {
    if (!object.activeInHierarchy() || object.destroyPending()) return;
    const glm::mat4& toWorld = object.transform().localToWorld();

    if (const auto* selectable = object.GetComponent<Selectable>(); selectable && selectable->keyboardFocus()) {
        focus_ = selectable;
    }
    const auto* field = object.GetComponent<InputField>();
    const bool editing = field && field->focused() && field->isActiveAndEnabled();
    const Text* outerCaret = caretLabel_;
    if (editing) {
        caretLabel_ = field->textComponent();
        caretDrawn_ = false;
    }

    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            AddImage(object, *image, toWorld);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(component.get())) {
            AddRawImage(*raw, toWorld);
        } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
            AddText(object, *text, toWorld);
        } else if (const auto* toggle = dynamic_cast<const Toggle*>(component.get())) {
            AddToggle(object, *toggle, toWorld);
        } else if (const auto* line = dynamic_cast<const Polyline*>(component.get())) {
            AddPolyline(object, *line, toWorld);
        }
    }
    for (const auto& child : object.children()) Visit(*child);

    if (editing && !caretDrawn_) {
        // No visible text label: the caret stands at the field's left edge.
        const Rect r = object.transform().rect();
        const float h = std::min(r.height * 0.6f, 30.0f);
        const float x = r.x + 8.0f;
        AddQuad(nullptr, toWorld, x, r.center().y - h / 2, x + 2.0f / viewport_.scale, r.center().y + h / 2,
                SDL_Color{30, 30, 30, 255});
    }
    caretLabel_ = outerCaret;
}

void SceneRenderer::AddFocusRing(const GameObject& object) {
    const glm::mat4& toWorld = object.transform().localToWorld();
    const Rect r = object.transform().rect();
    const float x0 = r.x - FocusRing::kGap - FocusRing::kWidth;
    const float y0 = r.y - FocusRing::kGap - FocusRing::kWidth;
    const float x1 = r.x + r.width + FocusRing::kGap + FocusRing::kWidth;
    const float y1 = r.y + r.height + FocusRing::kGap + FocusRing::kWidth;
    const float w = FocusRing::kWidth;
    const SDL_Color color = ToSdl(FocusRing::kColor);
    AddQuad(nullptr, toWorld, x0, y1 - w, x1, y1, color);          // top
    AddQuad(nullptr, toWorld, x0, y0, x1, y0 + w, color);          // bottom
    AddQuad(nullptr, toWorld, x0, y0 + w, x0 + w, y1 - w, color);  // left
    AddQuad(nullptr, toWorld, x1 - w, y0 + w, x1, y1 - w, color);  // right
}

void SceneRenderer::AddQuad(const Texture* texture, const glm::mat4& toWorld, float x0, float y0, float x1, float y1,
                            SDL_Color color, float u1) {
    if (color.a == 0 || !(x1 > x0) || !(y1 > y0)) return;
    Quad quad;
    if (texture) {
        if (!*texture) return;
        quad.texture = texture->get();
        quad.serial = texture->serial();
        quad.textureWidth = texture->width();
        quad.textureHeight = texture->height();
        quad.opaqueTop = texture->opaqueTop();
        quad.opaqueBottom = texture->opaqueBottom();
    }
    const glm::vec2 local[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    if (!ToScreen(toWorld, local, quad.corners)) return;
    quad.u1 = u1;
    quad.color = color;
    Push(quad);
}

void SceneRenderer::AddCorners(const glm::mat4& toWorld, const glm::vec2 (&local)[4], SDL_Color color) {
    if (color.a == 0) return;
    Quad quad;
    if (!ToScreen(toWorld, local, quad.corners)) return;
    quad.color = color;
    Push(quad);
}

bool SceneRenderer::ToScreen(const glm::mat4& toWorld, const glm::vec2 (&local)[4], SDL_FPoint (&out)[4]) const {
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 world = toWorld * glm::vec4(local[i], 0.0f, 1.0f);
        const Vector2 screen = viewport_.ToScreen({world.x, world.y});
        if (!(std::fabs(screen.x) < kFarPixels) || !(std::fabs(screen.y) < kFarPixels)) return false;
        out[i] = SDL_FPoint{screen.x, screen.y};
    }
    return true;
}

void SceneRenderer::AddImage(const GameObject& object, const Image& image, const glm::mat4& toWorld) {
    const Color color = Multiply(image.color(), WidgetTint(object));
    const Rect r = object.transform().rect();
    const float fill = image.type() == Image::Type::Filled ? image.fillAmount() : 1.0f;
    if (color.a <= 0.0f || fill <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
    const float scale = viewport_.scale;
    const int pw = Pixels(r.width, scale);
    const int ph = Pixels(r.height, scale);

    float x0 = r.x;
    float y0 = r.y;
    float w = r.width;
    float h = r.height;
    const Texture* texture = nullptr;
    if (!image.sprite().empty()) {
        texture = &sprites_.Get(renderer_, image.sprite().path, pw, ph);
        if (image.preserveAspect() && *texture) {
            // Fit the picture's own proportions inside the rectangle, centred.
            const float aspect = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
            if (w / h > aspect) {
                x0 += (w - h * aspect) / 2;
                w = h * aspect;
            } else {
                y0 += (h - w / aspect) / 2;
                h = w / aspect;
            }
        }
    } else if (image.cornerRadius() > 0.0f) {
        const int radius = std::min(Pixels(image.cornerRadius(), scale), std::min(pw, ph) / 2);
        texture = &sprites_.GetShape(renderer_, SpriteCache::Shape::RoundedBlock, pw, ph, radius);
    }
    AddQuad(texture, toWorld, x0, y0, x0 + w * fill, y0 + h, ToSdl(color), fill);
}

void SceneRenderer::AddRawImage(const RawImage& raw, const glm::mat4& toWorld) {
    RawEntry& entry = raws_[&raw];
    if (entry.token != raw.life() || entry.version != raw.version()) {
        entry.token = raw.life();
        entry.version = raw.version();
        entry.texture = Texture();
        const RawImage::Texture& pixels = raw.texture();
        const bool valid = pixels.width > 0 && pixels.height > 0 && pixels.width <= 8192 && pixels.height <= 8192 &&
                           pixels.rgba.size() == static_cast<std::size_t>(pixels.width) * pixels.height * 4;
        if (valid) {
            entry.texture = Texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                      pixels.width, pixels.height));
            if (entry.texture) SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.rgba.data(), pixels.width * 4);
        }
    }
    const Rect r = raw.transform().rect();
    const SDL_Color color = ToSdl(raw.color());
    if (entry.texture) {
        AddQuad(&entry.texture, toWorld, r.x, r.y, r.x + r.width, r.y + r.height, color);
    } else if (!raw.texture().rgba.empty() || raw.texture().width > 0) {
        // Pixels that do not match the stated size: shown as the placeholder.
        const Texture& placeholder =
            sprites_.GetShape(renderer_, SpriteCache::Shape::Placeholder, Pixels(r.width, viewport_.scale),
                              Pixels(r.height, viewport_.scale));
        AddQuad(&placeholder, toWorld, r.x, r.y, r.x + r.width, r.y + r.height, SDL_Color{255, 255, 255, 255});
    }
}

void SceneRenderer::AddText(const GameObject& object, const Text& text, const glm::mat4& toWorld) {
    const float scale = viewport_.scale;
    const Rect r = object.transform().rect();
    const int wrap = std::max(1, static_cast<int>(std::floor(r.width * scale + 0.01f)));
    const int height = std::max(1, static_cast<int>(std::floor(r.height * scale + 0.01f)));
    const LabelCache::Label& label = labels_.Get(renderer_, text, scale, wrap, height);
    const float tw = static_cast<float>(label.width) / scale;
    const float th = static_cast<float>(label.height) / scale;

    const auto anchor = static_cast<int>(text.alignment());
    const int column = anchor % 3;  // left, centre, right
    const int row = anchor / 3;     // upper, middle, lower
    const float x0 = column == 0 ? r.x : column == 1 ? r.x + (r.width - tw) / 2 : r.x + r.width - tw;
    const float top = row == 0 ? r.y + r.height : row == 1 ? r.y + r.height / 2 + th / 2 : r.y + th;
    const Uint8 alpha = Channel(text.color().a);
    AddQuad(&label.texture, toWorld, x0, top - th, x0 + tw, top, SDL_Color{255, 255, 255, alpha});

    if (&text == caretLabel_) {
        caretDrawn_ = true;
        const float cx = x0 + static_cast<float>(label.caretX) / scale;
        const float ctop = top - static_cast<float>(label.caretY) / scale;
        const float ch = static_cast<float>(label.caretHeight) / scale;
        SDL_Color caret = ToSdl(text.color());
        caret.a = 255;
        AddQuad(nullptr, toWorld, cx, ctop - ch, cx + std::max(2.0f / scale, 1.5f), ctop, caret);
    }
}

void SceneRenderer::AddToggle(const GameObject& object, const Toggle& toggle, const glm::mat4& toWorld) {
    // A check box in the left square of the toggle (or in its middle when it is about square).
    const Rect r = object.transform().rect();
    const float side = std::min(r.width, r.height) * 0.8f;
    if (side <= 0.0f) return;
    const float x0 = r.width > r.height * 1.5f ? r.x + std::min(r.width, r.height) * 0.1f : r.center().x - side / 2;
    const float y0 = r.center().y - side / 2;
    const int px = Pixels(side, viewport_.scale);
    const SDL_Color tint = ToSdl(WidgetTint(object));
    AddQuad(&sprites_.GetShape(renderer_, SpriteCache::Shape::CheckBox, px, px), toWorld, x0, y0, x0 + side, y0 + side,
            tint);
    if (toggle.isOn()) {
        AddQuad(&sprites_.GetShape(renderer_, SpriteCache::Shape::CheckMark, px, px), toWorld, x0, y0, x0 + side,
                y0 + side, tint);
    }
}

void SceneRenderer::AddPolyline(const GameObject& object, const Polyline& line, const glm::mat4& toWorld) {
    const SDL_Color color = ToSdl(Multiply(line.color(), WidgetTint(object)));
    const float half = line.thickness() / 2;
    if (line.points().size() < 2 || color.a == 0 || !(half > 0.0f) || !std::isfinite(half)) return;

    // The points in local units. One that is not finite is left out, and so is a repeat of the one
    // before: a segment of no length has no direction to widen it across.
    const Rect r = object.transform().rect();
    linePoints_.clear();
    for (const Vector2& share : line.points()) {
        const glm::vec2 p{r.x + share.x * r.width, r.y + share.y * r.height};
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (!linePoints_.empty() && p == linePoints_.back()) continue;
        linePoints_.push_back(p);
    }

    for (std::size_t i = 0; i + 1 < linePoints_.size(); ++i) {
        glm::vec2 from = linePoints_[i];
        glm::vec2 to = linePoints_[i + 1];
        const float length = std::hypot(to.x - from.x, to.y - from.y);
        if (!(length > 0.0f) || !std::isfinite(length)) continue;
        const glm::vec2 along = (to - from) / length;
        // At a bend each segment runs on by half the thickness past the point, under its neighbour:
        // it then covers a square of the line's width about the point, however short it is, and so
        // the wedge that two plain rectangles would leave open on the outside of the bend.
        if (i > 0) from -= along * half;
        if (i + 2 < linePoints_.size()) to += along * half;
        const glm::vec2 across = glm::vec2{-along.y, along.x} * half;
        if (from.x == to.x || from.y == to.y) {
            // Level or upright: an ordinary rectangle, so that an unturned one is filled as such.
            const glm::vec2 low = glm::min(from, to) - glm::abs(across);
            const glm::vec2 high = glm::max(from, to) + glm::abs(across);
            AddQuad(nullptr, toWorld, low.x, low.y, high.x, high.y, color);
            continue;
        }
        const glm::vec2 corners[4] = {from + across, to + across, to - across, from - across};
        AddCorners(toWorld, corners, color);
    }
}

void SceneRenderer::Push(Quad& quad) {
    float x0 = quad.corners[0].x;
    float y0 = quad.corners[0].y;
    float x1 = x0;
    float y1 = y0;
    for (const SDL_FPoint& c : quad.corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    // A pixel of margin all round: rounding to whole pixels and filtering reach no further.
    const int left = static_cast<int>(std::floor(x0)) - 1;
    const int top = static_cast<int>(std::floor(y0)) - 1;
    quad.bounds =
        SDL_Rect{left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
    // Turned quads go through SDL's triangles, and scaled pictures through its scaled blit: both are
    // drawn whole inside the clip, never cut by it (SDL 2.26's software triangles also fail when
    // the clip cuts them).
    const SDL_FPoint* c = quad.corners;
    quad.whole = !Upright(c) || (quad.texture && !AtOwnSize(SDL_FRect{c[0].x, c[0].y, c[1].x - c[0].x, c[3].y - c[0].y},
                                                            SourceRect(quad)));
    // What it surely replaces: an opaque block, or the opaque rows of a picture copied at its own
    // size, a pixel in from every edge (whole pixels are chosen by rounding the corners).
    if (quad.color.a == 255 && Upright(c)) {
        SDL_FRect dst{c[0].x, c[0].y, c[1].x - c[0].x, c[3].y - c[0].y};
        float rowsTop = dst.y;
        float rowsBottom = dst.y + dst.h;
        bool replaces = !quad.texture;
        if (quad.texture) {
            const SDL_Rect src = SourceRect(quad);
            if (AtOwnSize(dst, src)) {
                replaces = true;
                dst = SDL_FRect{std::round(dst.x), std::round(dst.y), static_cast<float>(src.w),
                                static_cast<float>(src.h)};
                rowsTop = dst.y + static_cast<float>(std::max(quad.opaqueTop, src.y) - src.y);
                rowsBottom = dst.y + static_cast<float>(std::min(quad.opaqueBottom, src.y + src.h) - src.y);
            }
        }
        if (replaces) {
            const int inLeft = static_cast<int>(std::ceil(dst.x)) + 1;
            const int inRight = static_cast<int>(std::floor(dst.x + dst.w)) - 1;
            const int upper = static_cast<int>(std::ceil(rowsTop)) + 1;
            const int lower = static_cast<int>(std::floor(rowsBottom)) - 1;
            if (inRight > inLeft && lower > upper)
                quad.opaque = SDL_Rect{inLeft, upper, inRight - inLeft, lower - upper};
        }
    }
    quads_.push_back(quad);
}

bool SceneRenderer::Covered(int width, int height) const noexcept {
    return !quads_.empty() && !quads_[0].texture && quads_[0].color.a == 255 && quads_[0].corners[0].x <= 0.0f &&
           quads_[0].corners[0].y <= 0.0f && quads_[0].corners[2].x >= static_cast<float>(width) &&
           quads_[0].corners[2].y >= static_cast<float>(height) &&
           Near(quads_[0].corners[0].y, quads_[0].corners[1].y) && Near(quads_[0].corners[0].x, quads_[0].corners[3].x);
}

void SceneRenderer::DrawQuad(const Quad& q) {
    const SDL_FPoint* c = q.corners;
    if (Upright(c)) {
        SDL_FRect dst{c[0].x, c[0].y, c[1].x - c[0].x, c[3].y - c[0].y};
        if (!q.texture) {
            // An opaque block replaces what is below it: no blending needed (much cheaper in software).
            SDL_SetRenderDrawBlendMode(renderer_, q.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, q.color.r, q.color.g, q.color.b, q.color.a);
            SDL_RenderFillRectF(renderer_, &dst);
            return;
        }
        const SDL_Rect src = SourceRect(q);
        if (AtOwnSize(dst, src)) {
            // Drawn at its own size: snap to whole pixels so that it is copied, not resampled.
            dst = SDL_FRect{std::round(dst.x), std::round(dst.y), static_cast<float>(src.w), static_cast<float>(src.h)};
        }
        SDL_SetTextureColorMod(q.texture, q.color.r, q.color.g, q.color.b);
        SDL_SetTextureAlphaMod(q.texture, q.color.a);
        const int bandTop = std::max(q.opaqueTop, src.y);
        const int bandBottom = std::min(q.opaqueBottom, src.y + src.h);
        if (q.color.a == 255 && bandBottom > bandTop && dst.w == static_cast<float>(src.w) &&
            dst.h == static_cast<float>(src.h)) {
            // Copied at its own size: its fully opaque rows replace what is below them, so they go
            // without blending (a plain copy, several times cheaper in software), the rest blended.
            const auto part = [&](int from, int to, SDL_BlendMode mode) {
                if (to <= from) return;
                const SDL_Rect rows{src.x, from, src.w, to - from};
                const SDL_FRect at{dst.x, dst.y + static_cast<float>(from - src.y), dst.w,
                                   static_cast<float>(to - from)};
                SDL_SetTextureBlendMode(q.texture, mode);
                SDL_RenderCopyF(renderer_, q.texture, &rows, &at);
            };
            part(src.y, bandTop, SDL_BLENDMODE_BLEND);
            part(bandTop, bandBottom, SDL_BLENDMODE_NONE);
            part(bandBottom, src.y + src.h, SDL_BLENDMODE_BLEND);
            SDL_SetTextureBlendMode(q.texture, SDL_BLENDMODE_BLEND);
            return;
        }
        SDL_RenderCopyF(renderer_, q.texture, &src, &dst);
        return;
    }
    const float us[4] = {q.u0, q.u1, q.u1, q.u0};
    const float vs[4] = {q.v0, q.v0, q.v1, q.v1};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = SDL_Vertex{c[i], q.color, SDL_FPoint{us[i], vs[i]}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    if (q.texture) {
        SDL_SetTextureColorMod(q.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(q.texture, 255);
    } else {
        // As for blocks: an opaque quad needs no blending, and SDL's software triangles are
        // much slower with it.
        SDL_SetRenderDrawBlendMode(renderer_, q.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, q.texture, vertices, 4, kIndices, 6);
}

void SceneRenderer::Draw() {
    // Clearing costs a pass over every pixel: skip it when the first quad (a window's background)
    // covers the whole target anyway.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (!Covered(width, height)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    for (const Quad& q : quads_) DrawQuad(q);
    drawn_.assign(quads_.begin(), quads_.end());
}

void SceneRenderer::AddDamage(const SDL_Rect& rect) {
    if (Empty(rect)) return;
    for (SDL_Rect& r : damage_) {
        if (Touch(r, rect)) {
            r = Union(r, rect);
            return;
        }
    }
    if (damage_.size() < kMaxDamageRects) {
        damage_.push_back(rect);
        return;
    }
    // Too many apart: into the one it grows least.
    std::size_t best = 0;
    long long growth = -1;
    for (std::size_t i = 0; i < damage_.size(); ++i) {
        const long long g = Area(Union(damage_[i], rect)) - Area(damage_[i]);
        if (growth < 0 || g < growth) {
            growth = g;
            best = i;
        }
    }
    damage_[best] = Union(damage_[best], rect);
}

void SceneRenderer::JoinOverlapping() {
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < damage_.size() && !joined; ++i) {
            for (std::size_t j = i + 1; j < damage_.size(); ++j) {
                if (Touch(damage_[i], damage_[j])) {
                    damage_[i] = Union(damage_[i], damage_[j]);
                    damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
}

std::size_t SceneRenderer::FirstDrawn(const SDL_Rect& rect) const noexcept {
    std::size_t first = quads_.size();
    while (first > 0 && !Inside(rect, quads_[first - 1].opaque)) --first;
    return first > 0 ? first - 1 : 0;
}

const SceneRenderer::Quad* SceneRenderer::CutWhole(const SDL_Rect& rect) const noexcept {
    for (std::size_t i = FirstDrawn(rect); i < quads_.size(); ++i) {
        const Quad& q = quads_[i];
        if (q.whole && SDL_HasIntersection(&q.bounds, &rect) && !Inside(q.bounds, rect)) return &q;
    }
    return nullptr;
}

bool SceneRenderer::Drawable(const SDL_Rect& rect, const SDL_Rect& target) const noexcept {
    return Inside(rect, target) && CutWhole(rect) == nullptr;
}

bool SceneRenderer::BackdropHolds() const noexcept {
    const std::vector<Quad>& below = backdrop_.below;
    return backdrop_.pixels && below.size() <= quads_.size() && std::equal(below.begin(), below.end(), quads_.begin());
}

void SceneRenderer::KeepBackdrop(const SDL_Rect& rect, std::size_t split) {
    backdrop_ = Backdrop{};
    readBack_.resize(static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h));
    // Read as ARGB8888 whatever the target's own format: every colour channel comes back as it was.
    Texture pixels(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, rect.w, rect.h));
    const int pitch = rect.w * static_cast<int>(sizeof(Uint32));
    if (!pixels || SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, readBack_.data(), pitch) != 0 ||
        SDL_UpdateTexture(pixels.get(), nullptr, readBack_.data(), pitch) != 0 ||
        SDL_SetTextureBlendMode(pixels.get(), SDL_BLENDMODE_NONE) != 0) {
        return;  // drawn as before, without a backdrop
    }
    backdrop_.pixels = std::move(pixels);
    backdrop_.rect = rect;
    backdrop_.below.assign(quads_.begin(), quads_.begin() + static_cast<std::ptrdiff_t>(split));
}

const std::vector<SDL_Rect>& SceneRenderer::DrawDamaged() {
    damage_.clear();
    // What differs: past the equal start and the equal end of the two lists, pair by pair when they
    // are as long as each other (things that changed), else everything between (things that came or went).
    const std::size_t oldCount = drawn_.size();
    const std::size_t newCount = quads_.size();
    std::size_t head = 0;
    while (head < oldCount && head < newCount && drawn_[head] == quads_[head]) ++head;
    std::size_t tail = 0;
    while (tail < oldCount - head && tail < newCount - head &&
           drawn_[oldCount - 1 - tail] == quads_[newCount - 1 - tail]) {
        ++tail;
    }
    if (oldCount == newCount) {
        for (std::size_t i = head; i < newCount - tail; ++i) {
            if (drawn_[i] == quads_[i]) continue;
            AddDamage(drawn_[i].bounds);
            AddDamage(quads_[i].bounds);
        }
    } else {
        for (std::size_t i = head; i < oldCount - tail; ++i) AddDamage(drawn_[i].bounds);
        for (std::size_t i = head; i < newCount - tail; ++i) AddDamage(quads_[i].bounds);
    }
    if (damage_.empty()) return damage_;

    // A scaled or turned picture that the damage reaches is drawn whole, so the damage takes all of it;
    // one that lies under a quad covering the rectangle is not drawn there at all and does not count.
    for (bool grew = true; grew;) {
        JoinOverlapping();
        grew = false;
        for (SDL_Rect& r : damage_) {
            while (const Quad* q = CutWhole(r)) {
                r = Union(r, q->bounds);
                grew = true;
            }
        }
    }

    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Rect target{0, 0, width, height};
    // A quad drawn whole that reaches past the target would be cut by the clip after all (SDL 2.26's
    // software triangles fail on that): such a frame is drawn whole.
    const SDL_Rect beyond{-1, -1, width + 2, height + 2};
    for (const SDL_Rect& r : damage_) {
        for (std::size_t i = FirstDrawn(r); i < quads_.size(); ++i) {
            const Quad& q = quads_[i];
            if (q.whole && SDL_HasIntersection(&q.bounds, &r) && !Inside(q.bounds, beyond)) {
                Draw();
                damage_.assign(1, target);
                return damage_;
            }
        }
    }
    const bool covered = Covered(width, height);
    std::erase_if(damage_, [&](SDL_Rect& r) {
        SDL_Rect clipped;
        if (!SDL_IntersectRect(&r, &target, &clipped)) return true;
        r = clipped;
        return false;
    });

    // The backdrop serves a rectangle inside it that it spares some drawing. Another one is kept when
    // the change lies where it lay the frame before, from the first rectangle it does not serve; when
    // that touches the kept one and splits the list at the same place, from the two as one.
    const bool holds = BackdropHolds();
    const bool steady = head == lastSplit_;
    lastSplit_ = head;
    const std::size_t split = backdrop_.below.size();
    const SDL_Rect* keep = nullptr;
    for (SDL_Rect& r : damage_) {
        if (!steady || keep) break;
        if (holds && split >= head && Inside(r, backdrop_.rect) && split > FirstDrawn(r)) continue;
        if (holds && split == head && Touch(r, backdrop_.rect)) {
            const SDL_Rect both = Union(r, backdrop_.rect);
            if (Drawable(both, target)) r = both;
        }
        if (head > FirstDrawn(r)) keep = &r;
    }

    for (const SDL_Rect& r : damage_) {
        SDL_RenderSetClipRect(renderer_, &r);
        std::size_t first = FirstDrawn(r);
        if (&r != keep && holds && Inside(r, backdrop_.rect) && backdrop_.below.size() > first) {
            // The quads below the split as they were kept: copied back, not drawn again.
            const SDL_Rect from{r.x - backdrop_.rect.x, r.y - backdrop_.rect.y, r.w, r.h};
            SDL_RenderCopy(renderer_, backdrop_.pixels.get(), &from, &r);
            first = backdrop_.below.size();
        } else if (first == 0 && !Inside(r, quads_.empty() ? SDL_Rect{} : quads_[0].opaque) && !covered) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderFillRect(renderer_, &r);
        }
        for (std::size_t i = first; i < quads_.size(); ++i) {
            if (&r == keep && i == head) KeepBackdrop(r, head);
            if (SDL_HasIntersection(&quads_[i].bounds, &r)) DrawQuad(quads_[i]);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    drawn_.assign(quads_.begin(), quads_.end());
    return damage_;
}

}  // namespace engine::sdl
