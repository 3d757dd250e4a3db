#include "tools/tween/Tween.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace Corvane::Tools::Tween {

Tween::Tween() = default;
Tween::~Tween() = default;

int Tween::activeTweenCount() const noexcept { return static_cast<int>(m_ActiveTweens.size() - m_Holes); }

int Tween::dormantTweenCount() const noexcept {
    const std::size_t idle = m_TweenFloatQueue.size() + m_TweenIntQueue.size() + m_TweenVector2Queue.size() +
                             m_TweenVector3Queue.size() + m_TweenVector4Queue.size() + m_TweenColorQueue.size() +
                             m_TweenQuaternionQueue.size();
    return static_cast<int>(idle);
}

Tween& Tween::instance() {
    engine::Scene* scene = engine::Scene::Current();
    Tween* runner = m_Instance.get();
    if (runner != nullptr && (scene == nullptr || &runner->scene() == scene)) return *runner;
    if (scene == nullptr) throw std::logic_error("the tween runner needs a current scene");
    runner = scene->CreateObject("CorvaneTweenModule")->AddComponent<Tween>();
    m_Instance = runner;
    return *runner;
}

bool Tween::TweenIsActive(std::int32_t id) {
    const Tween& runner = instance();
    return std::any_of(runner.m_ActiveTweens.begin(), runner.m_ActiveTweens.end(),
                       [id](const ProcessTween* tween) { return tween != nullptr && tween->tweenId() == id; });
}

void Tween::StopTween(std::int32_t id, bool callCallback) {
    const Tween& runner = instance();
    for (ProcessTween* tween : runner.m_ActiveTweens) {
        if (tween != nullptr && tween->tweenId() == id) {
            tween->StopTween(callCallback);
            return;
        }
    }
}

void Tween::Release(ProcessTween* tween) {
    if (tween == nullptr) return;
    Tween* runner = tween->m_Runner;
    if (runner == nullptr) return;  // a process outside any runner has no list and no pool
    runner->RemoveActive(tween);
    if (tween->InCall()) {
        tween->m_Calls |= ProcessTween::kReleasePending;  // the pool gets it once its own call returns
    } else {
        runner->ReturnToPool(tween);
    }
}

void Tween::Update() {
    if (m_FirstFrame) {
        m_FirstFrame = false;
        return;
    }
    // The clock stands still within a frame, so it is read once for the whole walk. The length is
    // re-read before every step: tweens started during the walk (by a completion callback, say) get
    // their first update in this same walk. A tween that leaves during the walk leaves a null
    // behind, so no entry shifts under the walk; the nulls are swept out after it. Each process
    // walks on from itself over the run of entries of its own value type, easing kind and clock and
    // hands back where that run ends (see TypedProcessTween::RunWalk).
    const ProcessTween::FrameNow now = ProcessTween::FrameNow::Read();
    m_Walking = true;
    std::size_t i = 0;
    while (i < m_ActiveTweens.size()) {
        ProcessTween* tween = m_ActiveTweens[i];
        if (tween == nullptr) {
            ++i;
            continue;
        }
        i = tween->m_Walk(*this, i, now);
    }
    m_Walking = false;
    if (m_Holes > 0) {
        std::erase(m_ActiveTweens, nullptr);
        m_Holes = 0;
    }
    if (m_ReadyToKill) engine::Destroy(&gameObject());
}

void Tween::OnApplicationQuit() { m_ReadyToKill = true; }

template <typename T>
std::int32_t Tween::Start(UpdateAction<T>&& updateValue, Getter<T>&& startValue, Getter<T>&& targetValue,
                          float duration, float delay, TweenType tweenType, Callback&& callback, CurvePtr curve,
                          bool scaledTime) {
    Tween& runner = instance();
    TypedProcessTween<T>* tween = runner.QueueOf<T>().GetTween();
    const std::int32_t id = runner.NextId();
    tween->Initialize(std::move(updateValue), std::move(startValue), std::move(targetValue), duration, delay, tweenType,
                      std::move(callback), std::move(curve), scaledTime, id);
    // A start that failed (no update action, a getter missing or throwing) already gave it back.
    if (tween->tweenId() == id) runner.m_ActiveTweens.push_back(tween);
    return id;
}

