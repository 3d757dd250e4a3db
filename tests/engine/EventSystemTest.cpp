/*
 * Drives a real scene through its event system, feeding in pointer, key and text input by hand,
 * and checks which widget answers. The base fixture builds widgets on the canvas and gives each
 * button a callback that writes its name into a shared click list, so a test reads the outcome as
 * an ordered list of names. Later siblings lie above earlier ones, which makes the order of
 * creation part of each test's setup. The keyboard tests build on the same fixture with a
 * ready-made window, and tell apart the widget that keys act on from the field that receives
 * typing. No frame loop runs here; the one test that destroys a widget steps the scene itself.
 */
#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/FocusFieldOnShow.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::Button;
using engine::GameObject;
using engine::Key;
using engine::KeyRole;
using engine::Vector2;

// Canvas points: the canvas's lower left is (0, 0), its centre (270, 480).
constexpr Vector2 kCentre{270, 480};

// GoogleTest makes a new fixture for each test, so scene, focus and click list start empty every
// time and no test depends on another.
class EventSystemTest : public ::testing::Test {
protected:
    // A null parent means the canvas. Position is the offset of the object's centre from its
    // parent's centre, so {0, -300} directly on the canvas lands at canvas point (270, 180). The
    // Image is what makes the object hittable; without it a pointer would pass through.
    GameObject* Block(GameObject* parent, const std::string& name, Vector2 size, Vector2 position) {
        GameObject* object = scene.CreateObject(name, parent ? parent : &scene.canvas());
        object->transform().Place({0.5f, 0.5f}, size, position);
        object->AddComponent<engine::Image>();
        return object;
    }
    // With the default role None no key presses the button by role, though a click or the keyboard
    // focus still does.
    Button* MakeButton(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                       KeyRole role = KeyRole::None) {
        auto* button = Block(parent, name, size, position)->AddComponent<Button>();
        button->SetKeyRole(role);
        // The name is captured by value because the callback runs long after this call has
        // returned; the list is reached through the fixture, which outlives the test body.
        button->onClick.Connect([this, name] { clicks.push_back(name); });
        return button;
    }
    // A full-screen backdrop that takes every click, with a panel: what every popup lies on.
    GameObject* Popup(const std::string& name) {
        // Made as the canvas's newest child, the popup covers whatever was there before. Widgets a
        // test then adds to it come after Backdrop and Panel, so they lie on top of both and stay
        // reachable.
        GameObject* popup = scene.CreateObject(name, &scene.canvas());
        popup->transform().Stretch();
        Block(popup, "Backdrop", {540, 960}, {0, 0});
        Block(popup, "Panel", {400, 300}, {0, 0});
        return popup;
    }
    // Press and release at the same point, with no frame stepped between: the event system answers
    // at once, so results can be checked right after.
    void Click(Vector2 at) {
        events.PointerDown(at);
        events.PointerUp(at);
    }

    // Declared before the event system, which is built from it; members are destroyed in reverse
    // order, so the scene also outlives it.
    engine::Scene scene;
    engine::EventSystem events{scene};
    // Names of the clicked buttons, oldest first. Tests clear it between phases so that each
    // comparison covers one phase only.
    std::vector<std::string> clicks;
};

TEST_F(EventSystemTest, PopupBackdropTakesClicksMeantForTheWindowBehind) {
    MakeButton(nullptr, "WindowButton", {200, 80}, {0, -300});
    const Vector2 onWindowButton = kCentre + Vector2{0, -300};
    Click(onWindowButton);
    ASSERT_EQ(clicks, std::vector<std::string>{"WindowButton"});

    // Popup and its button are made after WindowButton, so they lie above it. The point clicked is
    // 300 below the centre, past the panel's half height of 150, so it is the backdrop that gets
    // hit there.
    GameObject* popup = Popup("Popup");
    MakeButton(popup, "PopupOk", {160, 60}, {0, -80});
    clicks.clear();
    Click(onWindowButton);
    EXPECT_TRUE(clicks.empty());
    // The two queries differ on purpose: the raycast names the topmost object hit, while the
    // selectable lookup gives null because that object belongs to no widget. It does not go on to
    // the button underneath.
    EXPECT_EQ(events.SelectableAt(onWindowButton), nullptr);
    EXPECT_EQ(events.Raycast(onWindowButton)->gameObject().name(), "Backdrop");

    Click(kCentre + Vector2{0, -80});
    EXPECT_EQ(clicks, std::vector<std::string>{"PopupOk"});

    popup->SetActive(false);  // a hidden popup no longer blocks
    clicks.clear();
    Click(onWindowButton);
    EXPECT_EQ(clicks, std::vector<std::string>{"WindowButton"});
}

