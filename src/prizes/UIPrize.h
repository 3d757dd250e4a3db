#pragma once
// A small popup that presents one prize as a gift: Show puts the prize's picture on the gift, the
// open button plays the opening ("Open" trigger), and the take and close buttons hide it again. It
// awards nothing; the scene drives it through its buttons. Its start step (when the popup first
// becomes active) finds the children "Panel", "ShadowBg" and "PanelClose" where the fields are not
// set, takes its own Animator ("Show", "Open", "Hide" triggers) if none is set and makes its two
// buttons usable.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace kariera {

class PrizeElementSO;

class UIPrize : public engine::Component {
public:
    bool showed = false;
    engine::Ref<engine::Button> btn_open;
    engine::Ref<engine::Button> btn_close;
    engine::Ref<engine::Image> image_gift;
    /// The prize presented.
    const PrizeElementSO* skin = nullptr;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::GameObject> _mainPanel;
    engine::Ref<engine::GameObject> _bg;
    engine::Ref<engine::GameObject> _panelCloseButton;
    bool inited = false;

    void Show();
    /// Plays the opening and keeps `prize` as the one presented.
    void ShowPrize(const PrizeElementSO* prize);
    void Hide();

    void OnButtonOpen();
    /// The take-it button.
    void OnButtonGetSkin();
    void OnButtonClose();

protected:
    void Awake() override;
};

}  // namespace kariera
