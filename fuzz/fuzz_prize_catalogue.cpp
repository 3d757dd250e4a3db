// Fuzzes the prize catalogue reader: any text gives a catalogue of exactly the thirteen prizes,
// never a crash. Each prize is either the empty prize or the entry of the text under its name, taken
// field by field, with an icon that stays inside assets/ and is a .svg or .png picture.

#include "engine/Log.h"
#include "prizes/PrizeElementSO.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

bool IsEmptyPrize(const kariera::PrizeElementSO& prize) {
    const kariera::PrizeElementSO empty = kariera::PrizeElementSO::Empty();
    return prize.customId == empty.customId && prize.localizedKey == empty.localizedKey &&
           prize.showOnCollected == empty.showOnCollected && prize.icon == empty.icon &&
           prize.priority == empty.priority;
}

void CheckIcon(const engine::Sprite& icon) {
    if (icon.empty()) return;
    const std::filesystem::path path(icon.path);
    Check(!path.has_root_path());
    Check(std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; }));
    Check(path.extension() == ".svg" || path.extension() == ".png");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);  // broken entries are expected and logged on every run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const kariera::PrizeCatalogue catalogue = kariera::ParsePrizeCatalogue(text, "fuzz input");
    Check(catalogue.size() == kariera::kPrizeNames.size());

    const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    for (const std::string_view name : kariera::kPrizeNames) {
        const auto found = catalogue.find(name);
        Check(found != catalogue.end());
        const kariera::PrizeElementSO& prize = found->second;
        CheckIcon(prize.icon);
        if (IsEmptyPrize(prize)) continue;
        // A prize that is not the empty one was read from the text, every field as written there.
        Check(root.is_object() && root.contains(std::string(name)));
        const nlohmann::json& entry = root[std::string(name)];
        Check(entry.is_object());
        Check(entry["customId"].is_number_integer() && entry["customId"].get<std::int64_t>() == prize.customId);
        Check(entry["priority"].is_number_integer() && entry["priority"].get<std::int64_t>() == prize.priority);
        Check(entry["localizedKey"].is_string() && entry["localizedKey"].get<std::string>() == prize.localizedKey);
        Check(entry["icon"].is_string() && entry["icon"].get<std::string>() == prize.icon.path);
        Check(entry["showOnCollected"].is_boolean() && entry["showOnCollected"].get<bool>() == prize.showOnCollected);
    }
    return 0;
}
