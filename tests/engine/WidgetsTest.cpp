// The widgets the player operates (Button, Toggle, InputField) and the signal behind their events.

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/Scene.h"
#include "engine/Signal.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

// Emit(1) runs self and killer only: later is still connected when the emission starts, but killer
// disconnects it before its turn, and the observer killer adds waits for the next emission.
// Emit(2) then gives killer2 and new2, and the second observer killer adds during it stays silent
// in the same way.
TEST(Signal, ObserversMayDisconnectAndConnectWhileItEmits) {
    Signal<int> s;
    std::vector<std::string> calls;
    // Both handles are declared before the lambdas because these capture them by reference; later
    // is assigned only after killer is connected, yet killer sees the final handle when it runs.
    Connection self;
    Connection later;
    self = s.Connect([&](int v) {
        calls.push_back("self" + std::to_string(v));
        self.Disconnect();
    });
    s.Connect([&](int v) {
        calls.push_back("killer" + std::to_string(v));
        later.Disconnect();
        s.Connect([&](int w) { calls.push_back("new" + std::to_string(w)); });
    });
    later = s.Connect([&](int v) { calls.push_back("later" + std::to_string(v)); });
    s.Emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"self1", "killer1"}));
    calls.clear();
    s.Emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"killer2", "new2"}));
}

TEST(Signal, ConnectionsOutliveTheSignalAndExceptionsLeaveItConsistent) {
    Connection kept;
    {
        Signal<> s;
        int calls = 0;
        Connection thrower = s.Connect([] { throw std::runtime_error("observer failed"); });
        kept = s.Connect([&] { ++calls; });
        // The exception passes out through Emit, and thrower was connected first, so the counting
        // observer is not reached and calls stays 0. The next Emit, with thrower gone, brings it
        // to 1, which shows the signal still works after being interrupted.
        EXPECT_THROW(s.Emit(), std::runtime_error);
        thrower.Disconnect();
        s.Emit();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(s.size(), 1u);
        EXPECT_TRUE(kept.connected());
    }
    EXPECT_FALSE(kept.connected());
    kept.Disconnect();  // the signal is gone: harmless
}

// GoogleTest builds a new fixture for each test, so every test has its own Scene, and Make puts
// its objects directly under that scene's canvas.
struct WidgetScene : ::testing::Test {
    Scene scene;
    GameObject* Make(const char* name) { return scene.CreateObject(name, &scene.canvas()); }
};

using Widgets = WidgetScene;

// Press reports whether the click went through. Of the four presses only the first does, so clicks
// ends at 1: the refused ones must not reach the listener either.
TEST_F(Widgets, ButtonClicksOnlyWhenInteractableAndShown) {
    auto* button = Make("Button")->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    EXPECT_TRUE(button->Press());
    button->SetInteractable(false);
    EXPECT_FALSE(button->Press());
    button->SetInteractable(true);
    button->gameObject().SetActive(false);
    EXPECT_FALSE(button->Press());
    // Active again before Destroy, so the last refusal can come only from the pending destruction
    // and not from the object being hidden.
    button->gameObject().SetActive(true);
    Destroy(&button->gameObject());
    EXPECT_FALSE(button->Press());  // pending destruction counts as gone for input
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ToggleGroupKeepsOneOn) {
    auto* group = Make("Group")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        Toggle* t = Make("T")->AddComponent<Toggle>();
        t->SetGroup(group);
        // The index is captured by value because the loop variable is gone by the time a toggle
        // fires; events is shared by reference, so the order across toggles is recorded.
        t->onValueChanged.Connect([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    // Gives the group a toggle that is on without adding an event, so the list checked below holds
    // only what the press caused.
    toggles[0]->SetIsOnWithoutNotify(true);

    EXPECT_TRUE(toggles[2]->Press());
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "2+"}));  // the others switch off first
    EXPECT_FALSE(toggles[2]->Press());                          // the one that is on stays on
    toggles[2]->SetIsOn(true);                                  // no change: no event
    EXPECT_EQ(events.size(), 2u);

    // With switching off allowed, pressing the toggle that is on turns it off, and the group may
    // have none on.
    group->allowSwitchOff = true;
    EXPECT_TRUE(toggles[2]->Press());
    EXPECT_FALSE(toggles[0]->isOn() || toggles[1]->isOn() || toggles[2]->isOn());

    // Leaving the group, and the group going away, leave no dangling members.
    toggles[1]->SetGroup(nullptr);
    EXPECT_EQ(group->toggles().size(), 2u);
    Destroy(&group->gameObject());
    // Destruction is carried out by the step, after which the toggles that were still members
    // report no group. Toggle 0 is off here, so its press switches it on by itself.
    scene.Step(0.1f);
    EXPECT_EQ(toggles[0]->group(), nullptr);
    EXPECT_TRUE(toggles[0]->Press());
}

