#pragma once
// Disks that fail the way a player's do: a small tmpfs that a filler file makes full, and a folder
// that cannot be written. A full disk needs mounting (root); a read-only folder is a read-only bind
// mount for root (for whom permission bits stop nothing) and the permission bits otherwise. When
// the machine allows neither, the object is false and says why in reason().

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

namespace testsupport {

class FaultyDisk {
public:
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        if (chmodded_) ::chmod(path_.c_str(), 0755);
    }

    /// A fresh tmpfs of `kib` KiB at `folder` (made if missing).
    [[nodiscard]] static FaultyDisk Small(const std::filesystem::path& folder, int kib) {
        FaultyDisk disk(folder);
        if (::geteuid() != 0) {
            disk.reason_ = "a full disk needs a tmpfs mount, which needs root";
        } else if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + std::to_string(kib) + "k").c_str()) != 0) {
            disk.reason_ = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
        } else {
            disk.mounted_ = true;
        }
        return disk;
    }

    /// Makes the existing `folder` read-only until this object goes.
    [[nodiscard]] static FaultyDisk ReadOnly(const std::filesystem::path& folder) {
        FaultyDisk disk(folder);
        if (::geteuid() != 0) {
            disk.chmodded_ = ::chmod(folder.c_str(), 0555) == 0;
            if (!disk.chmodded_) disk.reason_ = std::string("cannot chmod the folder: ") + std::strerror(errno);
        } else if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
            disk.reason_ = std::string("cannot bind-mount the folder: ") + std::strerror(errno);
        } else {
            disk.mounted_ = true;
            if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
                disk.reason_ = std::string("cannot make the bind mount read-only: ") + std::strerror(errno);
            }
        }
        return disk;
    }

    /// Writes a filler file until the disk has no room left; the filler is removed by Free().
    void Fill() const {
        std::ofstream filler(path_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        for (int i = 0; i < 1 << 20 && filler.write(block.data(), block.size()); ++i) {
            filler.flush();
        }
    }
    void Free() const {
        std::error_code ec;
        std::filesystem::remove(path_ / "filler", ec);
    }

    [[nodiscard]] explicit operator bool() const noexcept { return reason_.empty(); }
    [[nodiscard]] const std::string& reason() const noexcept { return reason_; }
    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

    FaultyDisk(FaultyDisk&& other) noexcept
        : path_(std::move(other.path_)),
          reason_(std::move(other.reason_)),
          mounted_(std::exchange(other.mounted_, false)),
          chmodded_(std::exchange(other.chmodded_, false)) {}

private:
    explicit FaultyDisk(std::filesystem::path folder) : path_(std::move(folder)) {
        std::error_code ec;
        std::filesystem::create_directories(path_, ec);
    }

    std::filesystem::path path_;
    std::string reason_;
    bool mounted_ = false;
    bool chmodded_ = false;
};

}  // namespace testsupport
