#pragma once
// A small scene that the script driver's and the renderer's tests run, and the demo program behind
// the demo_* and fail_* scenarios: a title, a press counter with its button, a number input whose
// value shows as an amount, a button that opens a message popup made from a prefab (a backdrop
// that takes every click, a panel, a text and an OK button that closes it), and a language button
// that switches between English and Russian. Every text comes from Localization. DemoScene is the
// scene's hooks: it owns the press count and answers `dump state` / `set`.
//
// Object names (script paths): Demo/Background, Demo/Title, Demo/Counter, Demo/ButtonPress,
// Demo/Input, Demo/Amount, Demo/ButtonPopup, Demo/ButtonLanguage, and each open popup as
// Popups/Popup with Backdrop, Panel, Label and ButtonOk.

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Signal.h"
#include "scene/SceneHooks.h"

#include <cstdint>
#include <memory>

namespace engine {
class GameObject;
class InputField;
class Scene;
class Text;
}  // namespace engine

namespace testsupport {

class DemoScene final : public scene::SceneHooks {
public:
    /// Builds the demo under the canvas of `scene`.
    explicit DemoScene(engine::Scene& scene);
    ~DemoScene() override;

    [[nodiscard]] nlohmann::json DumpState() const override;
    [[nodiscard]] bool SetValue(std::string_view name, std::int64_t value, std::string& error) override;
    /// The demo shows a notice as its title.
    void ShowNotice(const std::string& text) override;

    void OnButtonPress();
    void OnButtonPopup();
    void OnButtonLanguage();

private:
    void RefreshTexts();
    void RefreshCounter();
    void RefreshAmount();
    [[nodiscard]] int OpenPopups() const noexcept;

    std::int32_t presses_ = 0;
    engine::Ref<engine::Text> title_;
    engine::Ref<engine::Text> counter_;
    engine::Ref<engine::Text> pressLabel_;
    engine::Ref<engine::InputField> input_;
    engine::Ref<engine::Text> amount_;
    engine::Ref<engine::Text> popupLabel_;
    engine::Ref<engine::Text> languageLabel_;
    engine::Ref<engine::GameObject> popups_;
    engine::Prefab popupPrefab_;
    engine::Connection languageChanged_;
};

/// The demo's builder (a SceneBuilder).
[[nodiscard]] std::unique_ptr<scene::SceneHooks> BuildDemoScene(engine::Scene& scene);

}  // namespace testsupport
