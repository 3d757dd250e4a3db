#pragma once
// The language switch: the start language (English unless the scene configures another, as the
// program does for --lang or the player's kept choice) when it starts; each language button
// passes its own code, which the player's settings keep, and the start menu takes the new texts
// at once.

#include "engine/Component.h"

#include <string>

namespace kariera {

class LocalizeCore : public engine::Component {
public:
    std::string startLanguage = "en";

    void OnButtonChangeLanguage(const std::string& lang_str);

protected:
    void Start() override;
};

}  // namespace kariera
