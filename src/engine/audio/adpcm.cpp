/*
 * Packs 16-bit samples into blocks of 4-bit codes and unpacks them one block at a time. Both
 * directions run the same `Channel` state through `take`, so the encoder knows the value the
 * decoder will reach and codes the next sample against that. `framesPerBlock` gives both the
 * block's shape, and each block's head restores the state, which is what lets a block decode
 * alone.
 */
#include "engine/audio/adpcm.h"

#include <algorithm>

namespace adpcm {

namespace {

// Indexed by `Channel::index`, which is held to 0..88 wherever it is moved or read from a block.
constexpr int kSteps[89] = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Codes 0 to 3 shrink the step by one place, larger ones raise it by 2 to 8, so the step follows
// how fast the signal moves.
constexpr int kIndexMoves[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

/// The difference each step size and nibble (less its sign) stand for, added up once here as
/// `take` would add it up for every sample.
struct DiffTable {
    int diff[89][8];
    constexpr DiffTable() : diff() {
        for (int index = 0; index < 89; ++index)
            for (int nibble = 0; nibble < 8; ++nibble) {
                const int step = kSteps[index];
                // An eighth of the step is there even for code 0. With step 16 and code 5 the sum
                // is 2 + 4 + 16 = 22.
                int d = step >> 3;
                if (nibble & 1) d += step >> 2;
                if (nibble & 2) d += step >> 1;
                if (nibble & 4) d += step;
                diff[index][nibble] = d;
            }
    }
};
constexpr DiffTable kDiffs;

/// One channel's running state; encoder and decoder move it the same way.
struct Channel {
    int predicted = 0;
    int index = 0;

    int16_t take(int nibble) {
        const int diff = kDiffs.diff[index][nibble & 7];
        // The sum is made in `int` and clamped, so a loud jump stops at the 16-bit limit instead
        // of wrapping round. The old index gave the difference; it moves only afterwards.
        predicted = std::clamp(nibble & 8 ? predicted - diff : predicted + diff, -32768, 32767);
        index = std::clamp(index + kIndexMoves[nibble & 7], 0, 88);
        return int16_t(predicted);
    }

    // Takes off the step, its half and its quarter in turn, and leaves the state alone. From 0
    // with step 7, sample 10 gives 4 (3 left), then 2 (0 left): code 6, which `take` turns back
    // into 10.
    int nibbleFor(int sample) const {
        const int step = kSteps[index];
        int delta = sample - predicted;
        int nibble = 0;
        if (delta < 0) nibble = 8, delta = -delta;
        if (delta >= step) nibble |= 4, delta -= step;
        if (delta >= step >> 1) nibble |= 2, delta -= step >> 1;
        if (delta >= step >> 2) nibble |= 1;
        return nibble;
    }
};

}  // namespace

size_t framesPerBlock(size_t blockBytes, int channels) {
    const size_t c = size_t(channels);
    // The channel test comes first, so the remainder never divides by zero. For stereo, 2048 bytes
    // give (2048 - 8) * 2 / 2 + 1 = 2041 frames.
    if (channels < 1 || channels > 2 || blockBytes <= 4 * c || (blockBytes - 4 * c) % (4 * c) != 0) return 0;
    return (blockBytes - 4 * c) * 2 / c + 1;
}

std::string encode(const int16_t* samples, size_t frames, int channels) {
    const size_t c = size_t(channels), blockBytes = kBlockBytesPerChannel * c;
    const size_t perBlock = framesPerBlock(blockBytes, channels);
    // Rounds up: 2042 frames take two blocks, and no frames give an empty string.
    const size_t blocks = (frames + perBlock - 1) / perBlock;
    // The zero fill matters, as codes are later joined into their bytes with OR.
    std::string out(blocks * blockBytes, '\0');
    // The step index runs on from block to block; only the prediction is set anew by each head.
    Channel state[2];
    auto sampleAt = [&](size_t frame, size_t channel) -> int {
        return frame < frames ? samples[frame * c + channel] : 0;
    };
    for (size_t b = 0; b < blocks; ++b) {
        auto* block = reinterpret_cast<uint8_t*>(out.data() + b * blockBytes);
        const size_t first = b * perBlock;
        for (size_t ch = 0; ch < c; ++ch) {
            // The head's sample is exact, so no error carries from block to block.
            const int head = sampleAt(first, ch);
            state[ch].predicted = head;
            block[ch * 4] = uint8_t(head & 0xFF);
            block[ch * 4 + 1] = uint8_t((head >> 8) & 0xFF);
            block[ch * 4 + 2] = uint8_t(state[ch].index);
            block[ch * 4 + 3] = 0;
        }
        uint8_t* body = block + 4 * c;
        for (size_t i = 0; i + 1 < perBlock; ++i) {
            const size_t group = i / 8, within = i % 8;
            for (size_t ch = 0; ch < c; ++ch) {
                Channel& s = state[ch];
                const int nibble = s.nibbleFor(sampleAt(first + 1 + i, ch));
                s.take(nibble);
                // In stereo, frame `i` = 9 of channel 1 is group 1, place 1: byte (1 * 2 + 1) * 4
                // + 0 = 12, high half.
                uint8_t& byte = body[(group * c + ch) * 4 + within / 2];
                byte |= uint8_t(within % 2 ? nibble << 4 : nibble);
            }
        }
    }
    return out;
}

// `out` needs room for `framesPerBlock` times `channels` samples, as the whole block is written.
void decodeBlock(const uint8_t* block, size_t blockBytes, int channels, int16_t* out) {
    const size_t c = size_t(channels);
    const size_t perBlock = framesPerBlock(blockBytes, channels);
    Channel state[2];
    for (size_t ch = 0; ch < c; ++ch) {
        state[ch].predicted = int16_t(uint16_t(block[ch * 4] | block[ch * 4 + 1] << 8));
        state[ch].index = std::min<int>(block[ch * 4 + 2], 88);  // a damaged head stays in the table
        out[ch] = int16_t(state[ch].predicted);
    }
    // After the heads, each channel's frames come eight at a time in four bytes, low nibble first.
    const uint8_t* body = block + 4 * c;
    const size_t groups = perBlock > 0 ? (perBlock - 1) / 8 : 0;
    for (size_t group = 0; group < groups; ++group)
        for (size_t ch = 0; ch < c; ++ch) {
            const uint8_t* bytes = body + (group * c + ch) * 4;
            // The 1 skips the head's frame. Group 1 of the second stereo channel starts at (1 + 8)
            // * 2 + 1 = 19.
            int16_t* to = out + (1 + group * 8) * c + ch;
            Channel& s = state[ch];
            for (size_t k = 0; k < 4; ++k) {
                to[2 * k * c] = s.take(bytes[k] & 0x0F);
                to[(2 * k + 1) * c] = s.take(bytes[k] >> 4);
            }
        }
}

}  // namespace adpcm
