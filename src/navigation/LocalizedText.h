#pragma once
// A label that keeps itself translated: it shows the text of `localizedKey` and follows every
// change of language.

#include "engine/Component.h"
#include "engine/Signal.h"

#include <string>

namespace engine {
class Text;
}

namespace kariera {

class LocalizedText : public engine::Component {
public:
    std::string localizedKey = "INSERT_KEY_HERE";
    engine::Text* textObject = nullptr;

    /// The service's change event: shows the text of `localizedKey` in the current language.
    void OnChangeLanguage();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Connection subscription_;
};

}  // namespace kariera
