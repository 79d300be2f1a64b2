/*
 * Packs and unpacks table text and moves it between files and records. Reading goes through
 * DecryptFile, openContainer and OpenSerializedInfoByContent; plain text passes through unchanged,
 * so callers need not know which form is on disk. Writing wraps the text when asked to and ends in
 * an atomic write. The layout is spelled out once for writing and once for reading, so container
 * and openContainer must change together.
 */
#include "foundation/tables/kq_tool.h"

#include <cstdint>
#include <cstring>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/content_errors.h"
#include "engine/data/table.h"
#include "engine/data/type.h"
#include "engine/storage/files.h"
#include "foundation/logs/log.h"
#include "foundation/tables/md5_code.h"

namespace {

// Shifting an unsigned value gives little-endian bytes whatever the machine's own order: 5 becomes
// 05 00 00 00.
void putInt32(std::string& out, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}

// Moves the position past the integer only on success. Callers keep it within the size, so the
// subtraction does not wrap.
std::optional<int32_t> readInt32(std::string_view bytes, size_t& at) {
    if (bytes.size() - at < 4) return std::nullopt;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
    at += 4;
    return static_cast<int32_t>(v);
}

std::string_view withoutByteOrderMark(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

}  // namespace

std::string KqTool::container(std::string_view text) {
    std::string scrambled = MD5Code::Encode(text);
    std::string out;
    putInt32(out, kMarker);
    putInt32(out, Random::range(0, 100));
    putInt32(out, Random::range(16, 78));
    // The length counts scrambled characters, not those of the text. 300 is written as AC 02: its
    // low seven bits, 44, with the high bit set, then 2. A length of 0 still writes one zero byte,
    // which the reader needs.
    for (size_t n = scrambled.size();; n >>= 7) {
        auto group = static_cast<uint8_t>(n & 0x7f);
        if (n >= 0x80) {
            out.push_back(static_cast<char>(group | 0x80));
        } else {
            out.push_back(static_cast<char>(group));
            break;
        }
    }
    out += scrambled;
    return out;
}

// Returns nothing in two ways: error stays untouched when the marker does not match, and is filled
// when the bytes are too short or cut off. loadConfig and DecryptFile tell plain from damaged by
// that, so error must come in empty.
std::optional<std::string> KqTool::openContainer(std::string_view bytes, std::string* error) {
    size_t at = 0;
    auto marker = readInt32(bytes, at);
    if (!marker) {
        if (error) *error = "shorter than its header";
        return std::nullopt;
    }
    if (*marker != kMarker) return std::nullopt;
    if (!readInt32(bytes, at) || !readInt32(bytes, at)) {
        if (error) *error = "header cut short";
        return std::nullopt;
    }
    uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Stops after five bytes (shifts 0, 7, 14, 21 and 28), so a long run of set high bits
        // cannot shift past the 64-bit value.
        if (at >= bytes.size() || shift > 28) {
            if (error) *error = "string length cut short";
            return std::nullopt;
        }
        auto b = static_cast<uint8_t>(bytes[at++]);
        length |= static_cast<uint64_t>(b & 0x7f) << shift;
        if (!(b & 0x80)) break;
    }
    if (bytes.size() - at < length) {
        if (error) *error = "string cut short";
        return std::nullopt;
    }
    return MD5Code::Decode(bytes.substr(at, length));
}

bool KqTool::OpenSerializedInfo(const std::string& path, const ValueType& type, void* result) {
    std::string content = DecryptFile(path);
    return OpenSerializedInfoByContent(content, type, result);
}

bool KqTool::OpenSerializedInfoByContent(std::string_view content, const ValueType& type, void* result) {
    if (text::contains(content, "!DOCTYPE")) return false;
    ContentErrors errors;
    if (table::read(withoutByteOrderMark(content), type, result, {}, &errors)) return true;
    Log::e("OpenSerializedInfoByContent error : " + errors.text());
    return false;
}

bool KqTool::SerializeInfo(const ValueType& type, const void* info, const std::string& path, bool encrypt) {
    std::string document = table::write(type, info);
    return files::writeAtomic(path, encrypt ? container(document) : document);
}

bool KqTool::EncryptFile(const std::string& filePath) {
    auto plain = files::read(filePath);
    if (!plain) return false;
    std::string error;
    if (files::writeAtomic(filePath, container(*plain), &error)) return true;
    Log::d("EncryptFile --- " + error);
    return false;
}

std::string KqTool::DecryptFile(const std::string& filePath) {
    auto bytes = files::read(filePath);
    if (!bytes) return {};
    std::string error;
    if (auto text = openContainer(*bytes, &error)) return *text;
    if (!error.empty()) Log::e(filePath + "_____DecryptFile Error : " + error);
    // Reached by plain and by damaged files alike; damaged bytes are left for the parser to judge.
    return *bytes;
}
