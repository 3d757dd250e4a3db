/*
 * Turns the program's arguments into a set of options or a single error text, and builds the text
 * for --help. Each argument is split at its first '=', looked up in a table that says whether it
 * takes a value, and then handed on to be checked and stored. Parsing stops at the first bad
 * argument; rules about which options go together are tested only once all of them have been read.
 * An empty error means success.
 */
#include "app/CommandLine.h"

#include "app/MessageText.h"
#include "engine/sdl/SdlBackend.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace app {
namespace {

// Decides whether Parse may consume the following argument, and whether a "=value" part is
// required or refused.
enum class Takes { Nothing, Value };

struct OptionSpec {
    std::string_view name;
    Takes takes;
};

// A new option needs a row here, a branch in Apply and a line in Help. With the row alone, Parse
// would accept the option and Apply would do nothing with it.
constexpr OptionSpec kOptions[] = {
    {"--headless", Takes::Nothing}, {"--script", Takes::Value},
    {"--data-dir", Takes::Value},   {"--lang", Takes::Value},
    {"--seed", Takes::Value},       {"--fullscreen", Takes::Nothing},
    {"--mute", Takes::Nothing},     {"--help", Takes::Nothing},
    {"--version", Takes::Nothing},  {"--time-first-frame", Takes::Nothing},
};

// Language codes: two to eight lower-case letters (the stem of a file in assets/lang).
[[nodiscard]] bool IsLanguageCode(std::string_view code) {
    // So "en" passes, while "e", "EN" and "pt-br" are refused. Whether a file for that language
    // exists is not tested here.
    if (code.size() < 2 || code.size() > 8) return false;
    for (char c : code) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

// Applies one option with its value; the error text when the value is wrong.
[[nodiscard]] std::string Apply(std::string_view name, const std::string& value, ProgramOptions& options) {
    // The name has already been found in kOptions and the value is empty for options that take
    // none, so the flags ignore it. Repeating an option is allowed, and the last value wins.
    if (name == "--headless") {
        options.headless = true;
    } else if (name == "--fullscreen") {
        options.fullscreen = true;
    } else if (name == "--mute") {
        options.mute = true;
    } else if (name == "--help") {
        options.help = true;
    } else if (name == "--version") {
        options.version = true;
    } else if (name == "--time-first-frame") {
        options.timeFirstFrame = true;
    } else if (name == "--script" || name == "--data-dir") {
        // An empty value can get this far, as in "--script=" or an empty argument after the name.
        if (value.empty()) return std::string(name) + " needs a path";
        (name == "--script" ? options.script : options.dataDir) = std::filesystem::path(value);
    } else if (name == "--lang") {
        if (!IsLanguageCode(value)) return "--lang expects a language code such as en or ru, not " + Quoted(value);
        options.language = value;
    } else if (name == "--seed") {
        std::uint64_t seed = 0;
        // from_chars takes no leading space or sign for an unsigned number and reports overflow
        // through ec. It also stops quietly at the first non-digit, so "12x" reads as 12 with end
        // at the x; comparing end with the end of the text is what refuses it.
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
        if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
            return "--seed expects a whole number from 0 to 18446744073709551615, not " + Quoted(value);
        }
        options.seed = seed;
    }
    return {};
}

}  // namespace

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const std::size_t equals = arg.find('=');
        // Without an '=' the position is npos, and substr then gives the whole argument.
        // "--seed=5" gives the name "--seed". The name is a view into arg, which stays valid
        // because args is not changed.
        const std::string_view name = std::string_view(arg).substr(0, equals);
        const OptionSpec* spec = nullptr;
        for (const OptionSpec& option : kOptions) {
            if (option.name == name) spec = &option;
        }
        // Stray words and empty arguments end up here too, since the program takes no positional
        // arguments.
        if (!spec) {
            result.error = "unknown option " + Quoted(arg);
            return result;
        }
        std::string value;
        if (spec->takes == Takes::Value) {
            if (equals != std::string::npos) {
                // Only the first '=' splits, so "--data-dir=a=b" gives the path "a=b".
                value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // Advancing i keeps the loop from reading the value as an option of its own. The
                // next argument is taken whatever it looks like: "--lang --mute" passes "--mute"
                // to Apply, which refuses it as a language code.
                value = args[++i];
            } else {
                result.error = std::string(name) + " needs a value";
                return result;
            }
        } else if (equals != std::string::npos) {
            result.error = std::string(name) + " takes no value";
            return result;
        }
        // Overwriting the error loses nothing, because any earlier one has already returned.
        result.error = Apply(name, value, result.options);
        if (!result.error.empty()) return result;
    }
    const ProgramOptions& o = result.options;
    // Asking for help or the version lifts the rules on combinations, so "--headless --help" works
    // without a script. A wrong option or value is still an error, as the loop has returned by
    // then.
    if (!o.help && !o.version) {
        // These tests don't exclude each other, and the last that applies sets the message:
        // --headless with --time-first-frame and no script reports the --time-first-frame
        // conflict.
        if (o.headless && !o.script) result.error = "--headless needs --script FILE (the lines to run)";
        if (!o.headless && o.script) result.error = "--script runs only with --headless";
        if (o.headless && o.timeFirstFrame) result.error = "--time-first-frame needs the window, not --headless";
    }
    return result;
}

