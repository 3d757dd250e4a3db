// Fuzzes what the player types: the economy windows' amounts (AmountInput) and the age window's
// field. Amounts are checked against a reading of their own: blanks around, one optional "+" (or a
// "-" where the type is signed), then decimal digits of any length, in the type's range. The age
// is read as the window reads its field; the same bytes are also typed key by key into the age
// window's real input box (a NUL byte stands for Backspace), whose text must stay what its filter
// lets through, and whose age is accepted only from 18 to 65, or else refused with a message that
// both language files have.

#include "GameTexts.h"
#include "economy/AmountInput.h"
#include "engine/Engine.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "navigation/UIStartMenuVozrast.h"
#include "scene/UiKit.h"
#include "services/Localization.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

/// The number `text` stands for when it must lie in [low, high]; `whenEmpty` for an empty text.
template <typename T>
std::optional<T> Expected(std::string_view text, T whenEmpty) {
    if (text.empty()) return whenEmpty;
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    } else if (!text.empty() && text.front() == '-' && std::numeric_limits<T>::is_signed) {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = std::min<std::int64_t>(magnitude * 10 + (c - '0'), std::int64_t{1} << 40);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(value);
}

void CheckAge(std::string_view typed) {
    const std::optional<int> age = kariera::UIStartMenuVozrast::ParseAge(typed);
    if (typed.empty()) {
        Check(age == 999);
    } else {
        Check(age == Expected<std::int16_t>(typed, 0));
    }
    if (!age) return;
    const auto error = kariera::UIStartMenuVozrast::AgeError(*age);
    Check(error.has_value() == (*age < 18 || *age > 65));
    if (error) {
        for (const char* language : {"en", "ru"}) Check(!fuzzing::GameTexts().Text(language, *error).empty());
    }
}

/// The age window's input box, made once: each input clears it and types into it afresh.
engine::InputField& AgeField() {
    static engine::Scene scene;
    static engine::InputField* field = [] {
        engine::GameObject* card = scene.CreateObject("Card", nullptr);
        return scene::ui::InputBox(*card, "Input", {}, 6).field;
    }();
    return *field;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(kariera::AmountInput::ReadUnsigned(text, 7u) == Expected<std::uint32_t>(text, 7u));
    Check(kariera::AmountInput::ReadSigned(text, -7) == Expected<std::int32_t>(text, -7));
    Check(kariera::AmountInput::ReadSigned16(text, 7) == Expected<std::int16_t>(text, 7));
    CheckAge(text);

    engine::InputField& field = AgeField();
    field.SetText(std::string());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t stop = std::min(text.find('\0', at), text.size());
        field.Type(text.substr(at, stop - at));
        if (stop < text.size()) field.Backspace();
        at = stop + 1;
    }
    const std::string& typed = field.text();
    Check(typed.size() <= 6);
    for (std::size_t i = 0; i < typed.size(); ++i)
        Check((typed[i] >= '0' && typed[i] <= '9') || (i == 0 && typed[i] == '-'));
    CheckAge(typed);
    return 0;
}
