/*
 * Turns anchors, pivot, size and offsets into kept world matrices, sizes, rotations and scales,
 * computed only when asked for. A setter that changes a value marks this transform and its whole
 * subtree dirty. World getters go through Refresh, which brings the ancestors up to date first and
 * then builds from the parent's kept values. The world setters work backwards through the parent
 * to local values, and hierarchy calls pass on to the owning GameObject.
 */
#include "engine/RectTransform.h"

#include "engine/DrawSerial.h"
#include "engine/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {

namespace {

/// Sets `field` to `v`; false when it held those very bits already (a -0 replacing a 0 is a
/// change, a NaN set again is none).
template <typename T>
bool Assign(T& field, const T& v) noexcept {
    // Setting an equal value thus costs neither a walk of the subtree nor a draw serial bump.
    if (std::memcmp(&field, &v, sizeof(T)) == 0) return false;
    field = v;
    return true;
}

}  // namespace

void RectTransform::MarkDirty() noexcept {
    if (dirty_) return;  // everything below is dirty already
    dirty_ = true;
    for (const auto& child : owner_->children()) child->transform().MarkDirty();
}

void RectTransform::Changed() noexcept {
    MarkDirty();
    // Bumped even when MarkDirty stopped early because the transform was already dirty.
    DrawSerial::Bump();
}

