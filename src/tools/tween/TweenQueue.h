#pragma once
// The runner's pool of idle processes of one type: first in, first out. It owns every process of
// its type that the runner ever made, idle or active, and frees them with the runner. GetTween hands
// out the oldest idle process, or constructs one when none is idle; Put takes one back. Its ring
// always has room for every process it owns, so Put never allocates and cannot fail.

#include "tools/tween/ProcessTween.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Corvane::Tools::Tween {

class Tween;

template <typename T>
class TweenQueue {
public:
    explicit TweenQueue(Tween* runner) noexcept : m_Runner(runner) {}
    TweenQueue(const TweenQueue&) = delete;
    TweenQueue& operator=(const TweenQueue&) = delete;

    /// The number of idle processes.
    [[nodiscard]] std::size_t size() const noexcept { return m_Count; }
    /// The number of processes this pool ever constructed.
    [[nodiscard]] std::size_t constructed() const noexcept { return m_Owned.size(); }

    [[nodiscard]] T* GetTween() {
        if (m_Count > 0) {
            T* tween = m_Ring[m_Head];
            m_Head = (m_Head + 1) % m_Ring.size();
            --m_Count;
            tween->m_Pooled = false;
            return tween;
        }
        if (m_Ring.size() <= m_Owned.size()) Grow();
        m_Owned.push_back(std::make_unique<T>(m_Runner));
        return m_Owned.back().get();
    }

    /// Takes back a process of this pool that is not idle already.
    void Put(T* tween) noexcept {
        if (tween->m_Pooled) return;
        tween->m_Pooled = true;
        m_Ring[(m_Head + m_Count) % m_Ring.size()] = tween;
        ++m_Count;
    }

private:
    void Grow() {
        std::vector<T*> ring(m_Ring.empty() ? 8 : m_Ring.size() * 2, nullptr);
        for (std::size_t i = 0; i < m_Count; ++i) ring[i] = m_Ring[(m_Head + i) % m_Ring.size()];
        m_Ring = std::move(ring);
        m_Head = 0;
    }

    Tween* m_Runner;
    std::vector<std::unique_ptr<T>> m_Owned;
    std::vector<T*> m_Ring;
    std::size_t m_Head = 0;
    std::size_t m_Count = 0;
};

}  // namespace Corvane::Tools::Tween
