// The game in a real window on a virtual X server, drawn by the renderer it picks for itself there
// (SDL's software renderer: the X server has no GPU):
//   FirstFrame   `kariera --time-first-frame` started ten times after one start that fills the
//                caches: the median of what it prints (from the process's start to the first frame
//                on the screen) and of the time from starting it to reading that line;
//   Play         the game in this process: through the start menu to the office, idle there, the
//                prize wheel spun, stopped and landed and its prize taken, then an advert counted
//                down (with the seed of the game_prize_wheel scenario, so the same prize each time). Counters: resident
//                memory on the office and after the wheel's cycle (MiB), and the CPU used per second of wall time
//                (percent of one core) at idle, while the wheel spins at full speed, while it slows down and lands, and
//                while the advert counts down; the X server's share (what it costs to show the pictures) is counted
//                apart.
// Skipped when Xvfb is not installed.

#include "ScratchDirectory.h"
#include "VirtualDisplay.h"
#include "app/InstalledServices.h"
#include "app/ScriptParser.h"
#include "app/ScriptRunner.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlBackend.h"
#include "prizes/PrizeElementSO.h"
#include "scene/GameScene.h"
#include "services/Localization.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#ifndef KARIERA_PROGRAM
#error "KARIERA_PROGRAM must name the kariera program"
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kAssets = fs::path(KARIERA_SOURCE_DIR) / "assets";

