/*
 * Serves sprites and built-in shapes as textures from one map, keyed first by path or shape name
 * and then by pixel size. A hit only stamps the entry with the current frame; a miss obtains a
 * surface, from a file or from SVG text composed here, and stores the texture made of it. A path
 * that fails once is remembered and draws as the placeholder from then on. EndFrame advances the
 * counter that ages are measured by, so it has to run once per frame for unused entries to go.
 */
#include "engine/sdl/SpriteCache.h"

#include "engine/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine::sdl {

namespace {

// Both count EndFrame calls. Age is tested only at a sweep, so an entry goes 601 to 900 frames
// after its last use: one stamped 0 is exactly 600 old at frame 600 and stays, then goes at 900.
constexpr std::uint64_t kForgetAfterFrames = 600;
constexpr std::uint64_t kSweepEveryFrames = 300;
constexpr int kMaxSide = 4096;

bool IsSvg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold for non-ASCII bytes.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

/// SVG text of a built-in shape, in pixels of its own size.
std::string ShapeSvg(SpriteCache::Shape shape, int w, int h, int radius) {
    const auto fw = static_cast<float>(w);
    const auto fh = static_cast<float>(h);
    const float m = std::min(fw, fh);
    std::string body;
    switch (shape) {
        case SpriteCache::Shape::Placeholder: {
            // A stroke is centred on its outline, so the rectangle moves in by half a stroke and
            // shrinks by a whole one. At 100 x 50, s is 2 and the rectangle is 98 x 48 at (1, 1),
            // its stroke ending at the picture's edge.
            const float s = std::max(1.0f, m * 0.04f);
            body = "<rect x='" + Number(s / 2) + "' y='" + Number(s / 2) + "' width='" + Number(fw - s) + "' height='" +
                   Number(fh - s) + "' fill='#FF00FF' fill-opacity='0.3' stroke='#FF00FF' stroke-width='" + Number(s) +
                   "'/><path d='M0 0 L" + Number(fw) + " " + Number(fh) + " M" + Number(fw) + " 0 L0 " + Number(fh) +
                   "' stroke='#FF00FF' stroke-width='" + Number(s) + "'/>";
            break;
        }
        case SpriteCache::Shape::CheckBox: {
            const float s = std::max(1.0f, m * 0.08f);
            body = "<rect x='" + Number(s / 2) + "' y='" + Number(s / 2) + "' width='" + Number(fw - s) + "' height='" +
                   Number(fh - s) + "' rx='" + Number(m * 0.15f) + "' fill='#FFFFFF' stroke='#5A5A5A' stroke-width='" +
                   Number(s) + "'/>";
            break;
        }
        case SpriteCache::Shape::CheckMark:
            body = "<path d='M" + Number(fw * 0.22f) + " " + Number(fh * 0.52f) + " L" + Number(fw * 0.42f) + " " +
                   Number(fh * 0.72f) + " L" + Number(fw * 0.78f) + " " + Number(fh * 0.3f) +
                   "' fill='none' stroke='#2E7D32' stroke-width='" + Number(std::max(1.0f, m * 0.14f)) +
                   "' stroke-linecap='round' stroke-linejoin='round'/>";
            break;
        case SpriteCache::Shape::RoundedBlock:
            body = "<rect width='" + Number(fw) + "' height='" + Number(fh) + "' rx='" +
                   Number(static_cast<float>(radius)) + "' fill='#FFFFFF'/>";
            break;
    }
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" + std::to_string(h) +
           "' viewBox='0 0 " + std::to_string(w) + " " + std::to_string(h) + "'>" + body + "</svg>";
}

// Shapes share the texture map with files; the leading @ keeps their keys apart from ordinary
// sprite paths.
const char* ShapeName(SpriteCache::Shape shape) {
    switch (shape) {
        case SpriteCache::Shape::Placeholder:
            return "@placeholder";
        case SpriteCache::Shape::CheckBox:
            return "@checkbox";
        case SpriteCache::Shape::CheckMark:
            return "@checkmark";
        case SpriteCache::Shape::RoundedBlock:
            return "@rounded";
    }
    return "@";
}

}  // namespace

