// The kept world placement of a transform is never stale: after every kind of change (each setter,
// a move to another parent, a sibling move, a change far up the chain) every object's world
// matrix, size, rotation and scale equal, bit for bit, a walk up the whole parent chain made from
// the local values alone.

#include "engine/GameObject.h"
#include "engine/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace {

using engine::Quaternion;
using engine::RectTransform;
using engine::RotationZ;
using engine::Vector2;
using engine::Vector3;

// The expected side of each comparison: four world values worked out from local values alone, so a
// stale kept value cannot slip into the expectation.
struct World {
    glm::mat4 matrix;
    Vector2 size;
    Quaternion rotation;
    Vector3 scale;
};

/// The placement from the local values only, walking the whole chain.
World FromScratch(const RectTransform& t) {
    const RectTransform* p = t.parent();
    World w{};
    Vector3 local{t.anchoredPosition(), t.localZ()};
    if (p) {
        const World pw = FromScratch(*p);
        // The span of the anchors takes its share of the parent's size, and the size delta is
        // added to it. A in a parent of 600 by 800 gets 600 * 0.8 + 13 = 493 by 800 * 0.5 - 7 =
        // 393; C, whose two anchors are equal, keeps just its size delta.
        w.size = pw.size * (t.anchorMax() - t.anchorMin()) + t.sizeDelta();
        // The parent's local origin is its pivot, so its lower left corner lies at minus pivot
        // times size: with pivot (0.3, 0.6) and size 493 by 393 that is (-147.9, -235.8).
        const Vector2 parentMin{-p->pivot().x * pw.size.x, -p->pivot().y * pw.size.y};
        // The object's own pivot picks the point between its anchors that its position counts
        // from. For A that is 0.1 + 0.8 * 0.3 = 0.34 across and 0.2 + 0.5 * 0.6 = 0.5 up.
        const Vector2 anchor = t.anchorMin() + (t.anchorMax() - t.anchorMin()) * t.pivot();
        local = {parentMin + pw.size * anchor + t.anchoredPosition(), t.localZ()};
        w.rotation = pw.rotation * t.localRotation();
        w.scale = pw.scale * t.localScale();
        w.matrix = pw.matrix;
    } else {
        w.size = t.sizeDelta();
        w.rotation = t.localRotation();
        w.scale = t.localScale();
        w.matrix = glm::mat4(1.0f);
    }
    // Built as translation, rotation, scale, so a point is scaled first and moved last. Rounding
    // depends on the order as well: regrouping these products could fail the comparison of bits.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), local);
    m *= glm::mat4_cast(t.localRotation());
    m = glm::scale(m, t.localScale());
    // A root takes m unmultiplied: a product with the identity adds zeros, which can turn -0.0
    // into 0.0 and so change the bits.
    w.matrix = p ? w.matrix * m : m;
    return w;
}

// Stricter than ==, which takes 0.0 and -0.0 for equal. T must have no padding, since padding
// bytes would be compared too.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// canvas / A / B / C, and D beside B under A; each with its own anchors, turn and scale.
struct Tree {
    // Members are initialised in the order they are declared, so the scene comes before the
    // references into it, and a parent before its children.
    engine::Scene scene;
    RectTransform& canvas = scene.canvas().transform();
    RectTransform& a = Make("A", canvas, {0.1f, 0.2f}, {0.9f, 0.7f}, {0.3f, 0.6f});
    RectTransform& b = Make("B", a, {0.0f, 0.0f}, {1.0f, 0.5f}, {0.5f, 0.5f});
    RectTransform& c = Make("C", b, {0.25f, 0.75f}, {0.25f, 0.75f}, {1.0f, 0.0f});
    RectTransform& d = Make("D", a, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f});

    RectTransform& Make(const char* name, RectTransform& parent, Vector2 min, Vector2 max, Vector2 pivot) {
        RectTransform& t = scene.CreateObject(name, &parent.gameObject())->transform();
        t.SetAnchorMin(min);
        t.SetAnchorMax(max);
        t.SetPivot(pivot);
        t.SetSizeDelta({13.0f, -7.0f});
        t.SetAnchoredPosition({3.5f, -11.25f});
        t.SetLocalRotation(RotationZ(17.0f));
        t.SetLocalScale({1.1f, 0.9f, 1.0f});
        return t;
    }
    // Children stand before their parents, and still do after the moves tested below, where B or C
    // goes under D.
    [[nodiscard]] std::vector<const RectTransform*> all() const { return {&c, &b, &d, &a, &canvas}; }
};

