/*
 * Turns numbers and strings into little-endian bytes and back by shifting single bytes, so the
 * layout does not depend on the machine's byte order. Reads go through take, which checks the
 * bytes left before it moves the position, and the writer appends the same layouts.
 */
#include "road/format/byte_stream.h"

#include <bit>
#include <cstring>

#include <fmt/core.h>

const uint8_t* BinaryReader::take(size_t n) {
    // Thrown before pos_ moves, so a failed take consumes nothing.
    if (n > remaining())
        throw DataReadError(fmt::format("data ends early at byte {} (needs {} more)", pos_, n));
    const uint8_t* p = bytes_.data() + pos_;
    pos_ += n;
    return p;
}

int16_t BinaryReader::readInt16() {
    const uint8_t* p = take(2);
    return static_cast<int16_t>(p[0] | (p[1] << 8));
}

int32_t BinaryReader::readInt32() {
    const uint8_t* p = take(4);
    uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(v);
}

float BinaryReader::readFloat() { return std::bit_cast<float>(readInt32()); }

std::string BinaryReader::readString() {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Five bytes carry shifts 0 to 28, enough for 32 bits; a sixth is refused.
        if (shift > 28) throw DataReadError(fmt::format("bad string length at byte {}", pos_));
        uint8_t b = *take(1);
        length |= uint32_t(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    if (length > remaining())
        throw DataReadError(fmt::format("string of {} bytes at byte {} passes the end", length, pos_));
    const uint8_t* p = take(length);
    return std::string(reinterpret_cast<const char*>(p), length);
}

void BinaryReader::requireCount(int64_t count, size_t minBytes, std::string_view what) const {
    if (count < 0) throw DataReadError(fmt::format("negative {} {} at byte {}", what, count, pos_));
    // For example, 1000 items of at least 4 bytes need 4000 bytes left.
    if (static_cast<uint64_t>(count) * minBytes > remaining())
        throw DataReadError(
            fmt::format("{} {} at byte {} exceeds the {} bytes left", what, count, pos_, remaining()));
}

void BinaryWriter::writeInt16(int16_t v) {
    auto u = static_cast<uint16_t>(v);
    bytes_.push_back(uint8_t(u & 0xFF));
    bytes_.push_back(uint8_t(u >> 8));
}

void BinaryWriter::writeInt32(int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_.push_back(uint8_t(u >> (8 * i)));
}

void BinaryWriter::writeFloat(float v) { writeInt32(std::bit_cast<int32_t>(v)); }

void BinaryWriter::writeString(std::string_view s) {
    auto length = static_cast<uint32_t>(s.size());
    // Low seven bits go first, with the high bit set while more follow: 300 becomes AC 02. The
    // body runs at least once, so an empty string still writes a zero length byte.
    do {
        uint8_t b = length & 0x7F;
        length >>= 7;
        bytes_.push_back(length ? uint8_t(b | 0x80) : b);
    } while (length);
    bytes_.insert(bytes_.end(), s.begin(), s.end());
}