TEST_F(EventSystemTest, TopmostWidgetDecidesAndBlocksWhenNotInteractable) {
    // Same size and place for both buttons, so only their order of creation can decide which one
    // is clicked.
    MakeButton(nullptr, "Below", {300, 100}, {0, 0});
    Button* above = MakeButton(nullptr, "Above", {300, 100}, {0, 0});
    Click(kCentre);
    EXPECT_EQ(clicks, std::vector<std::string>{"Above"});

    above->SetInteractable(false);
    clicks.clear();
    Click(kCentre);
    EXPECT_TRUE(clicks.empty()) << "a disabled button still covers the one below it";

    // A label on the button (not a raycast target by default) does not get in the way; a child
    // image that is one passes the click up to the button it belongs to.
    above->SetInteractable(true);
    // Block gives the icon an Image, so the icon is hit before the button. It has no widget of its
    // own, and the click has to climb to its parent.
    GameObject* icon = Block(&above->gameObject(), "Icon", {50, 50}, {0, 0});
    icon->AddComponent<engine::Text>();
    Click(kCentre);
    EXPECT_EQ(clicks, std::vector<std::string>{"Above"});
}

TEST_F(EventSystemTest, ReleaseElsewhereCancelsAndPressedFollowsThePointer) {
    Button* button = MakeButton(nullptr, "Button", {200, 80}, {0, 0});
    events.PointerDown(kCentre);
    EXPECT_TRUE(button->pressed());
    // 200 above the centre is well outside the button's half height of 40. Leaving lifts the
    // pressed look but keeps the hold, which is why coming back presses it again.
    events.PointerMove(kCentre + Vector2{0, 200});
    EXPECT_FALSE(button->pressed());
    events.PointerMove(kCentre);
    EXPECT_TRUE(button->pressed());
    // The pointer was last over the button, but the release point decides: let go outside, and no
    // click is sent.
    events.PointerUp(kCentre + Vector2{0, 200});
    EXPECT_FALSE(button->pressed());
    EXPECT_TRUE(clicks.empty());

    // Destroyed while held: the release finds nothing to press, and nothing dangles.
    events.PointerDown(kCentre);
    // Destroy only marks the object; the step carries it out at the end of the frame. Without the
    // step the button would still exist at the release.
    engine::Destroy(&button->gameObject());
    scene.Step(1.0f / 60);
    events.PointerUp(kCentre);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, HitTestFollowsRotationAndScale) {
    GameObject* parent = scene.CreateObject("Turned", &scene.canvas());
    parent->transform().Place({0.5f, 0.5f}, {10, 10}, {0, 0});
    parent->transform().SetLocalRotation(engine::RotationZ(90));
    parent->transform().SetLocalScale({2, 2, 1});
    MakeButton(parent, "Bar", {100, 20}, {0, 0});  // 200 wide, 40 high before turning: now upright
    // Upright, the bar reaches 100 up and 20 sideways from the centre. The point 90 up is inside
    // only if both turn and scale count: without the scale it would reach just 50.
    Click(kCentre + Vector2{0, 90});
    EXPECT_EQ(clicks, std::vector<std::string>{"Bar"});
    clicks.clear();
    // The same distance to the right is past the 20 of half width. A hit test that ignored the
    // rotation would take this click, as the bar would then reach 100 sideways.
    Click(kCentre + Vector2{90, 0});
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, TogglesFlipOnClick) {
    auto* toggle = Block(nullptr, "Toggle", {100, 100}, {0, 0})->AddComponent<engine::Toggle>();
    Click(kCentre);
    EXPECT_TRUE(toggle->isOn());
    Click(kCentre);
    EXPECT_FALSE(toggle->isOn());
}

