#include "app/Program.h"

#include "app/AppPaths.h"
#include "app/CommandLine.h"
#include "app/InstalledServices.h"
#include "app/PageTestHook.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "prizes/PrizeElementSO.h"
#include "services/LocalAdvertService.h"
#include "services/LocalGamesService.h"
#include "services/Localization.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string_view>
#include <system_error>

#ifndef KARIERA_VERSION
#error "KARIERA_VERSION must hold the project version"
#endif

namespace app {
namespace {

constexpr int kFailure = 1;
constexpr int kUsage = 2;

// The local adverts' settings from the environment: KARIERA_ADVERT_FAIL=1 makes every video fail
// to show, KARIERA_ADVERT_SECONDS=N sets a video's length.
services::LocalAdvertOptions AdvertOptionsFromEnvironment() {
    services::LocalAdvertOptions options;
    if (const char* fail = std::getenv("KARIERA_ADVERT_FAIL")) options.failEveryShow = std::string_view(fail) == "1";
    if (const char* seconds = std::getenv("KARIERA_ADVERT_SECONDS")) {
        char* end = nullptr;
        const double value = std::strtod(seconds, &end);
        // The value must be a number to its last character: "2.5" sets 2.5 seconds, while an empty
        // value (nothing consumed) or "5s" (text left over) keeps the default length.
        if (end != seconds && *end == '\0') options.countdownSeconds = static_cast<float>(value);
    }
    return options;
}

// The unique_ptr skips its deleter for a null pointer, so fclose is not called when the file
// failed to open.
struct FileCloser {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

std::string ErrorText(int error) { return error != 0 ? std::generic_category().message(error) : "read error"; }

// The whole file into `text`; false with the reason in `why` when it cannot be opened or read to
// its end (a directory opens but does not read).
bool ReadFile(const std::filesystem::path& file, std::string& text, std::string& why) {
    // Cleared so that a failure which sets no errno is reported as "read error" and not with the
    // text of some earlier error.
    errno = 0;
    const std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        why = ErrorText(errno);
        return false;
    }
    std::array<char, 16384> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), in.get())) > 0) text.append(buffer.data(), got);
    // fread returns 0 both at the end of the file and on an error, so the loop alone cannot tell
    // them apart. On an error `text` keeps what was read before it.
    if (std::ferror(in.get()) != 0) {
        why = ErrorText(errno);
        return false;
    }
    return true;
}

// What a run of the game holds, in the order it is made (and ends in reverse): on the heap, so that
// a window the browser goes on driving after the run returns keeps all of it.
struct Session {
    services::Localization localization;
    std::optional<InstalledServices> installed;
    kariera::PrizeCatalogue prizes;  // the scene's prizes outlive it
    engine::Scene scene;
    std::unique_ptr<scene::SceneHooks> hooks;
};

std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + word;
    return joined;
}

}  // namespace

int Program::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const CommandLine::Result parsed = CommandLine::Parse(args);
    if (!parsed.error.empty()) {
        err << "kariera: " << parsed.error << " (see kariera --help)\n";
        return kUsage;
    }
    const ProgramOptions& options = parsed.options;
    // Help and version are answered before the display check, so they work on a machine without
    // one.
    if (options.help) {
        out << CommandLine::Help();
        return 0;
    }
    if (options.version) {
        out << "kariera " << KARIERA_VERSION << '\n';
        return 0;
    }
    if (options.headless) {
        // No window and no sound: screenshots draw offscreen, and nothing opens an audio device.
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    } else if (const char* why = engine::sdl::Unavailable()) {
        err << "kariera: " << why << "; run with --headless --script FILE to play without a window\n";
        return kFailure;
    } else if (!engine::sdl::DisplayAvailable()) {
        err << "kariera: no display found; run with --headless --script FILE to play without a window\n";
        return kFailure;
    }
    return Play(options, out, err);
}

