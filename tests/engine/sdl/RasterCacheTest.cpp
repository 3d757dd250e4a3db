/*
 * Checks that rasterised SVG pictures are reused from disk by a later RasterCache, and that texts
 * giving no usable size yield no surface. The fixture tests build several caches on one directory,
 * so no object state passes between them, and the rasterized() count tells a disk read from fresh
 * work. Rgba() brings surfaces to one byte layout, which lets pixels be compared as plain vectors.
 * The last test uses a cache without a directory and holds SvgGivesItsSize() and Rasterize() to
 * the same table.
 */
#include "engine/sdl/RasterCache.h"
#include "engine/sdl/SdlRuntime.h"
#include "engine/sdl/SvgSize.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::sdl::RasterCache;
using engine::sdl::SurfacePtr;

const std::string kCircle =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
    "<circle cx='5' cy='5' r='4' fill='#2F6FD6'/></svg>";
const std::string kSquare =
    "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
    "<rect x='1' y='1' width='8' height='8' fill='#FFCD00'/></svg>";

std::vector<std::uint8_t> Rgba(SDL_Surface* surface) {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    std::vector<std::uint8_t> out;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which can be larger than w * 4; copying w * 4 bytes from each
        // keeps padding out of the comparison.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        out.insert(out.end(), row, row + static_cast<std::ptrdiff_t>(rgba->w) * 4);
    }
    return out;
}

class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override { engine::sdl::SdlRuntime::EnsureLibraries(); }
    testsupport::TempDir dir{"kariera-raster"};
};

TEST_F(RasterCacheTest, ALaterStartReadsThePixelsBackInsteadOfRasterising) {
    std::vector<std::uint8_t> first;
    int firstWidth = 0;
    int firstHeight = 0;
    {
        // This cache and its surface end with the block, before the second cache is built; the
        // pixels and size survive in the variables outside it.
        RasterCache cache(dir.path());
        SurfacePtr surface = cache.Rasterize(kCircle, 48, 32);
        ASSERT_TRUE(surface);
        EXPECT_EQ(cache.rasterized(), 1u);
        first = Rgba(surface.get());
        firstWidth = surface->w;  // SDL_image keeps the picture's proportions: 32 x 32
        firstHeight = surface->h;
        EXPECT_TRUE(fs::exists(cache.EntryFile(kCircle, 48, 32)));
    }
    RasterCache later(dir.path());
    SurfacePtr again = later.Rasterize(kCircle, 48, 32);
    ASSERT_TRUE(again);
    EXPECT_EQ(later.rasterized(), 0u) << "read from the disk";
    EXPECT_EQ(again->w, firstWidth);
    EXPECT_EQ(again->h, firstHeight);
    EXPECT_EQ(Rgba(again.get()), first) << "the same pixels as rasterised";

    // Another size (the same picture at another scale) or other content is an entry of its own.
    (void)later.Rasterize(kCircle, 96, 64);
    (void)later.Rasterize(kSquare, 48, 32);
    // The count belongs to this cache object: the disk read left it at 0, and the two new entries
    // bring it to 2.
    EXPECT_EQ(later.rasterized(), 2u);
    EXPECT_NE(later.EntryFile(kCircle, 48, 32), later.EntryFile(kSquare, 48, 32));
    EXPECT_NE(later.EntryFile(kCircle, 48, 32), later.EntryFile(kCircle, 96, 64));
}

TEST_F(RasterCacheTest, ADamagedEntryIsRasterisedAgainAndRewritten) {
    RasterCache cache(dir.path());
    // The temporary surface lives until the end of the full expression, so Rgba() has copied the
    // pixels before it is freed.
    const std::vector<std::uint8_t> pixels = Rgba(cache.Rasterize(kSquare, 20, 20).get());
    const fs::path entry = cache.EntryFile(kSquare, 20, 20);
    // An empty file, one cut short, and one of exactly the right length (20 * 20 * 4 + 12 = 1612
    // bytes) with wrong content, which a length check alone would accept.
    for (const std::string& damage : {std::string(), std::string("KRS1 short"), std::string(20 * 20 * 4 + 12, 'x')}) {
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before the reader opens the entry.
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << damage;
        RasterCache reader(dir.path());
        SurfacePtr surface = reader.Rasterize(kSquare, 20, 20);
        ASSERT_TRUE(surface);
        EXPECT_EQ(reader.rasterized(), 1u) << damage.size();
        EXPECT_EQ(Rgba(surface.get()), pixels) << damage.size();
        EXPECT_EQ(fs::file_size(entry), 20u * 20 * 4 + 12) << "rewritten whole";
    }
}

TEST_F(RasterCacheTest, WithoutADirectoryEveryPictureIsRasterisedAndNothingIsWritten) {
    RasterCache cache({});
    ASSERT_TRUE(cache.Rasterize(kCircle, 16, 16));
    ASSERT_TRUE(cache.Rasterize(kCircle, 16, 16));
    // The same picture at the same size counts twice, so without a directory nothing is reused
    // from memory either.
    EXPECT_EQ(cache.rasterized(), 2u);
    EXPECT_TRUE(cache.EntryFile(kCircle, 16, 16).empty());
    EXPECT_FALSE(cache.RasterizeFile(dir / "missing.svg", 16, 16));
}

}  // namespace

namespace {

// SDL_image keeps the parsed picture of an SVG whose size comes out as nothing: such texts are
// refused before it, and every text that gives its size is rasterised. Under the sanitizer build
// a text that slipped through would show as a leak at exit.
TEST(SvgSize, OnlyATextThatGivesItsSizeIsRasterised) {
    engine::sdl::SdlRuntime::EnsureLibraries();
    struct Case {
        const char* svg;
        bool rasterised;
    };
    // A viewBox alone is enough, but a width alone is not, and a zero width is refused even beside
    // a good viewBox. The stroke-width row guards against taking another attribute's ending for
    // width, and the nested row shows that an inner svg counts too.
    const Case table[] = {
        {"<svg width='10' height='10'><rect width='10' height='10'/></svg>", true},
        {"<svg\nviewBox=\"0 0 10 8\"><rect width='10' height='8'/></svg>", true},
        {"<svg width='4mm' height='10px'/>", true},
        {"<svg viewBox='0,0,12,12' width='12' stroke-width='-1'></svg>", true},
        {"<svg", false},
        {"<svg></svg>", false},
        {"<svg><rect width='10' height='10'/></svg>", false},  // sized by its shapes alone
        {"<svg width='10'></svg>", false},
        {"<svg width='0' height='10' viewBox='0 0 10 10'></svg>", false},
        {"<svg width='-5' height='10' viewBox='0 0 10 10'></svg>", false},
        {"<svg width='50%' height='10'></svg>", false},
        {"<svg viewBox='0 0 0 10'></svg>", false},
        {"<svg viewBox='0 0 ten 10'></svg>", false},
        {"<svg width='10' height='10'><svg width='-1'/></svg>", false},
        {"<svgx width='10' height='10'></svgx>", false},
        {"<svg width='10' height='10'", false},
    };
    // With no directory, an earlier entry cannot answer for a row. The braces matter: with
    // parentheses this line would declare a function.
    RasterCache cache{fs::path()};
    for (const Case& row : table) {
        EXPECT_EQ(engine::sdl::SvgGivesItsSize(row.svg), row.rasterised) << row.svg;
        const SurfacePtr surface = cache.Rasterize(row.svg, 8, 8);
        EXPECT_EQ(surface != nullptr, row.rasterised) << row.svg;
    }
}

}  // namespace
