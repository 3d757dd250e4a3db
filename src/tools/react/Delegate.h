#pragma once
// A callable that knows who it is, so that a subscriber can later be found and removed again
// (ReactVar::Unsubscribe). Two delegates are equal when they
//   - call the same member function on the same object,
//   - call the same free function, or
//   - are copies of one delegate made from a lambda or other functor (copies share an identity;
//     two delegates made separately from the same lambda expression are different).
// A delegate made from nothing to call (a null function or member pointer, a null object, an empty
// std::function) is empty. Empty delegates are equal to each other. Calling an empty delegate
// throws std::bad_function_call.
//
// Removing a member-function subscriber: make a delegate from the same object and function again.
//
//   struct Hud {
//       void OnMoney(int value);
//   } hud;
//   money.Subscribe({&hud, &Hud::OnMoney});
//   money.Unsubscribe({&hud, &Hud::OnMoney});   // equal: same object, same function
//
// Removing a lambda subscriber: keep the delegate (or a copy of it) and hand that back.
//
//   Delegate<void(int)> log = [](int value) { Print(value); };
//   money.Subscribe(log);
//   money.Unsubscribe(log);                      // equal: a copy of the same delegate
//   money.Unsubscribe([](int value) { Print(value); });   // a new lambda: removes nothing

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Corvane::Tools::ReactVars {

template <typename Signature>
class Delegate;

template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() noexcept = default;
    Delegate(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)

    /// Calls `method` on `object`.
    template <typename C>
    Delegate(C* object, R (C::*method)(Args...)) noexcept {
        if (object == nullptr || method == nullptr) return;
        m_Object = object;
        StoreMethod(method);
        m_Invoke = [](const Delegate& self, Args... args) -> R {
            return (static_cast<C*>(self.m_Object)->*self.LoadMethod<R (C::*)(Args...)>())(std::forward<Args>(args)...);
        };
        m_Same = &SameMethod<R (C::*)(Args...)>;
    }
    template <typename C>
    Delegate(const C* object, R (C::*method)(Args...) const) noexcept {
        if (object == nullptr || method == nullptr) return;
        m_Object = const_cast<C*>(object);
        StoreMethod(method);
        m_Invoke = [](const Delegate& self, Args... args) -> R {
            return (static_cast<const C*>(self.m_Object)->*self.LoadMethod<R (C::*)(Args...) const>())(
                std::forward<Args>(args)...);
        };
        m_Same = &SameMethod<R (C::*)(Args...) const>;
    }

    /// Calls a free (or static member) function.
    Delegate(R (*function)(Args...)) noexcept {  // NOLINT(google-explicit-constructor)
        if (function == nullptr) return;
        StoreMethod(function);
        m_Invoke = [](const Delegate& self, Args... args) -> R {
            return self.LoadMethod<R (*)(Args...)>()(std::forward<Args>(args)...);
        };
        m_Same = &SameMethod<R (*)(Args...)>;
    }

    /// Calls a lambda or other functor; copies of this delegate share its identity.
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    // The constraint keeps copies and moves away from this constructor.
    Delegate(F&& functor)  // NOLINT(google-explicit-constructor,bugprone-forwarding-reference-overload)
        : m_Functor(std::make_shared<std::function<R(Args...)>>(std::forward<F>(functor))) {
        if (!*m_Functor) {  // an empty std::function (or a null pointer it was made from)
            m_Functor.reset();
            return;
        }
        m_Invoke = [](const Delegate& self, Args... args) -> R {
            return (*self.m_Functor)(std::forward<Args>(args)...);
        };
    }

    R operator()(Args... args) const {
        if (m_Invoke == nullptr) throw std::bad_function_call();
        return m_Invoke(*this, std::forward<Args>(args)...);
    }

    [[nodiscard]] explicit operator bool() const noexcept { return m_Invoke != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        if (a.m_Functor || b.m_Functor) return a.m_Functor == b.m_Functor;
        if (a.m_Same != b.m_Same) return false;
        return a.m_Same == nullptr || a.m_Same(a, b);
    }

private:
    // Room for any member-function pointer of a class without virtual bases (two words on Itanium).
    static constexpr std::size_t kMethodSize = 2 * sizeof(void*);

    template <typename M>
    void StoreMethod(M method) noexcept {
        static_assert(sizeof(M) <= kMethodSize && std::is_trivially_copyable_v<M>);
        std::memcpy(m_Method, &method, sizeof(M));
    }
    template <typename M>
    [[nodiscard]] M LoadMethod() const noexcept {
        M method;
        std::memcpy(&method, m_Method, sizeof(M));
        return method;
    }
    template <typename M>
    static bool SameMethod(const Delegate& a, const Delegate& b) noexcept {
        return a.m_Object == b.m_Object && a.LoadMethod<M>() == b.LoadMethod<M>();
    }

    R (*m_Invoke)(const Delegate&, Args...) = nullptr;
    // For member and free functions: how to compare two of the same kind (null for functors).
    bool (*m_Same)(const Delegate&, const Delegate&) noexcept = nullptr;
    void* m_Object = nullptr;
    alignas(void*) unsigned char m_Method[kMethodSize] = {};
    std::shared_ptr<std::function<R(Args...)>> m_Functor;
};

}  // namespace Corvane::Tools::ReactVars
