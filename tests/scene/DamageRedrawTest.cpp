// Drawing only what changed must never leave a stale pixel: over the real game scene, after each of
// a long random run of changes (objects moved, turned, scaled, recoloured, shown and hidden, texts
// and their looks, fills, lines, check boxes, pressed, disabled and focused widgets, components
// switched off, siblings reordered, the text size, windows opened, frames played), the picture
// drawn damage-limited on top of the last frame equals the one drawn whole from nothing. Each
// change also moves the DrawSerial on, which is what lets the window skip an idle frame's walk.
// So it must, frame by frame, while the prize wheel turns over the backdrop kept under it, and when
// what lies under or over the wheel changes in the middle of the turning.

#include "GameWorld.h"

#include "engine/DrawSerial.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Polyline.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/TextScale.h"
#include "engine/Toggle.h"
#include "engine/sdl/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace scene::testing {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;

/// The objects below `object` that a change can show on: those under a shown parent.
void Collect(GameObject& object, std::vector<GameObject*>& out) {
    for (const auto& child : object.children()) {
        out.push_back(child.get());
        if (child->activeInHierarchy()) Collect(*child, out);
    }
}

/// The first pixel where two pictures differ, as "x,y", or empty when they are the same.
std::string FirstDifference(const engine::sdl::Pixmap& a, const engine::sdl::Pixmap& b) {
    if (a.width != b.width || a.height != b.height) return "size";
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const std::uint8_t* p = a.at(x, y);
            const std::uint8_t* q = b.at(x, y);
            if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return {};
}

class Changes {
public:
    Changes(GameWorld& world, unsigned seed) : world_(world), random_(seed) {}

    /// One random change; returns what it did, for the failure message. `drawn` tells whether it
    /// changed something the drawing reads (playing frames may change nothing).
    std::string Next(bool& drawn) {
        drawn = true;
        std::string what;
        while (what.empty()) what = Try(drawn);
        return what;
    }

private:
    /// The component T of a random one of `objects` that has one, or null.
    template <typename T>
    T* PickWith(const std::vector<GameObject*>& objects) {
        std::vector<T*> found;
        for (GameObject* o : objects) {
            if (auto* c = o->GetComponent<T>()) found.push_back(c);
        }
        return found.empty() ? nullptr : found[Pick(found.size())];
    }

