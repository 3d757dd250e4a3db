/*
 * Turns JSON language files into one text table per language code, looks keys up in the table of
 * the current language, and fills arguments and plural forms into the texts found. A single walker
 * reads the pattern syntax for both filling and describing, so the two agree on what is malformed.
 * Whole-number counts are reduced to "is it exactly 1" and their last two digits before a rule
 * picks the form. Load a language before switching to it, otherwise the switch logs a warning and
 * lookups give back their keys.
 */
#include "services/Localization.h"

#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace services {

namespace {

// Larger indices are certainly typing errors; the limit also keeps the number from overflowing.
constexpr std::int64_t kMaxPlaceholder = 999999;

// Compares character codes directly, so the bytes of non-ASCII UTF-8 letters, negative where char
// is signed, are simply not digits.
bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

/// Walks `pattern`, handing each run of literal text to `literal` (with "{{" and "}}" already
/// reduced to one brace), each placeholder index to `placeholder`, and each selector's index and
/// forms text (between ':' and '}', forms not yet split) to `selector`. False when malformed.
template <typename Literal, typename Placeholder, typename Selector>
bool WalkPattern(std::string_view pattern, Literal&& literal, Placeholder&& placeholder, Selector&& selector) {
    // The text from start up to i is literal that has been scanned but not yet handed over. The
    // callbacks run during the walk, so some may already have been called when it returns false;
    // callers must then discard what they collected.
    const std::size_t n = pattern.size();
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < n) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            ++i;
            continue;
        }
        // The piece handed over includes the first brace, and start skips the second: "a{{b" gives
        // "a{" and then "b". This test comes before the placeholder code, so "{{0}}" is the
        // literal text {0}.
        if (i + 1 < n && pattern[i + 1] == c) {  // an escaped brace: keep one of the two
            literal(pattern.substr(start, i + 1 - start));
            i += 2;
            start = i;
            continue;
        }
        // The closing brace of a placeholder or selector is consumed further down, so a single one
        // met here has no opening partner.
        if (c == '}') return false;
        literal(pattern.substr(start, i - start));
        std::size_t j = i + 1;
        if (j >= n || !IsDigit(pattern[j])) return false;
        std::int64_t index = 0;
        for (; j < n && IsDigit(pattern[j]); ++j) {
            index = index * 10 + (pattern[j] - '0');
            // Tested after each digit, so index never grows past seven digits and the later casts
            // to int lose nothing. Leading zeros are accepted: {007} is index 7.
            if (index > kMaxPlaceholder) return false;
        }
        if (j < n && pattern[j] == ':') {
            const std::size_t formsStart = j + 1;
            // Searching for either brace makes an opening one inside the forms stop the search and
            // fail the check below. The first closing brace ends the selector, so doubled braces
            // are no escape here.
            const std::size_t close = pattern.find_first_of("{}", formsStart);
            if (close == std::string_view::npos || pattern[close] != '}') return false;
            selector(static_cast<int>(index), pattern.substr(formsStart, close - formsStart));
            i = close + 1;
            start = i;
            continue;
        }
        if (j >= n || pattern[j] != '}') return false;
        placeholder(static_cast<int>(index));
        i = j + 1;
        start = i;
    }
    // Hands over the text after the last brace, or the whole pattern when it has none; the piece
    // may be empty.
    literal(pattern.substr(start));
    return true;
}

// Empty forms count too: "a|" has two, and an empty text has one.
std::size_t FormCount(std::string_view forms) noexcept {
    return static_cast<std::size_t>(std::count(forms.begin(), forms.end(), '|')) + 1;
}

/// The form number `which` (0 = first) of a selector's forms text; it must exist.
std::string_view Form(std::string_view forms, std::size_t which) noexcept {
    // Each round cuts one form and its bar: for "a|b|c" and which = 1, "b|c" remains and "b" is
    // returned. The last form has no bar after it, and substr then takes all that is left.
    for (; which > 0; --which) forms.remove_prefix(forms.find('|') + 1);
    return forms.substr(0, forms.find('|'));
}

