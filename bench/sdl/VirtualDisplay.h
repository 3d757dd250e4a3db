#pragma once
// A virtual X server (Xvfb) of our own for the window benchmarks: started on a free display number
// (Xvfb picks it and tells it through -displayfd), given to SDL as DISPLAY, and stopped (this
// process's own child, by its id) when the object goes. Not started when Xvfb is not installed.

#include <sys/types.h>
#include <string>

namespace bench {

class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Empty when the server runs, else why it does not.
    [[nodiscard]] const std::string& error() const noexcept { return error_; }
    /// The server's CPU time so far, in seconds (what drawing into it costs on its side).
    [[nodiscard]] double cpuSeconds() const;

private:
    pid_t pid_ = -1;
    std::string error_;
};

/// This process's CPU time so far (user and system), in seconds.
[[nodiscard]] double ProcessCpuSeconds();
/// This process's resident memory, in MiB.
[[nodiscard]] double ResidentMiB();

}  // namespace bench
