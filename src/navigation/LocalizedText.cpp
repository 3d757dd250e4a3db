#include "navigation/LocalizedText.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "navigation/StringExtensions.h"
#include "services/Localization.h"

namespace kariera {

void LocalizedText::Start() {
    textObject = gameObject().GetComponent<engine::Text>();
    subscription_ = services::Localization::Instance().languageChanged.Connect([this] { OnChangeLanguage(); });
    OnChangeLanguage();
}

void LocalizedText::OnChangeLanguage() {
    if (textObject) textObject->SetText(Localize(localizedKey));
}

// The connection handle knows whether the service's signal still exists; disconnecting after it
// is gone does nothing.
void LocalizedText::OnDestroy() { subscription_.Disconnect(); }

}  // namespace kariera
