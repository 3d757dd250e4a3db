#pragma once
// The #include lines of one source file, in both spellings ("folder/File.h" and <Header.h>), with
// their line numbers. A line counts when it starts with `#` (spaces allowed around it), so an
// include inside a `//` comment is not one.

#include <filesystem>
#include <string>
#include <vector>

namespace layering {

struct Include {
    int line = 0;      // 1-based
    std::string name;  // what is between the quotes or the angle brackets
    bool angled = false;
};

[[nodiscard]] std::vector<Include> ReadIncludes(const std::filesystem::path& file);

}  // namespace layering
