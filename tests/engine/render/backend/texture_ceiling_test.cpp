// Pictures from outside (downloads) are read header first: one larger than
// any the game uses is refused before it is decoded, in memory and on disk.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/render/backend/texture.h"
#include "engine/storage/files.h"
#include "engine/storage/temp_folder.h"

namespace {

// The pixels do not matter, only the size. Pictures past the ceiling can still be made and
// encoded; the limit applies to reading.
std::string pngOf(int width, int height) {
    return Texture(glm::ivec2(width, height), TextureFormat::Rgba8).encodePng();
}

TEST(TextureCeilingTest, APictureWiderOrTallerThanTheCeilingIsRefusedAndOneAtItIsRead) {
    // Each case stretches one side and keeps the other at 1, which tests width and height
    // separately with little memory.
    constexpr int kMost = Texture::kMostSide;
    struct Case {
        int width, height;
        bool read;
    } cases[] = {{kMost, 1, true}, {1, kMost, true}, {kMost + 1, 1, false}, {1, kMost + 1, false}};
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const std::string png = pngOf(c.width, c.height);
        // An empty encoding would be refused too, and the oversized cases would then pass for the
        // wrong reason.
        ASSERT_FALSE(png.empty());
        // Reading from memory reports refusal by a null or empty result, reading from a file by an
        // exception.
        EXPECT_EQ(Texture::decode(png) != nullptr, c.read);
        EXPECT_EQ(Texture::encodedAsPng(png).has_value(), c.read);
        const std::string path = folder.path() + "/picture.png";
        ASSERT_TRUE(files::writeAtomic(path, png));
        if (c.read) {
            EXPECT_EQ(Texture::load(path)->size(), glm::ivec2(c.width, c.height));
            EXPECT_EQ(Texture::fromFile(path)->size(), glm::ivec2(c.width, c.height));
        } else {
            EXPECT_THROW(Texture::load(path), std::runtime_error);
            // The refusal comes from the call itself, before any pixels are asked for.
            EXPECT_THROW(Texture::fromFile(path), std::runtime_error);
        }
    }
}

}  // namespace
