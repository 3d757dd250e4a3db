/*
 * Turns the prize file into a catalogue with an entry for every name in kPrizeNames, whatever the
 * input. LoadPrizeCatalogue reads the bytes and hands them to ParsePrizeCatalogue, which starts
 * from empty prizes and overwrites an entry only when ReadEntry returns a complete one. ReadEntry
 * gathers the problems of one entry in an EntryCheck and logs them together, so a bad entry does
 * not affect its neighbours. Callers learn of bad data from the log and the empty prizes, not from
 * a return code.
 */
#include "prizes/PrizeElementSO.h"

#include "engine/Log.h"
#include "services/Localization.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

namespace kariera {
namespace {

using nlohmann::json;

// Used in both directions: a key outside this list only draws a warning, while a listed field that
// is absent rejects the entry.
constexpr std::array<std::string_view, 5> kFields{"customId", "localizedKey", "showOnCollected", "icon", "priority"};

// The problems of one entry, each a full log line.
class EntryCheck {
public:
    // Both names are kept as views, so the text behind them must outlive the check.
    EntryCheck(std::string_view source, std::string_view name) : source_(source), name_(name) {}

    // Only records the line; ReadEntry logs the whole list later, so several bad fields show up in
    // one run.
    void Fail(std::string_view field, std::string_view problem) {
        errors_.push_back(fmt::format("Призы: {}: приз \"{}\", поле \"{}\": {}", source_, name_, field, problem));
    }
    [[nodiscard]] const std::vector<std::string>& errors() const noexcept { return errors_; }

    std::optional<std::int32_t> Int32(const json& entry, std::string_view field) {
        const json& value = entry.at(std::string(field));
        constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        // The parser stores non-negative integers as unsigned and negative ones as signed, hence
        // two range checks. 2147483647 passes here; 2147483648 falls through to Fail, and so does
        // 5.0, which is a floating-point value.
        if (value.is_number_unsigned() && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)) {
            return static_cast<std::int32_t>(value.get<std::uint64_t>());
        }
        // Unsigned values are excluded because is_number_integer is true for them as well:
        // 18446744073709551615 read as int64_t would turn into -1 and pass.
        if (value.is_number_integer() && !value.is_number_unsigned()) {
            const auto v = value.get<std::int64_t>();
            if (v >= kMin && v <= kMax) return static_cast<std::int32_t>(v);
        }
        Fail(field, fmt::format("нужно целое число от {} до {}, а не {}", kMin, kMax, value.dump()));
        return std::nullopt;
    }

    std::optional<std::string> Text(const json& entry, std::string_view field) {
        const json& value = entry.at(std::string(field));
        if (value.is_string()) return value.get<std::string>();
        Fail(field, fmt::format("нужна строка, а не {}", value.dump()));
        return std::nullopt;
    }

    std::optional<bool> Flag(const json& entry, std::string_view field) {
        const json& value = entry.at(std::string(field));
        if (value.is_boolean()) return value.get<bool>();
        Fail(field, fmt::format("нужно true или false, а не {}", value.dump()));
        return std::nullopt;
    }

