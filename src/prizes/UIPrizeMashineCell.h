#pragma once
// One box of the prize wheel. Closed, it shows a box picture (picked at random from the wheel's
// box_sprites when the cell is created, and kept across cycles); opened, it shows the prize's icon
// and, once the prize is awarded, a caption under it. The cell only shows: which prize it reveals
// and what that prize gives are decided by UIPrizeMashine and GamePlay.
//
// Children looked up by name where the fields are not set: "ImageBox" (the closed box),
// "ImageItem" (the revealed prize) and "ImageItem/CaptionText" (the caption). The animator's bool
// "Open" plays the opening; the component's own animator serves when none is set.

#include "engine/Component.h"
#include "engine/Object.h"

#include <string>

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace kariera {

class PrizeElementSO;
class UIPrizeMashine;

class UIPrizeMashineCell : public engine::Component {
public:
    bool _opened = false;
    engine::Ref<engine::GameObject> _imageBoxGo;
    engine::Ref<engine::Image> _imageBox;
    engine::Ref<engine::GameObject> _imageItemGo;
    engine::Ref<engine::Image> _imageItem;
    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::GameObject> _textCaptionGo;
    engine::Ref<engine::Text> _textCaption;
    engine::Ref<UIPrizeMashine> uIPrizeMashine;

    /// Whether the box has been opened in this cycle.
    [[nodiscard]] bool opened() const noexcept { return _opened; }
    void set_opened(bool value) noexcept { _opened = value; }

    /// Closes the box for a new cycle; the box picture stays.
    void Init();
    /// Reveals `prize` (its icon; no picture for a missing prize) and marks the box opened.
    void Open(const PrizeElementSO* prize);
    /// Shows `captionText` under the prize, or nothing when it is empty.
    void SetCaption(const std::string& captionText);

protected:
    void Awake() override;

private:
    /// Finds the children and their widgets that the scene did not set.
    void LookUp();
    /// Box shown, item hidden, caption empty, not opened.
    void Close();
};

}  // namespace kariera
