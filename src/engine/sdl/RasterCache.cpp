/*
 * Turns SVG text into SDL surfaces and keeps their pixels on disk. Rasterize first checks that the
 * text gives its size, then names the entry and tries Read; only when that gives nothing does
 * SDL_image draw the picture, and Write stores the result. RasterizeFile loads a file and goes the
 * same way. Read and Write share one layout, which must change in both together: the magic, width
 * and height as 32-bit numbers, then the rows without padding.
 */
#include "engine/sdl/RasterCache.h"

#include "engine/WholeFile.h"
#include "engine/sdl/SvgSize.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine::sdl {

namespace {

// Stands for the layout of the whole entry: with another magic, entries already on disk fail the
// check in Read and are rasterised again.
constexpr char kMagic[4] = {'K', 'R', 'S', '1'};
constexpr std::size_t kHeader = sizeof kMagic + 8;

// FNV-1a over the bytes. The basis is a parameter so that EntryFile can take two different hashes
// of the same text.
std::uint64_t Fnv1a(std::string_view text, std::uint64_t basis) noexcept {
    std::uint64_t hash = basis;
    for (const char c : text) {
        // Without the cast a negative char would be sign-extended into the upper bits, and the
        // hash would depend on whether char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    std::array<char, 17> text{};
    std::snprintf(text.data(), text.size(), "%016llx", static_cast<unsigned long long>(value));
    return text.data();
}

// Lowest byte first whatever the machine's own order: 300 (0x12C) is written as 2C 01 00 00.
void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t GetU32(const std::string& in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

/// The whole file, read in one piece (empty when it cannot be read).
std::string ReadWhole(const std::filesystem::path& file) {
    // Opened at its end, so that tellg gives the size before anything is read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size)) return {};
    return bytes;
}

}  // namespace

RasterCache::RasterCache(std::filesystem::path directory) : directory_(std::move(directory)) {}

std::filesystem::path RasterCache::EntryFile(std::string_view svg, int width, int height) const {
    if (directory_.empty()) return {};
    // A text of 100 bytes at 64 x 32 gets 32 hex digits followed by "-100-64x32.rgba".
    const std::string name = Hex(Fnv1a(svg, 0xCBF29CE484222325ULL)) + Hex(Fnv1a(svg, 0x84222325CBF29CE4ULL)) + "-" +
                             std::to_string(svg.size()) + "-" + std::to_string(width) + "x" + std::to_string(height) +
                             ".rgba";
    return directory_ / "svg" / name;
}

SurfacePtr RasterCache::Read(const std::filesystem::path& file, int width, int height) const {
    // SDL_image keeps an SVG's proportions inside the size asked for: the entry holds the size it gave.
    const std::string bytes = ReadWhole(file);
    // The length is tested first: memcmp and both GetU32 calls rely on a full header.
    if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return nullptr;
    const std::uint32_t w = GetU32(bytes, 4);
    const std::uint32_t h = GetU32(bytes, 8);
    // The stored size may be smaller than the one asked for, but not larger or zero. The length
    // must then match exactly, as the copy below trusts it: 2 x 3 pixels need 12 + 24 = 36 bytes.
    if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(width) || h > static_cast<std::uint32_t>(height) ||
        bytes.size() != kHeader + static_cast<std::size_t>(w) * h * 4) {
        return nullptr;
    }
    const int sw = static_cast<int>(w);
    const int sh = static_cast<int>(h);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, sw, sh, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const auto* source = reinterpret_cast<const Uint8*>(bytes.data() + kHeader);
    // Row by row, because a surface's pitch may be larger than its width times 4.
    for (int y = 0; y < sh; ++y) {
        std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    source + static_cast<std::size_t>(y) * w * 4, static_cast<std::size_t>(w) * 4);
    }
    return surface;
}

void RasterCache::Write(const std::filesystem::path& file, SDL_Surface* surface) const {
    // RGBA32 means the byte order R, G, B, A on every machine, the same format Read creates its
    // surface in.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return;
    std::string bytes(kMagic, sizeof kMagic);
    PutU32(bytes, static_cast<std::uint32_t>(rgba->w));
    PutU32(bytes, static_cast<std::uint32_t>(rgba->h));
    bytes.reserve(kHeader + static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y) {
        bytes.append(static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                     static_cast<std::size_t>(rgba->w) * 4);
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    (void)WriteWholeFile(file, bytes);  // a cache that cannot be written only costs time next start
}

SurfacePtr RasterCache::Rasterize(std::string_view svg, int width, int height) {
    if (!SvgGivesItsSize(svg)) {
        SDL_SetError("not an SVG picture that gives its size (width and height, or a viewBox)");
        return nullptr;
    }
    const std::filesystem::path file = EntryFile(svg, width, height);
    if (!file.empty()) {
        if (SurfacePtr cached = Read(file, width, height)) return cached;
    }
    // The stream reads straight from the caller's text without copying it, so it is closed before
    // this method returns.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, width, height));
    SDL_RWclose(rw);
    ++rasterized_;
    if (surface && !file.empty() && surface->w > 0 && surface->h > 0) Write(file, surface.get());
    return surface;
}

SurfacePtr RasterCache::RasterizeFile(const std::filesystem::path& file, int width, int height) {
    // The temporary string lives until Rasterize returns, which keeps the view into it valid.
    return Rasterize(ReadWhole(file), width, height);
}

}  // namespace engine::sdl
