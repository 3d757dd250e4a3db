#pragma once
// Localization: flat JSON language files ("key": "text"), one per language (assets/lang/en.json,
// ru.json, ...). The current language is "en" at start. A key without text gives the key itself
// and logs once per key and language. A file that is not valid JSON, or not a flat object of
// texts, is logged with its name and gives no texts; a value that is not a text is skipped with a
// warning. FormatPattern fills the numbered placeholders of a looked-up text.

#include "engine/Signal.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace services {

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

    engine::Signal<> languageChanged;

    /// The process-wide instance the game reads (set by the program; tests may set their own).
    [[nodiscard]] static Localization& Instance();
    static void SetInstance(Localization* instance) noexcept;  // null: the built-in default instance

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts_;
    std::string current_ = "en";
    mutable std::set<std::string, std::less<>> missingLogged_;  // "<language>\n<key>"
};

/// Fills {0}, {1}, ... of `pattern` with `args` in order. "{{" and "}}" stand for braces. A
/// malformed pattern (an unmatched brace, an index without an argument, a non-number) is returned
/// as it is, and logged; it never throws.
[[nodiscard]] std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& args);

/// The placeholder indices used by `pattern`, or nothing when its braces are malformed (an
/// unmatched brace, an empty or non-numeric index). Used to check language files against each other.
[[nodiscard]] std::optional<std::set<int>> PatternPlaceholders(std::string_view pattern);

}  // namespace services
