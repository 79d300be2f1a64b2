/*
 * Sends each message that meets the minimum level to one sink and then to the listeners, and
 * remembers which keys have been seen. All of this lives in one shared state behind a mutex, which
 * `write` holds only while copying what it has to call. `LogCapture` works by swapping in its own
 * sink and level, and puts the earlier ones back when destroyed.
 */
#include "engine/core/log.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace {

struct ConsoleState {
    std::mutex mutex;
    Console::Sink sink;
    LogLevel minimum = LogLevel::Info;
    std::set<std::string, std::less<>> seen;
    // Atomic so that `onceResets` can read it without taking the mutex.
    std::atomic<unsigned> resets{0};
    std::vector<std::pair<int, Console::Listener>> listeners;
    int nextListener = 1;
};

ConsoleState& state() {
    static ConsoleState* s = new ConsoleState;  // never destroyed: static objects may log on exit
    return *s;
}

// Set while listeners run on this thread, so that what they write reaches
// the sink but does not loop back to them.
thread_local bool inListeners = false;

void writeToStderr(LogLevel level, std::string_view text) {
    // A string view need not end in a null character, so the length is passed along with the text.
    std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level).data(), static_cast<int>(text.size()),
                 text.data());
}

std::string stackTrace() {
    constexpr int kMaxFrames = 32;
    void* frames[kMaxFrames];
    int count = backtrace(frames, kMaxFrames);
    char** names = backtrace_symbols(frames, count);
    std::string trace;
    // Frame 0 is this function and 1 is Console::write.
    for (int i = 2; i < count; ++i) {
        trace += names ? names[i] : "?";
        trace += '\n';
    }
    // `backtrace_symbols` returns a single block holding all the strings, so one free releases
    // them; when it fails it returns null, which `free` accepts.
    std::free(names);
    return trace;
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

// Sink and listeners are copied under the lock and called after it is released. The mutex isn't
// recursive, so a sink that logged while it was held would lock up.
void Console::write(LogLevel level, std::string_view text) {
    Sink sink;
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(state().mutex);
        if (level < state().minimum) return;
        sink = state().sink;
        if (!inListeners)
            for (const auto& [id, listener] : state().listeners) listeners.push_back(listener);
    }
    // Called outside the lock so that they may write or swap sinks themselves.
    if (sink)
        sink(level, text);
    else
        writeToStderr(level, text);
    if (listeners.empty()) return;
    // Built only for an error that has listeners, since collecting frames is costly.
    std::string trace = level == LogLevel::Error ? stackTrace() : std::string();
    // Holds views into `text` and `trace`, so a listener that keeps a message must copy the
    // strings.
    LogMessage message{level, text, trace};
    inListeners = true;
    for (const Listener& listener : listeners) listener(message);
    inListeners = false;
}

bool Console::once(std::string_view key) {
    std::lock_guard lock(state().mutex);
    // `emplace` reports whether the key was new. Looking and inserting under one lock means that
    // of two threads with the same key only one gets true.
    return state().seen.emplace(key).second;
}

void Console::writeOnce(LogLevel level, std::string_view key, std::string_view text) {
    // The key counts as seen even if the level is below the minimum and `write` drops the text.
    if (once(key)) write(level, text);
}

bool Console::enabled(LogLevel level) {
    std::lock_guard lock(state().mutex);
    return level >= state().minimum;
}

void Console::setMinimumLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().minimum = level;
}

LogLevel Console::minimumLevel() {
    std::lock_guard lock(state().mutex);
    return state().minimum;
}

Console::Sink Console::setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    // After the swap the parameter holds the previous sink, which goes back to the caller.
    std::swap(state().sink, sink);
    return sink;
}

int Console::addListener(Listener listener) {
    std::lock_guard lock(state().mutex);
    // Ids start at 1 and aren't handed out again after a removal.
    int id = state().nextListener++;
    state().listeners.emplace_back(id, std::move(listener));
    return id;
}

// A `write` on another thread that has already copied the list may still call the listener once
// after this returns. An unknown id changes nothing.
void Console::removeListener(int id) {
    std::lock_guard lock(state().mutex);
    std::erase_if(state().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Console::resetOnce() {
    std::lock_guard lock(state().mutex);
    state().seen.clear();
    ++state().resets;
}

unsigned Console::onceResets() { return state().resets.load(std::memory_order_relaxed); }

// Shared by the capture and its sink, with a mutex of its own because sinks run outside the
// console's lock.
struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<Entry> entries;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()), previousLevel_(Console::minimumLevel()) {
    // The sink holds its own reference to the state, so a thread still running a copy of it after
    // the capture is gone writes to live memory.
    previousSink_ = Console::setSink([state = state_](LogLevel level, std::string_view text) {
        std::lock_guard lock(state->mutex);
        state->entries.push_back({level, std::string(text)});
    });
    Console::setMinimumLevel(LogLevel::Debug);
}

// Restores what the constructor found, so nested captures must end in reverse order.
LogCapture::~LogCapture() {
    Console::setSink(std::move(previousSink_));
    Console::setMinimumLevel(previousLevel_);
}

// Returns a copy, so the caller can walk it while other threads go on logging.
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
