// Every input of the drawing moves the DrawSerial on: for each kind of change a window must show
// (placement, activity, order, objects made and destroyed, components added and switched off, and
// each drawn value of every widget), a small scene drawn idle keeps its serial, and after the
// change the serial has grown and the frame drawn is a new one. A window that skips the walk of
// an idle frame relies on exactly that.

#include "engine/Button.h"
#include "engine/DrawSerial.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Polyline.h"
#include "engine/RawImage.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TextScale.h"
#include "engine/Toggle.h"
#include "engine/sdl/OffscreenRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using engine::DrawSerial;
using engine::GameObject;
using engine::Vector2;

/// One of each drawn widget, side by side on the canvas; the field's label and the button's face
/// under a see-through cover that does not catch the pointer.
struct Widgets {
    // Declared first because members are initialised in order of declaration: each later one calls
    // Place or reads a neighbour, and Place needs a built scene with its canvas.
    engine::Scene scene;
    GameObject* box = Place("Box", {-200, 380}, {100, 60});
    engine::Image* block = box->AddComponent<engine::Image>();
    engine::Image* picture = Place("Picture", {-60, 380}, {120, 60})->AddComponent<engine::Image>();
    engine::Text* label = Place("Label", {100, 380}, {120, 80})->AddComponent<engine::Text>();
    engine::Toggle* check = Place("Check", {-200, 250}, {60, 60})->AddComponent<engine::Toggle>();
    engine::InputField* field = Place("Field", {-40, 250}, {200, 60})->AddComponent<engine::InputField>();
    engine::Text* fieldText = nullptr;
    engine::Text* otherText = nullptr;
    engine::Button* button = Place("Button", {160, 250}, {120, 60})->AddComponent<engine::Button>();
    // Shares the button's object, so the face lies in the button's own rectangle and the cover,
    // placed over the same spot, hides both.
    engine::Image* face = button->gameObject().AddComponent<engine::Image>();
    engine::Image* cover = Place("Cover", {160, 250}, {120, 60})->AddComponent<engine::Image>();
    engine::Polyline* line = Place("Line", {-150, 100}, {200, 100})->AddComponent<engine::Polyline>();
    engine::RawImage* raw = Place("Raw", {100, 100}, {64, 64})->AddComponent<engine::RawImage>();
    // Holds no component, so it draws nothing itself; the cases use it as a new parent and as the
    // object that gains a component.
    GameObject* empty = Place("Empty", {0, -100}, {100, 100});

    Widgets() {
        block->SetColor({0.2f, 0.4f, 0.8f, 1.0f});
        picture->SetSprite({"sprites/ui/bank.svg"});
        picture->SetFillAmount(0.5f);  // shows once the type is Filled
        label->SetText("<color=#C00000FF>several words</color> that wrap in the box");
        label->SetColor({0, 0, 0, 1});
        // The field's label sits on the field's own object, while the other label is a child of
        // it. Both exist from the start, so switching the field between them changes only the
        // link.
        fieldText = field->gameObject().AddComponent<engine::Text>();
        otherText = scene.CreateObject("Other", &field->gameObject())->AddComponent<engine::Text>();
        otherText->transform().Place({0, 0.5f}, {60, 40}, {100, 0});
        otherText->SetText("x");
        field->SetTextComponent(fieldText);
        // Written straight to the label, not through the field. Cases that need the field itself
        // to hold "12" call its own SetText first.
        fieldText->SetText("12");
        face->SetColor({0.3f, 0.7f, 0.3f, 1.0f});
        // With alpha 0 the cover leaves the button's pixels as they are; a case that depends on
        // the cover being seen must raise the alpha beforehand.
        cover->SetColor({0, 0, 0, 0});
        cover->SetRaycastTarget(false);
        line->SetPoints({{0, 0}, {0.5f, 1}, {1, 0.2f}});
        line->SetColor({0.8f, 0.1f, 0.1f, 1.0f});
        // 2 x 2 pixels of four bytes make the 16 bytes, so the value 200 is the alpha too.
        raw->SetTexture({2, 2, std::vector<std::uint8_t>(16, 200)});
    }