/// The form of a count given by its absolute value: whether it is exactly 1, and its last two digits.
std::size_t FormOf(PluralRule rule, bool isOne, unsigned lastTwo) noexcept {
    // With EastSlavic, 21 gives 0, 22 gives 1, and 11, 12 and 25 give 2. The teens must be
    // excluded by both digits, since their last digit alone would match one or few. OneOther needs
    // isOne because 101 also ends in 01.
    switch (rule) {
        case PluralRule::EastSlavic: {
            const unsigned last = lastTwo % 10;
            if (last == 1 && lastTwo != 11) return 0;
            if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return 1;
            return 2;
        }
        case PluralRule::OneOther:
            break;
    }
    return isOne ? 0 : 1;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// The match is exact, so "RU" or "ru-RU" gets OneOther.
PluralRule PluralRuleOf(std::string_view language) noexcept {
    return language == "ru" ? PluralRule::EastSlavic : PluralRule::OneOther;
}

// Must agree with the indices FormOf returns: FillPattern checks a selector against this count
// before it asks for a form by index.
std::size_t PluralFormCount(PluralRule rule) noexcept { return rule == PluralRule::EastSlavic ? 3 : 2; }

std::size_t PluralFormIndex(PluralRule rule, std::int32_t n) noexcept {
    // The magnitude in unsigned arithmetic, so that INT32_MIN has one too.
    const std::uint32_t magnitude = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    // INT32_MIN has the magnitude 2147483648, whose last two digits 48 give the many form in
    // Russian.
    return FormOf(rule, magnitude == 1, static_cast<unsigned>(magnitude % 100));
}

std::size_t PluralFormIndex(PluralRule rule, std::string_view number) noexcept {
    // Only one sign is dropped, so "+-3" fails the digit test below, and a lone "-" becomes empty
    // and takes the last form.
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) number.remove_prefix(1);
    if (number.empty() || !std::all_of(number.begin(), number.end(), IsDigit)) return PluralFormCount(rule) - 1;
    // Only the digits matter, so a count of any length is judged without converting it.
    const std::size_t firstNonZero = number.find_first_not_of('0');
    // "007" becomes "7". "000" becomes empty, which leaves lastTwo at 0 and does not equal "1", so
    // zero is judged correctly.
    const std::string_view digits =
        firstNonZero == std::string_view::npos ? std::string_view() : number.substr(firstNonZero);
    unsigned lastTwo = 0;
    // A single digit is used alone; from "1021" only "21" is read.
    for (const char digit : digits.substr(digits.size() > 2 ? digits.size() - 2 : 0)) {
        lastTwo = lastTwo * 10 + static_cast<unsigned>(digit - '0');
    }
    return FormOf(rule, digits == "1", lastTwo);
}

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& args, PluralRule rule,
                        std::string* problem) {
    std::string out;
    // A size estimate that only saves reallocations; longer arguments still fit.
    out.reserve(pattern.size() + 16 * args.size());
    int missing = -1;
    std::size_t badForms = 0;  // the form count of the first selector that has the wrong number
    // Indices from the walker are never negative, so the cast is sound. Only the first index
    // without an argument is remembered, for the message.
    const auto argument = [&](int index) -> const std::string* {
        if (static_cast<std::size_t>(index) < args.size()) return &args[static_cast<std::size_t>(index)];
        if (missing < 0) missing = index;
        return nullptr;
    };
    const bool wellFormed = WalkPattern(
        pattern, [&](std::string_view text) { out.append(text); },
        [&](int index) {
            // The value goes straight to the output and is not scanned again, so braces inside an
            // argument appear as they are.
            if (const std::string* value = argument(index)) out.append(*value);
        },
        [&](int index, std::string_view forms) {
            // The count must be checked before Form is called, which requires the chosen form to
            // exist. FormCount is at least 1, so 0 in badForms can mean that none was wrong.
            const std::size_t count = FormCount(forms);
            if (count != PluralFormCount(rule)) {
                if (badForms == 0) badForms = count;
                return;
            }
            if (const std::string* value = argument(index)) out.append(Form(forms, PluralFormIndex(rule, *value)));
        });
    // One reason is reported, malformed braces first. Any reason discards the partly filled text
    // and returns the whole pattern.
    std::string why;
    if (!wellFormed) {
        why = "its braces are malformed";
    } else if (missing >= 0) {
        why = "it uses {" + std::to_string(missing) + "} but has " + std::to_string(args.size()) + " argument(s)";
    } else if (badForms > 0) {
        why = "a selector has " + std::to_string(badForms) + " form(s) where the language needs " +
              std::to_string(PluralFormCount(rule));
    }
    if (problem) *problem = why;
    return why.empty() ? out : std::string(pattern);
}

std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& args) {
    return Localization::Instance().Fill(pattern, args);
}

std::optional<PatternShape> DescribePattern(std::string_view pattern) {
    PatternShape shape;
    // Indices in placeholders merge, while each selector is listed: "{0} {0} {0:a|b}" gives the
    // set {0} and one selector with two forms.
    if (!WalkPattern(
            pattern, [](std::string_view) {}, [&](int index) { shape.placeholders.insert(index); },
            [&](int index, std::string_view forms) {
                shape.selectors.push_back({index, FormCount(forms)});
            }))
        return std::nullopt;
    return shape;
}

std::optional<std::set<int>> PatternPlaceholders(std::string_view pattern) {
    auto shape = DescribePattern(pattern);
    if (!shape) return std::nullopt;
    for (const auto& selector : shape->selectors) shape->placeholders.insert(selector.index);
    // Without the move the set would be copied, as it is a member and not a local variable.
    return std::move(shape->placeholders);
}

