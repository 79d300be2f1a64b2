// Little-endian byte reading and writing for the keyed record format.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Raised when stored bytes cannot be decoded: data that ends early, a count
/// or length larger than what is left, a text index outside the table, too
/// deep a nesting, or an enum name that names no member.
class DataReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads numbers and length-prefixed UTF-8 strings from a byte span it does
/// not own. Every read checks the bytes left and throws `DataReadError`.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    int16_t readInt16();
    int32_t readInt32();
    float readFloat();
    /// Byte count as a 7-bit variable-length integer, then the UTF-8 bytes.
    std::string readString();

    size_t remaining() const { return bytes_.size() - pos_; }
    size_t position() const { return pos_; }

    /// Fails unless `count` items of at least `minBytes` each can still
    /// follow; `what` names the count in the error.
    void requireCount(int64_t count, size_t minBytes, std::string_view what) const;

private:
    const uint8_t* take(size_t n);

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

/// Appends numbers and length-prefixed strings to a byte vector it owns.
class BinaryWriter {
public:
    void writeInt16(int16_t v);
    void writeInt32(int32_t v);
    void writeFloat(float v);
    void writeString(std::string_view s);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};
