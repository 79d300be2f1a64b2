// The game ships only PNG pictures of 8 bits a channel: any other picture that
// comes from outside is refused by its first bytes, before a decoder reads it,
// and downloads are decoded away from the step loop, a few at a time, each within a time limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/backend/picture_decode.h"
#include "engine/render/backend/texture.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_folder.h"

namespace {

std::string pngOf(int width, int height) {
    Texture picture(glm::ivec2(width, height), TextureFormat::Rgba8);
    picture.editPixels()[0] = 200;
    return picture.encodePng();
}

uint32_t crc32(std::string_view bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(std::string& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// A small PNG whose header is changed by `edit`, its checksum mended, so that only what the
// header claims is wrong.
template <typename Edit>
std::string pngWithHeader(Edit edit) {
    std::string png = pngOf(2, 2);
    edit(png);
    putBigEndian(png, 29, crc32(std::string_view(png).substr(12, 17)));
    return png;
}

std::string sixteenBitPng() {
    return pngWithHeader([](std::string& png) { png[24] = 16; });
}

// Claims a picture of a million pixels a side in a file of some hundred bytes.
std::string hugePng() {
    return pngWithHeader([](std::string& png) {
        putBigEndian(png, 16, 1'000'000);
        putBigEndian(png, 20, 1'000'000);
    });
}

// A sound header followed by picture data that is no compressed stream.
std::string damagedPng() {
    std::string png = pngOf(64, 64);
    const size_t data = 33 + 8;  // past the header chunk, the first data chunk's length and type
    for (size_t i = data; i < data + 16; ++i) png[i] = '\xff';
    return png;
}

std::string pgm(int maxValue) {
    const int bytesPerSample = maxValue > 255 ? 2 : 1;
    return "P5\n2 2\n" + std::to_string(maxValue) + "\n" + std::string(4 * bytesPerSample, '\x40');
}

std::string hdr() {
    std::string picture = "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n";
    picture.append("\x80\x80\x80\x81", 4);
    return picture;
}

TEST(TextureFormatTest, EveryPictureButAnEightBitPngIsRefusedBeforeItIsDecoded) {
    struct Case {
        const char* what;
        std::string bytes;
        bool soundHeader = false;  ///< read lazily from a file, so found out only when drawn
    } cases[] = {
        {"a PNG of 16 bits a channel", sixteenBitPng()},
        {"a PGM of 16 bits", pgm(65535)},
        {"a PGM of 8 bits", pgm(255)},
        {"an HDR picture", hdr()},
        {"a GIF", std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 13)},
        {"a cut PNG", pngOf(2, 2).substr(0, 20)},
        {"a PNG cut after its header", pngOf(64, 64).substr(0, 45), true},
        {"a damaged PNG", damagedPng(), true},
        {"a PNG of absurd size", hugePng()},
    };
    TempFolder folder;
    const std::string path = folder.path() + "/picture";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Texture::decode(c.bytes), nullptr);
        EXPECT_FALSE(Texture::encodedAsPng(c.bytes).has_value());
        ASSERT_TRUE(files::writeAtomic(path, c.bytes));
        EXPECT_THROW(Texture::load(path), std::runtime_error);
        if (!c.soundHeader) {
            EXPECT_THROW(Texture::fromFile(path), std::runtime_error);
            continue;
        }
        // Drawn as nothing at all, never as what memory held.
        std::shared_ptr<Texture> lazy = Texture::fromFile(path);
        EXPECT_EQ(lazy->size(), glm::ivec2(64));
        const std::vector<uint8_t>& pixels = lazy->editPixels();
        EXPECT_EQ(size_t(std::count(pixels.begin(), pixels.end(), 0)), pixels.size());
    }
    // The same picture in 8 bits is read.
    std::shared_ptr<Texture> read = Texture::decode(pngOf(2, 2));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->pixels()[0], 200);
}

