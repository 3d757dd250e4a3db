/*
 * Passes language codes to the localization service: the configured one at start, which is not
 * written to the settings, and later the one a button sends.
 */
#include "navigation/LocalizeCore.h"

#include "core/GamePlay.h"
#include "navigation/StartGameMenu.h"
#include "services/Localization.h"
#include "services/PlayerSettings.h"

namespace kariera {

void LocalizeCore::Start() { services::Localization::Instance().SetLanguage(startLanguage); }

void LocalizeCore::OnButtonChangeLanguage(const std::string& lang_str) {
    services::Localization& texts = services::Localization::Instance();
    // Must precede the two steps below: the settings keep the language the service then reports,
    // and the menu reads its texts from it.
    texts.SetLanguage(lang_str);
    // The player's choice is kept for the next start.
    services::PlayerSettings::Instance().SetLanguage(texts.currentLanguage());
    if (GamePlay* gp = GamePlay::Instance(); gp && gp->part_StartGameMenu) gp->part_StartGameMenu->RefreshUI();
}

}  // namespace kariera
