/*
 * Reads a source file line by line and picks out its includes with a regular expression; a file
 * that cannot be opened gives an empty list.
 */
#include "IncludeScan.h"

#include <fstream>
#include <regex>

namespace layering {

std::vector<Include> ReadIncludes(const std::filesystem::path& file) {
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]*)[>"])");
    std::vector<Include> includes;
    std::ifstream in(file);
    std::string text;
    std::smatch match;
    for (int line = 1; std::getline(in, text); ++line) {
        if (std::regex_search(text, match, includeLine)) includes.push_back({line, match[2], match[1] == "<"});
    }
    return includes;
}

}  // namespace layering