TEST(TextureFormatTest, ADownloadIsDecodedOnAThreadOfItsOwnAndGivenUpPastItsLimit) {
    const std::string png = pngOf(64, 64);
    auto waitFor = [](const PictureDecode& decoding) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!decoding.done() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return decoding.done();
    };
    PictureDecode decoded(png, "good", true);
    ASSERT_TRUE(waitFor(decoded));
    EXPECT_FALSE(decoded.timedOut());
    ASSERT_NE(decoded.picture(), nullptr);
    EXPECT_EQ(decoded.picture()->size(), glm::ivec2(64));
    EXPECT_EQ(decoded.png(), Texture::encodedAsPng(png));

    PictureDecode refused(pgm(65535), "refused");
    ASSERT_TRUE(waitFor(refused));
    EXPECT_EQ(refused.picture(), nullptr);

    // With no time at all, the step loop goes on and the picture is dropped when it comes.
    PictureDecode late(png, "late", true, std::chrono::milliseconds(0));
    EXPECT_TRUE(late.done());
    EXPECT_TRUE(late.timedOut());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(late.picture(), nullptr);
    EXPECT_FALSE(late.png().has_value());
}

// The most memory the process has held since `resetPeak`, and what it holds now, in KiB; -1
// where the system does not say.
long statusKib(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stol(line.substr(std::string_view(field).size()));
    return -1;
}

bool resetPeak() { return bool(std::ofstream("/proc/self/clear_refs") << "5"); }

TEST(TextureFormatTest, ManyDownloadsAtOnceAreDecodedAFewAtATime) {
    // Each of these small files is a 16 MiB picture, and decoding one holds some three times
    // that: an update or a rankings page naming many of them must not hold them all at once.
    constexpr int kSide = 2048, kDownloads = 16;
    [[maybe_unused]] constexpr long kPictureKib = long(kSide) * kSide * 4 / 1024;
    const std::string png = pngOf(kSide, kSide);
    ASSERT_LT(png.size(), 200'000u);
    if (!resetPeak() || statusKib("VmHWM:") < 0) GTEST_SKIP() << "the system keeps no peak of memory";
    const long before = statusKib("VmRSS:");
    std::vector<std::unique_ptr<PictureDecode>> decodes;
    for (int i = 0; i < kDownloads; ++i)
        decodes.push_back(std::make_unique<PictureDecode>(png, "many", false, std::chrono::seconds(60)));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    size_t most = 0;
    for (std::unique_ptr<PictureDecode>& decoding : decodes) {
        while (!decoding->done() && std::chrono::steady_clock::now() < end) {
            most = std::max(most, PictureDecode::decodingNow());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_NE(decoding->picture(), nullptr) << "every one is decoded in the end";
        EXPECT_EQ(decoding->picture()->size(), glm::ivec2(kSide));
        decoding.reset();  // as its user does once the picture is handed on
    }
    const long grown = statusKib("VmHWM:") - before;
    EXPECT_LE(most, PictureDecode::kAtOnce);
#if !defined(__SANITIZE_ADDRESS__)
    // Less than the pictures alone, all at once (all decoded together, some twice that). Sanitizer
    // builds keep freed memory aside for a while, so only plain builds measure.
    EXPECT_LT(grown, kDownloads * kPictureKib) << "KiB held at most";
#endif
    (void)grown;
}

TEST(TextureFormatTest, APictureWaitingItsTurnSpendsNoneOfItsLimit) {
    // Pictures ahead of it, each re-encoded, take longer than its own limit.
    const std::string big = pngOf(2048, 2048);
    std::vector<std::unique_ptr<PictureDecode>> ahead;
    for (size_t i = 0; i < PictureDecode::kAtOnce; ++i)
        ahead.push_back(std::make_unique<PictureDecode>(big, "ahead", true, std::chrono::seconds(60)));
    const auto queued = std::chrono::steady_clock::now();
    PictureDecode small(pngOf(8, 8), "small", false, std::chrono::milliseconds(200));
    while (!small.done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_GT(std::chrono::steady_clock::now() - queued, std::chrono::milliseconds(200))
        << "it waited longer than its limit";
    EXPECT_FALSE(small.timedOut());
    ASSERT_NE(small.picture(), nullptr);
    EXPECT_EQ(small.picture()->size(), glm::ivec2(8));
    for (const auto& decoding : ahead)
        while (!decoding->done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace
