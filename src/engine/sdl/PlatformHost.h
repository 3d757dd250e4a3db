#pragma once
// The window's side of the application: opening an address in the system's browser (on the web, a
// new tab), whether the program may hold on quitting (never in the browser, whose page must not
// block), and telling the page that the first frame is on the screen.

#include "engine/Application.h"

namespace engine::sdl {

class PlatformHost final : public ApplicationHost {
public:
    void OpenURL(const std::string& url) override;
    [[nodiscard]] bool MayHold() const override;
    /// Once, after the first frame was presented.
    void FirstFrameShown();
};

}  // namespace engine::sdl
