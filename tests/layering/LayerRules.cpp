/*
 * Holds the table of which layer may include which, and checks a source tree against it. CheckTree
 * collects the source files, finds the rule of each from its folder, and has ReadIncludes list its
 * includes. Each include is then assigned to a layer and compared with the rule, and what does not
 * fit becomes a line of text in the report. Files and includes are matched by the same rule, that
 * the deepest matching folder wins.
 */
#include "LayerRules.h"

#include "IncludeScan.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <regex>
#include <set>

namespace layering {

namespace {

using Names = std::vector<std::string_view>;

// Flattens several lists into one, in order and with duplicates kept. The entries are views, which
// stay valid here because they point at string literals.
Names Join(std::initializer_list<Names> parts) {
    Names all;
    for (const Names& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// These layers share one list of permissions, so they may include each other freely.
const Names kGame = {"core", "navigation", "economy", "prizes", "platform"};
const Names kToolkit = {"tools/tween", "tools/react"};
// Below the game: the engine, the services, the toolkit and the generated deployment values.
const Names kBelowGame = Join({{"engine", "services", "deployment"}, kToolkit});
// What the toolkit takes from the engine: the clock and the host object a runner lives on, with the
// engine's value types that it animates and its log.
// clang-format off
const Names kToolkitEngine = {
    "engine/Time.h",                                                                  // the clock
    "engine/Scene.h", "engine/GameObject.h", "engine/Component.h", "engine/Object.h", // the host object
    "engine/Math.h", "engine/AnimationCurve.h", "engine/Log.h",                       // values and log
};
// clang-format on

constexpr std::string_view kSdl = "SDL";
// Layers that are not folders of src/ but may be named by a rule.
const Names kOutsideLayers = {kSdl, "deployment"};

// The whole name has to match: "SDL.h", "SDL_image.h" and "SDL2/SDL.h" do, while
// "engine/sdl/Synth.h" does not and is left to the folder layers.
bool IsSdlHeader(const std::string& name) {
    static const std::regex sdl(R"(SDL2/.*|SDL(_\w+)?\.h)");
    return std::regex_match(name, sdl);
}

// The character after the folder must be a slash, so "engine/Time.h" lies in "engine" but
// "engines/Time.h" does not. A path equal to the folder itself does not count.
bool StartsWithFolder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// The deepest of `layers` whose folder holds `path`.
std::optional<std::string_view> DeepestLayer(std::string_view path, const Names& layers) {
    std::optional<std::string_view> found;
    for (std::string_view layer : layers) {
        // Layers that hold the same path are nested, so the longest name is the deepest folder.
        // "engine/sdl/Synth.h" matches both "engine" and "engine/sdl" and belongs to the latter,
        // whatever the order of the table.
        if (StartsWithFolder(path, layer) && (!found || layer.size() > found->size())) found = layer;
    }
    return found;
}

Names AllLayers() {
    Names layers = kOutsideLayers;
    for (const LayerRule& rule : Rules()) layers.push_back(rule.layer);
    return layers;
}

std::optional<std::string_view> LayerOfInclude(const Include& include) {
    // SDL comes first because its headers are known by their names; "SDL.h" has no folder from
    // which a layer could be found.
    if (IsSdlHeader(include.name)) return kSdl;
    static const Names layers = AllLayers();
    return DeepestLayer(include.name, layers);
}

// Looks only at layers that have a rule, not at the outside ones, and returns null when none holds
// the file. The search below cannot miss, since the layer was taken from the same table, and the
// pointer stays valid because that table is static and constant.
const LayerRule* RuleOfFile(std::string_view pathInSrc) {
    static const Names folders = [] {
        Names names;
        for (const LayerRule& rule : Rules()) names.push_back(rule.layer);
        return names;
    }();
    const std::optional<std::string_view> layer = DeepestLayer(pathInSrc, folders);
    if (!layer) return nullptr;
    return &*std::find_if(Rules().begin(), Rules().end(), [&](const LayerRule& rule) { return rule.layer == *layer; });
}

// An entry may name a layer or a single header. "engine/Time.h" in the toolkit's list thus admits
// that one header and not the rest of "engine". Layers are compared for equality, so permission
// for "engine" does not extend to "engine/sdl".
bool Allows(const LayerRule& rule, std::string_view layer, std::string_view header) {
    return std::any_of(rule.mayInclude.begin(), rule.mayInclude.end(),
                       [&](std::string_view allowed) { return allowed == layer || allowed == header; });
}

std::string Describe(const LayerRule& rule) {
    std::string text = std::string(rule.layer) + " may include only";
    for (std::size_t i = 0; i < rule.mayInclude.size(); ++i) {
        text += (i == 0 ? " " : ", ") + std::string(rule.mayInclude[i]);
    }
    return text + " (" + std::string(rule.why) + ")";
}

std::string Spelt(const Include& include) {
    return include.angled ? "<" + include.name + ">" : "\"" + include.name + "\"";
}

bool IsSourceFile(const std::filesystem::path& file) {
    static const std::set<std::string> extensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
    return extensions.contains(file.extension().string());
}

}  // namespace

// The table is built on the first call from the constants above, so that call must come after they
// have been initialised. A layer has to list itself if its files may include each other.
const std::vector<LayerRule>& Rules() {
    constexpr std::string_view kToolkitWhy = "the toolkit knows only the engine's clock and host object";
    constexpr std::string_view kGameWhy = "the game knows no SDL, no backend and nothing above it";
    // clang-format off
    static const std::vector<LayerRule> rules = {
        {"engine",      {"engine"},                                  "the engine knows no game class, no service and no SDL"},
        {"engine/sdl",  {"engine/sdl", "engine", kSdl},              "the SDL backend builds on the engine alone"},
        {"services",    {"services", "engine", "deployment"},        "services know no game class and no toolkit"},
        {"tools/tween", Join({{"tools/tween"}, kToolkitEngine}),     kToolkitWhy},
        {"tools/react", Join({{"tools/react"}, kToolkitEngine}),     kToolkitWhy},
        {"core",        Join({kGame, kBelowGame}),                   kGameWhy},
        {"navigation",  Join({kGame, kBelowGame}),                   kGameWhy},
        {"economy",     Join({kGame, kBelowGame}),                   kGameWhy},
        {"prizes",      Join({kGame, kBelowGame}),                   kGameWhy},
        {"platform",    Join({kGame, kBelowGame}),                   kGameWhy},
        {"scene",       Join({{"scene"}, kGame, kBelowGame}),        "the scene knows no SDL and picks no backend"},
        {"app",         Join({{"app", "scene", "engine/sdl"}, kGame, kBelowGame}), "app picks the backend; SDL stays inside it"},
    };
    // clang-format on
    return rules;
}

TreeReport CheckTree(const std::filesystem::path& srcRoot) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(srcRoot)) {
        if (entry.is_regular_file() && IsSourceFile(entry.path())) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    TreeReport report;
    report.files = static_cast<int>(files.size());
    const std::filesystem::path shownFrom = srcRoot.parent_path();
    for (const std::filesystem::path& file : files) {
        // Two spellings of the path are needed: the one relative to the source root finds the
        // rule, and the one relative to its parent keeps the root's own name for the reader.
        // generic_string gives forward slashes, which the layer names use.
        const std::string inSrc = file.lexically_relative(srcRoot).generic_string();
        const std::string shown = file.lexically_relative(shownFrom).generic_string();
        const LayerRule* rule = RuleOfFile(inSrc);
        // A file without a rule is reported once and its includes are skipped, as there is nothing
        // to compare them with. A new top-level folder therefore fails until it has a rule.
        if (rule == nullptr) {
            report.violations.push_back(shown + ": its folder has no layer rule (add one to tests/layering)");
            continue;
        }
        for (const Include& include : ReadIncludes(file)) {
            const std::optional<std::string_view> layer = LayerOfInclude(include);
            const std::string where = shown + ":" + std::to_string(include.line) + ": #include " + Spelt(include);
            if (!layer) {
                // An angled header of no layer, such as <vector>, is taken as a system or library
                // header and passes. In quotes it is reported, because its layer cannot be told
                // from a name without a known folder.
                if (!include.angled)
                    report.violations.push_back(where + ": a header of no layer (include it by its path under src/)");
            } else if (!Allows(*rule, *layer, include.name)) {
                report.violations.push_back(where + ": " + Describe(*rule));
            }
        }
    }
    return report;
}

}  // namespace layering
