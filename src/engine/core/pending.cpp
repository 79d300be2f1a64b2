#include "engine/core/pending.h"

#include <string>

#include "engine/core/log.h"

void pending(std::string_view classAndMethod) {
    std::string key = "pending: " + std::string(classAndMethod);
    Console::writeOnce(LogLevel::Warning, key, key);
}
