/*
 * Runs the gift popup through animator triggers: Awake binds the fields, Show draws the prize held
 * in skin, and the button handlers lead back to ShowPrize and Hide. Animator, buttons and picture
 * are tested before use, so a part left unset is skipped.
 */
#include "prizes/UIPrize.h"

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "prizes/PrizeElementSO.h"

#include <string>

namespace kariera {
namespace {

// A field set beforehand wins over the search by name; a failed search is logged and leaves the
// field empty.
void LookUpChild(engine::GameObject& self, engine::Ref<engine::GameObject>& field, const char* name) {
    if (!field) field = self.Find(name);
    if (!field) engine::Log::Error(std::string("Не найден объект ") + name);
}

}  // namespace

void UIPrize::Awake() {
    LookUpChild(gameObject(), _mainPanel, "Panel");
    LookUpChild(gameObject(), _bg, "ShadowBg");
    LookUpChild(gameObject(), _panelCloseButton, "PanelClose");
    if (!_anim) _anim = gameObject().GetComponent<engine::Animator>();
    if (btn_open) btn_open->SetInteractable(true);
    if (btn_close) btn_close->SetInteractable(true);
    inited = true;
}

void UIPrize::Show() {
    showed = true;
    if (_anim) _anim->SetTrigger("Show");
    // With no prize an empty sprite replaces the picture, so an earlier gift does not linger.
    if (image_gift) image_gift->SetSprite(skin ? skin->icon : engine::Sprite{});
}

void UIPrize::ShowPrize(const PrizeElementSO* prize) {
    if (_anim) _anim->SetTrigger("Open");
    skin = prize;
}

void UIPrize::Hide() {
    if (_anim) _anim->SetTrigger("Hide");
    showed = false;
}

void UIPrize::OnButtonOpen() { ShowPrize(skin); }
void UIPrize::OnButtonGetSkin() { Hide(); }
void UIPrize::OnButtonClose() { Hide(); }

}  // namespace kariera
