#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/adpcm.h"
#include "engine/audio/audio_clip.h"

namespace {

constexpr int kRate = 44100;

/// Stereo: a 440 Hz sine on the left, on the right a 1 kHz one under a slow
/// swell that reaches full scale, so the two channels can be told apart.
std::vector<int16_t> stereoMusic(size_t frames) {
    std::vector<int16_t> out(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        const double t = double(f) / kRate;
        out[f * 2] = int16_t(std::lround(12000 * std::sin(2 * M_PI * 440 * t)));
        out[f * 2 + 1] = int16_t(std::lround(32767 * std::sin(M_PI * t) * std::sin(2 * M_PI * 1000 * t)));
    }
    return out;
}

/// Signal to noise of `got` against `want` on one channel of an interleaved pair, in dB.
double snr(const std::vector<int16_t>& want, const std::vector<int16_t>& got, int channel) {
    double signal = 0, noise = 0;
    for (size_t i = size_t(channel); i < want.size(); i += 2) {
        signal += double(want[i]) * want[i];
        noise += std::pow(double(want[i]) - got[i], 2);
    }
    return 10 * std::log10(signal / std::max(noise, 1.0));
}

TEST(Adpcm, CompressedClipsDecodeCloseToTheirSourceFromAnyFrame) {
    const size_t perBlock = adpcm::framesPerBlock(2 * adpcm::kBlockBytesPerChannel, 2);
    ASSERT_EQ(perBlock, 2041u);
    const size_t frames = 3 * perBlock + 100;  // the last block is padded
    const std::vector<int16_t> source = stereoMusic(frames);
    const std::string blocks = adpcm::encode(source.data(), frames, 2);
    EXPECT_EQ(blocks.size(), 4 * 2 * adpcm::kBlockBytesPerChannel);  // a quarter of 16-bit samples

    AudioClip clip(blocks, 2 * adpcm::kBlockBytesPerChannel, frames, 2, kRate);
    EXPECT_TRUE(clip.streamed());
    EXPECT_EQ(clip.frames(), frames);
    const std::vector<int16_t> all = clip.samples();
    ASSERT_EQ(all.size(), source.size());
    EXPECT_GT(snr(source, all, 0), 30);
    EXPECT_GT(snr(source, all, 1), 30);
    for (size_t b = 0; b < 3; ++b)  // every block starts on its exact sample
        EXPECT_EQ(all[b * perBlock * 2 + 1], source[b * perBlock * 2 + 1]);

    // Reads that start inside a block and cross into the next give the same samples.
    struct Read {
        size_t first, count, expected;
    } reads[] = {{0, 10, 10},
                 {perBlock - 3, 7, 7},
                 {2 * perBlock + 5, 5000, frames - 2 * perBlock - 5},
                 {frames, 10, 0}};
    for (const Read& r : reads) {
        std::vector<int16_t> part(r.count * 2, 0);
        ASSERT_EQ(clip.read(r.first, r.count, part.data()), r.expected) << "from " << r.first;
        for (size_t i = 0; i < r.expected * 2; ++i)
            ASSERT_EQ(part[i], all[r.first * 2 + i]) << "from " << r.first;
    }
}

TEST(Adpcm, DamagedBlocksStayInRangeAndBadHeadsAreRefused) {
    // Every byte at its largest, the step index too: no sample leaves 16 bits, nothing is read past the
    // block.
    const size_t blockBytes = adpcm::kBlockBytesPerChannel;
    std::string block(blockBytes, char(0xFF));
    std::vector<int16_t> out(adpcm::framesPerBlock(blockBytes, 1));
    adpcm::decodeBlock(reinterpret_cast<const uint8_t*>(block.data()), blockBytes, 1, out.data());
    EXPECT_EQ(out.back(), -32768);

    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += char((v >> (8 * i)) & 0xFF);
        return s;
    };
    auto file = [&](uint32_t align, uint32_t bits, uint32_t channels) {
        const std::string fmt = "fmt " + le(20, 4) + le(0x11, 2) + le(channels, 2) + le(kRate, 4) +
                                le(kRate, 4) + le(align, 2) + le(bits, 2) + le(2, 2) + le(2041, 2);
        const std::string data = "data" + le(align, 4) + std::string(align, '\0');
        return "RIFF" + le(uint32_t(4 + fmt.size() + data.size()), 4) + "WAVE" + fmt + data;
    };
    auto clip = AudioClip::parseWav(file(1024, 4, 1));
    EXPECT_EQ(clip->frames(), 2041u);  // without a fact chunk, every frame of the blocks
    for (std::string bad : {file(1023, 4, 1), file(1024, 8, 1), file(4, 4, 1), file(2048, 4, 3)})
        EXPECT_THROW(AudioClip::parseWav(bad), std::runtime_error);
}

}  // namespace
