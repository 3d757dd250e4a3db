#pragma once
// Base of everything that lives in a scene (GameObject and Component) and the weak reference that
// outlives it. An object is freed only by the scene, at the end of the frame in which it was
// destroyed; from then on every Ref<T> to it reads as absent. Nothing is freed by hand.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Object;

/// Shared between an object and the references to it; `object` becomes null when the object dies.
struct LifeToken {
    Object* object = nullptr;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>(LifeToken{this})) {}
    virtual ~Object() { life_->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] const std::shared_ptr<LifeToken>& life() const noexcept { return life_; }

private:
    std::shared_ptr<LifeToken> life_;
};

/// A weak handle to a scene object or component. Reads as absent (null, false) once the object is
/// gone. Copying does not allocate.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                                      // NOLINT(google-explicit-constructor)
    Ref(T* object) : ptr_(object), life_(object ? object->life() : nullptr) {}  // NOLINT(google-explicit-constructor)
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : ptr_(other.unchecked()), life_(other.token()) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] T* get() const noexcept { return life_ && life_->object ? ptr_ : nullptr; }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    void reset() noexcept {
        ptr_ = nullptr;
        life_.reset();
    }

    [[nodiscard]] const std::shared_ptr<LifeToken>& token() const noexcept { return life_; }
    /// The pointer without the life test; only for conversions between Ref types.
    [[nodiscard]] T* unchecked() const noexcept { return ptr_; }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
