// The player's settings, opened by the gear in the office: sound effects, music (the wheel's
// spin music) and vibration on or off, the text size (100, 125 or 150 %) and the language. Every choice is kept by
// services::PlayerSettings and takes effect at once; opening the window shows what is kept.

#include "core/GamePlay.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Toggle.h"
#include "navigation/StringExtensions.h"
#include "scene/SceneObjects.h"
#include "scene/UiKit.h"
#include "services/PlayerSettings.h"

#include <array>
#include <cstddef>
#include <cstdio>

namespace scene {

using namespace ui;

namespace {

using services::PlayerSettings;

// A choice that cannot be stored still holds for this run; the player hears once that it will not
// be kept.
void TellIfNotKept() {
    // Called after a setter, since only then can a failed store be known. Taking the notice also
    // uses it up, which keeps later changes from repeating the message.
    if (!PlayerSettings::Instance().TakeNotKeptNotice()) return;
    if (kariera::GamePlay* gp = kariera::GamePlay::Instance()) gp->OpenNotice(kariera::Localize("Settings.NotKept"));
}

// Captions matched to kTextSizes by position. A size added there without a key here would leave a
// null key at the end, while a surplus key would not compile.
constexpr std::array<const char*, PlayerSettings::kTextSizes.size()> kSizeKeys{
    "Settings.TextSize100", "Settings.TextSize125", "Settings.TextSize150"};

}  // namespace

// Builds the card and leaves it to two separate paths: each toggle's callback writes its choice
// straight to PlayerSettings, and openSettings reads the kept choices back into the toggles before
// showing the window. The localizeCore pointer is copied into the language buttons here, so it
// must be set before this runs.
void BuildSettingsWindow(engine::GameObject& parent, SceneObjects& objects) {
    engine::GameObject* window = Window(parent, "Settings");
    engine::GameObject* card = BackdropCard(*window, {500, 670}, "Settings.Caption");

    // The toggle pointers are kept because openSettings has to set their state later.
    engine::Toggle* sound = ToggleBox(
                                *card, "Sound", {kTop, {440, 56}, {0, -96}},
                                [](bool on) {
                                    PlayerSettings::Instance().SetSound(on);
                                    TellIfNotKept();
                                },
                                "Settings.Sound")
                                .toggle;
    engine::Toggle* music = ToggleBox(
                                *card, "Music", {kTop, {440, 56}, {0, -166}},
                                [](bool on) {
                                    PlayerSettings::Instance().SetMusic(on);
                                    TellIfNotKept();
                                },
                                "Settings.Music")
                                .toggle;
    engine::Toggle* vibration = ToggleBox(
                                    *card, "Vibration", {kTop, {440, 56}, {0, -236}},
                                    [](bool on) {
                                        PlayerSettings::Instance().SetVibration(on);
                                        TellIfNotKept();
                                    },
                                    "Settings.Vibration")
                                    .toggle;

    Label(*card, "TextSizeCaption", {kTop, {440, 36}, {0, -310}}, {20, kMuted, true}, "Settings.TextSize");
    engine::GameObject* sizes = Node(*card, "TextSize", {kTop, {440, 56}, {0, -352}});
    auto* group = sizes->AddComponent<engine::ToggleGroup>();
    // Sized from kTextSizes, so the loops here and in openSettings cover the same sizes.
    std::array<engine::Toggle*, PlayerSettings::kTextSizes.size()> sizeToggles{};
    for (std::size_t i = 0; i < sizeToggles.size(); ++i) {
        const int percent = PlayerSettings::kTextSizes[i];
        char name[16];
        std::snprintf(name, sizeof name, "Size%d", percent);
        // The boxes stand 150 apart, at -150, 0 and 150 for three sizes. At 140 wide each they
        // leave gaps of 10 and fill the 440 wide row exactly.
        const float x = -150.0f + 150.0f * static_cast<float>(i);
        sizeToggles[i] = ToggleBox(
                             *sizes, name, {kCentre, {140, 48}, {x, 0}},
                             [percent](bool on) {
                                 // Only the box being switched on stores its size. Going from 100
                                 // to 125 also turns the 100 box off, and that must not write 100
                                 // back.
                                 if (!on) return;
                                 PlayerSettings::Instance().SetTextSizePercent(percent);
                                 TellIfNotKept();
                             },
                             kSizeKeys[i])
                             .toggle;
        sizeToggles[i]->SetGroup(group);
    }

    Label(*card, "LanguageCaption", {kTop, {440, 36}, {0, -430}}, {20, kMuted, true}, "Language.Caption");
    // Wider than the 440 of the other rows, because the two language buttons together span 456
    // units.
    engine::GameObject* languages = Node(*card, "Languages", {kTop, {500, 64}, {0, -470}});
    // With no follow-up action the window stays open after a language switch, unlike the separate
    // language window, which closes itself.
    LanguageButtons(*languages, objects.localizeCore, {});

    // Back only hides the window. There is nothing to save or undo, as each choice was applied
    // when it was made.
    ButtonWithLabel(*card, "ButtonBack", {kBottom, {220, 58}, {0, 24}}, kRed,
                    Sounded(kSoundBack, [window] { window->SetActive(false); }), "Language.Back",
                    engine::KeyRole::Cancel);

    // Opening shows the kept choices.
    objects.openSettings = [window, sound, music, vibration, sizeToggles] {
        const PlayerSettings& settings = PlayerSettings::Instance();
        // Set without notifying, otherwise merely opening the window would run the callbacks and
        // store the same values again.
        sound->SetIsOnWithoutNotify(settings.sound());
        music->SetIsOnWithoutNotify(settings.music());
        vibration->SetIsOnWithoutNotify(settings.vibration());
        for (std::size_t i = 0; i < sizeToggles.size(); ++i) {
            // Each box is compared with the kept size: at 125 the middle one is on and the others
            // are off. A kept value outside kTextSizes would leave them all off.
            sizeToggles[i]->SetIsOnWithoutNotify(PlayerSettings::kTextSizes[i] == settings.textSizePercent());
        }
        // Shown last, when the toggles already match the kept choices.
        window->SetActive(true);
    };
    objects.settingsWindow = window;
}

}  // namespace scene
