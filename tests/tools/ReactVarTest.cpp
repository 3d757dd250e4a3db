/*
 * Pins down how Delegate compares and calls its target, and how ReactVar keeps and runs a chain of
 * such delegates. The two belong together, because Unsubscribe finds its entry by delegate
 * equality. Most tests let subscribers append to a list of strings, so that one comparison checks
 * who ran, in which order and with which value. The chain is seen through action(), a shared
 * pointer that is null when nobody is subscribed. The later tests cover changes during a
 * notification, a throwing subscriber, empty delegates and replacing the whole chain.
 */
#include "tools/react/Delegate.h"
#include "tools/react/ReactVars.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Corvane::Tools::ReactVars::Delegate;
using Corvane::Tools::ReactVars::ReactColor;
using Corvane::Tools::ReactVars::ReactInt;
using Corvane::Tools::ReactVars::ReactVar;

// Recorders write into a vector owned by the test, and several may share it, which makes the order
// between them visible. Take writes the name and the value, so "r2" called with 7 gives "r27".
struct Recorder {
    std::vector<std::string>* out;
    std::string name;
    // Non-const on purpose: delegates to const and non-const members are both tested.
    // NOLINTBEGIN(readability-make-member-function-const)
    void Take(int v) { out->push_back(name + std::to_string(v)); }
    void Other(int v) { out->push_back("other" + std::to_string(v)); }
    // NOLINTEND(readability-make-member-function-const)
    void Peek(int v) const { out->push_back("peek" + std::to_string(v)); }
};

// The two functions have the same signature and the same empty body, so a comparison can tell them
// apart only by address.
void FreeA(int) {}
void FreeB(int) {}

TEST(Delegate, EqualityIsSameObjectAndSameFunctionOrASharedFunctor) {
    std::vector<std::string> out;
    Recorder r1{&out, "r1"};
    Recorder r2{&out, "r2"};
    const Delegate<void(int)> lambda = [](int) {};
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is tested
    const Delegate<void(int)> lambdaCopy = lambda;
    // The text is the same as above, but each lambda expression has a type and an object of its
    // own, so this delegate must not equal the first.
    const Delegate<void(int)> sameLambdaAgain = [](int) {};
    struct Case {
        Delegate<void(int)> a;
        Delegate<void(int)> b;
        bool equal;
        const char* what;
    };
    const Case cases[] = {
        {{&r1, &Recorder::Take}, {&r1, &Recorder::Take}, true, "same object, same method"},
        {{&r1, &Recorder::Take}, {&r2, &Recorder::Take}, false, "other object"},
        {{&r1, &Recorder::Take}, {&r1, &Recorder::Other}, false, "other method"},
        {{&r1, &Recorder::Peek}, {&r1, &Recorder::Peek}, true, "const method"},
        {lambda, lambdaCopy, true, "copies of one lambda delegate"},
        {lambda, sameLambdaAgain, false, "separately made lambdas"},
        {&FreeA, &FreeA, true, "same free function"},
        {&FreeA, &FreeB, false, "other free function"},
        {&FreeA, {&r1, &Recorder::Take}, false, "free function and method"},
        {{}, {}, true, "both empty"},
        {{}, lambda, false, "empty and set"},
    };
    // Both directions are checked, since the operands may hold different sorts of target, such as
    // a free function and a method.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
        EXPECT_EQ(c.b == c.a, c.equal) << c.what;
    }

    Delegate<void(int)>{&r2, &Recorder::Take}(7);
    Delegate<void(int)>{&r1, &Recorder::Peek}(8);
    EXPECT_EQ(out, (std::vector<std::string>{"r27", "peek8"}));
    // An empty delegate can be compared and copied, but calling it throws, as an empty
    // std::function does.
    EXPECT_THROW(Delegate<void(int)>{}(1), std::bad_function_call);
}

