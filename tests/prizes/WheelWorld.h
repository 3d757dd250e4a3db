/*
 * Builds the scene, steps its time and reads back what the wheel did, so that a test needs few
 * lines of its own. The constructor loads the catalogue first, because GamePlay is given pointers
 * into it, then builds the window, hands the wheel to GamePlay and steps one frame. A test opens
 * the wheel through mainMenu; StopOn then queues a position in random, presses the stop button and
 * steps frames until wheel_processing clears. The order of the data members matters too, since it
 * decides what is destroyed first.
 */
#pragma once
// The prize wheel in a small real scene: the core's world (GamePlay, the economy windows, the real
// language files and settings store) plus the prize catalogue from assets/, a wheel window laid out
// as the game lays it out (nine cells at 40 degree steps, so that turning the wheel by k * 40
// degrees brings child k to the top), the main window's component, the advert facade over the local
// advert service (1 s videos), a recording vibration and a random source that can be scripted.

#include "core/CoreWorld.h"
#include "engine/AudioDevice.h"
#include "navigation/UIMainMenu.h"
#include "platform/AdsHeader.h"
#include "prizes/PrizeElementSO.h"
#include "prizes/UIPrizeMashine.h"
#include "prizes/UIPrizeMashineCell.h"
#include "services/LocalAdvertService.h"
#include "services/LocalVibrationService.h"
#include "tools/tween/Tween.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kariera::testing {

class WheelWorld {
public:
    // Distance of the cells from the wheel's centre, inside the 220 that is half its size.
    static constexpr float kRadius = 180.0f;

    WheelWorld() {
        // The path starts at the source directory, so the tests find the file from whatever
        // directory they run in.
        catalogue = LoadPrizeCatalogue(std::filesystem::path(KARIERA_SOURCE_DIR) / "assets/prizes/prizes.json");
        GamePlay& gp = *core.gp;
        gp.prizeEmpty = &Prize("prizeEmpty");
        gp.prizeMoney = &Prize("prizeMoney");
        gp.prizeAction = &Prize("prizeAction");
        gp.prizeApartment = &Prize("prizeApartment");
        gp.prizeCar = &Prize("prizeCar");
        gp.prizeVilla = &Prize("prizeVilla");
        gp.prizeYacht = &Prize("prizeYacht");
        gp.prizePlane = &Prize("prizePlane");
        gp.prizeBar = &Prize("prizeBar");
        gp.prizeRestaurant = &Prize("prizeRestaurant");
        gp.prizeStore = &Prize("prizeStore");
        gp.prizeHotel = &Prize("prizeHotel");
        gp.prizeFactory = &Prize("prizeFactory");
        // The clips are named after their fields, so that tests can compare OneShots with plain
        // text.
        gp.snd_prizeStartRoll = {"snd_prizeStartRoll", 0.5f};
        gp.snd_prizeFill = {"snd_prizeFill", 0.3f};
        gp.snd_prizeEmpty = {"snd_prizeEmpty", 0.4f};
        gp.snd_prizeBest = {"snd_prizeBest", 1.0f};

        engine::Scene& scene = core.scene;
        {
            engine::Scene::BuildScope scope(scene);
            gp.audio_src = gp.gameObject().AddComponent<engine::AudioSource>();
            mainMenu = core.mainWindow->AddComponent<UIMainMenu>();
            for (std::size_t i = 0; i < 6; ++i) {
                core.imush->RowCheck.emplace_back(Mark("PropertyMark", core.imushWindow));
                core.buisnes->RowCheck[i] = Mark("BusinessMark", core.buisnesWindow);
            }
            scene.CreateObject("Ads", nullptr)->AddComponent<AdsHeader>();
            // Sets wheel, so it has to come before the line that hands wheel to GamePlay.
            BuildWindow(scene);
            gp.prizeMashine = wheel;
        }
        // Stepped after the build scope has closed, when the references set above are in place; a
        // test therefore starts from a scene that has already run one frame.
        Frame();
    }
    // A copy would keep pointers into the first world's scene and catalogue.
    WheelWorld(const WheelWorld&) = delete;
    WheelWorld& operator=(const WheelWorld&) = delete;

