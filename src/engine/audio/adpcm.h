// 4-bit IMA ADPCM, the form long sounds (music) are kept in: a quarter of
// 16-bit PCM. Samples come in blocks of a fixed size that decode on their own,
// so a player can start anywhere a block starts. A block holds, for each
// channel, a 4-byte head (the first sample and the step index), then groups of
// 4 bytes (8 samples, low nibble first) taking turns by channel. This file
// uses nothing else of the engine: the content compiler builds it too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace adpcm {

/// Bytes a block takes for each channel: 2041 frames, 46 ms at 44.1 kHz.
constexpr size_t kBlockBytesPerChannel = 1024;

/// Frames in a block of `blockBytes` bytes of 1 or 2 channels; 0 when no such block exists.
size_t framesPerBlock(size_t blockBytes, int channels);

/// Encodes `frames` interleaved frames of 1 or 2 channels in blocks of
/// `kBlockBytesPerChannel × channels` bytes; the last block is padded with silence.
std::string encode(const int16_t* samples, size_t frames, int channels);

/// Decodes one block of `blockBytes` bytes into `framesPerBlock` interleaved frames.
void decodeBlock(const uint8_t* block, size_t blockBytes, int channels, int16_t* out);

}  // namespace adpcm
