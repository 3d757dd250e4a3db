/*
 * Holds one connection to the language signal; a new step replaces the one connected before it.
 */
#include "navigation/LanguageFollower.h"

#include "services/Localization.h"

#include <utility>

namespace kariera {

void LanguageFollower::Follow(std::function<void()> apply) {
    connection_.Disconnect();
    connection_ = services::Localization::Instance().languageChanged.Connect(std::move(apply));
}

}  // namespace kariera
