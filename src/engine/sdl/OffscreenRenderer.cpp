#include "engine/sdl/OffscreenRenderer.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/WholeFile.h"
#include "engine/sdl/CanvasViewport.h"
#include "engine/sdl/PreparedFrame.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/sdl/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace engine::sdl {

namespace {

constexpr int kWidth = static_cast<int>(Scene::kCanvasWidth);
constexpr int kHeight = static_cast<int>(Scene::kCanvasHeight);

Pixmap ToPixmap(SDL_Surface* surface) {
    Pixmap out;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * out.width * 4,
                    static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, static_cast<std::size_t>(out.width) * 4);
    }
    return out;
}

// An SDL stream that appends what is written to a string, so that a PNG is encoded in memory and
// written to its file in one piece.
SDL_RWops* StringStream(std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

struct OffscreenRenderer::State {
    SurfacePtr surface;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneRenderer> scene;
    PreparedFrame prepared;

    ~State() {
        scene.reset();  // its textures go before the renderer
        if (renderer) SDL_DestroyRenderer(renderer);
    }
};

OffscreenRenderer::OffscreenRenderer(const std::filesystem::path& assetsDir) : state_(std::make_unique<State>()) {
    SdlRuntime::EnsureLibraries();
    state_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (state_->surface) state_->renderer = SDL_CreateSoftwareRenderer(state_->surface.get());
    if (!state_->renderer) {
        error_ = std::string("cannot make the offscreen renderer: ") + SDL_GetError();
        return;
    }
    state_->scene = std::make_unique<SceneRenderer>(state_->renderer, assetsDir, SdlRuntime::Fonts());
}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::ok() const noexcept { return state_->scene != nullptr; }

bool OffscreenRenderer::Render(Scene& scene, bool force) {
    if (!ok()) return false;
    const CanvasViewport viewport = CanvasViewport::Fit(kWidth, kHeight);
    // The window keeps its last list while the DrawSerial stays. Here the scene is walked anyway,
    // and a list that comes out different names an input of the drawing whose change was not
    // counted: the window would have kept showing the frame before.
    const bool unchanged = state_->prepared.Unchanged(scene, viewport);
    const bool changed = state_->prepared.Prepare(*state_->scene, scene, viewport);
    if (unchanged && changed) {
        Log::Error("the drawn frame changed, but the DrawSerial did not: a change to what is drawn goes uncounted");
        if (abortOnUncounted_) std::abort();
    }
    if (!changed && !force) return false;
    // The surface keeps the last frame: only what changed is drawn again, unless a whole frame is asked for.
    if (force) {
        state_->scene->Draw();
    } else {
        (void)state_->scene->DrawDamaged();
    }
    SDL_RenderPresent(state_->renderer);
    return true;
}

Pixmap OffscreenRenderer::Pixels() const {
    if (!ok()) return {};
    return ToPixmap(state_->surface.get());
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (!ok()) {
        error = error_;
        return false;
    }
    std::string bytes;
    SDL_RWops* stream = StringStream(bytes);
    if (!stream || IMG_SavePNG_RW(state_->surface.get(), stream, 1) != 0) {
        error = "cannot encode " + file.string() + ": " + IMG_GetError();
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        // The folder's own reason (a read-only disk, no permission), not the missing folder's.
        error = "cannot create the folder " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    if (auto why = WriteWholeFile(file, bytes)) {
        error = *why;
        return false;
    }
    return true;
}

OffscreenRenderer::DrawnLabel OffscreenRenderer::Drawn(const Text& text) const {
    const LabelCache::Label* label = ok() ? state_->scene->labels().Find(text) : nullptr;
    // The picture is the canvas at one pixel a unit.
    return label ? DrawnLabel{label->lines, label->textScale, static_cast<float>(label->width),
                              static_cast<float>(label->height)}
                 : DrawnLabel{};
}

std::uint64_t OffscreenRenderer::labelRenders() const noexcept {
    return ok() ? state_->scene->labels().renderCount() : 0;
}

std::size_t OffscreenRenderer::quadCount() const noexcept { return ok() ? state_->scene->quads().size() : 0; }

std::optional<Pixmap> OffscreenRenderer::ReadPng(const std::filesystem::path& file) {
    SdlRuntime::EnsureLibraries();
    SurfacePtr surface(IMG_Load(file.string().c_str()));
    if (!surface) return std::nullopt;
    return ToPixmap(surface.get());
}

}  // namespace engine::sdl
