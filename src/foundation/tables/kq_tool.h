// Tables on disk, plain or in the scrambled container:
//
//   int32 5 | int32 noise 0..99 | int32 noise 16..77 | length (7 bits a byte,
//   low group first, high bit on all but the last) | scrambled XML text
//
// Integers are little-endian. Anything whose first four bytes are not 5 is
// plain XML. Writes land beside the target and are renamed over it, so a
// failed write leaves the old file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/type_fwd.h"

class KqTool {
public:
    static constexpr int kMarker = 5;

    /// Reads the file at `path` into `result`; false (and `result` unchanged) on any failure.
    static bool OpenSerializedInfo(const std::string& path, const ValueType& type, void* result);
    /// Reads a document; false, `result` unchanged, for an HTML page, malformed
    /// XML, an empty text or a root of another type.
    static bool OpenSerializedInfoByContent(std::string_view content, const ValueType& type, void* result);
    /// Writes `info` to `path`, scrambled when `encrypt`; false when it could not be written.
    static bool SerializeInfo(const ValueType& type, const void* info, const std::string& path, bool encrypt);
    /// Rewrites a plain file as a container; false when it could not.
    static bool EncryptFile(const std::string& filePath);
    /// The XML text of a plain or scrambled file; empty when it does not exist.
    static std::string DecryptFile(const std::string& filePath);

    /// The container holding `text`.
    static std::string container(std::string_view text);
    /// The text of a container, or nothing when `bytes` are not one. `error`
    /// says what broke when the marker is there but the rest is short.
    static std::optional<std::string> openContainer(std::string_view bytes, std::string* error = nullptr);
};
