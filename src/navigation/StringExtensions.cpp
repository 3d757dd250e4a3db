#include "navigation/StringExtensions.h"

#include "services/Localization.h"

namespace kariera {

std::string Localize(std::string_view key) { return services::Localization::Instance().Get(key); }

}  // namespace kariera