const Texture& SpriteCache::Store(Sizes& sizes, std::pair<int, int> size, SDL_Surface* surface) {
    // Map nodes do not move, so the returned reference survives later insertions, but not the
    // entry's removal by a sweep or Clear. The surface stays the caller's to free.
    Entry& entry = sizes[size];
    entry.texture = Texture::FromSurface(renderer_, surface);
    entry.lastUsed = frame_;
    return entry.texture;
}

const Texture& SpriteCache::GetShape(SDL_Renderer* renderer, Shape shape, int width, int height, int radius) {
    // The renderer is not part of the cache key, yet an SDL texture belongs to the renderer that
    // made it: call Clear before switching to another.
    renderer_ = renderer;
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    std::string name = ShapeName(shape);
    // Without the radius in the name, blocks of one size with radius 8 and 12 would share a
    // texture.
    if (shape == Shape::RoundedBlock) name += std::to_string(radius);
    Sizes& sizes = textures_[name];
    if (auto it = sizes.find({width, height}); it != sizes.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SurfacePtr surface = rasters_.Rasterize(ShapeSvg(shape, width, height, radius), width, height);
    return Store(sizes, {width, height}, surface.get());
}

const Texture& SpriteCache::Placeholder(SDL_Renderer* renderer, int width, int height) {
    return GetShape(renderer, Shape::Placeholder, width, height);
}

SDL_Surface* SpriteCache::LoadFile(const std::string& path, int width, int height) {
    const std::filesystem::path file = assetsDir_ / path;
    const bool svg = IsSvg(path);
    auto source = svgSources_.find(path);
    if (source == svgSources_.end()) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            SDL_SetError("no such file");
            return nullptr;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        if (!svg) {
            // Pictures are SVG or PNG; anything else is refused before SDL_image guesses at it.
            const std::string data = bytes.str();
            static constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
            // A file shorter than eight bytes compares unequal too, so it is refused here.
            if (data.compare(0, 8, kPngSignature, 8) != 0) {
                SDL_SetError("not a PNG file");
                return nullptr;
            }
            // The stream reads the bytes in place, so data must outlive the decoding;
            // IMG_LoadPNG_RW leaves the stream open, hence the close below.
            SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
            SDL_Surface* surface = rw ? IMG_LoadPNG_RW(rw) : nullptr;
            if (rw) SDL_RWclose(rw);
            return surface;  // a PNG is loaded once, at its own size: its bytes need not be kept
        }
        // SVG text is kept because each new size rasterises it again; later edits to the file go
        // unnoticed.
        source = svgSources_.emplace(path, bytes.str()).first;
    }
    return rasters_.Rasterize(source->second, width, height).release();
}

const Texture& SpriteCache::Get(SDL_Renderer* renderer, const std::string& path, int width, int height) {
    renderer_ = renderer;
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // Tested before the textures, so a failure at one size gives placeholders at every size,
    // without another disk read and even after Clear.
    if (failed_.count(path)) return Placeholder(renderer, width, height);
    // A PNG has one texture whatever size is asked for, filed under {0, 0}.
    const std::pair<int, int> size = IsSvg(path) ? std::pair{width, height} : std::pair{0, 0};
    auto found = textures_.find(path);
    if (found != textures_.end()) {
        if (auto it = found->second.find(size); it != found->second.end()) {
            it->second.lastUsed = frame_;
            return it->second.texture;
        }
    }
    SurfacePtr surface(LoadFile(path, width, height));
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        failed_.insert(path);
        Log::Error("cannot load sprite " + path + ": " + (surface ? "empty picture" : SDL_GetError()));
        return Placeholder(renderer, width, height);
    }
    // The path gets its map entry only once loading has succeeded.
    Sizes& sizes = found != textures_.end() ? found->second : textures_[path];
    const Texture& texture = Store(sizes, size, surface.get());
    if (!texture) {
        failed_.insert(path);
        Log::Error("cannot make a texture of sprite " + path + ": " + SDL_GetError());
        return Placeholder(renderer, width, height);
    }
    return texture;
}

void SpriteCache::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEveryFrames != 0) return;
    for (auto& [path, sizes] : textures_) {
        // No stamp is ahead of frame_, so the unsigned subtraction cannot wrap.
        std::erase_if(sizes, [&](const auto& item) { return frame_ - item.second.lastUsed > kForgetAfterFrames; });
    }
    std::erase_if(textures_, [](const auto& item) { return item.second.empty(); });
}

}  // namespace engine::sdl
