/*
 * Turns a whole script text into checked commands, or stops at the first bad line with its number
 * and reason. Parse cuts the text into lines and passes each one that is neither blank nor a
 * comment to ParseLine, which splits it into words, checks their number against kGrammar and fills
 * the command by its verb. The argument helpers share one convention: nullopt means success with
 * the result in the out parameter, a string is the reason for the error message. Words are views
 * into the script text and are copied into strings where a command or message keeps them.
 */
#include "app/ScriptParser.h"

#include "engine/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace app {
namespace {

// How each command reads: its words, the arguments it needs and how they print in messages.
struct Grammar {
    std::string_view word;
    std::string_view usage;
    int arguments;  // words after the command; `type` takes its TEXT as the rest of the line
};

// A new row also needs its own branch in ParseLine, because a listed word that no branch takes
// ends up as a screenshot. The count for `type` is a minimum that covers PATH alone, so its TEXT
// may be left out.
constexpr std::array kGrammar{
    Grammar{"seed", "seed N", 1},
    Grammar{"frames", "frames N", 1},
    Grammar{"wait", "wait SECONDS", 1},
    Grammar{"press", "press PATH", 1},
    Grammar{"toggle", "toggle PATH on|off", 2},
    Grammar{"type", "type PATH TEXT", 1},
    Grammar{"touch", "touch", 0},
    Grammar{"dump", "dump state|screen|tree|history", 1},
    Grammar{"export", "export history FILE", 2},
    Grammar{"set", "set NAME VALUE", 2},
    Grammar{"screenshot", "screenshot FILE", 1},
    Grammar{"key", "key NAME", 1},
};

// The names of `key`, as the window's keys are called.
struct KeyName {
    std::string_view name;
    engine::Key key;
};

constexpr std::array kKeyNames{
    KeyName{"Tab", engine::Key::Tab},       KeyName{"Shift+Tab", engine::Key::BackTab},
    KeyName{"Left", engine::Key::Left},     KeyName{"Right", engine::Key::Right},
    KeyName{"Up", engine::Key::Up},         KeyName{"Down", engine::Key::Down},
    KeyName{"Enter", engine::Key::Enter},   KeyName{"Space", engine::Key::Space},
    KeyName{"Escape", engine::Key::Escape}, KeyName{"Backspace", engine::Key::Backspace},
};

// The match is exact, case included. The list of names grows while the search goes on, so it is
// complete just when no name matched and the message needs it.
[[nodiscard]] std::optional<std::string> ParseKey(std::string_view word, engine::Key& out) {
    std::string names;
    for (const KeyName& k : kKeyNames) {
        if (k.name == word) {
            out = k.key;
            return std::nullopt;
        }
        names += names.empty() ? "" : ", ";
        names += k.name;
    }
    return "unknown key '" + std::string(word) + "' (" + names + ")";
}

[[nodiscard]] bool IsSpace(char c) noexcept { return c == ' ' || c == '\t'; }

// The words of a line, and where the text after the second word begins (for `type`).
struct Words {
    std::vector<std::string_view> words;
    std::size_t restAfterSecond = std::string_view::npos;
};

[[nodiscard]] Words Split(std::string_view line) {
    Words result;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i == line.size()) break;
        const std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        result.words.push_back(line.substr(start, i - start));
        // Taken once, when the second word ends: in "type Name  hi you" that word ends at 9 and
        // the rest begins at 11. Spaces inside and after the text are kept, which joining the
        // words again would lose. With nothing after the second word the offset equals the line's
        // length.
        if (result.words.size() == 2) {
            std::size_t rest = i;
            while (rest < line.size() && IsSpace(line[rest])) ++rest;
            result.restAfterSecond = rest;
        }
    }
    return result;
}

[[nodiscard]] std::string Quote(std::string_view word) { return "'" + std::string(word) + "'"; }

