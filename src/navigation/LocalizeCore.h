#pragma once
// The language switch: English when it starts; each language button passes its own code, and the
// start menu takes the new texts at once.

#include "engine/Component.h"

#include <string>

namespace kariera {

class LocalizeCore : public engine::Component {
public:
    void OnButtonChangeLanguage(const std::string& lang_str);

protected:
    void Start() override;
};

}  // namespace kariera