    /// A random change, or nothing (empty) when the chosen object has nothing of that kind.
    std::string Try(bool& drawn) {
        std::vector<GameObject*> objects;
        Collect(world_.scene.canvas(), objects);
        GameObject& o = *objects[Pick(objects.size())];
        auto& t = o.transform();
        const std::string who = o.Path();
        switch (Pick(18)) {
            case 0:
                t.SetAnchoredPosition(t.anchoredPosition() + engine::Vector2{Real(-40, 40), Real(-40, 40)});
                return "moved " + who;
            case 1:
                // What the game turns is wheel-sized (SDL 2.26's software triangles crash on a turned
                // picture much larger than the screen, redrawn whole or not).
                if (const engine::Rect r = t.worldRect(); r.width < 300 && r.height < 300) {
                    t.SetLocalRotation(engine::RotationZ(Real(-180, 180)));
                    return "turned " + who;
                }
                break;
            case 2:
                t.SetLocalScale({Real(0.3f, 1.3f), Real(0.3f, 1.3f), 1.0f});
                return "scaled " + who;
            case 3:
                if (auto* g = o.GetComponent<engine::Graphic>()) {
                    g->SetColor(engine::Color{Real(0, 1), Real(0, 1), Real(0, 1), Pick(2) == 0 ? 1.0f : Real(0, 1)});
                    return "recoloured " + who;
                }
                break;
            case 4:
                o.SetActive(!o.activeSelf());
                return std::string(o.activeSelf() ? "showed " : "hid ") + who;
            case 5:
                if (auto* text = o.GetComponent<engine::Text>()) {
                    text->SetText(std::to_string(Pick(100000)) + (Pick(2) == 0 ? " <color=#FFCD00FF>$</color>" : ""));
                    return "retexted " + who;
                }
                break;
            case 6:
                if (auto* image = o.GetComponent<engine::Image>()) {
                    image->SetType(engine::Image::Type::Filled);
                    image->SetFillAmount(Real(0, 1));
                    return "filled " + who;
                }
                break;
            case 7:
                if (auto* line = o.GetComponent<engine::Polyline>()) {
                    std::vector<engine::Vector2> points;
                    for (std::size_t i = 0, n = 2 + Pick(6); i < n; ++i) points.push_back({Real(0, 1), Real(0, 1)});
                    line->SetPoints(points);
                    line->SetThickness(Real(1, 9));
                    return "bent " + who;
                }
                break;
            case 8:
                world_.Frames(1 + static_cast<int>(Pick(20)));
                drawn = false;
                return "played frames";
            case 10:
                if (auto* toggle = PickWith<engine::Toggle>(objects)) {  // widgets are few: one of them
                    toggle->SetIsOn(!toggle->isOn());
                    return "switched " + toggle->gameObject().Path();
                }
                break;
            case 11:
                if (auto* widget = PickWith<engine::Selectable>(objects)) {
                    const std::string widgetPath = widget->gameObject().Path();
                    switch (Pick(4)) {
                        case 0:
                            widget->SetPressed(!widget->pressed());
                            return "pressed " + widgetPath;
                        case 1:
                            widget->SetInteractable(!widget->interactable());
                            return "disabled " + widgetPath;
                        case 2:
                            widget->SetKeyboardFocus(!widget->keyboardFocus());
                            return "focused " + widgetPath;
                        default:
                            if (auto* field = dynamic_cast<engine::InputField*>(widget)) {
                                field->SetFocused(!field->focused());
                                return "edited " + widgetPath;
                            }
                            widget->SetEnabled(!widget->enabled());
                            return "switched off " + widgetPath;
                    }
                }
                break;
            case 12:
                if (auto* text = o.GetComponent<engine::Text>()) {
                    switch (Pick(5)) {
                        case 0:
                            text->SetFontSize(12 + (text->fontSize() + 1 + static_cast<int>(Pick(20))) % 30);
                            break;
                        case 1:
                            text->SetBold(!text->bold());
                            break;
                        case 2:
                            text->SetWrap(!text->wrap());
                            break;
                        case 3:
                            text->SetRichText(!text->richText());
                            break;
                        default:
                            text->SetAlignment(static_cast<engine::TextAnchor>(
                                (static_cast<int>(text->alignment()) + 1 + Pick(8)) % 9));
                    }
                    return "restyled " + who;
                }
                break;
            case 13:
                if (auto* image = o.GetComponent<engine::Image>()) {
                    if (Pick(2) == 0) {
                        image->SetPreserveAspect(!image->preserveAspect());
                    } else {
                        image->SetCornerRadius(image->cornerRadius() + Real(1, 20));
                    }
                    return "reshaped " + who;
                }
                break;
            case 14:
                if (auto* g = o.GetComponent<engine::Graphic>()) {
                    if (Pick(2) == 0) {
                        g->SetEnabled(!g->enabled());
                        return "switched off " + who;
                    }
                    g->SetRaycastTarget(!g->raycastTarget());
                    return "made see-through " + who;
                }
                break;
            case 15:
                if (const int n = o.parent() ? o.parent()->childCount() : 0; n > 1) {
                    const int from = o.GetSiblingIndex();
                    o.SetSiblingIndex((from + 1 + static_cast<int>(Pick(static_cast<std::size_t>(n - 1)))) % n);
                    return "reordered " + who;
                }
                break;
            case 16:
                if (Pick(4) == 0) {  // every label drawn anew: not too often
                    engine::TextScale::Set(engine::TextScale::Get() == engine::TextScale::kMin
                                               ? engine::TextScale::kMax
                                               : engine::TextScale::kMin);
                    return "text size";
                }
                break;
            default:
                t.SetSizeDelta(t.sizeDelta() + engine::Vector2{Real(-30, 30), Real(-30, 30)});
                return "resized " + who;
        }
        return {};
    }

    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    float Real(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }

    GameWorld& world_;
    std::mt19937 random_;
};

