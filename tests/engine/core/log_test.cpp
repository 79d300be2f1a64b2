/*
 * Checks the console's routing: messages pass a minimum level, then reach one replaceable sink and
 * any number of listeners. The sink, level, listeners and once-only keys belong to the whole
 * program, so tests put a capture in place of the sink for their own length and remove the
 * listeners they add.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

TEST(Log, CaptureSeesLevelsAndRestoresTheSink) {
    std::vector<std::string> outer;
    // Setting a sink hands back the one before it, which is kept to be restored at the end.
    Console::Sink previous =
        Console::setSink([&](LogLevel, std::string_view text) { outer.emplace_back(text); });
    {
        LogCapture capture;
        Console::debug("step {}", 3);
        Console::warning("low on {}", "coins");
        Console::error("broken");
        EXPECT_EQ(capture.count(LogLevel::Debug), 1u);
        EXPECT_EQ(capture.count(LogLevel::Warning), 1u);
        EXPECT_TRUE(capture.contains("low on coins"));
        EXPECT_FALSE(capture.contains("fine"));
    }
    Console::info("after");
    Console::setSink(std::move(previous));
    // The three messages written during the capture never came here; only the one after its end
    // did.
    EXPECT_EQ(outer, std::vector<std::string>{"after"});
}

TEST(Log, MinimumLevelDropsQuieterMessages) {
    LogCapture capture;
    Console::setMinimumLevel(LogLevel::Warning);
    Console::info("quiet");
    Console::warning("loud");
    EXPECT_EQ(capture.entries().size(), 1u);
    EXPECT_EQ(capture.entries()[0].text, "loud");
}

TEST(Log, OnceWritesTheFirstTimeOnly) {
    LogCapture capture;
    for (int i = 0; i < 3; ++i) Console::writeOnce(LogLevel::Warning, "log-test-once", "missing thing");
    Console::writeOnce(LogLevel::Warning, "log-test-other", "other thing");
    // Keys decide, not calls: three writes under one key count once and the second key adds one.
    EXPECT_EQ(capture.count(LogLevel::Warning), 2u);
    EXPECT_FALSE(Console::once("log-test-once"));
}

TEST(Log, ListenersSeeEveryMessageWithATraceForErrors) {
    LogCapture capture;
    std::vector<LogMessage> seen;
    std::vector<std::string> texts, traces;
    int id = Console::addListener([&](const LogMessage& m) {
        texts.emplace_back(m.text);
        traces.emplace_back(m.stackTrace);
        seen.push_back(m);
        Console::info("echo");  // reaches the sink, not the listeners again
    });
    Console::info("one");
    Console::error("two");
    Console::removeListener(id);
    Console::warning("three");
    EXPECT_EQ(texts, (std::vector<std::string>{"one", "two"}));
    // Only the error carries a stack trace.
    EXPECT_TRUE(traces[0].empty());
    EXPECT_FALSE(traces[1].empty());
    EXPECT_EQ(seen[1].level, LogLevel::Error);
    EXPECT_EQ(capture.entries().size(), 5u);  // one, echo, two, echo, three
}
