// Atlases from the content build join the sprites by name, with their
// rectangles and slice borders; a broken index adds nothing.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/canvas/graphics/sprite_atlas.h"
#include "engine/canvas/graphics/sprites.h"
#include "engine/data/content_check.h"
#include "engine/data/content_errors.h"
#include "engine/data/templates.h"
#include "engine/render/backend/texture.h"
#include "engine/render/backend/ui_batch.h"
#include "engine/scene/world.h"

namespace {

// Gives each test an empty content folder of its own under the system's temporary folder, named by
// process id so that test processes running at once don't share one. The content root and the
// loaded sprites are global to the program, so both are switched on the way in and put back on the
// way out.
class SpriteAtlasTest : public ::testing::Test {
protected:
    SpriteAtlasTest() : previous_(content::root()) {
        folder_ = std::filesystem::temp_directory_path() / ("ripple-atlas-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "sprites");
        content::setRoot(folder_.string());
        Sprites::clear();
        // One opaque white page of 64 × 32 pixels, four bytes each. The rectangles in the tests
        // are measured against this size.
        std::vector<uint8_t> rgba(64 * 32 * 4, 255);
        const std::string page = (folder_ / "sprites/kit_0.png").string();
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and can't
        // be used in a constructor.
        EXPECT_TRUE(stbi_write_png(page.c_str(), 64, 32, 4, rgba.data(), 64 * 4));
    }
    ~SpriteAtlasTest() override {
        Sprites::clear();
        content::setRoot(previous_);
        std::filesystem::remove_all(folder_);
    }
    void index(const std::string& name, const std::string& json) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test loads it. Writing the same name again replaces the old text.
        std::ofstream(folder_ / "sprites" / name) << json;
    }

    std::filesystem::path folder_;
    std::string previous_;
};

TEST_F(SpriteAtlasTest, SpritesJoinByNameWithRectsAndBorders) {
    index("kit.atlas.json", R"({"pages": ["kit_0.png"], "sprites": {
        "kit/dialog": {"page": 0, "rect": [16, 8, 32, 16], "border": [4, 3, 2, 1]},
        "kit/dot": {"page": 0, "rect": [0, 0, 8, 8]}}})");
    // The first lookup reads every atlas of the content folder.
    const Sprite* dialog = Sprites::find("kit/dialog");
    ASSERT_TRUE(dialog);
    // The rectangle is x, y, width, height in pixels, and uv holds two corners as fractions of the
    // page: 16/64 and 8/32 give 0.25, (16+32)/64 and (8+16)/32 give 0.75.
    EXPECT_EQ(dialog->uv, glm::vec4(0.25f, 0.25f, 0.75f, 0.75f));
    EXPECT_EQ(dialog->border, glm::vec4(4, 3, 2, 1));
    EXPECT_EQ(dialog->pixelSize, glm::vec2(32, 16));
    const Sprite* dot = Sprites::find("kit/dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->texture, dialog->texture);
    // An entry without a border has zero borders.
    EXPECT_EQ(dot->border, glm::vec4(0));
}

TEST_F(SpriteAtlasTest, BrokenIndicesAddNothing) {
    // In order: "b" ends at x 68 on a page 64 wide, page 1 is named when only page 0 exists, a
    // page path leaves the folder, and the JSON is cut short.
    const char* broken[] = {
        R"({"pages": ["kit_0.png"], "sprites": {"a": {"page": 0, "rect": [0, 0, 8, 8]}, "b": {"page": 0, "rect": [60, 0, 8, 8]}}})",
        R"({"pages": ["kit_0.png"], "sprites": {"a": {"page": 1, "rect": [0, 0, 8, 8]}}})",
        R"({"pages": ["../../kit_0.png"], "sprites": {}})",
        R"({"pages": ["kit_0.png"], "sprites": {"a": )",
    };
    for (const char* json : broken) {
        index("bad.atlas.json", json);
        EXPECT_EQ(SpriteAtlas::load("sprites/bad.atlas.json"), 0) << json;
    }
    EXPECT_EQ(SpriteAtlas::load("sprites/none.atlas.json"), 0);
    // The first index holds a sound "a" beside the bad "b", so this also shows that an index is
    // taken whole or not at all.
    EXPECT_EQ(Sprites::find("a"), nullptr);
}

TEST_F(SpriteAtlasTest, TheContentCheckFindsSpriteNamesNoAtlasHas) {
    std::ofstream(folder_ / "sprites/kit.atlas") << "svg kit/dialog kit/dialog.svg\nemoji icon/gem 💎\n";
    std::filesystem::create_directories(folder_ / "templates");
    std::ofstream(folder_ / "templates/Panel.xml") << R"(<Object name="Panel" icon="icon/gem">
  <Image sprite="kit/dialog"/>
  <Object><Image sprite="kit/dialgo"/></Object>
  <Object><Image sprite="$icon"/></Object>
  <Object><Image sprite="builtin/round"/></Object>
  <Object><Image sprite="sprites/kit_0.png"/></Object>
</Object>
)";
    World world;
    const std::string text = content::checkAll(folder_.string()).text();
    EXPECT_NE(text.find("templates/Panel.xml:3: no sprite named kit/dialgo (did you mean kit/dialog?)"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Panel.xml:2"), std::string::npos) << text;
    EXPECT_EQ(text.find("Panel.xml:4"), std::string::npos) << text;
    EXPECT_EQ(text.find("Panel.xml:6"), std::string::npos) << text;
}

}  // namespace