void Tween::LogWalkError() {
    try {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Ошибка в обработчике завершения анимации: ") + error.what());
    } catch (...) {
        engine::Log::Error("Ошибка в обработчике завершения анимации");
    }
}

std::int32_t Tween::Unsupported() {
    engine::Log::Warning("Этот тип значения не поддерживается модулем");
    return 0;
}

template <typename T>
TweenQueue<TypedProcessTween<T>>& Tween::QueueOf() noexcept {
    if constexpr (std::is_same_v<T, float>) return m_TweenFloatQueue;
    if constexpr (std::is_same_v<T, std::int32_t>) return m_TweenIntQueue;
    if constexpr (std::is_same_v<T, engine::Vector2>) return m_TweenVector2Queue;
    if constexpr (std::is_same_v<T, engine::Vector3>) return m_TweenVector3Queue;
    if constexpr (std::is_same_v<T, engine::Vector4>) return m_TweenVector4Queue;
    if constexpr (std::is_same_v<T, engine::Color>) return m_TweenColorQueue;
    if constexpr (std::is_same_v<T, engine::Quaternion>) return m_TweenQuaternionQueue;
}

std::int32_t Tween::NextId() noexcept {
    const std::int32_t id = m_TweenIdCount;
    // After 2^31 - 1 tweens the ids begin again at 1, so that none is ever 0 or negative.
    m_TweenIdCount = id == INT32_MAX ? 1 : id + 1;
    return id;
}

void Tween::RemoveActive(ProcessTween* tween) noexcept {
    // Usually the process leaving is the one the walk is at.
    if (m_Walking && m_WalkIndex < m_ActiveTweens.size() && m_ActiveTweens[m_WalkIndex] == tween) {
        m_ActiveTweens[m_WalkIndex] = nullptr;
        ++m_Holes;
        return;
    }
    const auto it = std::find(m_ActiveTweens.begin(), m_ActiveTweens.end(), tween);
    if (it == m_ActiveTweens.end()) return;
    if (m_Walking) {
        *it = nullptr;
        ++m_Holes;
    } else {
        m_ActiveTweens.erase(it);
    }
}

void Tween::ReturnToPool(ProcessTween* tween) noexcept {
    switch (tween->kind()) {
        case ValueKind::Float:
            m_TweenFloatQueue.Put(static_cast<ProcessTweenFloat*>(tween));
            break;
        case ValueKind::Int:
            m_TweenIntQueue.Put(static_cast<ProcessTweenInt*>(tween));
            break;
        case ValueKind::Vector2:
            m_TweenVector2Queue.Put(static_cast<ProcessTweenVector2*>(tween));
            break;
        case ValueKind::Vector3:
            m_TweenVector3Queue.Put(static_cast<ProcessTweenVector3*>(tween));
            break;
        case ValueKind::Vector4:
            m_TweenVector4Queue.Put(static_cast<ProcessTweenVector4*>(tween));
            break;
        case ValueKind::Color:
            m_TweenColorQueue.Put(static_cast<ProcessTweenColor*>(tween));
            break;
        case ValueKind::Quaternion:
            m_TweenQuaternionQueue.Put(static_cast<ProcessTweenQuaternion*>(tween));
            break;
    }
}

#define CORVANE_TWEEN_INSTANTIATE(T)                                                                            \
    template std::int32_t Tween::Start<T>(UpdateAction<T>&&, Getter<T>&&, Getter<T>&&, float, float, TweenType, \
                                          Callback&&, CurvePtr, bool);
CORVANE_TWEEN_INSTANTIATE(float)
CORVANE_TWEEN_INSTANTIATE(std::int32_t)
CORVANE_TWEEN_INSTANTIATE(engine::Vector2)
CORVANE_TWEEN_INSTANTIATE(engine::Vector3)
CORVANE_TWEEN_INSTANTIATE(engine::Vector4)
CORVANE_TWEEN_INSTANTIATE(engine::Color)
CORVANE_TWEEN_INSTANTIATE(engine::Quaternion)
#undef CORVANE_TWEEN_INSTANTIATE

}  // namespace Corvane::Tools::Tween
