#pragma once
// Draws a scene's canvas with an SDL renderer. Each frame it first walks the widget tree in drawing
// order (active objects only, parents before children, later siblings over earlier ones) and makes
// a list of textured or plain quads in screen pixels: images with sprite, colour, horizontal fill
// and rounded corners; labels from the label cache; raw images; the looks of buttons (tinted when
// pressed or not interactable), toggles (a check box), input fields (a caret when focused), lines
// (a plain quad along each segment) and, last, a ring around the widget with the keyboard focus
// (see FocusRing).
// Rotation and scale come through the parent chain. When the list equals the one drawn last, the
// frame has nothing new to show and the caller may skip drawing it.
//
// Where the target keeps its pixels between frames (SDL's software renderer), DrawDamaged redraws
// only what changed: the quads of the new list that differ from the old one, in pixels, where they
// are now and where they were, joined into a few rectangles. Inside each rectangle every quad that
// touches it is drawn again in order, clipped to it, so that its pixels come out as a full redraw
// would make them. Drawing in a rectangle starts at the last quad that surely covers all of it with
// opaque pixels: what lies below that cannot show. A picture drawn scaled (which a clipped blit
// would sample differently) or turned, from that quad on, widens the rectangle to the whole picture.
//
// When the change lies at the same place in the list two frames running (the prize wheel's boxes
// turning over its rim and disc, an advert's countdown over its panel), the rectangle's pixels with
// only the quads below the change drawn are kept (the backdrop): later frames copy them back instead
// of drawing those quads again, for as long as those quads stay the same and the rectangle lies
// inside the kept one. A rectangle that reaches a little past it is drawn whole over both, and
// that is kept instead, so that the kept rectangle grows to hold a moving change.

#include "engine/sdl/CanvasViewport.h"
#include "engine/sdl/LabelCache.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/sdl/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Polyline;
class RawImage;
class Scene;
class Selectable;
class Text;
class Toggle;
}  // namespace engine

namespace engine::sdl {

class FontLibrary;

class SceneRenderer {
public:
    struct Quad {
        SDL_Texture* texture = nullptr;  // null: a plain block of `color`
        std::uint64_t serial = 0;        // the texture's serial, to compare frames
        SDL_FPoint corners[4]{};         // top left, top right, bottom right, bottom left
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        SDL_Color color{255, 255, 255, 255};
        int textureWidth = 0;
        int textureHeight = 0;
        // Made from the fields above (not compared): the pixels it may touch, and whether it must
        // be drawn whole, not clipped.
        SDL_Rect bounds{0, 0, 0, 0};
        bool whole = false;
        SDL_Rect opaque{0, 0, 0, 0};  // pixels it surely replaces whatever is below (may be empty)
        int opaqueTop = 0;            // the texture's fully opaque rows, taken when the quad is made
        int opaqueBottom = 0;

        friend bool operator==(const Quad& a, const Quad& b) noexcept;
    };

    /// The most rectangles a damaged frame is drawn in; more are joined.
    static constexpr std::size_t kMaxDamageRects = 4;

    /// `cacheDir` (may be empty) keeps rasterised pictures between runs.
    SceneRenderer(SDL_Renderer* renderer, const std::filesystem::path& assetsDir, FontLibrary& fonts,
                  const std::filesystem::path& cacheDir = {});
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Makes this frame's list of quads; returns whether it differs from the last one drawn.
    bool Prepare(Scene& scene, const CanvasViewport& viewport);
    /// Clears the target and draws the prepared list.
    void Draw();
    /// Draws only what differs from the last list drawn (see above), into a target that still holds
    /// that frame. Returns the rectangles drawn (none when nothing changed), valid until the next call.
    const std::vector<SDL_Rect>& DrawDamaged();

    [[nodiscard]] const std::vector<Quad>& quads() const noexcept { return quads_; }
    [[nodiscard]] LabelCache& labels() noexcept { return labels_; }
    [[nodiscard]] SpriteCache& sprites() noexcept { return sprites_; }

private:
    struct RawEntry {
        std::shared_ptr<LifeToken> token;
        std::uint64_t version = 0;
        Texture texture;
        bool reported = false;
    };

    void Visit(GameObject& object);
    void AddImage(const GameObject& object, const Image& image, const glm::mat4& toWorld);
    void AddRawImage(const RawImage& raw, const glm::mat4& toWorld);
    void AddText(const GameObject& object, const Text& text, const glm::mat4& toWorld);
    void AddToggle(const GameObject& object, const Toggle& toggle, const glm::mat4& toWorld);
    void AddPolyline(const GameObject& object, const Polyline& line, const glm::mat4& toWorld);
    void AddFocusRing(const GameObject& object);
    void AddQuad(const Texture* texture, const glm::mat4& toWorld, float x0, float y0, float x1, float y1,
                 SDL_Color color, float u1 = 1.0f);
    /// A plain quad through four local corners in drawing order (any turn, not only upright).
    void AddCorners(const glm::mat4& toWorld, const glm::vec2 (&local)[4], SDL_Color color);
    /// The local corners on the screen; false when one of them is not finite or lies absurdly far out.
    [[nodiscard]] bool ToScreen(const glm::mat4& toWorld, const glm::vec2 (&local)[4], SDL_FPoint (&out)[4]) const;
    /// Fills in the quad's bounds and whether it is drawn whole, then adds it to the list.
    void Push(Quad& quad);
    void DrawQuad(const Quad& q);
    /// Whether the first quad covers the whole target (so no clearing is needed).
    [[nodiscard]] bool Covered(int width, int height) const noexcept;
    void AddDamage(const SDL_Rect& rect);
    void JoinOverlapping();
    /// The first quad that need be drawn in `rect`: the last one that covers it with opaque pixels
    /// (0 when none does).
    [[nodiscard]] std::size_t FirstDrawn(const SDL_Rect& rect) const noexcept;
    /// A picture drawn whole in `rect` that reaches past it (null when none does).
    [[nodiscard]] const Quad* CutWhole(const SDL_Rect& rect) const noexcept;
    /// Whether `rect` can be drawn on its own: inside the target, with every picture drawn whole
    /// in it inside it.
    [[nodiscard]] bool Drawable(const SDL_Rect& rect, const SDL_Rect& target) const noexcept;
    /// Whether the backdrop holds the quads of this frame's list below its split.
    [[nodiscard]] bool BackdropHolds() const noexcept;
    /// Keeps `rect`'s pixels as they are now (the quads below `split` drawn) as the backdrop.
    void KeepBackdrop(const SDL_Rect& rect, std::size_t split);

    struct Backdrop {
        Texture pixels;  // empty: none kept
        SDL_Rect rect{0, 0, 0, 0};
        std::vector<Quad> below;  // the quads drawn in it, in order
    };

    SDL_Renderer* renderer_;
    LabelCache labels_;
    SpriteCache sprites_;
    std::unordered_map<const RawImage*, RawEntry> raws_;
    CanvasViewport viewport_;
    std::vector<Quad> quads_;
    std::vector<Quad> drawn_;
    std::vector<SDL_Rect> damage_;
    Backdrop backdrop_;
    std::vector<Uint32> readBack_;       // the backdrop's pixels on their way from the target to its texture
    std::size_t lastSplit_ = 0;          // where the last damaged frame's list first differed from the one before
    std::vector<glm::vec2> linePoints_;  // a line's usable points in local units, kept to save allocations
    const Text* caretLabel_ = nullptr;   // the label of the focused input field
    bool caretDrawn_ = false;
    const Selectable* focus_ = nullptr;  // the shown widget with the keyboard focus flag, this frame
};

}  // namespace engine::sdl