// What lies over the window when the key is pressed.
enum class Over {
    Nothing,
    EmptyPopup,   // a popup without buttons
    OkAndCancel,  // a question: Enter answers yes, Escape no
    OkOnly,       // an OK and a button no key presses: Escape has nothing to leave it by
    Notice,       // a notice whose one OK only closes it
};

// One row of the key table: what lies over the window, the key, and the buttons expected to be
// pressed. An empty list also means that KeyDown must report that it did nothing.
struct KeyCase {
    const char* name;
    Over over;
    Key key;
    std::vector<std::string> pressed;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class KeyRoles : public EventSystemTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRoles, PressTheTopmostReachableButtonOfTheRole) {
    const KeyCase& c = GetParam();
    MakeButton(nullptr, "Exit", {100, 60}, {-200, 420}, KeyRole::Cancel);
    MakeButton(nullptr, "Step", {200, 80}, {0, -400}, KeyRole::Confirm);
    // Made after Exit, this would be the topmost Cancel button if hidden ones counted. Escape in
    // the bare window must still press Exit.
    Button* hidden = MakeButton(nullptr, "HiddenExit", {100, 60}, {200, 420}, KeyRole::Cancel);
    hidden->gameObject().SetActive(false);
    if (c.over != Over::Nothing) {
        GameObject* popup = Popup("Popup");
        if (c.over == Over::OkAndCancel || c.over == Over::OkOnly) {
            MakeButton(popup, "PopupOk", {150, 60}, {-90, -100}, KeyRole::Confirm);
        }
        if (c.over == Over::OkAndCancel) MakeButton(popup, "PopupCancel", {150, 60}, {90, -100}, KeyRole::Cancel);
        // No role is passed, so this button stays at None. Escape then has no candidate in the
        // popup and must not fall through to the covered Exit.
        if (c.over == Over::OkOnly) MakeButton(popup, "PopupRefuse", {150, 60}, {90, -100});
        // Dismiss answers to both Enter and Escape, so one button closes the notice either way.
        if (c.over == Over::Notice) MakeButton(popup, "NoticeOk", {150, 60}, {0, -100}, KeyRole::Dismiss);
    }
    const bool acted = events.KeyDown(c.key);
    EXPECT_EQ(clicks, c.pressed);
    EXPECT_EQ(acted, !c.pressed.empty());
}

// The last argument turns each case's name into the test's suffix. GoogleTest requires these to be
// unique and made of letters, digits and underscores only, so a new row needs such a name.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyRoles,
    ::testing::Values(KeyCase{"EnterInWindow", Over::Nothing, Key::Enter, {"Step"}},
                      KeyCase{"EscapeLeavesWindow", Over::Nothing, Key::Escape, {"Exit"}},
                      KeyCase{"EnterConfirmsPopup", Over::OkAndCancel, Key::Enter, {"PopupOk"}},
                      KeyCase{"EscapeCancelsPopup", Over::OkAndCancel, Key::Escape, {"PopupCancel"}},
                      KeyCase{"EscapeBlockedByPopupWithoutCancel", Over::EmptyPopup, Key::Escape, {}},
                      KeyCase{"EnterBlockedByPopupWithoutOk", Over::EmptyPopup, Key::Enter, {}},
                      KeyCase{"EnterConfirmsPopupWithoutCancel", Over::OkOnly, Key::Enter, {"PopupOk"}},
                      KeyCase{"EscapeNeverPressesAnOk", Over::OkOnly, Key::Escape, {}},
                      KeyCase{"EnterClosesNotice", Over::Notice, Key::Enter, {"NoticeOk"}},
                      KeyCase{"EscapeClosesNotice", Over::Notice, Key::Escape, {"NoticeOk"}},
                      KeyCase{"BackspaceWithoutFieldDoesNothing", Over::Nothing, Key::Backspace, {}}),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

