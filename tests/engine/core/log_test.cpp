#include "engine/core/log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesLevelsAndRestoresTheSink) {
    std::vector<std::string> outer;
    Log::Sink previous = Log::setSink([&](LogLevel, std::string_view text) { outer.emplace_back(text); });
    {
        LogCapture capture;
        Log::debug("step {}", 3);
        Log::warning("low on {}", "coins");
        Log::error("broken");
        EXPECT_EQ(capture.count(LogLevel::Debug), 1u);
        EXPECT_EQ(capture.count(LogLevel::Warning), 1u);
        EXPECT_TRUE(capture.contains("low on coins"));
        EXPECT_FALSE(capture.contains("fine"));
    }
    Log::info("after");
    Log::setSink(std::move(previous));
    EXPECT_EQ(outer, std::vector<std::string>{"after"});
}

TEST(Log, MinimumLevelDropsQuieterMessages) {
    LogCapture capture;
    Log::setMinimumLevel(LogLevel::Warning);
    Log::info("quiet");
    Log::warning("loud");
    EXPECT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].text, "loud");
}

TEST(Log, OnceWritesTheFirstTimeOnly) {
    LogCapture capture;
    for (int i = 0; i < 3; ++i) Log::writeOnce(LogLevel::Warning, "log-test-once", "missing thing");
    Log::writeOnce(LogLevel::Warning, "log-test-other", "other thing");
    EXPECT_EQ(capture.count(LogLevel::Warning), 2u);
    EXPECT_FALSE(Log::once("log-test-once"));
}
