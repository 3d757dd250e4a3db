// Drawing only what changed must never leave a stale pixel: over the real game scene, after each of
// a long random run of changes (objects moved, turned, scaled, recoloured, shown and hidden, texts,
// fills and lines changed, windows opened, frames played), the picture drawn damage-limited on top
// of the last frame equals the one drawn whole from nothing. So it must, frame by frame, while the
// prize wheel turns over the backdrop kept under it, and when what lies under or over the wheel
// changes in the middle of the turning.

#include "GameWorld.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Polyline.h"
#include "engine/Text.h"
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

    /// One random change; returns what it did, for the failure message.
    std::string Next() {
        std::vector<GameObject*> objects;
        Collect(world_.scene.canvas(), objects);
        GameObject& o = *objects[Pick(objects.size())];
        auto& t = o.transform();
        const std::string who = o.Path();
        switch (Pick(10)) {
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
                    image->type = engine::Image::Type::Filled;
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
                return "played frames";
            default:
                t.SetSizeDelta(t.sizeDelta() + engine::Vector2{Real(-30, 30), Real(-30, 30)});
                return "resized " + who;
        }
        world_.Frames(1);
        return "played a frame";
    }

private:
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
        if (seed == 2) world.StartNewGame();  // the office, with its tiles and caption
        engine::sdl::OffscreenRenderer damaged(assets);
        engine::sdl::OffscreenRenderer whole(assets);
        damaged.Render(world.scene, true);
        Changes changes(world, seed);
        int drawnDamaged = 0;
        for (int step = 0; step < 120; ++step) {
            const std::string what = changes.Next();
            drawnDamaged += damaged.Render(world.scene) ? 1 : 0;
            whole.Render(world.scene, true);
            const std::string at = FirstDifference(damaged.Pixels(), whole.Pixels());
            ASSERT_TRUE(at.empty()) << "seed " << seed << ", step " << step << " (" << what << "): pixel " << at;
        }
        EXPECT_GT(drawnDamaged, 40) << "the run changed the picture often";
    }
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
                disc->transform().anchoredPosition += engine::Vector2{6, -4};
                return "moved the disc";
            case 100:
                pointer->transform().anchoredPosition += engine::Vector2{0, -30};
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