TEST(ReactVar, SubscribersRunInOrderAndUnsubscribeRemovesTheLastOccurrence) {
    std::vector<std::string> out;
    Recorder a{&out, "A"};
    const Delegate<void(int)> b = [&out](int v) { out.push_back("B" + std::to_string(v)); };
    ReactInt value(5);
    // Subscribing appends and keeps duplicates, so the chain is now A, B, A.
    value.Subscribe({&a, &Recorder::Take}).Subscribe(b).Subscribe({&a, &Recorder::Take});
    EXPECT_TRUE(out.empty());  // subscribing does not call

    value.SetValue(5);  // the same value notifies again
    EXPECT_EQ(out, (std::vector<std::string>{"A5", "B5", "A5"}));

    out.clear();
    // Removing the last A leaves A, B. Had the first one gone, the output would be B6, A6.
    value.Unsubscribe({&a, &Recorder::Take}).SetValue(6);
    EXPECT_EQ(out, (std::vector<std::string>{"A6", "B6"}));

    out.clear();
    const auto chain = value.action();
    value.Unsubscribe([](int) {});  // never subscribed: the chain stays as it was
    // Equal pointers show that an Unsubscribe without a match keeps the very same chain object.
    EXPECT_EQ(value.action(), chain);
    value.Unsubscribe(b).Unsubscribe({&a, &Recorder::Take});
    // When the last subscriber leaves, the chain becomes null and not an empty list. SetValue
    // below still stores 7 with nobody to tell.
    EXPECT_EQ(value.action(), nullptr);
    value.SetValue(7);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(value.Value(), 7);
}

TEST(ReactVar, CallPushesTheCurrentValueAndDoesNothingWithoutSubscribers) {
    ReactColor colour(engine::Color(1, 0, 0, 1));
    // Call returns the variable itself, so it can be chained, and is harmless without subscribers.
    EXPECT_EQ(&colour.Call(), &colour);
    std::vector<engine::Color> seen;
    colour.Subscribe([&seen](engine::Color c) { seen.push_back(c); }).Call();
    EXPECT_EQ(seen, std::vector<engine::Color>{engine::Color(1, 0, 0, 1)});
    colour.UnsubscribeAll().SetValue(engine::Color::White());
    // The size stays at 1 because the white value was stored after the only subscriber had been
    // removed.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(colour.Value(), engine::Color::White());
}

TEST(ReactVar, ANotificationWalksTheChainAsItWasWhenItBegan) {
    ReactInt value;
    std::vector<std::string> out;
    Delegate<void(int)> self;
    // The lambda captures `self` by reference because the delegate gets its target only with this
    // assignment. The subscribed copy shares the functor with `self`, so the Unsubscribe inside
    // finds it.
    self = [&](int v) {
        out.push_back("self" + std::to_string(v));
        value.Unsubscribe(self);
        value.Subscribe([&out](int w) { out.push_back("late" + std::to_string(w)); });
    };
    value.Subscribe(self).Subscribe([&out](int v) { out.push_back("other" + std::to_string(v)); });
    // The walk began with self, other. While it runs, self turns the chain into other, late, yet
    // the old one is finished: "other1" is not skipped and there is no "late1".
    value.SetValue(1);
    EXPECT_EQ(out, (std::vector<std::string>{"self1", "other1"}));
    out.clear();
    // The second notification starts from the changed chain, so self is gone and the late
    // subscriber runs after the other one.
    value.SetValue(2);
    EXPECT_EQ(out, (std::vector<std::string>{"other2", "late2"}));
}

// The value is stored before the subscribers run, so it stays at 2 although the exception leaves
// SetValue. Subscribers further down the chain are not called.
TEST(ReactVar, AThrowingSubscriberStopsTheNotificationAfterTheValueIsStored) {
    ReactInt value(1);
    int laterCalls = 0;
    value.Subscribe([](int) { throw std::runtime_error("subscriber failed"); }).Subscribe([&](int) { ++laterCalls; });
    EXPECT_THROW(value.SetValue(2), std::runtime_error);
    EXPECT_EQ(value.Value(), 2);
    EXPECT_EQ(laterCalls, 0);
}