int Program::Play(const ProgramOptions& options, std::ostream& out, std::ostream& err) {
    // A script is read and checked whole before anything starts, so a mistake in it costs nothing.
    // One that cannot be read is a wrong argument, like a missing one.
    ParsedScript script;
    if (options.headless) {
        std::string text;
        std::string why;
        if (!ReadFile(*options.script, text, why)) {
            err << "kariera: cannot read the script '" << options.script->string() << "': " << why << '\n';
            return kUsage;
        }
        script = ScriptParser::Parse(text);
        if (script.error) {
            err << options.script->string() << ':' << script.error->line << ": " << script.error->why << '\n';
            return kFailure;
        }
    }

    std::string error;
    const auto assets = AppPaths::AssetsDirectory(error);
    if (!assets) {
        err << "kariera: " << error << '\n';
        return kFailure;
    }
    auto session = std::make_unique<Session>();
    services::Localization& localization = session->localization;
    localization.LoadDirectory(*assets / "lang");
    if (options.language) {
        const std::vector<std::string> languages = localization.languages();
        if (std::find(languages.begin(), languages.end(), *options.language) == languages.end()) {
            err << "kariera: no language '" << *options.language << "' (there are: " << Joined(languages) << ")\n";
            return kUsage;
        }
        localization.SetLanguage(*options.language);
    }

    const auto dataDir = AppPaths::DataDirectory(options.dataDir, error);
    if (!dataDir || !AppPaths::CreateDirectory(*dataDir, error)) {
        err << "kariera: " << error << '\n';
        return kFailure;
    }
    // A headless run keeps the built-in vibration, which only records the calls.
    session->installed.emplace(localization,
                               ServiceOptions{.dataDirectory = *dataDir,
                                              .games = services::LocalGamesService::OptionsFromEnvironment(),
                                              .adverts = AdvertOptionsFromEnvironment(),
                                              .rumble = !options.headless,
                                              .keepStore = !options.headless,
                                              .mute = options.mute,
                                              .languageFromSettings = !options.language});
    if (options.seed) engine::Random::Seed(*options.seed);
    session->prizes = kariera::LoadPrizeCatalogue(*assets / "prizes" / "prizes.json");

    engine::Scene& scene = session->scene;
    session->hooks = build_(scene, session->prizes);
    std::unique_ptr<scene::SceneHooks>& hooks = session->hooks;
    int status = 0;
    if (options.headless) {
        const std::filesystem::path scriptDir = options.script->parent_path();
        ScriptRunner runner(scene, *hooks, out, {scriptDir.empty() ? "." : scriptDir, *assets});
        if (auto failure = runner.RunAll(script.commands)) {
            out.flush();
            err << options.script->string() << ':' << failure->line << ": " << failure->why << '\n';
            status = kFailure;
        }
        // The end of a run is the end of the program, as when the window closes: the quitting
        // signal, then OnApplicationQuit to every component.
        scene.Quit();
    } else {
        engine::sdl::WindowOptions window;
        window.fullscreen = options.fullscreen;
        window.mute = options.mute;
        window.assetsDir = *assets;
        window.configDir = AppPaths::ConfigDirectory().value_or(*dataDir);
        window.dataDir = *dataDir;
        window.cacheDir = AppPaths::CacheDirectory().value_or(std::filesystem::path());
        window.timeFirstFrame = options.timeFirstFrame;
        scene::SceneHooks* shown = hooks.get();
        window.onScreenshotFailed = [shown](const std::string& why) {
            shown->ShowNotice(
                services::FormatPattern(services::Localization::Instance().Get("Notice.ScreenshotFailed"), {why}));
        };
        InstallPageTestHook(scene, *hooks);
        status = engine::sdl::RunWindow(scene, window);
        // In the browser the window plays on after this returns: the run is kept for it.
        if (status == 0 && engine::sdl::WindowOutlivesRun()) {
            (void)session.release();
            return status;
        }
    }
    hooks.reset();
    return status;
}

}  // namespace app
