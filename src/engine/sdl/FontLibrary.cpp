#include "engine/sdl/FontLibrary.h"

#include "engine/Log.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>

namespace engine::sdl {

namespace {

// Where Debian's fonts-dejavu-core puts the files, for systems whose fontconfig finds nothing.
constexpr const char* kFallbackRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kFallbackBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::string Locate(const std::string& pattern, const char* fallback) {
    std::string file = FontLibrary::FindFontFile(pattern);
    std::error_code ec;
    if (file.empty() && std::filesystem::exists(fallback, ec)) file = fallback;
    return file;
}

}  // namespace

FontLibrary::FontLibrary() {
    if (!TTF_WasInit()) TTF_Init();
    regularFile_ = Locate("DejaVu Sans", kFallbackRegular);
    boldFile_ = Locate("DejaVu Sans:bold", kFallbackBold);
    if (boldFile_.empty()) boldFile_ = regularFile_;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
}

std::string FontLibrary::FindFontFile(const std::string& pattern) {
    // A configuration of our own, freed afterwards: the lookup leaves no global state behind.
    std::string result;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return result;
    FcPattern* query = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (query) {
        FcConfigSubstitute(config, query, FcMatchPattern);
        FcDefaultSubstitute(query);
        FcResult outcome = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, query, &outcome)) {
            FcChar8* file = nullptr;
            FcChar8* family = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                result = reinterpret_cast<const char*>(file);
            }
            // fontconfig always answers with something; only DejaVu has the glyphs we rely on.
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family &&
                std::string(reinterpret_cast<const char*>(family)).find("DejaVu") == std::string::npos) {
                result.clear();
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(query);
    }
    FcConfigDestroy(config);
    return result;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold, bool italic) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    const auto key = std::make_tuple(pixelSize, bold, italic);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& file = bold ? boldFile_ : regularFile_;
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (font) {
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
