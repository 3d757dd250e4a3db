#pragma once
// Placement of an object on the 540 x 960 canvas, as a rectangle relative to its parent's
// rectangle. Units are canvas units; x grows to the right, y grows upwards; the canvas's lower
// left corner is world (0, 0).
//
// The rectangle: anchorMin/anchorMax are fractions of the parent's rectangle. The rectangle's size
// is parentSize * (anchorMax - anchorMin) + sizeDelta. Its pivot (a fraction of its own size) sits
// at the anchor reference point (the anchors interpolated by the pivot) plus anchoredPosition.
// Local position is the pivot's position relative to the parent's pivot; rotation (about z) and
// scale apply around the pivot. World placement goes through the whole parent chain. A root object
// (no parent) ignores its anchors: its anchoredPosition is its world position. The scene's canvas
// is such a root: 540 x 960, pivot in the middle, at world (270, 480).

#include "engine/Math.h"

#include <glm/mat4x4.hpp>

#include <string_view>

namespace engine {

class GameObject;

struct Rect {
    float x = 0;  // left
    float y = 0;  // bottom
    float width = 0;
    float height = 0;

    [[nodiscard]] Vector2 min() const noexcept { return {x, y}; }
    [[nodiscard]] Vector2 max() const noexcept { return {x + width, y + height}; }
    [[nodiscard]] Vector2 center() const noexcept { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] bool Contains(Vector2 p) const noexcept {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
};

class RectTransform {
public:
    explicit RectTransform(GameObject& owner) noexcept : owner_(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    [[nodiscard]] GameObject& gameObject() const noexcept { return *owner_; }

    // --- the rectangle relative to the parent ---
    // Each setter that really changes a value marks this transform and everything below it for
    // recomputing (see "world placement" below).
    [[nodiscard]] const Vector2& anchorMin() const noexcept { return anchorMin_; }
    [[nodiscard]] const Vector2& anchorMax() const noexcept { return anchorMax_; }
    [[nodiscard]] const Vector2& pivot() const noexcept { return pivot_; }
    [[nodiscard]] const Vector2& sizeDelta() const noexcept { return sizeDelta_; }
    [[nodiscard]] const Vector2& anchoredPosition() const noexcept { return anchoredPosition_; }
    [[nodiscard]] const Vector3& localScale() const noexcept { return localScale_; }
    [[nodiscard]] const Quaternion& localRotation() const noexcept { return localRotation_; }
    /// z of the local position (kept for completeness; drawing ignores it).
    [[nodiscard]] float localZ() const noexcept { return localZ_; }
    void SetAnchorMin(const Vector2& v) noexcept;
    void SetAnchorMax(const Vector2& v) noexcept;
    /// Both anchors at one point.
    void SetAnchors(const Vector2& v) noexcept;
    void SetPivot(const Vector2& v) noexcept;
    void SetSizeDelta(const Vector2& v) noexcept;
    void SetAnchoredPosition(const Vector2& v) noexcept;
    void SetLocalScale(const Vector3& v) noexcept;
    void SetLocalRotation(const Quaternion& q) noexcept;
    void SetLocalZ(float z) noexcept;

    /// Anchors at both corners of the parent, no offsets: fills the parent.
    void Stretch() noexcept;
    /// Anchors and pivot at one point of the parent (e.g. {0.5, 1} for top centre), given size and offset.
    void Place(Vector2 anchorAndPivot, Vector2 size, Vector2 position) noexcept;

    /// Size of this rectangle (depends on the parent's size when the anchors are apart).
    [[nodiscard]] Vector2 size() const noexcept;
    /// This rectangle in its own local space (origin at the pivot).
    [[nodiscard]] Rect rect() const noexcept;

    [[nodiscard]] Vector3 localPosition() const noexcept;
    void SetLocalPosition(const Vector3& p) noexcept;

    // --- world placement through the parent chain ---
    // The world matrix, size, world rotation and scale are kept per transform and recomputed
    // lazily from the parent's kept values after a change here or above (or a move to another
    // parent), with the same float operations as a walk up the whole chain would make.
    [[nodiscard]] const glm::mat4& localToWorld() const noexcept;
    [[nodiscard]] Vector3 position() const noexcept;  // world position of the pivot
    void SetPosition(const Vector3& world) noexcept;
    [[nodiscard]] Quaternion rotation() const noexcept;  // world rotation
    void SetRotation(const Quaternion& world) noexcept;
    [[nodiscard]] Vector3 lossyScale() const noexcept;
    /// The four world corners (lower left, upper left, upper right, lower right).
    void GetWorldCorners(Vector3 out[4]) const noexcept;
    /// Axis-aligned world bounds of the four corners.
    [[nodiscard]] Rect worldRect() const noexcept;

    // --- hierarchy (delegates to the GameObject) ---
    [[nodiscard]] RectTransform* parent() const noexcept;
    /// Moves under `parent` (null: to the scene's roots). With worldPositionStays the world position,
    /// rotation and scale are kept; otherwise the local values are kept.
    void SetParent(RectTransform* parent, bool worldPositionStays = true);
    [[nodiscard]] int childCount() const noexcept;
    [[nodiscard]] RectTransform* GetChild(int index) const noexcept;
    /// A descendant by name, or by a path of names joined by '/'. Null when absent.
    [[nodiscard]] RectTransform* Find(std::string_view path) const noexcept;
    [[nodiscard]] int GetSiblingIndex() const noexcept;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// Marks this transform and its descendants for recomputing. A dirty transform's descendants
    /// are always dirty, so the marking stops at one that already is. GameObject calls it when the
    /// parent chain changes.
    void MarkDirty() noexcept;

private:
    /// Recomputes the kept world values when dirty (the parent's first).
    void Refresh() const noexcept;
    /// Marks the change for recomputing and for the next drawn frame.
    void Changed() noexcept;

    GameObject* owner_;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_{0.0f, 0.0f};
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float localZ_ = 0.0f;

    // Kept world values, valid while !dirty_.
    mutable glm::mat4 world_{1.0f};
    mutable Quaternion worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 worldScale_{1.0f, 1.0f, 1.0f};
    mutable Vector2 size_{0.0f, 0.0f};
    mutable bool dirty_ = true;
};

}  // namespace engine
