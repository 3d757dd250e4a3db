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

Localization* g_instance = nullptr;

// Larger indices are certainly typing errors; the limit also keeps the number from overflowing.
constexpr std::int64_t kMaxPlaceholder = 999999;

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

/// Walks `pattern`, handing each run of literal text to `literal` (with "{{" and "}}" already
/// reduced to one brace) and each placeholder index to `placeholder`. False when malformed.
template <typename Literal, typename Placeholder>
bool WalkPattern(std::string_view pattern, Literal&& literal, Placeholder&& placeholder) {
    const std::size_t n = pattern.size();
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < n) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            ++i;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == c) {  // an escaped brace: keep one of the two
            literal(pattern.substr(start, i + 1 - start));
            i += 2;
            start = i;
            continue;
        }
        if (c == '}') return false;
        literal(pattern.substr(start, i - start));
        std::size_t j = i + 1;
        if (j >= n || !IsDigit(pattern[j])) return false;
        std::int64_t index = 0;
        for (; j < n && IsDigit(pattern[j]); ++j) {
            index = index * 10 + (pattern[j] - '0');
            if (index > kMaxPlaceholder) return false;
        }
        if (j >= n || pattern[j] != '}') return false;
        placeholder(static_cast<int>(index));
        i = j + 1;
        start = i;
    }
    literal(pattern.substr(start));
    return true;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::string FormatPattern(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    int missing = -1;
    const bool wellFormed = WalkPattern(
        pattern, [&](std::string_view text) { out.append(text); },
        [&](int index) {
            if (static_cast<std::size_t>(index) < args.size()) {
                out.append(args[static_cast<std::size_t>(index)]);
            } else if (missing < 0) {
                missing = index;
            }
        });
    if (!wellFormed) {
        engine::Log::Warning("Localization: malformed pattern " + Quoted(pattern) + " is shown unformatted");
        return std::string(pattern);
    }
    if (missing >= 0) {
        engine::Log::Warning("Localization: pattern " + Quoted(pattern) + " uses {" + std::to_string(missing) +
                             "} but has " + std::to_string(args.size()) + " argument(s); shown unformatted");
        return std::string(pattern);
    }
    return out;
}

std::optional<std::set<int>> PatternPlaceholders(std::string_view pattern) {
    std::set<int> used;
    if (!WalkPattern(
            pattern, [](std::string_view) {}, [&](int index) { used.insert(index); }))
        return std::nullopt;
    return used;
}

void Localization::LoadDirectory(const std::filesystem::path& directory) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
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
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        if (in) content << in.rdbuf();
        if (!in || in.bad()) {
            engine::Log::Error("Localization: cannot read " + file.string());
            continue;
        }
        LoadLanguage(file.stem().string(), content.view(), file.string());
    }
}

void Localization::LoadLanguage(const std::string& code, std::string_view content, std::string_view source) {
    using nlohmann::json;
    std::set<std::string> seen;
    std::vector<std::string> repeated;
    // Notes keys that appear twice at the top level: the parser keeps only the last text.
    const json::parser_callback_t noteRepeats = [&](int depth, json::parse_event_t event, json& parsed) {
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
    texts_[code] = std::move(texts);
}

void Localization::SetLanguage(const std::string& code) {
    if (!texts_.contains(code)) {
        engine::Log::Warning("Localization: no texts for language " + Quoted(code) + "; keys are shown as they are");
    }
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
    std::string marker = current_ + '\n' + std::string(key);
    if (missingLogged_.insert(std::move(marker)).second) {
        engine::Log::Warning("Localization: no text for key " + Quoted(key) + " in language " + Quoted(current_));
    }
    return std::string(key);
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

std::string Localization::Text(const std::string& code, std::string_view key) const {
    const auto language = texts_.find(code);
    if (language == texts_.end()) return {};
    const auto text = language->second.find(key);
    return text == language->second.end() ? std::string() : text->second;
}

Localization& Localization::Instance() {
    if (g_instance != nullptr) return *g_instance;
    static Localization builtIn;
    return builtIn;
}

void Localization::SetInstance(Localization* instance) noexcept { g_instance = instance; }

}  // namespace services
