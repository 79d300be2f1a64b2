/*
 * Maps bytes to printable characters six bits at a time, and back. Encode turns three bytes into
 * four characters, with a shorter tail for one or two bytes left over. Decode works out that tail
 * from the length alone, since no fill marks it. Neither keeps any state.
 */
#include "foundation/tables/md5_code.h"

#include <cstdint>

#include "engine/core/text.h"

std::string MD5Code::Encode(std::string_view source) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(source.data());
    const size_t n = source.size();
    std::string out;
    out.reserve(n * 4 / 3 + 1);
    auto put = [&](unsigned unit) { out.push_back(static_cast<char>((unit & 63u) + kOffset)); };
    size_t i = 0;
    for (; i + 3 <= n; i += 3) {
        // The bytes 77, 97, 110 give the units 19, 22, 5, 46, written as "CF5^".
        unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        put(v >> 18);
        put(v >> 12);
        put(v >> 6);
        put(v);
    }
    // A lone byte 77 becomes units 19 and 16, "C@"; the unused low bits stay zero.
    if (n - i == 1) {
        put(bytes[i] >> 2);
        put((bytes[i] & 3u) << 4);
    } else if (n - i == 2) {
        put(bytes[i] >> 2);
        put(((bytes[i] & 3u) << 4) | (bytes[i + 1] >> 4));
        put((bytes[i + 1] & 15u) << 2);
    }
    return out;
}

std::string MD5Code::Decode(std::string_view source) {
    const size_t m = source.size();
    // Rounds down: 2 characters give 1 byte, 3 give 2, and 5 give 3.
    const size_t length = 3 * m / 4;
    auto unit = [&](size_t k) -> unsigned {
        return static_cast<uint8_t>(static_cast<uint8_t>(source[k]) - kOffset);
    };
    std::string out(length, '\0');
    auto set = [&](size_t at, unsigned value) { out[at] = static_cast<char>(value & 0xffu); };
    const size_t groups = m / 4;
    for (size_t k = 0; k < groups; ++k) {
        unsigned u0 = unit(4 * k), u1 = unit(4 * k + 1), u2 = unit(4 * k + 2), u3 = unit(4 * k + 3);
        set(3 * k, (u0 << 2) + (u1 >> 4));
        set(3 * k + 1, (u1 << 4) + (u2 >> 2));
        set(3 * k + 2, (u2 << 6) + u3);
    }
    switch (length % 3) {
        case 2:
            set(length - 2, (unit(m - 3) << 2) + (unit(m - 2) >> 4));
            set(length - 1, (unit(m - 2) << 4) + (unit(m - 1) >> 2));
            break;
        case 1:
            set(length - 1, (unit(m - 2) << 2) + (unit(m - 1) >> 4));
            break;
        default:
            break;  // a single unit left after the groups carries no whole byte
    }
    if (text::isValidUtf8(out)) return out;
    return text::encodeUtf8(text::decodeUtf8(out));
}
