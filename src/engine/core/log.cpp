#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    LogLevel minimum = LogLevel::Info;
    std::set<std::string, std::less<>> seen;
};

LogState& state() {
    static LogState s;  // never destroyed early: static objects may log on exit
    return s;
}

void writeToStderr(LogLevel level, std::string_view text) {
    std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level).data(), static_cast<int>(text.size()),
                 text.data());
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view text) {
    Sink sink;
    {
        std::lock_guard lock(state().mutex);
        if (level < state().minimum) return;
        sink = state().sink;
    }
    // Called outside the lock so that a sink may log or swap sinks itself.
    if (sink)
        sink(level, text);
    else
        writeToStderr(level, text);
}

bool Log::once(std::string_view key) {
    std::lock_guard lock(state().mutex);
    return state().seen.emplace(key).second;
}

void Log::writeOnce(LogLevel level, std::string_view key, std::string_view text) {
    if (once(key)) write(level, text);
}

bool Log::enabled(LogLevel level) {
    std::lock_guard lock(state().mutex);
    return level >= state().minimum;
}

void Log::setMinimumLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().minimum = level;
}

LogLevel Log::minimumLevel() {
    std::lock_guard lock(state().mutex);
    return state().minimum;
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    std::swap(state().sink, sink);
    return sink;
}

void Log::resetOnce() {
    std::lock_guard lock(state().mutex);
    state().seen.clear();
}

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()), previousLevel_(Log::minimumLevel()) {
    previousSink_ = Log::setSink([state = state_](LogLevel level, std::string_view text) {
        std::lock_guard lock(state->mutex);
        state->entries.push_back({level, std::string(text)});
    });
    Log::setMinimumLevel(LogLevel::Debug);
}

LogCapture::~LogCapture() {
    Log::setSink(std::move(previousSink_));
    Log::setMinimumLevel(previousLevel_);
}

std::vector<LogCapture::Entry> LogCapture::entries() const {
    std::lock_guard lock(state_->mutex);
    return state_->entries;
}

bool LogCapture::contains(std::string_view fragment) const {
    std::lock_guard lock(state_->mutex);
    for (const Entry& e : state_->entries)
        if (e.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::size_t LogCapture::count(LogLevel level) const {
    std::lock_guard lock(state_->mutex);
    std::size_t n = 0;
    for (const Entry& e : state_->entries) n += e.level == level;
    return n;
}

void LogCapture::clear() {
    std::lock_guard lock(state_->mutex);
    state_->entries.clear();
}
