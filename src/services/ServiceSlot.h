#pragma once
// The one process-wide instance of a service type T, as the game reaches it through T::Instance().
// Nothing is installed at start. An Override installs an instance (not owned) for as long as the
// Override lives and then puts back the one that was installed before it, so overrides nest; they
// end in the reverse order of their start, as scoped objects do. While nothing is installed the
// service gives its fallback: a built-in instance (InstalledOr) or nothing (Installed).

#include <utility>

namespace services {

template <class T>
class ServiceSlot {
public:
    /// The installed instance, or null.
    [[nodiscard]] static T* Installed() noexcept { return current(); }

    /// The installed instance, else a BuiltIn made on first use and kept until the program ends.
    template <class BuiltIn>
    [[nodiscard]] static T& InstalledOr() {
        if (T* installed = current()) return *installed;
        static BuiltIn builtIn;
        return builtIn;
    }

    /// Makes `instance` the installed one while this object lives.
    class Override {
    public:
        explicit Override(T& instance) noexcept : previous_(std::exchange(current(), &instance)) {}
        ~Override() { current() = previous_; }
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        T* previous_;
    };

private:
    static T*& current() noexcept {
        static T* instance = nullptr;
        return instance;
    }
};

}  // namespace services
