/*
 * Settles on two font file paths at construction, then opens fonts lazily from them. The paths
 * come from the remembered file if it still holds good, otherwise from a fontconfig lookup, with
 * fixed paths filling whatever that leaves empty. Get picks one of the two files and keeps the
 * opened font under its size, bold and italic. An empty path means "not found" throughout, and
 * surfaces as a null font.
 */
#include "engine/sdl/FontLibrary.h"

#include "engine/Log.h"
#include "engine/WholeFile.h"

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine::sdl {

namespace {

// Where Debian's fonts-dejavu-core puts the files, for systems whose fontconfig finds nothing.
constexpr const char* kFallbackRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Two lines: the regular file's path, then the bold one's. The constructor reads and writes them
// in that order.
constexpr const char* kCacheFile = "fonts.txt";

// The error_code overload makes a failed check count as "not there" instead of throwing; with
// neither file the result stays empty.
std::string OrFallback(std::string file, const char* fallback) {
    std::error_code ec;
    if (file.empty() && std::filesystem::exists(fallback, ec)) file = fallback;
    return file;
}

}  // namespace

FontLibrary::FontLibrary(const std::filesystem::path& cacheDir) {
    if (!TTF_WasInit()) TTF_Init();
    const std::filesystem::path remembered = cacheDir.empty() ? std::filesystem::path() : cacheDir / kCacheFile;
    std::error_code ec;
    // A missing or short file leaves a path empty, which leads to the full lookup below; so does
    // one vanished font, and then both paths are replaced.
    if (!remembered.empty()) {
        std::ifstream in(remembered);
        std::getline(in, regularFile_);
        std::getline(in, boldFile_);
        if (!regularFile_.empty() && !boldFile_.empty() && std::filesystem::is_regular_file(regularFile_, ec) &&
            std::filesystem::is_regular_file(boldFile_, ec)) {
            return;
        }
    }
    const std::vector<std::string> found = FindFontFiles({"DejaVu Sans", "DejaVu Sans:bold"});
    regularFile_ = OrFallback(found[0], kFallbackRegular);
    boldFile_ = OrFallback(found[1], kFallbackBold);
    // Written before bold falls back to regular below, so that substitute is never remembered and
    // the next start looks for a bold file again.
    if (!remembered.empty() && !regularFile_.empty() && !boldFile_.empty()) {
        std::filesystem::create_directories(cacheDir, ec);
        (void)WriteWholeFile(remembered, regularFile_ + '\n' + boldFile_ + '\n');
    }
    if (boldFile_.empty()) boldFile_ = regularFile_;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) {
        // Failed opens sit in the map as null.
        if (font) TTF_CloseFont(font);
    }
}

std::string FontLibrary::FindFontFile(const std::string& pattern) { return FindFontFiles({pattern})[0]; }

std::vector<std::string> FontLibrary::FindFontFiles(const std::vector<std::string>& patterns) {
    // A configuration of our own (loading it reads every configuration file and the font cache,
    // so once for all the patterns), freed afterwards: the lookup leaves no global state behind.
    std::vector<std::string> results(patterns.size());
#ifdef __EMSCRIPTEN__
    // The page packs its fonts at the fallback paths: there is nothing to look up.
    return results;
#else
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return results;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(patterns[i].c_str()));
        if (!query) continue;
        // Both substitutions must precede FcFontMatch, which expects a completed pattern.
        FcConfigSubstitute(config, query, FcMatchPattern);
        FcDefaultSubstitute(query);
        FcResult outcome = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, query, &outcome)) {
            FcChar8* file = nullptr;
            FcChar8* family = nullptr;
            // The string belongs to the match, so it is copied before the match is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                results[i] = reinterpret_cast<const char*>(file);
            }
            // fontconfig always answers with something; only DejaVu has the glyphs we rely on.
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family &&
                std::string(reinterpret_cast<const char*>(family)).find("DejaVu") == std::string::npos) {
                // Emptied, so that the constructor tries its fixed path instead.
                results[i].clear();
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(query);
    }
    FcConfigDestroy(config);
    return results;
#endif
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, bool italic) {
    // Clamped before the key is made: sizes 0 and -5 share the entry of 1, and 9000 that of 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& file = bold ? boldFile_ : regularFile_;
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (font) {
        // The style stays on the font object; italic is part of the key, so upright text never
        // gets this one.
        if (italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    } else if (!reportedMissing_) {
        reportedMissing_ = true;
        Log::Error(file.empty()
                       ? std::string("no DejaVu Sans font found (install fonts-dejavu-core); labels are not drawn")
                       : "cannot open font " + file + ": " + TTF_GetError());
    }
    fonts_.emplace(key, font);  // a failure is remembered too: each size is tried once
    return font;
}

}  // namespace engine::sdl
