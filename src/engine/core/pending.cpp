#include "engine/core/pending.h"

#include <string>
#include <unordered_set>

#include "engine/core/log.h"

namespace {

struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

}  // namespace

void pending(std::string_view classAndMethod) {
    // Some of these stand in code that runs every step: a name this thread has
    // logged already costs one lookup, until the log forgets what it has seen.
    thread_local std::unordered_set<std::string, NameHash, std::equal_to<>> logged;
    thread_local unsigned resets = 0;
    if (unsigned now = Console::onceResets(); now != resets) {
        logged.clear();
        resets = now;
    }
    if (logged.contains(classAndMethod)) return;
    logged.emplace(classAndMethod);
    std::string key = "pending: " + std::string(classAndMethod);
    Console::writeOnce(LogLevel::Warning, key, key);
}