    // The name must be in the catalogue, as the result of find is used directly. The reference is
    // to the same object GamePlay points to, so a test that changes its priority changes what the
    // wheel sorts by.
    [[nodiscard]] PrizeElementSO& Prize(std::string_view name) { return catalogue.find(name)->second; }

    void Frame(float seconds = 1.0f / 60.0f) { core.scene.Step(seconds); }
    /// Steps frames of `1 / fps` seconds for `seconds`.
    void Run(float seconds, float fps = 60.0f) {
        // Rounded, not cut, so that a product just under a whole number does not lose a frame: 0.6
        // s at 60 fps is 36 frames.
        const int frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i) Frame(1.0f / fps);
    }
    /// Steps frames until `done` holds; false when it does not within `seconds`.
    bool RunUntil(const std::function<bool()>& done, float seconds = 20.0f, float fps = 60.0f) {
        // The condition is tested before each frame, so one that already holds costs no time, and
        // once more after the last frame. At 60 fps, 3 s allow 180 frames.
        for (int i = 0; i < static_cast<int>(seconds * fps); ++i) {
            if (done()) return true;
            Frame(1.0f / fps);
        }
        return done();
    }

    /// Waits out the stop button's two seconds, stops on `position` and lets the wheel come to rest.
    void StopOn(std::int32_t position, float fps = 60.0f) {
        // A failed ASSERT leaves only this method; the calling test goes on.
        ASSERT_TRUE(RunUntil([this] { return wheel->button_wheel->IsInteractable(); }, 3.0f, fps));
        // Queued right before the press that draws it, so that no draw made during the wait can
        // take it.
        random.queue.push_back(position);
        ASSERT_TRUE(wheel->button_wheel->Press());
        ASSERT_TRUE(RunUntil([this] { return !wheel->wheel_processing; }, 30.0f, fps));
    }

    /// The wheel's child that stands highest on screen.
    [[nodiscard]] int TopmostChild() const {
        int best = -1;
        float bestY = 0.0f;
        for (int i = 0; i < wheelObject->childCount(); ++i) {
            const float y = wheelObject->GetChild(i)->transform().position().y;
            // The test on best lets the first child in even when its y is below 0. On a tie the
            // earlier child stays, and a wheel without children gives -1.
            if (best < 0 || y > bestY) best = i, bestY = y;
        }
        return best;
    }
    [[nodiscard]] UIPrizeMashineCell& Cell(int i) const {
        // Child index and wheel position are the same number, because BuildWindow adds the cells
        // in order and gives the wheel no other children.
        return *wheelObject->GetChild(i)->GetComponent<UIPrizeMashineCell>();
    }
    [[nodiscard]] std::string Caption(int i) const {
        return wheelObject->GetChild(i)->Find("ImageItem/CaptionText")->GetComponent<engine::Text>()->text();
    }

    /// The one-shot clips played so far, in order.
    [[nodiscard]] static std::vector<std::string> OneShots() {
        std::vector<std::string> out;
        // The device is shared and keeps its calls until ClearCalls, so a test that compares the
        // whole list clears it first. Calls of another kind are skipped.
        for (const auto& call : engine::Audio::silentDevice().calls()) {
            if (call.what == "oneshot") out.push_back(call.clip);
        }
        return out;
    }

    // The services outlive the scene, whose components hold on to them.
    engine::LogCapture log;
    services::LocalAdvertService ads{services::LocalAdvertOptions{.countdownSeconds = 1.0f}};
    services::LocalVibrationService vibration;
    ScriptedRandom random{ScriptedRandom::WhenEmpty::EachInTurn};
    PrizeCatalogue catalogue;
    CoreWorld core;
    // Installed over the core world's own services.
    const services::AdvertService::Override useAds{ads};
    // Both overrides are declared after core, so they are installed once it exists and undone
    // before it is destroyed.
    const services::VibrationService::Override useVibration{vibration};

    // Plain pointers to objects that belong to the scene in core, filled in by the constructor and
    // BuildWindow and valid as long as this world.
    UIMainMenu* mainMenu{};
    engine::GameObject *window{}, *wheelObject{}, *freePanel{}, *adsPanel{}, *collected{};
    UIPrizeMashine* wheel{};
    engine::Animator* windowAnim{};
    engine::Text* gemsLabel{};

