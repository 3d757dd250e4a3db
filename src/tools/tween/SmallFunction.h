#pragma once
// The toolkit's callable: like std::function, but arguments are passed on by value (in registers)
// rather than through references to temporaries, and a small functor (a lambda holding up to two
// pointers, or a value the size of a quaternion) lives inside the callable. One that is also
// trivially copyable is copied and moved as plain bytes, so the tween runner's per-frame calls and
// its per-tween setup stay short. Larger functors live on the heap. An empty callable (default,
// nullptr, or made from an empty std::function or a null function pointer) tests false, and
// calling it throws std::bad_function_call.
//
//   SmallFunction<void(float)> setVolume = [&source](float v) { source.volume = v; };
//   SmallFunction<float()> target = [] { return 1.0f; };

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Corvane::Tools::Tween {

template <typename Signature>
class SmallFunction;

template <typename R, typename... Args>
class SmallFunction<R(Args...)> {
public:
    SmallFunction() noexcept = default;
    SmallFunction(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)

    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, SmallFunction> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
    // The constraint keeps copies and moves away from this constructor.
    SmallFunction(F&& functor) {  // NOLINT(google-explicit-constructor,bugprone-forwarding-reference-overload)
        using Fn = std::decay_t<F>;
        if constexpr (std::is_constructible_v<bool, const Fn&>) {
            if (!static_cast<bool>(functor)) return;  // an empty std::function or a null function pointer
        }
        if constexpr (FitsInline<Fn>()) {
            ::new (static_cast<void*>(m_Storage)) Fn(std::forward<F>(functor));
            m_Invoke = &InvokeInline<Fn>;
            if constexpr (!kPlainBytes<Fn>) m_Manage = &ManageInline<Fn>;
        } else {
            HeapSlot() = new Fn(std::forward<F>(functor));
            m_Invoke = &InvokeHeap<Fn>;
            m_Manage = &ManageHeap<Fn>;
        }
    }

    SmallFunction(const SmallFunction& other) { CopyFrom(other); }
    SmallFunction(SmallFunction&& other) noexcept { TakeFrom(other); }
    SmallFunction& operator=(const SmallFunction& other) {
        if (this != &other) *this = SmallFunction(other);
        return *this;
    }
    SmallFunction& operator=(SmallFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    SmallFunction& operator=(std::nullptr_t) noexcept {
        Reset();
        return *this;
    }
    ~SmallFunction() { Reset(); }

    R operator()(Args... args) const {
        if (m_Invoke == nullptr) throw std::bad_function_call();
        return m_Invoke(const_cast<unsigned char*>(m_Storage), std::forward<Args>(args)...);
    }
    [[nodiscard]] explicit operator bool() const noexcept { return m_Invoke != nullptr; }
    /// Calls a callable that the caller knows to be set, without the test for an empty one (the
    /// tween step's case: a process runs only with its update action set).
    R CallSet(Args... args) const {
        return m_Invoke(const_cast<unsigned char*>(m_Storage), std::forward<Args>(args)...);
    }

private:
    enum class Op { Copy, Move, Destroy };
    static constexpr std::size_t kSize = 2 * sizeof(void*);

    template <typename Fn>
    static constexpr bool FitsInline() noexcept {
        // NOLINTNEXTLINE(misc-redundant-expression): both alignments are often 8
        return sizeof(Fn) <= kSize && alignof(Fn) <= alignof(void*) && std::is_nothrow_move_constructible_v<Fn>;
    }
    /// Trivially copyable functors (which also have trivial destructors) are copied as bytes.
    template <typename Fn>
    static constexpr bool kPlainBytes = std::is_trivially_copyable_v<Fn>;

    void*& HeapSlot() noexcept { return *std::launder(reinterpret_cast<void**>(m_Storage)); }

    template <typename Fn>
    static R InvokeInline(unsigned char* storage, Args... args) {
        return (*std::launder(reinterpret_cast<Fn*>(storage)))(std::forward<Args>(args)...);
    }
    template <typename Fn>
    static R InvokeHeap(unsigned char* storage, Args... args) {
        return (*static_cast<Fn*>(*std::launder(reinterpret_cast<void**>(storage))))(std::forward<Args>(args)...);
    }

    // Copy: `to` is raw storage and gets a copy of `from`. Move: the same, and `from`'s functor is
    // over. Destroy: ends `from`'s functor. Functors of plain bytes have no manager at all.
    template <typename Fn>
    static void ManageInline(Op op, SmallFunction& from, SmallFunction& to) {
        Fn* source = std::launder(reinterpret_cast<Fn*>(from.m_Storage));
        switch (op) {
            case Op::Copy:
                ::new (static_cast<void*>(to.m_Storage)) Fn(*source);
                break;
            case Op::Move:
                ::new (static_cast<void*>(to.m_Storage)) Fn(std::move(*source));
                source->~Fn();
                break;
            case Op::Destroy:
                source->~Fn();
                break;
        }
    }
    template <typename Fn>
    static void ManageHeap(Op op, SmallFunction& from, SmallFunction& to) {
        switch (op) {
            case Op::Copy:
                to.HeapSlot() = new Fn(*static_cast<Fn*>(from.HeapSlot()));
                break;
            case Op::Move:
                to.HeapSlot() = from.HeapSlot();
                break;
            case Op::Destroy:
                delete static_cast<Fn*>(from.HeapSlot());
                break;
        }
    }

    void CopyFrom(const SmallFunction& other) {
        if (other.m_Manage) {
            other.m_Manage(Op::Copy, const_cast<SmallFunction&>(other), *this);
        } else {
            std::memcpy(m_Storage, other.m_Storage, kSize);
        }
        m_Invoke = other.m_Invoke;
        m_Manage = other.m_Manage;
    }
    void TakeFrom(SmallFunction& other) noexcept {
        if (other.m_Manage) {
            other.m_Manage(Op::Move, other, *this);
        } else {
            std::memcpy(m_Storage, other.m_Storage, kSize);
        }
        m_Invoke = std::exchange(other.m_Invoke, nullptr);
        m_Manage = std::exchange(other.m_Manage, nullptr);
    }
    void Reset() noexcept {
        if (m_Manage) m_Manage(Op::Destroy, *this, *this);
        m_Invoke = nullptr;
        m_Manage = nullptr;
    }

    alignas(void*) unsigned char m_Storage[kSize] = {};
    R (*m_Invoke)(unsigned char*, Args...) = nullptr;
    void (*m_Manage)(Op, SmallFunction&, SmallFunction&) = nullptr;
};

}  // namespace Corvane::Tools::Tween
