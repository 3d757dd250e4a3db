#pragma once
// Call-if-set helpers for the toolkit's callables (SmallFunction, std::function, Delegate, function
// pointers): each does nothing for an empty callable.

#include <utility>

namespace Corvane::Tools::Tween {

class ActionExtension {
public:
    ActionExtension() = delete;

    template <typename Action>
    static void InvokeIfNotNull(const Action& action) {
        if (action) action();
    }

    template <typename Action, typename Parameter>
    static void InvokeIfNotNull(const Action& action, Parameter&& parameter) {
        if (action) action(std::forward<Parameter>(parameter));
    }
};

}  // namespace Corvane::Tools::Tween
