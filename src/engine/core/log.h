// The engine's console: every message the game and the engine report goes
// through here, at one of four levels, so that a test can capture it, a fault
// can be counted and a collector can keep what it wants. Safe to call from
// any thread.
//
//   Console::warning("save: cannot write {}", path);
//   Console::writeOnce(LogLevel::Warning, key, "shown the first time only");
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

enum class LogLevel : unsigned char { Debug, Info, Warning, Error };

/// "debug", "info", "warning", "error".
std::string_view logLevelName(LogLevel level);

/// One message as listeners see it. Views are valid during the call only.
struct LogMessage {
    LogLevel level;
    std::string_view text;  ///< No trailing newline.
    std::string_view
        stackTrace;  ///< Frames of the caller for errors, one a line; empty for the other levels.
};

class Console {
public:
    /// Where console output goes: standard error unless replaced.
    using Sink = std::function<void(LogLevel, std::string_view text)>;
    using Listener = std::function<void(const LogMessage&)>;

    /// Writes at `level` when that is at or above the minimum level.
    static void write(LogLevel level, std::string_view text);

    template <class... Args>
    static void debug(fmt::format_string<Args...> format, Args&&... args) {
        if (enabled(LogLevel::Debug))
            write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        if (enabled(LogLevel::Info)) write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// True the first time `key` is seen since launch (or `resetOnce`), false after.
    static bool once(std::string_view key);
    /// Writes `text` only the first time `key` is seen.
    static void writeOnce(LogLevel level, std::string_view key, std::string_view text);

    static bool enabled(LogLevel level);
    /// Messages below this are dropped. Default: Info.
    static void setMinimumLevel(LogLevel level);
    static LogLevel minimumLevel();

    /// Replaces the sink and returns the previous one. An empty sink means
    /// standard error, which is the default.
    static Sink setSink(Sink sink);
    /// Every message written, after the sink, in the order listeners were
    /// added. Returns an id for `removeListener`. A listener may write: its
    /// own messages reach the sink but no listener.
    static int addListener(Listener listener);
    static void removeListener(int id);
    /// Forgets every key `once` has seen.
    static void resetOnce();
    /// How many times `resetOnce` has run: a cache of seen keys is stale once it moves.
    static unsigned onceResets();
};

/// Captures the console while it lives, for tests; restores the previous
/// sink and level on destruction. Captures Debug too.
class LogCapture {
public:
    struct Entry {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Entry> entries() const;
    /// Whether any message contains `fragment`.
    bool contains(std::string_view fragment) const;
    /// Messages at exactly `level`.
    std::size_t count(LogLevel level) const;
    void clear();

private:
    struct State;
    std::shared_ptr<State> state_;
    Console::Sink previousSink_;
    LogLevel previousLevel_;
};