TEST_F(EventSystemTest, ADismissButtonCoveredByAPopupGetsNoKey) {
    // A notice's OK in the window behind a question: the question takes both keys.
    MakeButton(nullptr, "BehindOk", {150, 60}, {0, -100}, KeyRole::Dismiss);
    GameObject* popup = Popup("Popup");
    MakeButton(popup, "PopupOk", {150, 60}, {-90, -100}, KeyRole::Confirm);
    EXPECT_TRUE(events.KeyDown(Key::Enter));
    EXPECT_EQ(clicks, std::vector<std::string>{"PopupOk"});
    clicks.clear();
    // The popup has neither a Cancel nor a Dismiss button. Escape would suit BehindOk, but the
    // backdrop covers it, so the key is reported as unused.
    EXPECT_FALSE(events.KeyDown(Key::Escape));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, TypedTextGoesToTheFocusedFieldThroughItsFilter) {
    GameObject* object = Block(nullptr, "Amount", {300, 70}, {0, 0});
    auto* field = object->AddComponent<engine::InputField>();
    field->contentType = engine::InputField::ContentType::IntegerNumber;
    std::vector<std::string> ended;
    field->onEndEdit.Connect([&](const std::string& text) { ended.push_back(text); });

    events.TextInput("5");
    EXPECT_EQ(field->text(), "") << "nothing is focused yet";

    Click(kCentre);
    ASSERT_EQ(events.focused(), field);
    EXPECT_TRUE(field->focused());
    // The integer filter works on single characters: it drops the letters and keeps a minus only
    // at the start, so the second one goes and "-12a3b-4" becomes "-1234".
    events.TextInput("-12a3b-4");
    EXPECT_EQ(field->text(), "-1234");
    EXPECT_TRUE(events.KeyDown(Key::Backspace));
    EXPECT_EQ(field->text(), "-123");

    Click(kCentre + Vector2{0, 300});  // elsewhere: editing ends
    EXPECT_EQ(events.focused(), nullptr);
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(ended, std::vector<std::string>{"-123"});
    // With no field focused, text and Backspace are dropped; the field keeps what it had when
    // editing ended.
    events.TextInput("9");
    EXPECT_FALSE(events.KeyDown(Key::Backspace));
    EXPECT_EQ(field->text(), "-123");
}

TEST_F(EventSystemTest, EnterEndsEditingThenConfirms) {
    MakeButton(nullptr, "Ok", {200, 80}, {0, -300}, KeyRole::Confirm);
    auto* field = Block(nullptr, "Field", {300, 70}, {0, 0})->AddComponent<engine::InputField>();
    std::vector<std::string> ended;
    field->onEndEdit.Connect([&](const std::string& text) { ended.push_back(text); });
    Click(kCentre);
    // Cyrillic letters take two bytes each in UTF-8; a field with the default content type must
    // take them whole.
    events.TextInput("Привет");
    EXPECT_EQ(field->text(), "Привет");
    // One Enter does two things here: it ends the editing, which reports the text, and then
    // presses the Confirm button.
    EXPECT_TRUE(events.KeyDown(Key::Enter));
    EXPECT_EQ(ended, std::vector<std::string>{"Привет"});
    EXPECT_EQ(clicks, std::vector<std::string>{"Ok"});
    EXPECT_EQ(events.focused(), nullptr);
}