// A whole decimal number in [min, max], or the reason it is not one.
[[nodiscard]] std::optional<std::string> ParseWhole(std::string_view word, std::int64_t min, std::int64_t max,
                                                    std::int64_t& out) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // On overflow from_chars still moves past all the digits, so the end check tells a number that
    // is too big from a word with other characters after its digits, which is reported as not a
    // number.
    if (ec == std::errc::result_out_of_range && end == word.data() + word.size()) {
        return Quote(word) + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")";
    }
    if (ec != std::errc() || end != word.data() + word.size()) return Quote(word) + " is not a number";
    if (value < min || value > max) {
        return Quote(word) + " is out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")";
    }
    out = value;
    return std::nullopt;
}

[[nodiscard]] std::optional<std::string> ParseSeed(std::string_view word, std::uint64_t& out) {
    // from_chars reads no minus sign into an unsigned value, so the sign is skipped here and the
    // digits read after it. That way "-5" is reported as out of range, while "-" alone or "-5x" is
    // not a number.
    const bool negative = !word.empty() && word.front() == '-';
    std::uint64_t value = 0;
    const char* first = word.data() + (negative ? 1 : 0);
    const auto [end, ec] = std::from_chars(first, word.data() + word.size(), value);
    const bool whole = end == word.data() + word.size() && first != end;
    if (whole && (negative || ec == std::errc::result_out_of_range)) {
        return Quote(word) + " is out of range (0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max()) +
               ")";
    }
    if (ec != std::errc() || !whole) return Quote(word) + " is not a number";
    out = value;
    return std::nullopt;
}

// Seconds of `wait` as the frames that reach them: the least N with N / 60 >= seconds. The small
// tolerance keeps 0.1 s at 6 frames although 0.1 * 60 is a hair above 6 in binary.
[[nodiscard]] std::optional<std::string> ParseSeconds(std::string_view word, std::int64_t& frames) {
    const std::optional<double> parsed = engine::ParseDouble(word);
    // NaN would pass both range comparisons below and reach the integer cast, so it has to be
    // turned away here.
    if (!parsed || !std::isfinite(*parsed)) return Quote(word) + " is not a number";
    const double seconds = *parsed;
    const double exact = seconds * ScriptParser::kFramesPerSecond;
    constexpr auto kMax = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (seconds < 0.0 || exact > kMax) {
        return Quote(word) + " is out of range (0 to " +
               std::to_string(std::numeric_limits<std::int32_t>::max() / ScriptParser::kFramesPerSecond) + " seconds)";
    }
    // A part of a frame counts as a whole one: 0.11 s is 6.6 frames and gives 7. An excess below
    // 1e-9 of a frame is dropped instead of adding another.
    const double rounded = std::ceil(exact - 1e-9);
    frames = rounded < 0.0 ? 0 : static_cast<std::int64_t>(rounded);
    return std::nullopt;
}

