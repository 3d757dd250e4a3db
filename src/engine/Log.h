#pragma once
// The log: plain, warning and error lines. Every line goes to stderr (unless muted) and to every
// attached sink. Tests attach a LogCapture to read what was written.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    /// Stops echoing to stderr (sinks still receive every line).
    static void SetStderrEnabled(bool enabled);
};

/// Records every line while alive. Not thread safe: the game logs from the main thread only.
class LogCapture final : public LogSink {
public:
    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view text) override;

    [[nodiscard]] const std::vector<LogLine>& lines() const noexcept { return lines_; }
    /// How many lines of `level` contain `fragment`.
    [[nodiscard]] int Count(LogLevel level, std::string_view fragment = {}) const;
    [[nodiscard]] int CountContaining(std::string_view fragment) const;
    void Clear() noexcept { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
};

}  // namespace engine
