// Placement on the canvas: anchors, pivot, size delta and anchored position relative to the
// parent's rectangle; rotation and scale through the parent chain; reparenting with and without
// keeping the world placement; the widget kit's placed and stretched objects.

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/WidgetKit.h"

#include <gtest/gtest.h>

namespace engine::testing {
namespace {

// World coordinates of a few hundred units carry float rounding beyond the engine's strict
// equality, so placements compare within a thousandth of a unit.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The x and y of a rectangle are its lower left corner, with y growing upward.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST(Layout, TheCanvasCoversTheReferenceScreen) {
    Scene scene;
    ExpectRect(scene.canvas().transform().worldRect(), 0, 0, 540, 960);
    // The position is that of the pivot, here the centre, and not the corner the rectangle starts
    // from.
    ExpectNear(scene.canvas().transform().position(), Vector3(270, 480, 0));
}

struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;  // world rectangle under a 540 x 960 canvas
};

TEST(Layout, AnchorsPivotSizeAndOffsetPlaceTheRectangle) {
    Scene scene;
    // The anchors span a part of the parent, the size delta is added to that span, and the pivot
    // lands at the anchor point plus the offset. For "top centre" the anchor point is (270, 960)
    // and the pivot, on the top edge, goes to (270, 910), so the rectangle starts at x 270 - 100 =
    // 170 and y 910 - 100 = 810. For "stretched with margins" the size is 540 - 20 by 960 - 20.
    const PlacementCase cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {220, 455, 100, 50}},
        {"top centre", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 100}, {0, -50}, {170, 810, 200, 100}},
        {"lower left, pivot centre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {40, 40}, {30, 30}, {10, 10, 40, 40}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {10, 10, 520, 940}},
        {"stretched across, offset", {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 60}, {0, 100}, {0, 580, 540, 60}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so no value is carried over from the one before.
        RectTransform& t = scene.CreateObject(c.name, &scene.canvas())->transform();
        t.SetAnchorMin(c.anchorMin);
        t.SetAnchorMax(c.anchorMax);
        t.SetPivot(c.pivot);
        t.SetSizeDelta(c.sizeDelta);
        t.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(t.worldRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    }
}

TEST(Layout, RotationAndScaleGoThroughTheParentChain) {
    Scene scene;
    RectTransform& parent = scene.CreateObject("P", &scene.canvas())->transform();
    parent.SetLocalRotation(RotationZ(90));
    parent.SetLocalScale({2, 2, 1});
    RectTransform& child = scene.CreateObject("C", &parent.gameObject())->transform();
    child.SetAnchoredPosition({10, 0});
    child.SetSizeDelta({10, 20});

    // The offset (10, 0) is doubled to (20, 0) and turned to (0, 20), then added to the parent's
    // position (270, 480).
    ExpectNear(child.position(), Vector3(270, 500, 0));
    EXPECT_NEAR(AngleZ(child.rotation()), 90.0f, 1e-3f);
    EXPECT_TRUE(Approximately(child.lossyScale(), Vector3(2, 2, 1)));
    // A 10 x 20 box turned a quarter and doubled: 40 wide, 20 tall around (270, 500).
    ExpectRect(child.worldRect(), 250, 490, 40, 20);
    Vector3 corners[4];
    child.GetWorldCorners(corners);
    // From the centre this corner is (-5, -10), doubled (-10, -20), and turned by 90 degrees (20,
    // -10). The corners keep their identity under rotation, so the first one is now at the lower
    // right.
    ExpectNear(corners[0], Vector3(290, 490, 0));  // lower left of the box, turned

    child.SetPosition({300, 480, 0});
    ExpectNear(child.position(), Vector3(300, 480, 0));
    // The way back through the parent: the world offset (30, 0) turns back to (0, -30) and is
    // halved by the scale to (0, -15).
    ExpectNear(Vector3(child.anchoredPosition(), 0), Vector3(0, -15, 0));
}

TEST(Layout, SetParentKeepsTheWorldPlacementOrTheLocalValues) {
    Scene scene;
    RectTransform& turned = scene.CreateObject("Turned", &scene.canvas())->transform();
    turned.SetLocalRotation(RotationZ(90));
    turned.SetLocalScale({2, 2, 1});
    turned.SetAnchoredPosition({-100, 0});
    RectTransform& plain = scene.CreateObject("Plain", &scene.canvas())->transform();
    plain.SetAnchoredPosition({50, 50});

    RectTransform& o = scene.CreateObject("O", &turned.gameObject())->transform();
    o.SetAnchoredPosition({10, 0});
    const Vector3 world = o.position();

    o.SetParent(&plain, true);
    ExpectNear(o.position(), world);
    EXPECT_NEAR(AngleZ(o.rotation()), 90.0f, 1e-3f);
    // The new parent has no rotation or scale of its own, so the object must take over the factor
    // of 2 it used to inherit in order to look the same.
    EXPECT_TRUE(Approximately(o.localScale(), Vector3(2, 2, 1)));

    const Vector2 local = o.anchoredPosition();
    // Without keeping the world placement, the local numbers stay and the object moves on screen,
    // because the turned parent now reads them differently.
    o.SetParent(&turned, false);
    EXPECT_TRUE(Approximately(o.anchoredPosition(), local));
    EXPECT_EQ(o.parent(), &turned);

    const Vector3 underTurned = o.position();
    o.SetParent(nullptr, true);  // a root: its anchored position is its world position
    ExpectNear(o.position(), underTurned);
    ExpectNear(Vector3(o.anchoredPosition(), 0), Vector3(Vector2(underTurned), 0));
    // An object without a parent is handed to the scene's list of roots and goes to its end.
    EXPECT_EQ(scene.roots().back().get(), &o.gameObject());
}

TEST(Layout, ChildrenByIndexAndByName) {
    Scene scene;
    RectTransform& list = scene.CreateObject("List", &scene.canvas())->transform();
    scene.CreateObject("Row0", &list.gameObject());
    GameObject* row1 = scene.CreateObject("Row1", &list.gameObject());
    scene.CreateObject("Label", row1);
    // Label is a grandchild, so it is not counted, though a path can reach it below.
    EXPECT_EQ(list.childCount(), 2);
    EXPECT_EQ(list.GetChild(1), &row1->transform());
    EXPECT_EQ(list.Find("Row1/Label"), &row1->GetChild(0)->transform());
    EXPECT_EQ(list.Find("Row2"), nullptr);
}

TEST(Layout, WidgetKitNodesAndFillsLandWhereTheirPlaceAndInsetsSay) {
    Scene scene;
    GameObject& canvas = scene.canvas();  // 540 x 960
    // The objects are made while this table is filled. The check after the loop takes the third
    // row by its index, so keep "top centre" there. The uneven insets show their order, left,
    // bottom, right, top: the width is 540 - 10 - 30 = 500 and the height 960 - 20 - 40 = 900.
    const struct {
        const char* name;
        GameObject* object;
        Rect expected;
    } cases[] = {
        {"fill", kit::Fill(canvas, "Fill"), {0, 0, 540, 960}},
        {"fill with uneven insets", kit::Fill(canvas, "Inset", {10, 20, 30, 40}), {10, 20, 500, 900}},
        {"top centre", kit::Node(canvas, "Top", {kit::kTop, {200, 100}, {0, -50}}), {170, 810, 200, 100}},
        {"left, moved right", kit::Node(canvas, "Left", {kit::kLeft, {60, 40}, {16, 0}}), {16, 460, 60, 40}},
        {"right, moved left", kit::Node(canvas, "Right", {kit::kRight, {60, 40}, {-16, 0}}), {464, 460, 60, 40}},
        {"bottom, moved up", kit::Node(canvas, "Bottom", {kit::kBottom, {240, 72}, {0, 40}}), {150, 40, 240, 72}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRect(c.object->transform().worldRect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height);
    }
    // A fill inside a placed node follows the node, not the canvas.
    GameObject* inner = kit::Fill(*cases[2].object, "Inner", {12, 4, 12, 4});
    // The node's rectangle is (170, 810, 200, 100), so the insets give x 170 + 12, y 810 + 4,
    // width 200 - 24 and height 100 - 8.
    ExpectRect(inner->transform().worldRect(), 182, 814, 176, 92);
}

}  // namespace
}  // namespace engine::testing
