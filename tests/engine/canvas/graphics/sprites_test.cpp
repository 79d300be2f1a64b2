// Sprites by name: pictures from the content folder share atlas pages (so a
// screen of them is one draw), built-in shapes carry their slice borders,
// and a missing name gives nothing rather than a placeholder. A material written
// as content takes a sprite's own pixels as its picture.
#include <filesystem>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/canvas/graphics/material_assets.h"
#include "engine/canvas/graphics/sprites.h"
#include "engine/data/templates.h"
#include "engine/render/backend/texture.h"
#include "engine/render/backend/ui_batch.h"
#include "engine/render/material.h"

namespace {

class SpritesTest : public ::testing::Test {
protected:
    SpritesTest() : previous_(content::root()) {
        folder_ = std::filesystem::temp_directory_path() / ("ripple-sprites-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "sprites/ui");
        content::setRoot(folder_.string());
        Sprites::clear();
    }
    ~SpritesTest() override {
        Sprites::clear();
        content::setRoot(previous_);
        std::filesystem::remove_all(folder_);
    }

    void picture(const std::string& name, int w, int h, uint8_t red) {
        std::vector<uint8_t> rgba(size_t(w) * h * 4, 255);
        for (size_t i = 0; i < rgba.size(); i += 4) rgba[i + 1] = rgba[i + 2] = red;
        std::string path = (folder_ / "sprites" / (name + ".png")).string();
        ASSERT_TRUE(stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4));
    }

    std::filesystem::path folder_;
    std::string previous_;
};

TEST_F(SpritesTest, PicturesShareAPageAndKeepTheirPixelSize) {
    picture("ui/coin", 40, 30, 10);
    picture("ui/gem", 20, 20, 200);
    const Sprite* coin = Sprites::find("ui/coin");
    const Sprite* gem = Sprites::find("sprites/ui/gem.png");
    ASSERT_TRUE(coin && gem);
    EXPECT_EQ(coin->texture, gem->texture);
    EXPECT_EQ(coin->pixelSize, glm::vec2(40, 30));
    EXPECT_NE(coin->uv, gem->uv);
    EXPECT_EQ(Sprites::find("ui/coin"), coin);  // loaded once

    // The coin's pixels are where its uv says (the atlas rows run top to bottom).
    const Texture& page = *coin->texture;
    glm::ivec2 at(glm::vec2(coin->uv.x, coin->uv.y) * glm::vec2(page.size()) + 1.0f);
    EXPECT_EQ(page.pixels()[(size_t(at.y) * page.size().x + at.x) * 4 + 1], 10);

    UiBatch batch;
    batch.image({0, 0, 10, 10}, *coin, glm::vec4(1));
    batch.sliced({0, 0, 100, 100}, *Sprites::find("builtin/round"), glm::vec4(1));
    batch.image({0, 0, 10, 10}, *gem, glm::vec4(1));
    EXPECT_EQ(batch.draws().size(), 1u);
}

TEST_F(SpritesTest, BuiltInShapesAndMissingNames) {
    const Sprite* round = Sprites::find("builtin/round");
    ASSERT_TRUE(round);
    EXPECT_EQ(round->border, glm::vec4(24));
    EXPECT_TRUE(Sprites::find("builtin/circle"));
    EXPECT_EQ(Sprites::find("ui/nothing"), nullptr);
    EXPECT_EQ(Sprites::find("../outside"), nullptr);
    EXPECT_EQ(Sprites::find(""), nullptr);
}

TEST_F(SpritesTest, AMaterialCutsItsSpriteOutOfTheAtlasPageAndANonMaterialIsNone) {
    // A page of 4 × 2 pixels, each column its own red; the sprite is its right half.
    auto page = std::make_shared<Texture>(glm::ivec2(4, 2), TextureFormat::Rgba8);
    std::vector<uint8_t>& px = page->editPixels();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) px[size_t((y * 4 + x) * 4)] = uint8_t(10 * (x + 1) + y);
    Sprite half;
    half.texture = page;
    half.uv = {0.5f, 0, 1, 1};
    Sprites::add("sea/half", half);
    std::filesystem::create_directories(folder_ / "materials/cards");
    auto write = [&](const char* name, const char* xml) {
        std::FILE* f = std::fopen((folder_ / "materials" / name).string().c_str(), "w");
        std::fputs(xml, f);
        std::fclose(f);
    };
    write("cards/half.xml", R"(<Material shader="Unlit Cutout"><Texture name="_MainTex" sprite="sea/half"/>
  <Color name="_Color" value="#FF000080"/><Float name="_Cull" value="0"/></Material>)");
    write("cards/odd.xml", "<Texture/>");
    std::shared_ptr<Material> m = material_assets::load("cards/half");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->shader(), "Unlit Cutout");
    EXPECT_EQ(m->name, "cards/half");
    EXPECT_FLOAT_EQ(m->getFloat("_Cull", 1), 0);
    EXPECT_NEAR(m->getVector("_Color").w, 0.5f, 0.01f);
    std::shared_ptr<Texture> cut = m->getTexture("_MainTex");
    ASSERT_TRUE(cut);
    ASSERT_EQ(cut->size(), glm::ivec2(2, 2));
    EXPECT_EQ(cut->pixels()[0], 30);  // top row, third column
    EXPECT_EQ(cut->pixels()[4], 40);  // top row, fourth
    EXPECT_EQ(cut->pixels()[8], 31);  // bottom row, third
    // A sprite of the page's top row only (an atlas's v0 is its top row): the cut is that row.
    Sprite top = half;
    top.uv = {0.5f, 0, 1, 0.5f};
    Sprites::add("sea/top", top);
    write("cards/top.xml",
          R"(<Material shader="Unlit Cutout"><Texture name="_MainTex" sprite="sea/top"/></Material>)");
    std::shared_ptr<Material> row = material_assets::load("cards/top");
    ASSERT_TRUE(row);
    std::shared_ptr<Texture> topCut = row->getTexture("_MainTex");
    ASSERT_TRUE(topCut);
    ASSERT_EQ(topCut->size(), glm::ivec2(2, 1));
    EXPECT_EQ(topCut->pixels()[0], 30) << "the top row, not the bottom one";
    EXPECT_EQ(topCut->pixels()[4], 40);
    EXPECT_FALSE(material_assets::load("cards/odd"));
    EXPECT_FALSE(material_assets::load("cards/none"));
    EXPECT_FALSE(material_assets::load("../escape"));
}

}  // namespace
