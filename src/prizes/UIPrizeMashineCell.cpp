/*
 * Switches a box between its closed and opened looks through two child objects, an animator bool
 * and the _opened flag. Awake finds the widgets, closes the box and gives it a random picture;
 * Init repeats the reset for a new cycle but leaves that picture alone. Open looks nothing up, so
 * it relies on Awake or Init having run, or on fields set in the scene. A widget that stays null
 * simply has its step skipped.
 */
#include "prizes/UIPrizeMashineCell.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "prizes/PrizeElementSO.h"
#include "prizes/UIPrizeMashine.h"

namespace kariera {
namespace {

// The wheel this cell belongs to: an ancestor when there is one, else the first in the scene.
UIPrizeMashine* FindWheel(const engine::GameObject& self) {
    if (auto* wheel = self.GetComponentInParent<UIPrizeMashine>()) return wheel;
    for (const auto& root : self.scene().roots()) {
        if (auto* wheel = root->GetComponentInChildren<UIPrizeMashine>()) return wheel;
    }
    return nullptr;
}

}  // namespace

// Fills only null fields, so scene settings win and repeated calls are harmless. Parents come
// before their parts: the caption is searched for under the item object, which must be known
// first.
void UIPrizeMashineCell::LookUp() {
    if (!_imageBoxGo) _imageBoxGo = gameObject().Find("ImageBox");
    if (_imageBoxGo && !_imageBox) _imageBox = _imageBoxGo->GetComponent<engine::Image>();
    if (!_imageItemGo) _imageItemGo = gameObject().Find("ImageItem");
    if (_imageItemGo) {
        if (!_imageItem) _imageItem = _imageItemGo->GetComponent<engine::Image>();
        if (!_textCaptionGo) _textCaptionGo = _imageItemGo->Find("CaptionText");
    }
    if (_textCaptionGo && !_textCaption) _textCaption = _textCaptionGo->GetComponent<engine::Text>();
    if (!_anim) _anim = gameObject().GetComponent<engine::Animator>();
}

void UIPrizeMashineCell::Close() {
    SetCaption({});
    if (_imageBoxGo) _imageBoxGo->SetActive(true);
    if (_imageItemGo) _imageItemGo->SetActive(false);
    _opened = false;
}

void UIPrizeMashineCell::Awake() {
    LookUp();
    if (_anim) _anim->SetBool("Open", false);
    if (!uIPrizeMashine) uIPrizeMashine = FindWheel(gameObject());
    if (!uIPrizeMashine) engine::Log::Error("Не найден компонент [UIPrizeMashine]");
    Close();
    // An empty picture list is skipped, as there would be no valid index to draw; the box then
    // keeps the sprite it already has.
    if (uIPrizeMashine && _imageBox && !uIPrizeMashine->box_sprites.empty()) {
        const auto count = static_cast<std::int32_t>(uIPrizeMashine->box_sprites.size());
        _imageBox->SetSprite(uIPrizeMashine->box_sprites[static_cast<std::size_t>(engine::Random::Range(0, count))]);
    }
}

void UIPrizeMashineCell::Init() {
    // Repeating the lookup lets Init work even on a cell whose Awake has not run yet.
    LookUp();
    SetCaption({});
    if (_anim) {
        _anim->StopPlayback();
        _anim->SetBool("Open", false);
    }
    Close();
}

void UIPrizeMashineCell::Open(const PrizeElementSO* prize) {
    if (_imageItem) {
        // A null prize still opens the box: the icon becomes an empty sprite, which also clears
        // the picture of an earlier cycle.
        _imageItem->SetEnabled(true);
        _imageItem->SetSprite(prize ? prize->icon : engine::Sprite{});
    }
    if (_anim) _anim->SetBool("Open", true);
    if (_imageItemGo) _imageItemGo->SetActive(true);
    SetCaption({});
    _opened = true;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes what the cell shows
void UIPrizeMashineCell::SetCaption(const std::string& captionText) {
    if (_textCaption) _textCaption->SetText(captionText);
}

}  // namespace kariera
