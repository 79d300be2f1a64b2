// The game's own reversible, keyless text scrambler. It computes no digest:
// the UTF-8 bytes are cut into 6-bit units as Base64 does, without its fill
// characters, and every unit becomes the character `kOffset` + unit. About
// four characters come out for every three bytes, all printable ASCII. It
// hides stored progress from casual eyes; it protects no secret.
#pragma once

#include <string>
#include <string_view>

class MD5Code {
public:
    /// Added to every 6-bit unit: the 64 units become '0' ... 'o'. Everything
    /// stored or shipped scrambled depends on it.
    static constexpr unsigned char kOffset = 48;

    static std::string Encode(std::string_view source);
    /// Accepts any text and never fails; bytes that do not form UTF-8 come
    /// back as replacement characters.
    static std::string Decode(std::string_view source);
};
