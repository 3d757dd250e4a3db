#pragma once
// Call-if-set helpers for the toolkit's callables: each does nothing for an empty callable.

#include <functional>
#include <type_traits>

namespace Corvane::Tools::Tween {

class ActionExtension {
public:
    ActionExtension() = delete;

    static void InvokeIfNotNull(const std::function<void()>& action) {
        if (action) action();
    }

    template <typename T>
    static void InvokeIfNotNull(const std::function<void(T)>& action, std::type_identity_t<T> parameter) {
        if (action) action(std::move(parameter));
    }
};

}  // namespace Corvane::Tools::Tween