// Keyboard focus: a small window of buttons and a toggle, in drawing order A, B, Off, Hidden, Check.
class KeyboardFocusTest : public EventSystemTest {
protected:
    void SetUp() override {
        a = MakeButton(nullptr, "A", {100, 60}, {-150, 200});
        b = MakeButton(nullptr, "B", {100, 60}, {150, 200});
        // Off and Hidden are out of reach for different reasons, one not interactable and one
        // inactive. Both come between B and Check in drawing order, so stepping has to pass over
        // them.
        MakeButton(nullptr, "Off", {100, 60}, {0, 0})->SetInteractable(false);
        MakeButton(nullptr, "Hidden", {100, 60}, {0, -100})->gameObject().SetActive(false);
        // A toggle has no callback into the click list; tests read its state through isOn instead.
        check = Block(nullptr, "Check", {100, 60}, {-150, -200})->AddComponent<engine::Toggle>();
    }
    // Gives a name even without a focus, so that tests can compare plain strings and never follow
    // a null pointer.
    [[nodiscard]] std::string FocusName() const {
        const engine::Selectable* focus = events.keyboardFocus();
        return focus ? focus->gameObject().name() : "none";
    }
    // Set anew in SetUp and owned by the scene; valid as long as a test does not destroy the
    // objects.
    Button* a = nullptr;
    Button* b = nullptr;
    engine::Toggle* check = nullptr;
};

TEST_F(KeyboardFocusTest, TabStepsThroughReachableWidgetsInDrawingOrderAndWraps) {
    EXPECT_EQ(FocusName(), "none");
    std::vector<std::string> forward;
    // Four steps over three reachable widgets: the first Tab enters at A, and the fourth wraps
    // from Check back to A.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(events.KeyDown(Key::Tab));
        forward.push_back(FocusName());
    }
    EXPECT_EQ(forward, (std::vector<std::string>{"A", "B", "Check", "A"}));
    std::vector<std::string> backward;
    // Starts from A, where the forward steps ended, so the first step back already wraps, to
    // Check.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(events.KeyDown(Key::BackTab));
        backward.push_back(FocusName());
    }
    EXPECT_EQ(backward, (std::vector<std::string>{"Check", "B", "A"}));
    // The widgets' own flags must agree with the event system: the new one is marked and the one
    // left is unmarked.
    EXPECT_TRUE(a->keyboardFocus());
    EXPECT_FALSE(b->keyboardFocus());
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressTheFocusedWidget) {
    events.KeyDown(Key::Tab);
    events.KeyDown(Key::Tab);  // B
    EXPECT_TRUE(events.KeyDown(Key::Enter));
    EXPECT_TRUE(events.KeyDown(Key::Space));
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "B"}));
    events.KeyDown(Key::Tab);  // Check
    EXPECT_TRUE(events.KeyDown(Key::Space));
    EXPECT_TRUE(check->isOn());

    // A widget that stops being operable loses the focus: Enter then does what it does without one.
    check->SetInteractable(false);
    EXPECT_EQ(FocusName(), "none");
    // The window has no Confirm button, so without a usable focus Enter finds nothing to press.
    EXPECT_FALSE(events.KeyDown(Key::Enter));
    // The focus was only withheld, not forgotten: the event system still remembers Check and
    // reports it again once it can be operated.
    check->SetInteractable(true);
    EXPECT_EQ(FocusName(), "Check");

    Click(kCentre + Vector2{0, 400});  // a click on nothing drops the keyboard focus
    EXPECT_EQ(FocusName(), "none");
    EXPECT_FALSE(check->keyboardFocus());
}

TEST_F(KeyboardFocusTest, ArrowsMoveToTheNearestWidgetThatWay) {
    MakeButton(nullptr, "C", {100, 60}, {120, -180});  // right of Check, a little higher
    // Rows where from and to are equal stand for a direction with nothing in it: the focus stays
    // put and KeyDown returns false. From A, Right gives B, but Up gives nothing, since B is at
    // the same height.
    const struct {
        std::string from;
        Key key;
        std::string to;
    } cases[] = {
        {"A", Key::Right, "B"},     {"B", Key::Left, "A"},         {"A", Key::Down, "Check"}, {"Check", Key::Up, "A"},
        {"Check", Key::Right, "C"}, {"C", Key::Up, "B"},           {"B", Key::Down, "C"},     {"A", Key::Up, "A"},
        {"A", Key::Left, "A"},      {"Check", Key::Down, "Check"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.from + " -> " + test.to);
        engine::GameObject* from = scene.canvas().Find(test.from);
        ASSERT_NE(from, nullptr);
        // Setting the focus directly makes each row independent of where the one before it ended.
        events.SetKeyboardFocus(from->GetComponent<engine::Selectable>());
        EXPECT_EQ(events.KeyDown(test.key), test.from != test.to);
        EXPECT_EQ(FocusName(), test.to);
    }
}