void ExpectFresh(const Tree& tree) {
    for (const RectTransform* t : tree.all()) {  // deepest first: its query refreshes the chain
        SCOPED_TRACE(t->gameObject().name());
        const World expected = FromScratch(*t);
        EXPECT_TRUE(SameBits(t->localToWorld(), expected.matrix));
        EXPECT_TRUE(SameBits(t->size(), expected.size));
        EXPECT_TRUE(SameBits(t->rotation(), expected.rotation));
        EXPECT_TRUE(SameBits(t->lossyScale(), expected.scale));
    }
}

TEST(TransformCache, EveryChangeIsSeenBelowIt) {
    struct Case {
        const char* name;
        std::function<void(Tree&)> change;
    };
    const Case cases[] = {
        {"anchor min of the grandparent",
         [](Tree& t) {
             t.a.SetAnchorMin({0.0f, 0.4f});
         }},
        {"anchor max of the parent",
         [](Tree& t) {
             t.b.SetAnchorMax({0.8f, 1.0f});
         }},
        {"both anchors",
         [](Tree& t) {
             t.b.SetAnchors({0.2f, 0.3f});
         }},
        {"pivot of the grandparent",
         [](Tree& t) {
             t.a.SetPivot({0.0f, 1.0f});
         }},
        {"size delta of the canvas",
         [](Tree& t) {
             t.canvas.SetSizeDelta({600.0f, 800.0f});
         }},
        {"anchored position of the parent",
         [](Tree& t) {
             t.b.SetAnchoredPosition({-40.0f, 9.0f});
         }},
        {"scale of the grandparent",
         [](Tree& t) {
             t.a.SetLocalScale({2.0f, 0.5f, 1.0f});
         }},
        {"rotation of the grandparent", [](Tree& t) { t.a.SetLocalRotation(RotationZ(-75.0f)); }},
        {"local z", [](Tree& t) { t.b.SetLocalZ(4.0f); }},
        {"a zero turned negative",
         [](Tree& t) {
             t.b.SetAnchoredPosition({-0.0f, t.b.anchoredPosition().y});
         }},
        {"local position",
         [](Tree& t) {
             t.c.SetLocalPosition({5.0f, 6.0f, 0.0f});
         }},
        {"world position",
         [](Tree& t) {
             t.c.SetPosition({100.0f, 200.0f, 0.0f});
         }},
        {"world rotation", [](Tree& t) { t.b.SetRotation(RotationZ(30.0f)); }},
        {"stretch and place",
         [](Tree& t) {
             t.b.Stretch();
             t.c.Place({0.0f, 1.0f}, {20.0f, 30.0f}, {4.0f, -4.0f});
         }},
        {"a child's change, then its grandparent's",
         [](Tree& t) {
             t.c.SetSizeDelta({1.0f, 2.0f});
             // C is already out of date when A changes, but B and D are not: marking must not stop
             // short of them because of C.
             t.a.SetSizeDelta({50.0f, 60.0f});
         }},
        {"the same value again", [](Tree& t) { t.a.SetPivot(t.a.pivot()); }},
        {"moved to the sibling, world kept", [](Tree& t) { t.b.SetParent(&t.d, true); }},
        {"moved to the sibling, local kept", [](Tree& t) { t.b.SetParent(&t.d, false); }},
        {"moved to the roots", [](Tree& t) { t.c.SetParent(nullptr, true); }},
        {"moved, then the new parent changed",
         [](Tree& t) {
             // After the move C hangs under D, so D's turn has to reach it through the new parent
             // and not through B.
             t.c.SetParent(&t.d, false);
             t.d.SetLocalRotation(RotationZ(120.0f));
         }},
        {"sibling order", [](Tree& t) { t.d.SetSiblingIndex(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree for each case, so that one change cannot hide or add to another.
        Tree tree;
        ExpectFresh(tree);  // every value kept before the change
        c.change(tree);
        ExpectFresh(tree);
        // The parent's values queried first, then a second change: the children follow again.
        (void)tree.a.localToWorld();
        tree.a.SetAnchoredPosition(tree.a.anchoredPosition() + Vector2{1.0f, 2.0f});
        ExpectFresh(tree);
    }
}

}  // namespace
