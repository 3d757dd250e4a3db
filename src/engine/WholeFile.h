#pragma once
// Writing a file whole or not at all: the bytes go to a temporary name beside the target
// ("<file>.part"), and only a complete, closed copy is renamed over the target. A full disk, a
// folder without permission or a missing folder leave the target as it was and no part behind.
// Only a regular file is replaced, or a new one made: a device, a FIFO, a directory or a link to
// one is refused and left as it is. A link to a regular file is written through (the file it names
// is replaced, the link stays), as an editor saves through it; a link to nothing is refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Writes `bytes` to `file`. Returns why it failed, or nothing.
[[nodiscard]] std::optional<std::string> WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
