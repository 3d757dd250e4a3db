#pragma once
// An observable value: a box around one value with an ordered chain of subscribers, each called
// with the new value every time the value is assigned (also when it is the value already held).
//
// The chain is immutable and shared, like a multicast delegate: Subscribe and Unsubscribe build a
// new chain, and a notification walks the chain as it was when it began. So a subscriber that
// unsubscribes itself (or anyone) during a notification does not stop the others from being called
// that time. A subscriber that throws stops the notification; the exception reaches the code that
// assigned the value or called Call, and the value has already been stored. An empty subscriber
// (a delegate with nothing to call) never enters the chain.
//
//   ReactInt money;
//   money.Subscribe({&hud, &Hud::OnMoney}).Call();   // subscribe, then push the current value
//   money.SetValue(5);

#include "tools/react/Delegate.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Corvane::Tools::ReactVars {

template <typename T>
class ReactVar {
public:
    using Action = Delegate<void(T)>;
    /// The subscribers in subscription order; null when nobody subscribed.
    using Chain = std::shared_ptr<const std::vector<Action>>;

    ReactVar() = default;
    explicit ReactVar(T t) : m_Value(std::move(t)) {}

    [[nodiscard]] const T& Value() const noexcept { return m_Value; }
    /// Stores the value first, then calls every subscriber with it.
    void SetValue(T value) {
        m_Value = std::move(value);
        Notify();
    }

    /// The whole chain, to read or to replace. Empty subscribers in a replacing chain are left out.
    [[nodiscard]] const Chain& action() const noexcept { return m_Action; }
    void SetAction(Chain chain) {
        if (chain && std::any_of(chain->begin(), chain->end(), [](const Action& a) { return !a; })) {
            auto callable = std::make_shared<std::vector<Action>>();
            std::copy_if(chain->begin(), chain->end(), std::back_inserter(*callable),
                         [](const Action& a) { return static_cast<bool>(a); });
            chain = std::move(callable);
        }
        m_Action = chain && !chain->empty() ? std::move(chain) : nullptr;
    }

    /// Appends `subscriber` (again, if it is there already: it is then called once per addition).
    /// It is not called with the current value; chain Call() for that. An empty subscriber is
    /// ignored.
    ReactVar& Subscribe(Action subscriber) {
        if (!subscriber) return *this;
        auto chain =
            m_Action ? std::make_shared<std::vector<Action>>(*m_Action) : std::make_shared<std::vector<Action>>();
        chain->push_back(std::move(subscriber));
        m_Action = std::move(chain);
        return *this;
    }

    /// Removes the last occurrence of `subscriber`; one that is not in the chain (an empty one never
    /// is) changes nothing.
    ReactVar& Unsubscribe(const Action& subscriber) {
        if (!m_Action || !subscriber) return *this;
        const std::vector<Action>& current = *m_Action;
        for (std::size_t i = current.size(); i-- > 0;) {
            if (current[i] == subscriber) {
                if (current.size() == 1) {
                    m_Action = nullptr;
                } else {
                    auto chain = std::make_shared<std::vector<Action>>(current);
                    chain->erase(chain->begin() + static_cast<std::ptrdiff_t>(i));
                    m_Action = std::move(chain);
                }
                break;
            }
        }
        return *this;
    }

    ReactVar& UnsubscribeAll() noexcept {
        m_Action = nullptr;
        return *this;
    }

    /// Calls every subscriber with the current value, as an assignment would, without changing it.
    ReactVar& Call() {
        Notify();
        return *this;
    }

private:
    void Notify() {
        if (!m_Action) return;
        const Chain chain = m_Action;  // keeps the walked chain alive whatever the subscribers do
        const T value = m_Value;       // every subscriber of this notification gets the same value
        for (const Action& subscriber : *chain) subscriber(value);
    }

    T m_Value{};
    Chain m_Action;
};

}  // namespace Corvane::Tools::ReactVars
