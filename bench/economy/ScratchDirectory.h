#pragma once
// A fresh directory below the system's temporary directory, removed with everything in it when
// the object goes. The benchmarks keep their data directories (settings file, analytics log) here.

#include <filesystem>

namespace bench {

class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    /// Empty when no directory could be made.
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace bench