TEST_F(KeyboardFocusTest, PopupBackdropKeepsTheFocusOutOfTheWindowBehind) {
    events.KeyDown(Key::Tab);  // A, then a popup opens over the window
    GameObject* popup = Popup("Popup");
    // Ok is made first but lies 160 below No, so drawing order and height disagree. Down without a
    // focus starts at Ok, the first drawn, which leaves Up a widget to move to.
    MakeButton(popup->Find("Panel"), "Ok", {120, 60}, {0, -80}, KeyRole::Confirm);
    MakeButton(popup->Find("Panel"), "No", {120, 60}, {0, 80});
    EXPECT_EQ(FocusName(), "none");
    std::vector<std::string> reachable;
    for (const engine::Selectable* widget : events.Focusable()) reachable.push_back(widget->gameObject().name());
    EXPECT_EQ(reachable, (std::vector<std::string>{"Ok", "No"}));

    EXPECT_TRUE(events.KeyDown(Key::Enter));  // no focus in the popup: Enter confirms
    EXPECT_TRUE(events.KeyDown(Key::Down));   // starts at the popup's first widget
    EXPECT_TRUE(events.KeyDown(Key::Up));
    EXPECT_EQ(FocusName(), "No");
    EXPECT_FALSE(events.KeyDown(Key::Up));  // nothing above it in the popup; A behind stays out of reach
    // Ok holds the Confirm role, yet No is pressed: a focused widget takes Enter before any role
    // is looked for.
    EXPECT_TRUE(events.KeyDown(Key::Enter));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Ok", "No"}));
}

TEST_F(KeyboardFocusTest, AFieldReachedByTabTakesTheTypingAndEnterConfirms) {
    // Added after the fixture's widgets, so the Tab order becomes A, B, Check, Field, Go, although
    // the field is the highest on the canvas.
    auto* field = Block(nullptr, "Field", {300, 60}, {0, 350})->AddComponent<engine::InputField>();
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
    MakeButton(nullptr, "Go", {200, 60}, {0, -400}, KeyRole::Confirm);

    events.KeyDown(Key::Tab);  // A
    // A button can hold the keyboard focus without being a text target; focused() is set only when
    // the focus reaches a field.
    EXPECT_EQ(events.focused(), nullptr);
    for (int i = 0; i < 3; ++i) events.KeyDown(Key::Tab);  // B, Check, Field
    ASSERT_EQ(FocusName(), "Field");
    ASSERT_EQ(events.focused(), field);
    events.TextInput("30");
    EXPECT_EQ(field->text(), "30");

    // Tab away ends the typing; Tab back resumes it; Enter ends it and presses the Confirm button.
    events.KeyDown(Key::Tab);  // Go
    EXPECT_EQ(events.focused(), nullptr);
    EXPECT_EQ(ended, std::vector<std::string>{"30"});
    // Steps back from Go to Field. The text is kept from the first visit and typing goes on at its
    // end, so "30" and "5" give "305", and ending again reports the whole text.
    events.KeyDown(Key::BackTab);
    events.TextInput("5");
    EXPECT_TRUE(events.KeyDown(Key::Enter));
    EXPECT_EQ(field->text(), "305");
    EXPECT_EQ(ended, (std::vector<std::string>{"30", "305"}));
    EXPECT_EQ(clicks, std::vector<std::string>{"Go"});
}

