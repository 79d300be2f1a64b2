// The game ships only PNG pictures of 8 bits a channel: any other picture that
// comes from outside is refused by its first bytes, before a decoder reads it,
// and downloads are decoded away from the step loop, within a time limit.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>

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

// A well-formed PNG header that claims 16 bits a channel, its checksum mended.
std::string sixteenBitPng() {
    std::string png = pngOf(2, 2);
    png[24] = 16;
    const uint32_t crc = crc32(std::string_view(png).substr(12, 17));
    for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

std::string pgm(int maxValue) {
    const int bytesPerSample = maxValue > 255 ? 2 : 1;
    return "P5\n2 2\n" + std::to_string(maxValue) + "\n" + std::string(4 * bytesPerSample, '\x40');
}

std::string hdr() {
    return std::string("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n") + "\x80\x80\x80\x81";
}

TEST(TextureFormatTest, EveryPictureButAnEightBitPngIsRefusedBeforeItIsDecoded) {
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a PNG of 16 bits a channel", sixteenBitPng()},
        {"a PGM of 16 bits", pgm(65535)},
        {"a PGM of 8 bits", pgm(255)},
        {"an HDR picture", hdr()},
        {"a GIF", std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 13)},
        {"a cut PNG", pngOf(2, 2).substr(0, 20)},
    };
    TempFolder folder;
    const std::string path = folder.path() + "/picture";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Texture::decode(c.bytes), nullptr);
        EXPECT_FALSE(Texture::encodedAsPng(c.bytes).has_value());
        ASSERT_TRUE(files::writeAtomic(path, c.bytes));
        EXPECT_THROW(Texture::load(path), std::runtime_error);
        EXPECT_THROW(Texture::fromFile(path), std::runtime_error);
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

}  // namespace
