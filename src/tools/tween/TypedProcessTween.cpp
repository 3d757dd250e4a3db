#include "tools/tween/TypedProcessTween.h"

#include "tools/tween/Tween.h"

#include <vector>

namespace Corvane::Tools::Tween {

template <typename T>
TypedProcessTween<T>::TypedProcessTween(Tween* runner) noexcept : ProcessTween(Components::kind, runner) {
    SetStep(&Step<kAnyType>, &RunWalk<kAnyType, false>);
}

// The loop of Tween::Update, run inside the step for as long as the entries share it: no call per
// tween, the easing kind, value type and clock known to the compiler, and no test of the state
// (only a running process has this walk). Each entry is stepped as the runner would: the walk index
// first (a tween leaving during its own step is found there), the list re-read after every step (a
// step may start tweens, which join this walk at its end, or stop later ones, which leave holes),
// and an error out of a completion callback logged before the walk goes on.
template <typename T>
template <int Type, bool Scaled>
std::size_t TypedProcessTween<T>::RunWalk(Tween& runner, std::size_t index, const FrameNow& now) {
    const std::vector<ProcessTween*>& active = runner.m_ActiveTweens;
    constexpr WalkFunction self = &RunWalk<Type, Scaled>;
    const double clockNow = now.time[Scaled];
    ProcessTween* process = active[index];
    for (;;) {
        runner.m_WalkIndex = index;
        try {
            static_cast<TypedProcessTween&>(*process).template RunAs<TypedProcessTween, Type>(clockNow);
        } catch (...) {
            Tween::LogWalkError();
        }
        ++index;
        ProcessTween* const* next = active.data() + index;
        if (next >= active.data() + active.size()) return index;
        process = *next;
        if (process == nullptr || process->m_Walk != self) return index;
    }
}

template <typename T>
ProcessTween::WalkFunction TypedProcessTween<T>::WalkFor(TweenType type, bool scaledTime) noexcept {
    // [clock][easing kind], the clock as FrameNow indexes it.
    static constexpr std::array<std::array<WalkFunction, 16>, 2> walks = [] {
        std::array<std::array<WalkFunction, 16>, 2> all{};
        [&]<std::size_t... Types>(std::index_sequence<Types...>) {
            ((all[0][Types] = &RunWalk<static_cast<int>(Types), false>), ...);
            ((all[1][Types] = &RunWalk<static_cast<int>(Types), true>), ...);
        }(std::make_index_sequence<16>{});
        return all;
    }();
    const auto index = static_cast<std::uint32_t>(type);
    if (index >= walks[0].size()) return scaledTime ? &RunWalk<kAnyType, true> : &RunWalk<kAnyType, false>;
    return walks[scaledTime ? 1 : 0][index];
}

template class TypedProcessTween<float>;
template class TypedProcessTween<std::int32_t>;
template class TypedProcessTween<engine::Vector2>;
template class TypedProcessTween<engine::Vector3>;
template class TypedProcessTween<engine::Vector4>;
template class TypedProcessTween<engine::Color>;
template class TypedProcessTween<engine::Quaternion>;

}  // namespace Corvane::Tools::Tween