/// One display and one set of XDG folders for every benchmark of the program, so that the play
/// finds the caches the starts filled.
struct Shared {
    bench::ScratchDirectory dir;
    bench::VirtualDisplay display;
    Shared() {
        for (const char* name : {"cache", "config", "data"}) fs::create_directories(dir.path() / name);
        setenv("XDG_CACHE_HOME", (dir.path() / "cache").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

Shared& Environment() {
    static Shared shared;
    return shared;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

/// Starts the program with --time-first-frame; the figure it prints and the milliseconds from
/// starting it to reading that, or -1 when it printed none. The program is stopped once it has
/// printed (the game's quitting hold is not part of a start).
std::pair<double, double> TimeOneStart() {
    int out[2];
    if (pipe(out) != 0) return {-1, -1};
    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        execl(KARIERA_PROGRAM, KARIERA_PROGRAM, "--time-first-frame", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    const double outside = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    close(out[0]);
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    double inside = -1;
    if (std::sscanf(line.c_str(), "first frame: %lf ms", &inside) != 1) return {-1, -1};
    return {inside, outside};
}

void BM_FirstFrame(benchmark::State& state) {
    Shared& shared = Environment();
    if (!shared.display.error().empty()) {
        state.SkipWithError(shared.display.error().c_str());
        return;
    }
    std::vector<double> inside;
    std::vector<double> outside;
    for (auto _ : state) {
        (void)TimeOneStart();  // fills the caches (rasterised pictures, the renderer's choice)
        for (int i = 0; i < 10; ++i) {
            const auto [in, out] = TimeOneStart();
            if (in < 0) {
                state.SkipWithError("the program printed no first frame");
                return;
            }
            inside.push_back(in);
            outside.push_back(out);
        }
        state.SetIterationTime(Median(outside) / 1000.0);
    }
    state.counters["first_frame_ms"] = Median(inside);
    state.counters["start_to_line_ms"] = Median(outside);
}
BENCHMARK(BM_FirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// What the player does, a step a frame: a script line retried until it runs (a button that is not
/// shown yet), a pause, or a stretch of time measured.
struct Step {
    std::string line;       // press/type/set, run through the script driver
    double seconds = 0.0;   // a pause, or the length of the measured stretch
    std::string measure;    // the counter this stretch's CPU goes to
    std::string memory;     // the counter that takes the resident memory now
    bool touch = false;     // the pointer held for a frame (ends the intro)
    bool optional = false;  // a line that may not come up (given up after 3 s)
};

class Player {
public:
    Player(engine::Scene& scene, scene::SceneHooks& hooks, std::vector<Step> steps)
        : runner_(scene, hooks, dumps_, {fs::temp_directory_path(), kAssets}), steps_(std::move(steps)) {}

    void Frame() {
        const auto now = Clock::now();
        if (touching_) {
            engine::Input::SetPrimaryPointer(false, {270, 480});
            touching_ = false;
        }
        if (next_ >= steps_.size()) {
            engine::Application::Quit();
            return;
        }
        const Step& step = steps_[next_];
        if (!begun_) {
            begun_ = true;
            stepStart_ = now;
            cpuStart_ = bench::ProcessCpuSeconds();
            serverStart_ = Environment().display.cpuSeconds();
        }
        const double elapsed = std::chrono::duration<double>(now - stepStart_).count();
        if (!step.line.empty()) {
            const ParsedLine parsed = Parse(step.line);
            const std::optional<std::string> why =
                parsed ? runner_.Run(*parsed) : std::optional<std::string>("not a script line");
            if (!why || (step.optional && elapsed > 3.0)) return Advance();
            if (elapsed > 20.0) {
                failure = step.line + " did not run in 20 s: " + *why;
                Advance();
            }
            return;
        }
        if (step.touch) {
            engine::Input::SetPrimaryPointer(true, {270, 480});
            touching_ = true;
            return Advance();
        }
        if (!step.memory.empty()) {
            figures[step.memory] = bench::ResidentMiB();
            return Advance();
        }
        if (elapsed < step.seconds) return;
        if (!step.measure.empty()) {
            figures[step.measure] = 100.0 * (bench::ProcessCpuSeconds() - cpuStart_) / elapsed;
            figures[step.measure + "_xvfb"] = 100.0 * (Environment().display.cpuSeconds() - serverStart_) / elapsed;
        }
        Advance();
    }

    std::map<std::string, double> figures;
    std::string failure;

private:
    using ParsedLine = std::optional<app::ScriptCommand>;
    static ParsedLine Parse(const std::string& line) {
        app::ParsedScript script = app::ScriptParser::Parse(line);
        if (script.error || script.commands.size() != 1) return std::nullopt;
        return script.commands[0];
    }
    void Advance() {
        ++next_;
        begun_ = false;
    }

    std::ostringstream dumps_;
    app::ScriptRunner runner_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    bool begun_ = false;
    bool touching_ = false;
    Clock::time_point stepStart_;
    double cpuStart_ = 0.0;
    double serverStart_ = 0.0;
};

std::vector<Step> WheelAndAdvert() {
    return {
        {.seconds = 0.5},
        {.touch = true},
        {.line = "press StartMenu/PanelNewGame/ButtonGo"},
        {.line = "type AgeMenu/Card/Input 30"},
        {.line = "press AgeMenu/Card/ButtonGo"},
        {.line = "press Windows/Main/NewGamePanel/Panel/ButtonNew"},
        {.seconds = 1.5},
        {.memory = "office_MiB"},
        {.seconds = 2.0, .measure = "idle_cpu_percent"},
        {.line = "set gems 1"},
        {.line = "press Windows/Main/Grid/Btn08"},
        {.seconds = 0.3},
        {.seconds = 1.5, .measure = "wheel_cpu_percent"},
        {.line = "press Wheel/Panel/StateFree/ButtonStop"},
        {.seconds = 8.0, .measure = "landing_cpu_percent"},                     // slowing down, the prize box coming in
        {.line = "press Wheel/PrizePopup/Panel/ButtonOpen", .optional = true},  // the box, when it is up
        {.seconds = 1.0},
        {.memory = "after_wheel_MiB"},
        {.line = "press Wheel/Panel/StateAds/ButtonAdvert"},
        {.seconds = 0.2},
        {.seconds = 3.0, .measure = "advert_cpu_percent"},
        {.line = "press Advert/Overlay/Panel/ButtonClose"},
    };
}

void BM_Play(benchmark::State& state) {
    Shared& shared = Environment();
    if (!shared.display.error().empty()) {
        state.SkipWithError(shared.display.error().c_str());
        return;
    }
    for (auto _ : state) {
        services::Localization texts;
        texts.LoadDirectory(kAssets / "lang");
        const app::InstalledServices installed(texts, {.dataDirectory = shared.dir.path() / "data" / "kariera"});
        const kariera::PrizeCatalogue prizes = kariera::LoadPrizeCatalogue(kAssets / "prizes" / "prizes.json");
        engine::Random::Seed(12345);  // the prize of the game_prize_wheel scenario
        engine::Scene scene;
        std::unique_ptr<scene::SceneHooks> hooks = scene::BuildGameScene(scene, prizes);
        Player player(scene, *hooks, WheelAndAdvert());
        engine::sdl::WindowOptions options;
        options.assetsDir = kAssets;
        options.configDir = shared.dir.path() / "config" / "kariera";
        options.dataDir = shared.dir.path() / "data" / "kariera";
        options.cacheDir = shared.dir.path() / "cache" / "kariera";
        const auto started = Clock::now();
        if (engine::sdl::RunWindow(scene, options, [&] { player.Frame(); }) != 0) {
            state.SkipWithError("the window did not open");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - started).count());
        hooks.reset();
        if (!player.failure.empty()) {
            state.SkipWithError(player.failure.c_str());
            return;
        }
        for (const auto& [name, value] : player.figures) state.counters[name] = value;
    }
}
BENCHMARK(BM_Play)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
