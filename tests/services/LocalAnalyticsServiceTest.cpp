/*
 * Logs events through the analytics service into a file in a temporary folder and reads that file
 * back as text, parsing each line as a JSON object of its own. One test covers content, order and
 * appending by a second service on the same file. The other gives the service paths it cannot
 * write to and expects one logged error for each, however many events follow.
 */
#include "services/LocalAnalyticsService.h"

#include "engine/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

// UTC with milliseconds, e.g. 2026-12-23T09:41:07.250Z ('9' stands for any digit).
bool IsUtcTimestamp(const std::string& text) {
    const std::string form = "9999-99-99T99:99:99.999Z";
    // Equal lengths keep text[i] in range in the loop. Only the shape is checked, so a month of 99
    // would pass.
    if (text.size() != form.size()) return false;
    for (std::size_t i = 0; i < form.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (form[i] == '9' ? !digit : text[i] != form[i]) return false;
    }
    return true;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(LocalAnalyticsService, AppendsOneJsonLinePerEventInOrder) {
    testsupport::TempDir dir("kariera-services");
    const auto file = dir / "data/analytics.jsonl";  // the folder is made when missing
    {
        // The inner scope destroys this service before the second one uses the file, as two runs
        // of the game would.
        services::LocalAnalyticsService first(file);
        first.LogAppEvent("App Run", std::nullopt, {});
        // The line break in the note has to be written escaped. A raw one would split this event
        // in two and make four lines out of three.
        first.LogAppEvent("Score", 2.5, {{"session", "00:00:01"}, {"note", "quote \" and\nnew line"}});
    }
    services::LocalAnalyticsService second(file);  // a later run appends
    // The byte 0xFF never occurs in valid UTF-8, yet the event must still give a line that parses.
    // Only the start of the name is checked below, which leaves open what stands in for the byte.
    second.LogAppEvent("bad \xff byte", std::nullopt, {});

    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    std::vector<nlohmann::json> events;
    for (const auto& line : lines) events.push_back(nlohmann::json::parse(line));
    EXPECT_EQ(events[0].at("name"), "App Run");
    // An event without a value has no "value" key, rather than a null, while "parameters" is
    // present even when empty.
    EXPECT_FALSE(events[0].contains("value"));
    EXPECT_EQ(events[0].at("parameters"), nlohmann::json::object());
    EXPECT_EQ(events[1].at("name"), "Score");
    EXPECT_EQ(events[1].at("value"), 2.5);
    EXPECT_EQ(events[1].at("parameters").at("note"), "quote \" and\nnew line");
    EXPECT_EQ(events[1].at("parameters").at("session"), "00:00:01");
    EXPECT_EQ(events[2].at("name").get<std::string>().rfind("bad ", 0), 0u);
    for (const auto& e : events) EXPECT_TRUE(IsUtcTimestamp(e.at("time").get<std::string>())) << e.dump();
}

TEST(LocalAnalyticsService, UnwritableFileIsLoggedOnceAndNeverStopsTheGame) {
    testsupport::TempDir dir("kariera-services");
    std::ofstream(dir / "plain-file") << "x";
    engine::Log::SetStderrEnabled(false);
    engine::LogCapture log;
    // Two ways to be unwritable: the path is itself a folder, or its parent is an ordinary file,
    // so the folder cannot be made.
    for (const auto& file : {dir.path(), dir / "plain-file/analytics.jsonl"}) {
        SCOPED_TRACE(file.string());
        log.Clear();
        services::LocalAnalyticsService analytics(file);
        analytics.LogAppEvent("App Run", std::nullopt, {});
        analytics.LogAppEvent("App Close", std::nullopt, {{"session", "00:00:04"}});
        // Two events were logged but one error is expected, and it has to name the file.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, file.string()), 1);
    }
    engine::Log::SetStderrEnabled(true);
}

}  // namespace