// Reads one non-empty, non-comment line into `command`, or gives the reason it cannot.
[[nodiscard]] std::optional<std::string> ParseLine(std::string_view line, ScriptCommand& command) {
    const Words split = Split(line);
    // Never empty, since Parse passes on only lines with a character that is neither blank nor '#'
    // at their start; front() relies on this.
    const std::vector<std::string_view>& words = split.words;
    const Grammar* grammar = nullptr;
    for (const Grammar& g : kGrammar) {
        if (g.word == words.front()) grammar = &g;
    }
    if (!grammar) return "unknown command " + Quote(words.front());
    const auto given = static_cast<int>(words.size()) - 1;
    // The branches below index words[1] and words[2] without checking, relying on this count.
    if (given < grammar->arguments) return "missing argument (" + std::string(grammar->usage) + ")";
    const bool restIsText = grammar->word == "type";
    if (!restIsText && given > grammar->arguments) {
        return "too many arguments (" + std::string(grammar->usage) + ")";
    }

    // Frame counts stay within 32 bits although the command's number field has 64; ParseSeconds
    // holds `wait` to the same limit.
    constexpr std::int64_t kMaxFrames = std::numeric_limits<std::int32_t>::max();
    const std::string_view word = grammar->word;
    if (word == "seed") {
        command.verb = ScriptVerb::Seed;
        return ParseSeed(words[1], command.seed);
    }
    if (word == "frames") {
        command.verb = ScriptVerb::Frames;
        return ParseWhole(words[1], 0, kMaxFrames, command.number);
    }
    if (word == "wait") {
        command.verb = ScriptVerb::Wait;
        return ParseSeconds(words[1], command.number);
    }
    if (word == "press") {
        command.verb = ScriptVerb::Press;
        command.path = words[1];
        return std::nullopt;
    }
    if (word == "toggle") {
        command.verb = ScriptVerb::Toggle;
        command.path = words[1];
        if (words[2] != "on" && words[2] != "off") return "expected on or off, got " + Quote(words[2]);
        command.on = words[2] == "on";
        return std::nullopt;
    }
    if (word == "type") {
        command.verb = ScriptVerb::Type;
        command.path = words[1];
        // The offset counts from the start of the line as passed in, after Parse has removed its
        // indentation. Without TEXT the command's text stays empty, and the line is still
        // accepted.
        if (split.restAfterSecond < line.size()) command.text = line.substr(split.restAfterSecond);
        return std::nullopt;
    }
    if (word == "touch") {
        command.verb = ScriptVerb::Touch;
        return std::nullopt;
    }
    if (word == "dump") {
        if (words[1] == "state") {
            command.verb = ScriptVerb::DumpState;
        } else if (words[1] == "screen") {
            command.verb = ScriptVerb::DumpScreen;
        } else if (words[1] == "tree") {
            command.verb = ScriptVerb::DumpTree;
        } else if (words[1] == "history") {
            command.verb = ScriptVerb::DumpHistory;
        } else {
            return "unknown dump " + Quote(words[1]) + " (state, screen, tree or history)";
        }
        return std::nullopt;
    }
    if (word == "export") {
        if (words[1] != "history") return "unknown export " + Quote(words[1]) + " (history)";
        command.verb = ScriptVerb::ExportHistory;
        command.path = words[2];
        return std::nullopt;
    }
    if (word == "set") {
        command.verb = ScriptVerb::Set;
        command.path = words[1];
        // The bounds are the type's own, so the out-of-range answer comes only from digits that
        // overflow 64 bits.
        return ParseWhole(words[2], std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                          command.number);
    }
    if (word == "key") {
        command.verb = ScriptVerb::Key;
        return ParseKey(words[1], command.key);
    }
    command.verb = ScriptVerb::Screenshot;
    command.path = words[1];
    return std::nullopt;
}

}  // namespace

ParsedScript ScriptParser::Parse(std::string_view script) {
    // Editors may begin a UTF-8 file with a byte-order mark; it is not part of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would stick to the first word and make it an unknown command.
    if (script.starts_with(kByteOrderMark)) script.remove_prefix(kByteOrderMark.size());
    ParsedScript result;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos) end = script.size();
        std::string_view line = script.substr(start, end - start);
        // Steps over the line break. For a last line without one, start passes the end and the
        // loop stops; a final line break adds no extra empty line.
        start = end + 1;
        // Counted before blank and comment lines are skipped, so that messages match the numbers
        // an editor shows.
        ++lineNumber;
        // IsSpace does not count '\r', so with Windows line endings it would cling to the last
        // word and "touch" would not be recognised.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::size_t first = 0;
        while (first < line.size() && IsSpace(line[first])) ++first;
        // A '#' starts a comment only as the first character after the indentation. Later in a
        // line it is an ordinary word, or part of the TEXT of `type`.
        if (first == line.size() || line[first] == '#') continue;

        ScriptCommand command;
        command.line = lineNumber;
        // ParseLine may have filled some fields before it fails, so the command is stored only
        // after success. On failure the result keeps the commands of the earlier lines beside the
        // error, and callers must look at the error first.
        if (auto why = ParseLine(line.substr(first), command)) {
            result.error = ScriptError{lineNumber, std::move(*why)};
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

}  // namespace app