// The text is written by hand and not built from kOptions, so names, defaults and script verbs
// must be kept in step with the code that reads them.
std::string CommandLine::Help() {
    std::string help =
        "Usage: kariera [OPTIONS]\n"
        "Kariera, a career and economy life simulation. Without options it opens the game window.\n"
        "\n"
        "Options:\n"
        "  --headless           run without a window and without sound, driven by --script\n"
        "  --script FILE        the script to run with --headless (see below)\n"
        "  --data-dir DIR       where the saved game lives (default: $XDG_DATA_HOME/kariera,\n"
        "                       else ~/.local/share/kariera); created if missing\n"
        "  --lang CODE          start in this language (en, ru)\n"
        "  --seed N             seed the random numbers, so that a run can be replayed\n"
        "  --fullscreen         open the window full screen\n"
        "  --mute               play without sound\n"
        "  --time-first-frame   open the window, print \"first frame: N ms\" (from the program's\n"
        "                       start to the first frame on the screen) and quit\n"
        "  --help               show this text and exit\n"
        "  --version            show the version and exit\n"
        "\n"
        "Script lines (one a line; blank lines and lines starting with # are skipped):\n"
        "  seed N             reseed the random numbers\n"
        "  frames N           play N frames of 1/60 s\n"
        "  wait SECONDS       play frames until SECONDS have passed\n"
        "  press PATH         press the button (or flip the toggle) at PATH\n"
        "  toggle PATH on|off  set the toggle at PATH\n"
        "  type PATH TEXT     clear the input field at PATH and type TEXT\n"
        "  touch              hold the pointer for one frame\n"
        "  dump state         print the game's numbers as JSON\n"
        "  dump screen        print every shown label as PATH: text\n"
        "  dump tree          print the object tree\n"
        "  dump history       print the life's history (one record a year) as JSON\n"
        "  export history FILE  write the life's history as CSV (relative to the script)\n"
        "  set NAME VALUE     set one of the numbers of dump state\n"
        "  screenshot FILE    save the current frame as a PNG (relative to the script)\n"
        "  key NAME           send a key as the window does: Tab, Shift+Tab, Left, Right, Up,\n"
        "                     Down, Enter, Space, Escape, Backspace, Home or End\n"
        "PATH is the names of objects from the canvas joined by '/', e.g. Windows/Main/ButtonNext.\n"
        "Exit status: 0 when every line ran, 1 when one failed, 2 for a wrong command line\n"
        "(a script that cannot be read and a --data-dir that cannot be made included).\n"
        "\n"
        "Environment:\n"
        "  KARIERA_PLAYER_NAME=NAME   the local games profile's name (default: the login name)\n"
        "  KARIERA_GAMES_SIGNIN=fail  make the games service's sign-in fail\n"
        "  KARIERA_ADVERT_SECONDS=N   length of an advert's countdown (default 5)\n"
        "  KARIERA_ADVERT_FAIL=1      make every advert fail to show\n"
        "  KARIERA_ASSETS=DIR         where the game's assets are\n"
        "  KARIERA_RENDERER=software|accelerated\n"
        "                             draw with SDL's software renderer or with the GPU (default:\n"
        "                             the GPU, unless its OpenGL is itself a software rasteriser)\n"
        "\n";
    // The key list comes from the SDL backend and follows the blank line that ends the text above.
    // A newline is added only if the list doesn't end with one.
    help += engine::sdl::kKeyHelp;
    if (help.back() != '\n') help += '\n';
    return help;
}

}  // namespace app
