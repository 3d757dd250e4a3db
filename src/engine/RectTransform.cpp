#include "engine/RectTransform.h"

#include "engine/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>

namespace engine {

void RectTransform::Stretch() noexcept {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    anchoredPosition = {0.0f, 0.0f};
}

void RectTransform::Place(Vector2 anchorAndPivot, Vector2 size, Vector2 position) noexcept {
    anchorMin = anchorAndPivot;
    anchorMax = anchorAndPivot;
    pivot = anchorAndPivot;
    sizeDelta = size;
    anchoredPosition = position;
}

Vector2 RectTransform::size() const noexcept {
    const RectTransform* p = parent();
    if (!p) return sizeDelta;
    return p->size() * (anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const noexcept {
    const Vector2 s = size();
    return Rect{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector3 RectTransform::localPosition() const noexcept {
    const RectTransform* p = parent();
    if (!p) return {anchoredPosition, localZ};
    const Rect pr = p->rect();
    const Vector2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;  // the anchor reference point
    const Vector2 reference = pr.min() + Vector2(pr.width, pr.height) * anchor;
    return {reference + anchoredPosition, localZ};
}

void RectTransform::SetLocalPosition(const Vector3& p) noexcept {
    const Vector3 current = localPosition();
    anchoredPosition += Vector2(p) - Vector2(current);
    localZ = p.z;
}

glm::mat4 RectTransform::localToWorld() const noexcept {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition());
    m *= glm::mat4_cast(localRotation);
    m = glm::scale(m, localScale);
    const RectTransform* p = parent();
    return p ? p->localToWorld() * m : m;
}

Vector3 RectTransform::position() const noexcept { return Vector3(localToWorld() * glm::vec4(0, 0, 0, 1)); }

void RectTransform::SetPosition(const Vector3& world) noexcept {
    const RectTransform* p = parent();
    if (!p) {
        SetLocalPosition(world);
        return;
    }
    const glm::mat4 m = p->localToWorld();
    if (glm::determinant(m) == 0.0f) return;  // a parent scaled to nothing: no local point maps there
    SetLocalPosition(Vector3(glm::inverse(m) * glm::vec4(world, 1.0f)));
}

Quaternion RectTransform::rotation() const noexcept {
    const RectTransform* p = parent();
    return p ? p->rotation() * localRotation : localRotation;
}

void RectTransform::SetRotation(const Quaternion& world) noexcept {
    const RectTransform* p = parent();
    localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

Vector3 RectTransform::lossyScale() const noexcept {
    const RectTransform* p = parent();
    return p ? p->lossyScale() * localScale : localScale;
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const noexcept {
    const Rect r = rect();
    const glm::mat4 m = localToWorld();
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
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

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
void RectTransform::SetAsLastSibling() { owner_->SetSiblingIndex(std::numeric_limits<int>::max()); }

}  // namespace engine