TEST(DamageRedraw, LeavesNoStalePixelAfterARandomRunOfChanges) {
    const fs::path assets = fs::path(KARIERA_SOURCE_DIR) / "assets";
    for (const unsigned seed : {1u, 2u, 3u}) {
        GameWorld world;
        world.ReachStartMenu();
        if (seed >= 2) world.StartNewGame();                        // the office, with its tiles and caption
        if (seed == 3) world.Click("Windows/Main/ButtonSettings");  // check boxes over the office
        engine::sdl::OffscreenRenderer damaged(assets);
        engine::sdl::OffscreenRenderer whole(assets);
        damaged.Render(world.scene, true);
        Changes changes(world, seed);
        int drawnDamaged = 0;
        for (int step = 0; step < 120; ++step) {
            const std::uint64_t before = engine::DrawSerial::Get();
            bool drawn = false;
            const std::string what = changes.Next(drawn);
            if (drawn) {
                EXPECT_GT(engine::DrawSerial::Get(), before) << "seed " << seed << ", step " << step << ": " << what;
            }
            drawnDamaged += damaged.Render(world.scene) ? 1 : 0;
            whole.Render(world.scene, true);
            const std::string at = FirstDifference(damaged.Pixels(), whole.Pixels());
            ASSERT_TRUE(at.empty()) << "seed " << seed << ", step " << step << " (" << what << "): pixel " << at;
        }
        EXPECT_GT(drawnDamaged, 40) << "the run changed the picture often";
    }
    engine::TextScale::Set(engine::TextScale::kMin);
}

/// Plays `frames` frames, each drawn damage-limited and whole; `change` (given the frame) may change
/// the scene before it and says what it did.
void ExpectEveryFrameDrawnAsWhole(GameWorld& world, int frames, const std::function<std::string(int)>& change) {
    const fs::path assets = fs::path(KARIERA_SOURCE_DIR) / "assets";
    engine::sdl::OffscreenRenderer damaged(assets);
    engine::sdl::OffscreenRenderer whole(assets);
    damaged.Render(world.scene, true);
    for (int frame = 0; frame < frames; ++frame) {
        const std::string what = change(frame);
        world.Frames(1);
        damaged.Render(world.scene);
        whole.Render(world.scene, true);
        const std::string at = FirstDifference(damaged.Pixels(), whole.Pixels());
        ASSERT_TRUE(at.empty()) << "frame " << frame << " (" << what << "): pixel " << at;
    }
}

TEST(DamageRedraw, TheTurningWheelOverItsKeptBackdropMatchesAFullRedrawEveryFrame) {
    const kariera::PrizeCatalogue prizes = GamePrizes();
    GameWorld world(false, "en", &prizes);
    world.StartNewGame();
    world.gp().gems = 3;
    world.Click("Windows/Main/Grid/Btn08");
    ASSERT_TRUE(world.Shown("Wheel"));
    GameObject* disc = world.Find("Wheel/Panel/WheelDisc");
    GameObject* pointer = world.Find("Wheel/Panel/Pointer");
    ASSERT_TRUE(disc && pointer);
    // At some frames something changes: under the boxes (the kept pixels no longer hold), over them,
    // the wheel stopped (it slows down, lands and the gift comes up over it).
    ExpectEveryFrameDrawnAsWhole(world, 220, [&](int frame) -> std::string {
        switch (frame) {
            case 40:
                disc->GetComponent<engine::Graphic>()->SetColor(engine::Color{0.2f, 0.6f, 0.3f, 1.0f});
                return "recoloured the disc";
            case 70:
                disc->transform().SetAnchoredPosition(disc->transform().anchoredPosition() + engine::Vector2{6, -4});
                return "moved the disc";
            case 100:
                pointer->transform().SetAnchoredPosition(pointer->transform().anchoredPosition() +
                                                         engine::Vector2{0, -30});
                return "moved the pointer over the boxes";
            case 130:
                world.Click("Wheel/Panel/StateFree/ButtonStop");
                return "stopped";
            default:
                return "turning";
        }
    });
}

TEST(DamageRedraw, AnAdvertCountingDownOverTheTurnedBoxesMatchesAFullRedrawEveryFrame) {
    const kariera::PrizeCatalogue prizes = GamePrizes();
    GameWorld world(false, "en", &prizes);
    world.StartNewGame();
    world.gp().gems = 0;
    world.Click("Windows/Main/Grid/Btn08");
    world.Click("Wheel/Panel/StateAds/ButtonAdvert");
    ASSERT_TRUE(world.Shown("Advert/Overlay"));
    // The boxes under the advert's panel are drawn turned; the countdown changes over them each second.
    ExpectEveryFrameDrawnAsWhole(world, 150, [](int) { return "counting down"; });
}

}  // namespace
}  // namespace scene::testing
