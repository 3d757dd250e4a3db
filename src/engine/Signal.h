#pragma once
// A signal with connection handles: observers connect a callable and get a Connection back, which
// disconnects them. Emitting is safe against observers that connect or disconnect (themselves or
// others) while it runs: an observer disconnected during an emit is not called after that point,
// one connected during an emit is first called by the next emit. No allocation while emitting.
//
//   engine::Signal<int> changed;
//   engine::Connection c = changed.Connect([](int v) { ... });
//   changed.Emit(5);
//   c.Disconnect();            // or changed.Disconnect(c)

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct SignalCore {
    virtual ~SignalCore() = default;
    virtual void DisconnectId(std::uint64_t id) noexcept = 0;
};
}  // namespace detail

/// Handle of one connection. Copyable; disconnecting twice, or after the signal is gone, is harmless.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalCore*> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}

    void Disconnect() noexcept {
        if (auto core = core_.lock()) {
            if (*core) (*core)->DisconnectId(id_);
        }
        core_.reset();
    }
    [[nodiscard]] bool connected() const noexcept { return !core_.expired() && id_ != 0; }
    [[nodiscard]] std::uint64_t id() const noexcept { return id_; }

private:
    std::weak_ptr<detail::SignalCore*> core_;
    std::uint64_t id_ = 0;
};

template <typename... Args>
class Signal final : public detail::SignalCore {
public:
    using Slot = std::function<void(Args...)>;

    Signal() : self_(std::make_shared<detail::SignalCore*>(this)) {}
    ~Signal() override { *self_ = nullptr; }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection Connect(Slot slot) {
        const std::uint64_t id = ++lastId_;
        (emitting_ > 0 ? pending_ : slots_).push_back(Entry{id, std::move(slot), true});
        return Connection(self_, id);
    }
    /// Unity-style name for scene bindings: button.onClick.AddListener(...).
    Connection AddListener(Slot slot) { return Connect(std::move(slot)); }

    void Disconnect(const Connection& c) noexcept { DisconnectId(c.id()); }
    void DisconnectId(std::uint64_t id) noexcept override {
        for (auto* list : {&slots_, &pending_}) {
            for (auto& e : *list) {
                if (e.id == id) e.live = false;
            }
        }
        dirty_ = true;
        if (emitting_ == 0) Compact();
    }
    void Clear() noexcept {
        for (auto& e : slots_) e.live = false;
        for (auto& e : pending_) e.live = false;
        dirty_ = true;
        if (emitting_ == 0) Compact();
    }

    /// Calls every live observer in connection order. An exception from an observer passes on to the
    /// caller; the signal stays consistent.
    void Emit(Args... args) {
        ++emitting_;
        struct Guard {
            Signal* s;
            ~Guard() {
                if (--s->emitting_ == 0) s->Compact();
            }
        } guard{this};
        const std::size_t n = slots_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (slots_[i].live && slots_[i].slot) slots_[i].slot(args...);
        }
    }
    void Invoke(Args... args) { Emit(std::forward<Args>(args)...); }

    [[nodiscard]] std::size_t size() const noexcept {
        std::size_t n = 0;
        for (auto& e : slots_) n += e.live ? 1 : 0;
        for (auto& e : pending_) n += e.live ? 1 : 0;
        return n;
    }
    [[nodiscard]] bool empty() const noexcept { return size() == 0; }

private:
    struct Entry {
        std::uint64_t id;
        Slot slot;
        bool live;
    };

    void Compact() {
        if (!pending_.empty()) {
            for (auto& e : pending_) slots_.push_back(std::move(e));
            pending_.clear();
        }
        if (dirty_) {
            std::erase_if(slots_, [](const Entry& e) { return !e.live; });
            dirty_ = false;
        }
    }

    std::shared_ptr<detail::SignalCore*> self_;
    std::vector<Entry> slots_;
    std::vector<Entry> pending_;
    std::uint64_t lastId_ = 0;
    int emitting_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
