// Fuzzes the localization's pattern filling and language files. The first byte chooses: its lowest
// bit the plural rule (0 English, 1 Russian), its next bit the mode. Pattern mode: the rest is a
// pattern, then its arguments, one per line. Language mode: the rest is a language file, then
// (after a NUL byte) the arguments, one per line; every key of the file is looked up and filled with
// them (with a few fixed counts when the input has no NUL).
//
// What must hold: nothing crashes; a pattern that cannot be filled comes back unchanged; a pattern
// whose braces hold, whose indices all have an argument and whose selectors have the rule's number
// of forms is always filled; every count chooses a form that exists, the same whether it is given
// as a number or written out.

#include "engine/Log.h"
#include "services/Localization.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

void CheckPattern(std::string_view pattern, const std::vector<std::string>& args, services::PluralRule rule) {
    std::string problem;
    const std::string out = services::FillPattern(pattern, args, rule, &problem);
    if (!problem.empty()) Check(out == pattern);

    const auto shape = services::DescribePattern(pattern);
    const auto used = services::PatternPlaceholders(pattern);
    Check(shape.has_value() == used.has_value());
    if (!shape) {
        Check(!problem.empty());
        return;
    }
    bool fillable = true;
    for (const int index : *used) fillable = fillable && static_cast<std::size_t>(index) < args.size();
    for (const auto& selector : shape->selectors) {
        fillable = fillable && selector.forms == services::PluralFormCount(rule);
    }
    Check(fillable == problem.empty());
}

void CheckCount(std::string_view text, services::PluralRule rule) {
    const std::size_t form = services::PluralFormIndex(rule, text);
    Check(form < services::PluralFormCount(rule));
    std::int32_t n = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, n);
    if (error == std::errc() && stop == end && !text.empty()) Check(services::PluralFormIndex(rule, n) == form);
}

/// Up to 16 arguments, one per line of `text`.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; lines.size() < 16;) {
        const std::size_t next = text.find('\n', at);
        lines.emplace_back(text.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos) break;
        at = next + 1;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);  // malformed input is expected and logged on every run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t choice = data[0];
    const auto rule = (choice & 1) != 0 ? services::PluralRule::EastSlavic : services::PluralRule::OneOther;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    if ((choice & 2) == 0) {
        const std::size_t firstBreak = rest.find('\n');
        const std::string_view pattern = rest.substr(0, firstBreak);
        const std::vector<std::string> args =
            firstBreak == std::string_view::npos ? std::vector<std::string>() : Lines(rest.substr(firstBreak + 1));
        for (const auto& arg : args) CheckCount(arg, rule);
        CheckPattern(pattern, args, rule);
        return 0;
    }

    const std::string code = rule == services::PluralRule::EastSlavic ? "ru" : "en";
    const std::size_t fileEnd = rest.find('\0');
    std::vector<std::string> counts = {"1", "22", "-2147483648", "x"};
    if (fileEnd != std::string_view::npos) counts = Lines(rest.substr(fileEnd + 1));
    for (const auto& arg : counts) CheckCount(arg, rule);

    services::Localization lang;
    lang.LoadLanguage(code, rest.substr(0, fileEnd), "fuzz input");
    lang.SetLanguage(code);
    for (const auto& key : lang.Keys(code)) {
        Check(lang.Exists(key));
        const std::string text = lang.Get(key);
        Check(text == lang.Text(code, key));
        CheckPattern(text, counts, rule);
        const std::string out = lang.Fill(text, counts);
        Check(out == services::FillPattern(text, counts, rule));
    }
    return 0;
}
