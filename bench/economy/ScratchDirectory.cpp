/*
 * Makes the directory with mkdtemp; on failure path_ stays empty and the destructor does nothing.
 */
#include "ScratchDirectory.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace bench {

ScratchDirectory::ScratchDirectory() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    // mkdtemp overwrites the six X in place, so the pattern is a mutable string.
    std::string pattern = (base / "kariera-ecobench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace bench
