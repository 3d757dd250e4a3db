#pragma once
// Keeps the texts a window sets from keys in the current language. A window puts every text it
// takes from a key into one step of its own and hands that step to Follow, which runs it after
// each later change of language, until the follower (a member of the window) is gone. The window
// runs the step itself when it first fills its labels; what it composes from its numbers when it
// refreshes follows at its next refresh.

#include "engine/Signal.h"

#include <functional>

namespace kariera {

class LanguageFollower {
public:
    LanguageFollower() = default;
    ~LanguageFollower() { connection_.Disconnect(); }
    LanguageFollower(const LanguageFollower&) = delete;
    LanguageFollower& operator=(const LanguageFollower&) = delete;

    /// Runs `apply` after every later change of language (in place of a step handed over before).
    void Follow(std::function<void()> apply);

private:
    engine::Connection connection_;
};

}  // namespace kariera
