#include "navigation/LocalizeCore.h"

#include "core/GamePlay.h"
#include "navigation/StartGameMenu.h"
#include "services/Localization.h"

namespace kariera {

void LocalizeCore::Start() { services::Localization::Instance().SetLanguage(startLanguage); }

void LocalizeCore::OnButtonChangeLanguage(const std::string& lang_str) {
    services::Localization::Instance().SetLanguage(lang_str);
    if (GamePlay* gp = GamePlay::Instance(); gp && gp->part_StartGameMenu) gp->part_StartGameMenu->RefreshUI();
}

}  // namespace kariera