private:
    engine::GameObject* Mark(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* mark = core.scene.CreateObject(name, parent);
        // Hidden, as for a row that is not owned yet.
        mark->SetActive(false);
        return mark;
    }

    void BuildWindow(engine::Scene& scene) {
        window = scene.CreateObject("PrizeMashine", &scene.canvas());
        window->transform().Stretch();
        // Hidden before its components are added; the Show trigger set up below is what reveals
        // it.
        window->SetActive(false);
        scene.CreateObject("ShadowBg", window)->transform().Stretch();
        engine::GameObject* panel = scene.CreateObject("Panel", window);
        panel->transform().Stretch();

        wheelObject = scene.CreateObject("Wheel", panel);
        wheelObject->transform().SetSizeDelta({440.0f, 440.0f});
        for (int k = 0; k < 9; ++k) {
            engine::GameObject* cell = scene.CreateObject("Cell" + std::to_string(k), wheelObject);
            // Child 0 stands at 90 degrees, the top, at (0, 180). Each further child is 40 degrees
            // clockwise: child 1 at 50 degrees, about (115.7, 137.9), child 8 at -230, which is
            // 130, just left of the top.
            const float theta = glm::radians(90.0f - 40.0f * static_cast<float>(k));
            cell->transform().SetAnchoredPosition({kRadius * std::cos(theta), kRadius * std::sin(theta)});
            cell->AddComponent<engine::Animator>();
            scene.CreateObject("ImageBox", cell)->AddComponent<engine::Image>();
            engine::GameObject* item = scene.CreateObject("ImageItem", cell);
            item->AddComponent<engine::Image>();
            scene.CreateObject("CaptionText", item)->AddComponent<engine::Text>();
            // Added last, when the cell's animator, pictures and caption exist.
            cell->AddComponent<UIPrizeMashineCell>();
        }

        freePanel = scene.CreateObject("StateFree", panel);
        auto* stop = scene.CreateObject("ButtonStop", freePanel)->AddComponent<engine::Button>();
        auto* next = scene.CreateObject("ButtonContinue", freePanel)->AddComponent<engine::Button>();
        adsPanel = scene.CreateObject("StateAds", panel);
        auto* advert = scene.CreateObject("ButtonAdvert", adsPanel)->AddComponent<engine::Button>();
        collected = scene.CreateObject("Collected", panel);
        gemsLabel = scene.CreateObject("Gems", panel)->AddComponent<engine::Text>();

        windowAnim = window->AddComponent<engine::Animator>();
        // Stands in for the show animation by activating the window at once. Hide gets no such
        // handler, so after Hide the window stays active here and its music fade can be watched.
        windowAnim->OnTrigger("Show", [w = window] { w->SetActive(true); });
        auto* music = window->AddComponent<engine::AudioSource>();
        music->loop = true;
        wheel = window->AddComponent<UIPrizeMashine>();
        wheel->box_sprites = {engine::Sprite{"sprites/prizes/box_closed_red.svg"},
                              engine::Sprite{"sprites/prizes/box_closed_blue.svg"},
                              engine::Sprite{"sprites/prizes/box_closed_green.svg"}};
        wheel->button_wheel = stop;
        wheel->button_continue = next;
        wheel->button_addcoint = advert;
        wheel->showed_go_state_Free = freePanel;
        wheel->showed_go_state_ADS = adsPanel;
        wheel->collectedPanel = collected;
        // A collected item is just an Image, which is where the tests read the prize's icon.
        wheel->collectedItem =
            engine::Prefab{"CollectedItem", [](engine::GameObject& root) { root.AddComponent<engine::Image>(); }};
        wheel->labelGemsCnt = gemsLabel;
        wheel->clipRollProcess = {"clipRollProcess", 30.0f};
        wheel->_wheel_tr = wheelObject;
        // Connects the buttons by hand, so that Press in a test reaches the wheel's own methods.
        // Each listener keeps a copy of the wheel pointer, not of this.
        stop->onClick.AddListener([w = wheel] { w->OnButtonStopWheel(); });
        next->onClick.AddListener([w = wheel] { w->OnButtonContinue(); });
        advert->onClick.AddListener([w = wheel] { w->OnButtonAddCoins(); });
    }
};

}  // namespace kariera::testing