    // Takes the position before the size, the reverse of the transform's Place, which is why the
    // two are swapped in the call. The position counts from the centre of the canvas.
    GameObject* Place(const char* name, Vector2 at, Vector2 size) {
        GameObject* o = scene.CreateObject(name, &scene.canvas());
        o->transform().Place({0.5f, 0.5f}, size, at);
        return o;
    }
};

// Each case gets its own widgets and renderer. After the preparation and a first frame, the serial
// is noted, an unchanged frame must leave it alone, and then the one change must raise it and,
// where it is drawn, bring a new frame.
TEST(DrawSerial, EveryChangeOfWhatIsDrawnMovesItOn) {
    struct Case {
        const char* name;
        std::function<void(Widgets&)> change;
        // Puts the widgets in the state from which the change can show; by default there is
        // nothing to prepare. It runs ahead of the first frame, so it belongs to the baseline and
        // not to the change.
        std::function<void(Widgets&)> before = [](Widgets&) {};
        bool drawn = true;  // false: counted, though nothing the renderer draws depends on it yet
    };
    const Case cases[] = {
        {"moved",
         [](Widgets& w) {
             w.box->transform().SetAnchoredPosition({-190, 370});
         }},
        {"turned", [](Widgets& w) { w.box->transform().SetLocalRotation(engine::RotationZ(30)); }},
        {"scaled",
         [](Widgets& w) {
             w.box->transform().SetLocalScale({0.5f, 1, 1});
         }},
        {"resized",
         [](Widgets& w) {
             w.box->transform().SetSizeDelta({80, 60});
         }},
        {"pivot",
         [](Widgets& w) {
             w.box->transform().SetPivot({0, 0});
         }},
        {"anchors",
         [](Widgets& w) {
             w.box->transform().SetAnchors({0.4f, 0.5f});
         }},
        {"hidden", [](Widgets& w) { w.box->SetActive(false); }},
        {"shown", [](Widgets& w) { w.box->SetActive(true); }, [](Widgets& w) { w.box->SetActive(false); }},
        {"moved to another parent", [](Widgets& w) { w.box->SetParent(w.empty, false); }},
        {"sibling order", [](Widgets& w) { w.cover->transform().SetSiblingIndex(0); },
         [](Widgets& w) {
             // Half opaque first: a cover with alpha 0 would look the same in front of the button
             // and behind it, and the reordering would leave no trace in the pixels.
             w.cover->SetColor({0, 0, 0, 0.5f});
         }},
        {"made", [](Widgets& w) { w.scene.CreateObject("New", w.empty)->AddComponent<engine::Image>(); }},
        {"destroyed", [](Widgets& w) { engine::Destroy(w.box); }},
        {"component added", [](Widgets& w) { w.empty->AddComponent<engine::Image>(); }},
        {"component switched off", [](Widgets& w) { w.block->SetEnabled(false); }},
        {"colour",
         [](Widgets& w) {
             w.block->SetColor({1, 0, 0, 1});
         }},
        {"sprite", [](Widgets& w) { w.picture->SetSprite({"sprites/ui/birja.svg"}); }},
        {"filled", [](Widgets& w) { w.picture->SetType(engine::Image::Type::Filled); }},
        {"fill amount", [](Widgets& w) { w.picture->SetFillAmount(0.25f); },
         [](Widgets& w) { w.picture->SetType(engine::Image::Type::Filled); }},
        {"aspect kept", [](Widgets& w) { w.picture->SetPreserveAspect(true); }},
        {"round corners", [](Widgets& w) { w.block->SetCornerRadius(12); }},
        {"text", [](Widgets& w) { w.label->SetText("other words"); }},
        {"font size", [](Widgets& w) { w.label->SetFontSize(30); }},
        {"bold", [](Widgets& w) { w.label->SetBold(true); }},
        {"alignment", [](Widgets& w) { w.label->SetAlignment(engine::TextAnchor::UpperLeft); }},
        {"no wrap", [](Widgets& w) { w.label->SetWrap(false); }},
        {"markup as text", [](Widgets& w) { w.label->SetRichText(false); }},
        {"text colour",
         [](Widgets& w) {
             // Shows on the words outside the colour tag; "several words" keeps the colour that
             // its tag gives it.
             w.label->SetColor({0, 0, 1, 1});
         }},
        {"text size", [](Widgets&) { engine::TextScale::Set(engine::TextScale::kMax); }},
        {"checked", [](Widgets& w) { w.check->SetIsOn(true); }},
        {"checked quietly", [](Widgets& w) { w.check->SetIsOnWithoutNotify(true); }},
        {"pressed", [](Widgets& w) { w.button->SetPressed(true); }},
        {"not interactable", [](Widgets& w) { w.button->SetInteractable(false); }},
        {"keyboard focus", [](Widgets& w) { w.button->SetKeyboardFocus(true); }},
        {"cover catches the pointer", [](Widgets& w) { w.cover->SetRaycastTarget(true); },
         [](Widgets& w) { w.button->SetKeyboardFocus(true); }},  // the ring shows on reachable widgets only
        {"field edited", [](Widgets& w) { w.field->SetFocused(true); }},
        {"caret in another label", [](Widgets& w) { w.field->SetTextComponent(w.otherText); },
         [](Widgets& w) { w.field->SetFocused(true); }},
        {"placeholder", [](Widgets& w) { w.field->SetPlaceholder(w.otherText); },  // hidden: the field holds text
         [](Widgets& w) { w.field->SetText("12"); }},
        {"character limit", [](Widgets& w) { w.field->SetCharacterLimit(1); },  // cuts "12" to "1"
         [](Widgets& w) { w.field->SetText("12"); }},
        {"key role", [](Widgets& w) { w.button->SetKeyRole(engine::KeyRole::Confirm); }, [](Widgets&) {}, false},
        {"points",
         [](Widgets& w) {
             w.line->SetPoints({{0, 1}, {1, 0}});
         }},
        {"thickness", [](Widgets& w) { w.line->SetThickness(8); }},
        {"pixels",
         [](Widgets& w) {
             // The size stays 2 x 2 and only the byte values differ, so a check that compared
             // sizes alone would miss this change.
             w.raw->SetTexture({2, 2, std::vector<std::uint8_t>(16, 90)});
         }},
    };
    const std::filesystem::path assets = std::filesystem::path(KARIERA_SOURCE_DIR) / "assets";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so no change carries over. Building moves the serial as well,
        // which is why the test compares with a noted value and never with a fixed number.
        Widgets w;
        c.before(w);
        engine::sdl::OffscreenRenderer renderer(assets);
        ASSERT_TRUE(renderer.ok()) << renderer.error();
        renderer.Render(w.scene, true);
        // Read after the first frame, so that whatever building, preparing or that frame did to
        // the serial is not mistaken for the effect of the change.
        const std::uint64_t idle = DrawSerial::Get();
        EXPECT_FALSE(renderer.Render(w.scene)) << "an idle frame draws nothing";
        EXPECT_EQ(DrawSerial::Get(), idle) << "drawing changes nothing it counts";
        c.change(w);
        // Asks for growth, not for exactly one step: "made", for example, both creates an object
        // and adds a component to it.
        EXPECT_GT(DrawSerial::Get(), idle);
        if (c.drawn) {
            EXPECT_TRUE(renderer.Render(w.scene)) << "the change shows";
        }
        // The text scale belongs to the process, not to the scene, and the "text size" case leaves
        // it at the maximum. Without this the later cases would run with enlarged text. The only
        // assertion that can leave the loop early stands before the change.
        engine::TextScale::Set(engine::TextScale::kMin);
    }
}

}  // namespace