// A limit of 0 means no limit; otherwise it counts characters, not bytes. The six Cyrillic letters
// in the table take 12 bytes, and a limit of 4 keeps four letters, 8 bytes.
struct TypeCase {
    InputField::ContentType type;
    int limit;
    std::string typed;
    std::string expected;
};

TEST_F(Widgets, InputFieldFiltersTypedText) {
    using CT = InputField::ContentType;
    // An integer field keeps ASCII digits wherever they stand and a minus only at the very start:
    // "5-" loses its minus, "--1" keeps one, and "1.5e3 " shrinks to "153" instead of being read
    // as a number.
    const TypeCase cases[] = {
        {CT::IntegerNumber, 0, "12a3", "123"},
        {CT::IntegerNumber, 0, "-5", "-5"},
        {CT::IntegerNumber, 0, "5-", "5"},
        {CT::IntegerNumber, 0, "--1", "-1"},
        {CT::IntegerNumber, 0, "1.5e3 ", "153"},
        {CT::IntegerNumber, 0, "\xD9\xA1\xD9\xA2", ""},  // Arabic-Indic digits are not ASCII digits
        {CT::IntegerNumber, 0,
         "\xFF"
         "7\xC3",
         "7"},  // malformed bytes are dropped
        {CT::IntegerNumber, 3, "12345", "123"},
        {CT::Standard, 4, "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2"},
        {CT::Standard, 0, "a\nb\tc", "abc"},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* field = Make("Field")->AddComponent<InputField>();
        field->contentType = c.type;
        field->SetCharacterLimit(c.limit);
        field->Type(c.typed);
        EXPECT_EQ(field->text(), c.expected);
    }
}

TEST_F(Widgets, ALowerCharacterLimitCutsTheTextToWholeCharacters) {
    auto* field = Make("Field")->AddComponent<InputField>();
    std::vector<std::string> changes;
    field->onValueChanged.Connect([&](const std::string& t) { changes.push_back(t); });
    field->SetText("\xD0\xB4\xD0\xB0\xD0\xBD");  // three two-byte letters
    // Three letters fit a limit of 5 although they take six bytes, so nothing changes and no event
    // is sent. The limit of 2 then cuts one letter and reports it.
    field->SetCharacterLimit(5);
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "\xD0\xB4\xD0\xB0");
    field->SetCharacterLimit(0);
    field->SetCharacterLimit(-3);  // no limit either
    EXPECT_EQ(field->characterLimit(), 0);
    field->Type("xyz");
    EXPECT_EQ(changes,
              (std::vector<std::string>{"\xD0\xB4\xD0\xB0\xD0\xBD", "\xD0\xB4\xD0\xB0", "\xD0\xB4\xD0\xB0xyz"}));
}

TEST_F(Widgets, InputFieldRefreshesItsLabelsAndReportsEachChangeOnce) {
    GameObject* root = Make("Field");
    auto* field = root->AddComponent<InputField>();
    field->SetTextComponent(scene.CreateObject("Text", root)->AddComponent<Text>());
    field->SetPlaceholder(scene.CreateObject("Placeholder", root)->AddComponent<Text>());
    field->contentType = InputField::ContentType::IntegerNumber;
    std::vector<std::string> changes;
    field->onValueChanged.Connect([&](const std::string& t) { changes.push_back(t); });

    // Hidden by hand first, so that finding it active after the step proves Start refreshed it.
    field->placeholder()->gameObject().SetActive(false);
    scene.Step(0.1f);  // Start shows the placeholder of the empty field
    EXPECT_TRUE(field->placeholder()->gameObject().activeSelf());
    // One Type call sends one event with the filtered result "42", not one for each character.
    field->Type("4x2");
    EXPECT_EQ(field->textComponent()->text(), "42");
    EXPECT_FALSE(field->placeholder()->gameObject().activeSelf());
    field->Type("x");  // nothing accepted: no event
    field->Backspace();
    field->Backspace();
    field->Backspace();  // already empty: no event
    EXPECT_TRUE(field->placeholder()->gameObject().activeSelf());
    field->SetText("-7");
    field->SetText("-7");
    EXPECT_EQ(changes, (std::vector<std::string>{"42", "4", "", "-7"}));
    field->SetTextWithoutNotify("");
    EXPECT_EQ(changes.size(), 4u);
    EXPECT_TRUE(field->placeholder()->gameObject().activeSelf());

    field->SetText("\xD0\xB4\xD0\xB0");  // Backspace removes a whole UTF-8 character
    field->Backspace();
    EXPECT_EQ(field->text(), "\xD0\xB4");
}

}  // namespace
}  // namespace engine::testing
