/*
 * Checks what the two loggers write and when they stay silent. Lines are caught by a `LogCapture`
 * or a console listener and compared as text, for `SorvikLog` after the time stamp is cut off. The
 * switches are global, so the tests put them back.
 */
#include <gtest/gtest.h>

#include <list>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"

namespace {

/// The line without its time stamp, which must be there and well formed.
std::string withoutStamp(const std::string& line) {
    // Anchored to the end of the line, so a stamp anywhere else does not count.
    static const std::regex stamp(R"(\[时间: \d\d:\d\d\.\d{4}\]$)");
    std::smatch found;
    EXPECT_TRUE(std::regex_search(line, found, stamp)) << line;
    // Without a match the length is 0 and the whole line comes back, so the caller's comparison
    // fails too.
    return line.substr(0, line.size() - found.length());
}

TEST(SorvikLog, ValuesBecomeOneStampedLine) {
    LogCapture log;
    const int* none = nullptr;
    SorvikLog::Log("score", 5, std::vector<int>{1, 2});
    SorvikLog::Warning(none);
    SorvikLog::Error(std::list<std::string>{"a", "b"}, std::vector<std::vector<int>>{{1}, {}});
    // A call without values writes nothing, hence three lines from four calls.
    SorvikLog::Log();
    auto lines = log.entries();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(withoutStamp(lines[0].text), " [score]  [5]  [Array: [1] , [2] ] ");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(withoutStamp(lines[1].text), " [Null] ");
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    // Each value gets its own brackets at every depth, and an empty list keeps its name:
    // "[Array:]".
    EXPECT_EQ(withoutStamp(lines[2].text), " [List: [a] , [b] ]  [Array: [Array: [1] ] , [Array:] ] ");
}

TEST(SorvikLog, ClosedIsSilentAndNormalPlayShowsErrorsOnly) {
    {
        LogCapture log;
        SorvikLog::Close();
        SorvikLog::Error("hidden");
        EXPECT_FALSE(SorvikLog::IsOpen());
        SorvikLog::Open();
        SorvikLog::Log("shown");
        EXPECT_FALSE(log.contains("hidden"));
        EXPECT_TRUE(log.contains("shown"));
    }
    std::vector<std::string> seen;
    int id = Console::addListener([&](const LogMessage& m) { seen.emplace_back(m.text); });
    LogLevel before = Console::minimumLevel();
    // Even with warnings let through by the console, `SorvikLog` holds its own warning back, so
    // only "loud" arrives.
    Console::setMinimumLevel(LogLevel::Warning);
    SorvikLog::Warning("quiet");
    SorvikLog::Error("loud");
    Console::setMinimumLevel(before);
    Console::removeListener(id);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("loud"), std::string::npos);
}

TEST(Log, LevelsAreSwitchedByMask) {
    LogCapture log;
    Log::SetPrintLogTypes(PrintLogLevel::NONE);
    Log::d("d0");
    Log::w("w0");
    Log::e("e0");
    EXPECT_TRUE(log.entries().empty());
    Log::SetPrintLogTypes(PrintLogLevel::Warining | PrintLogLevel::Error);
    Log::d("d1");
    Log::w("w1");
    Log::e("e1");
    // A null exception pointer is accepted and writes nothing; the three lines are "w1", "e1" and
    // the failure text.
    Log::e(std::exception_ptr());
    Log::e(std::make_exception_ptr(std::runtime_error("failure text")));
    auto lines = log.entries();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "w1");
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].level, LogLevel::Error);
    EXPECT_TRUE(log.contains("failure text"));
    Log::SetPrintLogTypes(PrintLogLevel::ALL);
    Log::d("d2");
    EXPECT_TRUE(log.contains("d2"));
}

}  // namespace
