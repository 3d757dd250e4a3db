#pragma once
// The command line that starts the real program headless on a script over a data directory, with
// any further options after it, as the NULL-ended argv that posix_spawn takes. The strings live in
// the object: keep it alive until the spawn has returned.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

class ProgramArgs {
public:
    ProgramArgs(const std::string& program, const std::filesystem::path& script, const std::filesystem::path& dataDir,
                std::initializer_list<std::string> more = {})
        : words_{program, "--headless", "--script", script.string(), "--data-dir", dataDir.string()} {
        words_.insert(words_.end(), more);
        for (std::string& word : words_) argv_.push_back(word.data());
        argv_.push_back(nullptr);
    }
    ProgramArgs(const ProgramArgs&) = delete;
    ProgramArgs& operator=(const ProgramArgs&) = delete;

    [[nodiscard]] const char* program() const noexcept { return words_.front().c_str(); }
    [[nodiscard]] char* const* argv() const noexcept { return argv_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> argv_;
};

}  // namespace testsupport