TEST_F(KeyboardFocusTest, SpaceWithoutFocusPressesTheAdvanceButtonButTypesInAField) {
    MakeButton(nullptr, "Next", {200, 60}, {0, -400}, KeyRole::Advance);
    EXPECT_FALSE(events.KeyDown(Key::Enter));  // Advance is not a role of Enter
    EXPECT_TRUE(events.KeyDown(Key::Space));
    EXPECT_EQ(clicks, std::vector<std::string>{"Next"});

    auto* field = Block(nullptr, "Field", {300, 60}, {0, 350})->AddComponent<engine::InputField>();
    Click(kCentre + Vector2{0, 350});
    ASSERT_EQ(events.focused(), field);
    // False although Next could be pressed: while a field is being edited, Space belongs to the
    // typing, and characters arrive by TextInput.
    EXPECT_FALSE(events.KeyDown(Key::Space));
    EXPECT_EQ(clicks, std::vector<std::string>{"Next"});
}

// The popup's component focuses its first shown field on every showing; the typing then reaches
// it through any event system of the scene, as the window's own one is not the component's.
TEST_F(KeyboardFocusTest, APopupThatFocusesItsFieldOnShowTakesTheTypingAtOnce) {
    auto* other = Block(nullptr, "Other", {300, 60}, {0, -350})->AddComponent<engine::InputField>();
    Click(kCentre + Vector2{0, -350});
    ASSERT_EQ(events.focused(), other);

    GameObject* popup = Popup("Popup");
    // Hidden before the component is added, so its first showing is the one in the loop, when both
    // fields already exist.
    popup->SetActive(false);
    popup->AddComponent<engine::FocusFieldOnShow>();
    // Comes before Field among the popup's children, so taking simply the first field would choose
    // this one.
    GameObject* hidden = Block(popup, "Hidden", {300, 60}, {0, 100});
    hidden->AddComponent<engine::InputField>();
    hidden->SetActive(false);  // a hidden field is passed over
    auto* field = Block(popup, "Field", {300, 60}, {0, 0})->AddComponent<engine::InputField>();
    std::vector<std::string> ended;
    other->onEndEdit.Connect([&](const std::string& t) { ended.push_back(t); });

    // The second round shows that the focus is given on each showing and not just when the
    // component starts.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        popup->SetActive(true);
        EXPECT_EQ(events.focused(), field);
        EXPECT_EQ(events.keyboardFocus(), field);
        EXPECT_FALSE(other->focused());
        events.TextInput("4");
        EXPECT_TRUE(events.KeyDown(Key::Enter));  // ends the typing
        EXPECT_EQ(events.focused(), nullptr);
        popup->SetActive(false);
    }
    // One "4" from each round: hiding the popup does not clear the field.
    EXPECT_EQ(field->text(), "44");
    // Nothing was typed into Other, so it ends with empty text when the first showing takes the
    // focus away; by the second it is no longer being edited.
    EXPECT_EQ(ended, std::vector<std::string>{""}) << "the field edited before ends once";
}

TEST_F(KeyboardFocusTest, HomeAndEndPressTheirOwnButtonsOnlyWhileReachable) {
    MakeButton(nullptr, "Newest", {200, 60}, {0, 300}, KeyRole::Home);
    MakeButton(nullptr, "Oldest", {200, 60}, {0, -300}, KeyRole::End);
    EXPECT_TRUE(events.KeyDown(Key::End));
    EXPECT_TRUE(events.KeyDown(Key::Home));
    EXPECT_FALSE(events.KeyDown(Key::Enter));  // neither confirms
    EXPECT_EQ(clicks, (std::vector<std::string>{"Oldest", "Newest"}));

    // The backdrop hides both buttons from their keys just as it does from clicks, so the count
    // stays at the two presses made before.
    Popup("Popup");  // covers both
    EXPECT_FALSE(events.KeyDown(Key::Home));
    EXPECT_FALSE(events.KeyDown(Key::End));
    EXPECT_EQ(clicks.size(), 2u);
}

}  // namespace