void RectTransform::Refresh() const noexcept {
    if (!dirty_) return;
    const RectTransform* p = parent();
    // Must come first: the lines below read the parent's size_, world_, worldRotation_ and
    // worldScale_ directly, without a getter that would refresh them.
    if (p) p->Refresh();
    // With a parent 540 wide, anchors at x 0 and 1 and a sizeDelta of -40 give 500; with both
    // anchors at one x the width is sizeDelta alone.
    size_ = p ? p->size_ * (anchorMax_ - anchorMin_) + sizeDelta_ : sizeDelta_;
    // The local matrix: translation to the local position, then rotation, then scale.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition());
    // Each factor goes on the right, so a point is scaled first, then rotated, then moved. The
    // local origin is the pivot, which therefore stays fixed under scale and rotation.
    m *= glm::mat4_cast(localRotation_);
    m = glm::scale(m, localScale_);
    if (p) {
        world_ = p->world_ * m;
        worldRotation_ = p->worldRotation_ * localRotation_;
        // Multiplied axis by axis without regard to rotation, so under a rotated, unevenly scaled
        // parent this only approximates the scale in world_.
        worldScale_ = p->worldScale_ * localScale_;
    } else {
        world_ = m;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

void RectTransform::SetAnchorMin(const Vector2& v) noexcept {
    if (Assign(anchorMin_, v)) Changed();
}
void RectTransform::SetAnchorMax(const Vector2& v) noexcept {
    if (Assign(anchorMax_, v)) Changed();
}
void RectTransform::SetPivot(const Vector2& v) noexcept {
    if (Assign(pivot_, v)) Changed();
}
void RectTransform::SetSizeDelta(const Vector2& v) noexcept {
    if (Assign(sizeDelta_, v)) Changed();
}
void RectTransform::SetAnchoredPosition(const Vector2& v) noexcept {
    if (Assign(anchoredPosition_, v)) Changed();
}
void RectTransform::SetLocalScale(const Vector3& v) noexcept {
    if (Assign(localScale_, v)) Changed();
}
void RectTransform::SetLocalRotation(const Quaternion& q) noexcept {
    if (Assign(localRotation_, q)) Changed();
}
void RectTransform::SetLocalZ(float z) noexcept {
    if (Assign(localZ_, z)) Changed();
}

void RectTransform::SetAnchors(const Vector2& v) noexcept {
    SetAnchorMin(v);
    SetAnchorMax(v);
}

// The pivot is left alone: with no size delta and no offset, the rectangle covers the parent for
// any pivot.
void RectTransform::Stretch() noexcept {
    SetAnchorMin({0.0f, 0.0f});
    SetAnchorMax({1.0f, 1.0f});
    SetSizeDelta({0.0f, 0.0f});
    SetAnchoredPosition({0.0f, 0.0f});
}

void RectTransform::Place(Vector2 anchorAndPivot, Vector2 size, Vector2 position) noexcept {
    SetAnchorMin(anchorAndPivot);
    SetAnchorMax(anchorAndPivot);
    SetPivot(anchorAndPivot);
    SetSizeDelta(size);
    SetAnchoredPosition(position);
}

Vector2 RectTransform::size() const noexcept {
    Refresh();
    return size_;
}

Rect RectTransform::rect() const noexcept {
    const Vector2 s = size();
    // A 100 x 40 rectangle with pivot {0.5, 0} gives x = -50, y = 0.
    return Rect{-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector3 RectTransform::localPosition() const noexcept {
    const RectTransform* p = parent();
    if (!p) return {anchoredPosition_, localZ_};
    const Rect pr = p->rect();
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;  // the anchor reference point
    // For a parent 540 wide with a centred pivot, pr starts at x = -270; an anchor of 1 gives -270
    // + 540 = 270, its right edge, and an anchoredPosition of -30 then puts the pivot at 240.
    const Vector2 reference = pr.min() + Vector2(pr.width, pr.height) * anchor;
    return {reference + anchoredPosition_, localZ_};
}

void RectTransform::SetLocalPosition(const Vector3& p) noexcept {
    const Vector3 current = localPosition();
    // The anchor reference point does not change here, so shifting the offset by the difference is
    // enough: from local x 240 to 200, an offset of -30 becomes -70.
    SetAnchoredPosition(anchoredPosition_ + (Vector2(p) - Vector2(current)));
    SetLocalZ(p.z);
}

const glm::mat4& RectTransform::localToWorld() const noexcept {
    Refresh();
    return world_;
}

Vector3 RectTransform::position() const noexcept { return Vector3(localToWorld() * glm::vec4(0, 0, 0, 1)); }

void RectTransform::SetPosition(const Vector3& world) noexcept {
    const RectTransform* p = parent();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    const glm::mat4& m = p->localToWorld();
    // The position then stays as it was. A scale of 0 on one axis, z included, is enough for this.
    if (glm::determinant(m) == 0.0f) return;  // a parent scaled to nothing: no local point maps there
    SetLocalPosition(Vector3(glm::inverse(m) * glm::vec4(world, 1.0f)));
}

Quaternion RectTransform::rotation() const noexcept {
    Refresh();
    return worldRotation_;
}

void RectTransform::SetRotation(const Quaternion& world) noexcept {
    const RectTransform* p = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left; quaternion
    // products depend on their order.
    SetLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

Vector3 RectTransform::lossyScale() const noexcept {
    Refresh();
    return worldScale_;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const noexcept {
    const Rect r = rect();
    const glm::mat4& m = localToWorld();
    const Vector2 corners[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (int i = 0; i < 4; ++i) out[i] = Vector3(m * glm::vec4(corners[i], 0.0f, 1.0f));
}

Rect RectTransform::worldRect() const noexcept {
    Vector3 c[4];
    GetWorldCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    // Taking minima and maxima keeps width and height from going negative under a mirrored scale,
    // and a 100 x 100 square turned by 45 degrees gives about 141 x 141.
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

// Looked up in the GameObject on each call, so there is no second link to keep in step; after a
// move only MarkDirty is needed.
RectTransform* RectTransform::parent() const noexcept {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

int RectTransform::childCount() const noexcept { return owner_->childCount(); }

RectTransform* RectTransform::GetChild(int index) const noexcept {
    GameObject* c = owner_->GetChild(index);
    return c ? &c->transform() : nullptr;
}

RectTransform* RectTransform::Find(std::string_view path) const noexcept {
    GameObject* o = owner_->Find(path);
    return o ? &o->transform() : nullptr;
}

int RectTransform::GetSiblingIndex() const noexcept { return owner_->GetSiblingIndex(); }
void RectTransform::SetSiblingIndex(int index) { owner_->SetSiblingIndex(index); }
// Passes the largest int instead of the real last index, so it depends on
// GameObject::SetSiblingIndex accepting one past the end.
void RectTransform::SetAsLastSibling() { owner_->SetSiblingIndex(std::numeric_limits<int>::max()); }

}  // namespace engine