TEST(ReactVar, AnEmptySubscriberIsIgnoredAndTheOthersStillRun) {
    std::vector<std::string> out;
    Recorder recorder{&out, "R"};
    void (*noFunction)(int) = nullptr;
    void (Recorder::*noMethod)(int) = nullptr;
    Recorder* noObject = nullptr;
    struct Case {
        Delegate<void(int)> empty;
        const char* what;
    };
    // Five ways to end up without a target. A delegate built from a null function, method or
    // object must count as empty from the start, not first fail when called.
    const Case cases[] = {
        {Delegate<void(int)>{}, "empty delegate"},    {std::function<void(int)>{}, "empty std::function"},
        {noFunction, "null function pointer"},        {{&recorder, noMethod}, "null member function"},
        {{noObject, &Recorder::Take}, "null object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        out.clear();
        EXPECT_FALSE(c.empty);
        EXPECT_THROW(c.empty(1), std::bad_function_call);

        ReactInt value;
        const Delegate<void(int)> last = [&out](int v) { out.push_back("L" + std::to_string(v)); };
        value.Subscribe({&recorder, &Recorder::Take}).Subscribe(c.empty).Subscribe(last);
        ASSERT_TRUE(value.action());
        // Three Subscribe calls leave two entries: the empty one is dropped on the way in, so the
        // notification cannot throw on it and "L3" is still reached.
        EXPECT_EQ(value.action()->size(), 2u);
        EXPECT_NO_THROW(value.SetValue(3));
        EXPECT_EQ(out, (std::vector<std::string>{"R3", "L3"}));

        const auto chain = value.action();
        value.Unsubscribe(c.empty);
        // Unsubscribing an empty delegate matches nothing and leaves the same chain object in
        // place.
        EXPECT_EQ(value.action(), chain);

        ReactInt alone;
        alone.Subscribe(c.empty);
        // An empty subscriber must not create a chain, or a test of action() for null would report
        // a subscriber that is not there.
        EXPECT_EQ(alone.action(), nullptr) << "nobody subscribed";
    }
}

TEST(ReactVar, ReplacingTheChainLeavesOutEmptySubscribers) {
    int calls = 0;
    ReactInt value;
    // SetAction takes a ready-made list that has not passed through Subscribe, so it has to filter
    // by itself: of these three entries only the counting lambda is kept.
    value.SetAction(std::make_shared<const std::vector<Delegate<void(int)>>>(
        std::vector<Delegate<void(int)>>{{}, [&calls](int) { ++calls; }, std::function<void(int)>{}}));
    ASSERT_TRUE(value.action());
    EXPECT_EQ(value.action()->size(), 1u);
    EXPECT_NO_THROW(value.SetValue(1));
    EXPECT_EQ(calls, 1);
    // The argument 1 is a size: the vector holds one default-made, empty delegate. Filtering
    // leaves nothing, and the result is null again.
    value.SetAction(std::make_shared<const std::vector<Delegate<void(int)>>>(1));
    EXPECT_EQ(value.action(), nullptr) << "only empty subscribers: nobody subscribed";
}

TEST(ReactVar, ReplacingTheChainSwapsEverySubscriber) {
    ReactVar<std::string> text;
    std::vector<std::string> out;
    text.Subscribe([&out](const std::string& s) { out.push_back("old " + s); });
    ReactVar<std::string> other;
    other.Subscribe([&out](const std::string& s) { out.push_back("new " + s); });
    // The new chain takes the place of the old one and is not added to it, so "old x" does not
    // appear.
    text.SetAction(other.action());
    text.SetValue("x");
    EXPECT_EQ(out, std::vector<std::string>{"new x"});
}

}  // namespace
