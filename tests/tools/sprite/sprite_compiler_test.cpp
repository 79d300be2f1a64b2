/*
 * Exercises the sprite tools from the text that lists the sprites to the finished page. Parsing is
 * checked on a good list and on bad ones, packing on generated pictures whose red value tells them
 * apart, and drawing on a small SVG, an emoji and, where one has been built, a model. Pictures are
 * RGBA bytes, four per pixel, so the tests can look at single pixels through at.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "atlas_packer.h"
#include "atlas_source.h"
#include "model_picture.h"
#include "picture.h"

using namespace assetc;

namespace {

// Green, blue and alpha stay 255 and only red is set, so solid(1, 1, 0) is an opaque cyan, not
// black.
Picture solid(int w, int h, uint8_t red) {
    Picture p{w, h, std::vector<uint8_t>(size_t(w) * h * 4, 255)};
    for (size_t i = 0; i < p.rgba.size(); i += 4) p.rgba[i] = red;
    return p;
}

TEST(AtlasSource, ReadsEntriesAndNamesBadLines) {
    const AtlasSource a = parseAtlas(
        "page 512\nsvg kit/dialog kit/dialog.svg scale=2 slice=10 20 30 40\n"
        "emoji icon/gem 💎 size=64\nmodel role/otter models/otter.glb size=96x128 yaw=170\n"
        "model home/bed_3 models/bed.glb look=grey\nemoji sea/gold 🦀 look=gold\n",
        "kit.atlas");
    EXPECT_EQ(a.pageSize, 512);
    ASSERT_EQ(a.entries.size(), 5u);
    EXPECT_EQ(a.entries[4].look, SpriteLook::Gold) << "an emoji takes a look too";
    EXPECT_EQ(a.entries[2].look, SpriteLook::Colour);
    EXPECT_EQ(a.entries[3].look, SpriteLook::Grey);
    EXPECT_EQ(a.entries[0].border, glm::ivec4(10, 20, 30, 40));
    EXPECT_EQ(a.entries[0].scale, 2);
    EXPECT_EQ(a.entries[1].size, glm::ivec2(64));
    EXPECT_EQ(a.entries[2].size, glm::ivec2(96, 128));
    EXPECT_EQ(a.entries[2].line, 4);

    struct Case {
        const char* text;
        const char* message;
    } bad[] = {
        {"svg a a.svg\nsvg a b.svg\n", "kit.atlas:2: a second sprite named a"},
        {"png a a.png\n", "kit.atlas:1: expected page, svg, emoji or model"},
        {"\nsvg a a.svg slice=1 2\n", "kit.atlas:2: slice takes one border or four"},
        {"svg a a.svg size=big\n", "kit.atlas:1: size must be a whole number"},
        {"svg a ../../secret.svg\n", "kit.atlas:1: a source stays inside sprites/"},
        {"emoji a 💎 yaw=3\n", "kit.atlas:1: unknown setting \"yaw=3\""},
        {"emoji a 💎 look=pink\n", "kit.atlas:1: look is colour, ghost, grey or gold"},
    };
    for (const Case& c : bad) {
        try {
            parseAtlas(c.text, "kit.atlas");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SpriteError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(AtlasPacker, PicturesNeverOverlapAndSpillToNewPages) {
    std::vector<NamedPicture> pictures;
    // Sizes run from 40 x 30 to 117 x 85, 59170 pixels in all against the 25600 of a 160 x 160
    // page, so one page cannot hold them. The red value is the picture's index.
    for (int i = 0; i < 12; ++i)
        pictures.push_back({"p" + std::to_string(i), solid(40 + i * 7, 30 + i * 5, uint8_t(i)), {}});
    const PackedAtlas atlas = pack(pictures, 160);
    EXPECT_GT(atlas.pages.size(), 1u);
    for (size_t i = 0; i < atlas.sprites.size(); ++i) {
        const PackedSprite& a = atlas.sprites[i];
        EXPECT_EQ(a.name, pictures[i].name);
        // A rect holds x, y, width and height, so z and w are the size.
        EXPECT_EQ(glm::ivec2(a.rect.z, a.rect.w),
                  glm::ivec2(pictures[i].picture.width, pictures[i].picture.height));
        // Its pixels, and its edge repeated into the padding.
        const Picture& page = atlas.pages[size_t(a.page)];
        EXPECT_EQ(page.at(a.rect.x, a.rect.y)[0], uint8_t(i));
        EXPECT_EQ(page.at(a.rect.x - 1, a.rect.y - 1)[0], uint8_t(i));
        // Looking only at earlier sprites covers each pair once. Two sprites are apart on
        // different pages, or when one ends at or before the other's start on either axis, so
        // touching is allowed.
        for (size_t j = 0; j < i; ++j) {
            const PackedSprite& b = atlas.sprites[j];
            const bool apart = a.page != b.page || a.rect.x >= b.rect.x + b.rect.z ||
                               b.rect.x >= a.rect.x + a.rect.z || a.rect.y >= b.rect.y + b.rect.w ||
                               b.rect.y >= a.rect.y + a.rect.w;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
    }
    EXPECT_THROW(pack({{"huge", solid(200, 10, 0), {}}}, 160), std::runtime_error);
}

TEST(AtlasPacker, SlicedPicturesLoseTheirAlikeMiddleAndKeepTheirBorders) {
    // Columns: 0-1 the left border's own, 2-9 alike (from the last of the left border, 2, to
    // the first of the right one, 9), 10-11 the right border's own.
    auto framed = [](uint8_t inner) {
        Picture p = solid(12, 6, 50);
        for (int y = 0; y < 6; ++y) {
            p.at(0, y)[0] = p.at(1, y)[0] = 10;
            p.at(10, y)[0] = p.at(11, y)[0] = 90;
            p.at(2, y)[0] = inner;
        }
        return p;
    };
    const glm::ivec4 border(3, 0, 3, 0);
    const Picture cut = cutMiddle(framed(50), border);
    // Columns 3 to 8 lie between the borders. These six shrink to two, and 12 columns become 8.
    ASSERT_EQ(cut.width, 3 + 2 + 3);
    EXPECT_EQ(cut.height, 6) << "rows differ across: nothing to cut";
    std::string reds;
    for (int x = 0; x < cut.width; ++x) reds += std::to_string(cut.at(x, 5)[0]) + " ";
    // Three columns of left border, two of middle and three of right border: 10 10 50, then 50 50,
    // then 50 90 90.
    EXPECT_EQ(reds, "10 10 50 50 50 50 90 90 ");
    // A border whose last column is not like the middle would blend into it differently.
    EXPECT_EQ(cutMiddle(framed(20), border).width, 12);
    Picture uneven = framed(50);
    // One differing green value in a single row is enough to keep the full width.
    uneven.at(6, 3)[1] = 0;
    EXPECT_EQ(cutMiddle(uneven, border).width, 12);
    EXPECT_EQ(cutMiddle(framed(50), {3, 0, 0, 0}).width, 12) << "one border bounds no middle";

    const PackedAtlas atlas = pack({{"frame", framed(50), border}, {"plain", solid(12, 6, 50), {}}}, 64);
    // The rect has the packed width, 8, while size keeps the 12 x 6 the picture had before the
    // cut.
    EXPECT_EQ(atlas.sprites[0].rect.z, 8);
    EXPECT_EQ(atlas.sprites[0].size, glm::ivec2(12, 6));
    EXPECT_EQ(atlas.sprites[1].rect.z, 12) << "only sliced pictures are cut";
    EXPECT_EQ(atlas.sprites[1].size, glm::ivec2(12, 6));
}

TEST(SpritePictures, SvgEmojiAndModel) {
    const auto work =
        std::filesystem::temp_directory_path() / ("assetc-sprite-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(work);
    const std::string svg = (work / "box.svg").string();
    std::ofstream(svg)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="20" height="20" fill="#FF0000"/></svg>)";
    // With 0 for both sides the size comes from the file: 40 x 20 at scale 2 gives 80 x 40, and
    // the red half ends at column 40.
    const Picture box = renderSvg(svg, 0, 0, 2, work.string());
    EXPECT_EQ(box.width, 80);
    EXPECT_EQ(box.height, 40);
    EXPECT_EQ(box.at(10, 10)[0], 255);  // red on the left
    EXPECT_EQ(box.at(70, 10)[3], 0);    // clear on the right
    EXPECT_THROW(renderSvg((work / "none.svg").string(), 0, 0, 1, work.string()), std::runtime_error);

    const Picture gem = renderEmoji("💎", 64, 64);
    EXPECT_EQ(gem.width, 64);
    EXPECT_GT(gem.at(32, 32)[3], 200);  // solid in the middle
    EXPECT_EQ(gem.at(0, 0)[3], 0);
    EXPECT_THROW(renderEmoji("a", 64, 64), std::runtime_error);  // the font draws no letters in colour

    // Looks: a ghost is paler and blue, and see-through; grey is darker; clear stays clear.
    Picture warm = solid(2, 1, 200);
    // Byte 7 is the alpha of the second pixel, which becomes the clear one; the first stays
    // opaque.
    warm.rgba[7] = 0;
    Picture ghost = warm, grey = warm, gold = warm, blue = solid(1, 1, 0);
    blue.at(0, 0)[2] = 220;
    // The picture is changed in place, so each look gets its own copy of warm.
    applyLook(ghost, SpriteLook::Ghost);
    applyLook(grey, SpriteLook::Grey);
    applyLook(gold, SpriteLook::Gold);
    applyLook(blue, SpriteLook::Gold);
    EXPECT_GT(ghost.at(0, 0)[2], ghost.at(0, 0)[0]);
    EXPECT_LT(ghost.at(0, 0)[3], 255);
    EXPECT_LT(grey.at(0, 0)[0], 200);
    EXPECT_EQ(grey.at(0, 0)[3], 255);
    EXPECT_EQ(ghost.at(1, 0)[3], 0);
    EXPECT_EQ(grey.at(1, 0)[3], 0);
    // Gold: red above green above blue, whatever the colour was; clear stays clear.
    for (const Picture* p : {&gold, &blue}) {
        EXPECT_GT(p->at(0, 0)[0], p->at(0, 0)[1]);
        EXPECT_GT(p->at(0, 0)[1], p->at(0, 0)[2] + 40);
    }
    EXPECT_EQ(gold.at(1, 0)[3], 0);

    // A page written and read back has every pixel it had, soft edges and noise included.
    Picture page{97, 61, {}};
    page.rgba.resize(size_t(page.width) * page.height * 4);
    uint32_t noise = 7;
    for (size_t i = 0; i < page.rgba.size(); ++i) {
        noise = noise * 1664525u + 1013904223u;
        // Even pixels carry a slow ramp in all four channels and odd ones noise from a fixed seed,
        // so every run writes the same page. Alpha varies too, so a writer that scaled colour by
        // alpha would not give the same bytes back.
        page.rgba[i] = i % 8 < 4 ? uint8_t(i / 4 % 251) : uint8_t(noise >> 24);
    }
    const std::string file = (work / "page" / "page_0.png").string();
    savePng(page, file);
    const Picture back = loadPng(file);
    EXPECT_EQ(back.width, page.width);
    EXPECT_EQ(back.height, page.height);
    EXPECT_TRUE(back.rgba == page.rgba);

    // A built model, when the content build has run.
    const char* built = std::getenv("RIPPLE_CONTENT");
    // An unset variable gives null, from which no std::string may be built; the empty path then
    // skips the model checks.
    const std::string coin = built ? std::string(built) + "/models/coin.glb" : "";
    if (!coin.empty() && std::filesystem::exists(coin)) {
        const Picture p = renderModel(coin, 64, 64, 180, 0);
        EXPECT_GT(p.at(32, 32)[3], 200);
        EXPECT_EQ(p.at(1, 1)[3], 0);
    }
    std::filesystem::remove_all(work);
}

}  // namespace