void Localization::LoadDirectory(const std::filesystem::path& directory) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // Uses the error_code forms so that a bad folder is logged, not thrown. An error midway ends
    // the loop, and the check below then loads none of the files already found.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;  // an unreadable entry is skipped, not the whole folder
        if (it->path().extension() == ".json" && it->is_regular_file(typeError)) files.push_back(it->path());
    }
    if (ec) {
        engine::Log::Error("Localization: cannot read the language folder " + directory.string() + ": " + ec.message());
        return;
    }
    if (files.empty()) {
        engine::Log::Error("Localization: no language files in " + directory.string());
        return;
    }
    // Directory order is unspecified; sorting keeps the order of loading and of the log lines
    // stable.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        // An empty file sets the fail state of content, not of in, so it passes the check below
        // and is reported by LoadLanguage as invalid JSON.
        if (in) content << in.rdbuf();
        if (!in || in.bad()) {
            engine::Log::Error("Localization: cannot read " + file.string());
            continue;
        }
        LoadLanguage(file.stem().string(), content.str(), file.string());
    }
}

void Localization::LoadLanguage(const std::string& code, std::string_view content, std::string_view source) {
    using nlohmann::json;
    std::set<std::string> seen;
    std::vector<std::string> repeated;
    // Notes keys that appear twice at the top level: the parser keeps only the last text.
    const json::parser_callback_t noteRepeats = [&](int depth, json::parse_event_t event, json& parsed) {
        // Depth 1 is a key of the outermost object. A key written three times is noted twice.
        if (event == json::parse_event_t::key && depth == 1 && parsed.is_string()) {
            if (!seen.insert(parsed.get<std::string>()).second) repeated.push_back(parsed.get<std::string>());
        }
        return true;
    };
    json document;
    try {
        document = json::parse(content.begin(), content.end(), noteRepeats);
    } catch (const json::exception& e) {
        engine::Log::Error("Localization: " + std::string(source) + " is not valid JSON (" + e.what() +
                           "); it gives no texts");
        return;
    }
    if (!document.is_object()) {
        engine::Log::Error("Localization: " + std::string(source) +
                           R"( is not an object of "key": "text" pairs; it gives no texts)");
        return;
    }
    // Logged only now, since after a failed parse no text would be used at all.
    for (const auto& key : repeated) {
        engine::Log::Warning("Localization: " + std::string(source) + ": key " + Quoted(key) +
                             " appears more than once; the last text is used");
    }
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            texts.emplace(key, value.get<std::string>());
        } else {
            engine::Log::Warning("Localization: " + std::string(source) + ": the value of " + Quoted(key) +
                                 " is not a text; skipped");
        }
    }
    // The new table replaces the old one whole, so keys missing from the new content disappear. An
    // empty object still registers the language. languageChanged is not emitted here, even for the
    // current language.
    texts_[code] = std::move(texts);
}

void Localization::SetLanguage(const std::string& code) {
    if (!texts_.contains(code)) {
        engine::Log::Warning("Localization: no texts for language " + Quoted(code) + "; keys are shown as they are");
    }
    // Set before the signal, so that listeners reading texts already get the new language.
    current_ = code;
    languageChanged.Emit();
}

std::vector<std::string> Localization::languages() const {
    std::vector<std::string> codes;
    codes.reserve(texts_.size());
    for (const auto& entry : texts_) codes.push_back(entry.first);
    return codes;
}

std::string Localization::Get(std::string_view key) const {
    const auto language = texts_.find(current_);
    if (language != texts_.end()) {
        const auto text = language->second.find(key);
        if (text != language->second.end()) return text->second;
    }
    // The language is part of the marker, so a key missing in two languages is logged once for
    // each.
    std::string marker = current_ + '\n' + std::string(key);
    if (missingLogged_.insert(std::move(marker)).second) {
        engine::Log::Warning("Localization: no text for key " + Quoted(key) + " in language " + Quoted(current_));
    }
    return std::string(key);
}

std::string Localization::Fill(std::string_view pattern, const std::vector<std::string>& args) const {
    std::string problem;
    std::string out = FillPattern(pattern, args, PluralRuleOf(current_), &problem);
    // FillPattern leaves problem empty on success, so the set grows only with patterns that
    // failed.
    if (!problem.empty() && malformedLogged_.insert(current_ + '\n' + std::string(pattern)).second) {
        engine::Log::Warning("Localization: pattern " + Quoted(pattern) + " is shown unformatted in language " +
                             Quoted(current_) + ": " + problem);
    }
    return out;
}

bool Localization::Exists(std::string_view key) const {
    const auto language = texts_.find(current_);
    return language != texts_.end() && language->second.contains(key);
}

std::vector<std::string> Localization::Keys(const std::string& code) const {
    std::vector<std::string> keys;
    const auto language = texts_.find(code);
    if (language == texts_.end()) return keys;
    keys.reserve(language->second.size());
    for (const auto& entry : language->second) keys.push_back(entry.first);
    return keys;
}

// An empty result can also be a stored empty text; Keys tells the two apart.
std::string Localization::Text(const std::string& code, std::string_view key) const {
    const auto language = texts_.find(code);
    if (language == texts_.end()) return {};
    const auto text = language->second.find(key);
    return text == language->second.end() ? std::string() : text->second;
}

Localization& Localization::Instance() { return ServiceSlot<Localization>::InstalledOr<Localization>(); }

}  // namespace services
