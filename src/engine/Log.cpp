/*
 * Sends each log line to stderr, unless that echo is off, and then to the attached sinks in the
 * order they were added. The sinks are plain pointers that the log does not own, so each must be
 * removed before it dies. LogCapture does this by attaching in its constructor and detaching in
 * its destructor.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

// The static is built on first use, so a sink attached during another file's static initialisation
// finds the list ready.
std::vector<LogSink*>& Sinks() {
    static std::vector<LogSink*> sinks;
    return sinks;
}

bool g_stderr = true;

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    if (g_stderr) {
        const char* prefix = level == LogLevel::Warning ? "warning: " : (level == LogLevel::Error ? "error: " : "");
        // A string_view need not end in a null byte, so its length goes in as the precision.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    auto& sinks = Sinks();
    // NOLINTNEXTLINE(modernize-loop-convert): by index, as a sink may attach another while writing
    for (std::size_t i = 0; i < sinks.size(); ++i) sinks[i]->Write(level, text);
}

void Log::AddSink(LogSink* sink) {
    // Null is ignored, and a sink added twice still gets each line once.
    if (sink && std::find(Sinks().begin(), Sinks().end(), sink) == Sinks().end()) Sinks().push_back(sink);
}

void Log::RemoveSink(LogSink* sink) { std::erase(Sinks(), sink); }

void Log::SetStderrEnabled(bool enabled) { g_stderr = enabled; }

LogCapture::LogCapture() { Log::AddSink(this); }

LogCapture::~LogCapture() { Log::RemoveSink(this); }

void LogCapture::Write(LogLevel level, std::string_view text) { lines_.push_back(LogLine{level, std::string(text)}); }

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    }));
}

int LogCapture::CountContaining(std::string_view fragment) const {
    return static_cast<int>(std::count_if(
        lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; }));
}

}  // namespace engine