    // An icon is a picture below assets/ ("sprites/prizes/bar.svg"), or "" for none.
    std::optional<std::string> Icon(const json& entry, std::string_view field) {
        std::optional<std::string> text = Text(entry, field);
        // A nullopt means Text has already recorded the problem, and an empty string is a valid
        // "no icon"; neither goes through the path checks.
        if (!text || text->empty()) return text;
        const std::filesystem::path path(*text);
        // Compares whole path components, so "x/../a.svg" is refused while "a..b.svg" is accepted.
        const bool escapes = std::any_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
        // Keeps the dot and the letter case, so "bar.PNG" does not match ".png" and is refused.
        const std::string extension = path.extension().string();
        if (path.has_root_path() || escapes) {
            Fail(field, fmt::format("путь \"{}\" должен вести внутрь папки assets/", *text));
        } else if (extension != ".svg" && extension != ".png") {
            Fail(field, fmt::format("картинка \"{}\" должна быть файлом .svg или .png", *text));
        } else {
            return text;
        }
        return std::nullopt;
    }

private:
    std::string_view source_;
    std::string_view name_;
    std::vector<std::string> errors_;
};

std::optional<PrizeElementSO> ReadEntry(const json& entry, std::string_view source, std::string_view name) {
    EntryCheck check(source, name);
    if (!entry.is_object()) {
        engine::Log::Error(
            fmt::format("Призы: {}: приз \"{}\" должен быть объектом JSON, а не {}", source, name, entry.dump()));
        return std::nullopt;
    }
    for (const auto& [key, value] : entry.items()) {
        if (std::find(kFields.begin(), kFields.end(), key) == kFields.end()) {
            engine::Log::Warning(
                fmt::format("Призы: {}: у приза \"{}\" неизвестное поле \"{}\" пропущено", source, name, key));
        }
    }
    for (std::string_view field : kFields) {
        if (!entry.contains(std::string(field))) check.Fail(field, "поле отсутствует");
    }
    // Absent fields must end the entry here, because the readers below use at(), which throws for
    // a missing key.
    if (!check.errors().empty()) {
        for (const auto& line : check.errors()) engine::Log::Error(line);
        return std::nullopt;
    }
    // All five readers run before the result is judged, so one load lists every bad value of the
    // entry.
    const auto customId = check.Int32(entry, "customId");
    const auto localizedKey = check.Text(entry, "localizedKey");
    const auto showOnCollected = check.Flag(entry, "showOnCollected");
    const auto icon = check.Icon(entry, "icon");
    const auto priority = check.Int32(entry, "priority");
    if (!check.errors().empty()) {
        for (const auto& line : check.errors()) engine::Log::Error(line);
        return std::nullopt;
    }
    // An empty error list means each reader returned a value, which makes the dereferences below
    // valid.
    PrizeElementSO prize;
    prize.customId = *customId;
    prize.localizedKey = *localizedKey;
    prize.showOnCollected = *showOnCollected;
    prize.icon = engine::Sprite{*icon};
    prize.priority = *priority;
    return prize;
}

PrizeCatalogue EmptyCatalogue() {
    PrizeCatalogue catalogue;
    for (std::string_view name : kPrizeNames) catalogue.emplace(std::string(name), PrizeElementSO::Empty());
    return catalogue;
}

}  // namespace

std::string PrizeElementSO::GetLocalizedName() const {
    if (localizedKey.empty()) return {};
    return services::Localization::Instance().Get(localizedKey);
}

PrizeElementSO PrizeElementSO::Empty() {
    PrizeElementSO prize;
    prize.customId = 0;
    prize.localizedKey = "Prize.Empty";
    prize.showOnCollected = false;
    prize.icon = engine::Sprite{"sprites/prizes/box_empty.svg"};
    prize.priority = 0;
    return prize;
}

PrizeCatalogue ParsePrizeCatalogue(std::string_view text, std::string_view source) {
    PrizeCatalogue catalogue = EmptyCatalogue();
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        engine::Log::Error(
            fmt::format("Призы: {} не является правильным JSON ({}); все призы пустые", source, e.what()));
        return catalogue;
    }
    if (!root.is_object()) {
        engine::Log::Error(
            fmt::format("Призы: в {} должен быть объект JSON с призами по именам; все призы пустые", source));
        return catalogue;
    }
    for (const auto& [key, value] : root.items()) {
        // Unknown names are reported but not added, so the catalogue keeps exactly the names of
        // kPrizeNames.
        if (std::find(kPrizeNames.begin(), kPrizeNames.end(), key) == kPrizeNames.end()) {
            engine::Log::Warning(fmt::format("Призы: {}: неизвестный приз \"{}\" пропущен", source, key));
        }
    }
    for (std::string_view name : kPrizeNames) {
        const auto found = root.find(std::string(name));
        if (found == root.end()) {
            engine::Log::Error(fmt::format("Призы: {}: нет приза \"{}\"; вместо него пустой приз", source, name));
            continue;
        }
        if (auto prize = ReadEntry(*found, source, name)) {
            // EmptyCatalogue has already inserted every name, so find cannot miss here. It accepts
            // a string_view because the map compares with std::less<>.
            catalogue.find(name)->second = std::move(*prize);
        } else {
            engine::Log::Error(fmt::format("Призы: {}: приз \"{}\" заменён пустым призом", source, name));
        }
    }
    return catalogue;
}

PrizeCatalogue LoadPrizeCatalogue(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file passes this test, since the insertion that copies nothing marks text as failed
    // and not in. The parser then rejects the empty text, which also ends in empty prizes.
    if (!in || in.bad()) {
        engine::Log::Error(fmt::format("Призы: не удалось прочитать файл {}; все призы пустые", file.string()));
        return EmptyCatalogue();
    }
    return ParsePrizeCatalogue(text.str(), file.string());
}

}  // namespace kariera
