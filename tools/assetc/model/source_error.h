// Errors in content sources, reported as "file:line: message".
#pragma once

#include <stdexcept>
#include <string>

namespace assetc {

/// Thrown for a bad source; what() is "file:line: message" (line 0 means the whole file).
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(line > 0 ? file + ":" + std::to_string(line) + ": " + message
                                      : file + ": " + message) {}
};

}  // namespace assetc
