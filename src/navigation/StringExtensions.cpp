/*
 * Joins the localization service to labels and format patterns; each call looks the text up anew,
 * so labels already set need another call after a language change.
 */
#include "navigation/StringExtensions.h"

#include "engine/Text.h"
#include "services/Localization.h"

namespace kariera {

std::string Localize(std::string_view key) { return services::Localization::Instance().Get(key); }

std::string LocalizeFormat(std::string_view key, const std::vector<std::string>& args) {
    return services::FormatPattern(Localize(key), args);
}

void SetLabel(const engine::Ref<engine::Text>& label, std::string_view key) {
    if (label) label->SetText(Localize(key));
}

}  // namespace kariera
