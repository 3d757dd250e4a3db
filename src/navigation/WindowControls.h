#pragma once
// Holds the ten window and panel objects that WinControl switches, and copies them into statics
// when its object is created, so that WinControl can reach them from anywhere.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace kariera {

class WindowControls : public engine::Component {
public:
    engine::Ref<engine::GameObject> windowMain;
    engine::Ref<engine::GameObject> windowFinance;
    engine::Ref<engine::GameObject> windowObshestvo;
    engine::Ref<engine::GameObject> windowLichImush;
    engine::Ref<engine::GameObject> windowPodchinennie;
    engine::Ref<engine::GameObject> windowBuisnes;
    engine::Ref<engine::GameObject> windowBirja;
    engine::Ref<engine::GameObject> windowBank;
    engine::Ref<engine::GameObject> panelTop;
    engine::Ref<engine::GameObject> panelBottom;

    static engine::Ref<engine::GameObject> _windowMain;
    static engine::Ref<engine::GameObject> _windowFinance;
    static engine::Ref<engine::GameObject> _windowObshestvo;
    static engine::Ref<engine::GameObject> _windowLichImush;
    static engine::Ref<engine::GameObject> _windowPodchinennie;
    static engine::Ref<engine::GameObject> _windowBuisnes;
    static engine::Ref<engine::GameObject> _windowBirja;
    static engine::Ref<engine::GameObject> _windowBank;
    static engine::Ref<engine::GameObject> _panelTop;
    static engine::Ref<engine::GameObject> _panelBottom;

protected:
    void Awake() override;
};

}  // namespace kariera
