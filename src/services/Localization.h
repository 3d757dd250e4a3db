#pragma once
// Localization: flat JSON language files ("key": "text"), one per language (assets/lang/en.json,
// ru.json, ...). The current language is "en" at start. A key without text gives the key itself
// and logs once per key and language. A file that is not valid JSON, or not a flat object of
// texts, is logged with its name and gives no texts; a value that is not a text is skipped with a
// warning. FormatPattern fills the numbered placeholders of a looked-up text, and its plural
// selectors under the current language's rule:
//
//   "{0} {0:year|years} left"          en: one | other                     (1 year, 2 years, 0 years)
//   "осталось {0} {0:год|года|лет}"    ru: one | few | many, last two digits (21 год, 22 года, 25 лет)
//
// A selector {N:form|form|...} shows the one of its forms that argument N takes as a count; an
// argument that is not a whole number takes the last form. A selector needs exactly as many forms
// as the language has; its forms are plain text without braces.

#include "engine/Signal.h"
#include "services/ServiceSlot.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace services {

/// How a language chooses the form of a counted word.
enum class PluralRule {
    OneOther,    // English and the default: |n| = 1 takes the first form, every other number the second
    EastSlavic,  // Russian: one (1, 21, 101), few (2-4, 22-24, 102), many (0, 5-20, 25-30, 111-114)
};

/// The rule of a language code ("ru": EastSlavic; every other code: OneOther).
[[nodiscard]] PluralRule PluralRuleOf(std::string_view language) noexcept;
/// How many forms a selector needs under `rule` (2 or 3).
[[nodiscard]] std::size_t PluralFormCount(PluralRule rule) noexcept;
/// The form (0 = first) that the count `n` takes; a negative count goes by its absolute value.
[[nodiscard]] std::size_t PluralFormIndex(PluralRule rule, std::int32_t n) noexcept;
/// The same for a count written in decimal ("-21", "007", any length); a text that is not a whole
/// number (empty, "1.5", "12 M", " 3") takes the last form.
[[nodiscard]] std::size_t PluralFormIndex(PluralRule rule, std::string_view number) noexcept;

class Localization {
public:
    Localization() = default;

    /// Loads every *.json in `directory`; the file's stem is the language code.
    void LoadDirectory(const std::filesystem::path& directory);
    /// Loads one language from JSON text (`source` names it in log lines). Replaces the texts the
    /// language had; invalid JSON leaves them as they were.
    void LoadLanguage(const std::string& code, std::string_view content, std::string_view source);

    [[nodiscard]] const std::string& currentLanguage() const noexcept { return current_; }
    /// Switches language (a code without a file is logged and still switched to: keys show as
    /// text). Emits languageChanged after every switch, even to the same language.
    void SetLanguage(const std::string& code);
    [[nodiscard]] std::vector<std::string> languages() const;

    /// The text of `key` in the current language, or `key` itself when absent (logged once).
    [[nodiscard]] std::string Get(std::string_view key) const;
    [[nodiscard]] bool Exists(std::string_view key) const;
    /// Every key of a language, sorted (for checks over the whole file).
    [[nodiscard]] std::vector<std::string> Keys(const std::string& code) const;
    /// The text of `key` in language `code`, or an empty string when it has none (not logged).
    [[nodiscard]] std::string Text(const std::string& code, std::string_view key) const;

    /// Fills `pattern` (see FormatPattern) under the plural rule of the current language. A
    /// malformed pattern is shown as it is and logged once per pattern.
    [[nodiscard]] std::string Fill(std::string_view pattern, const std::vector<std::string>& args) const;

    engine::Signal<> languageChanged;

    /// The process-wide instance the game reads: the installed one (the program installs its own;
    /// tests may install theirs), else a built-in default instance.
    [[nodiscard]] static Localization& Instance();
    using Override = ServiceSlot<Localization>::Override;

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts_;
    std::string current_ = "en";
    mutable std::set<std::string, std::less<>> missingLogged_;    // "<language>\n<key>"
    mutable std::set<std::string, std::less<>> malformedLogged_;  // "<language>\n<pattern>"
};

/// Fills {0}, {1}, ... of `pattern` with `args` in order, and each selector {N:form|...} with the
/// form of argument N under `rule`. "{{" and "}}" stand for braces. A malformed pattern (an
/// unmatched brace, an index without an argument, a non-number, a selector with a brace in a form or
/// with another number of forms than `rule` has) is returned as it is; `problem`, when given, then
/// says why (and is cleared otherwise). Never logs, never throws.
[[nodiscard]] std::string FillPattern(std::string_view pattern, const std::vector<std::string>& args, PluralRule rule,
                                      std::string* problem = nullptr);

/// FillPattern under the current language of Localization::Instance(); a malformed pattern is
/// returned as it is and logged (once per pattern and language of that instance).
[[nodiscard]] std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& args);

/// What a pattern asks of its arguments, for checking language files against each other.
struct PatternShape {
    struct Selector {
        int index = 0;          // the argument whose count chooses the form
        std::size_t forms = 0;  // how many forms it offers
        bool operator==(const Selector&) const = default;
    };
    std::set<int> placeholders;       // indices shown as they are: {N}
    std::vector<Selector> selectors;  // {N:...}, in the order they appear
};

/// The shape of `pattern`, or nothing when its braces are malformed (an unmatched brace, an empty
/// or non-numeric index, a brace inside a selector). Form counts are not judged here.
[[nodiscard]] std::optional<PatternShape> DescribePattern(std::string_view pattern);

/// Every argument index `pattern` uses, shown or selecting, or nothing when its braces are malformed.
[[nodiscard]] std::optional<std::set<int>> PatternPlaceholders(std::string_view pattern);

}  // namespace services
