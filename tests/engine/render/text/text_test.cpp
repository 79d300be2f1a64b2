/*
 * Checks text layout from UTF-8 decoding through wrapping, alignment and outlines to the mesh and
 * the glyph atlas. Most tests share one font, whose atlas keeps filling as they run, so they
 * compare sizes and positions and not places in the atlas. The atlas test needs known starting
 * conditions and builds its own font. Layout coordinates grow upwards from the block's top at 0,
 * so lower lines have negative y.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/render/backend/texture.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_mesh.h"

namespace {

// Built on first use and kept for the whole run, so the faces are loaded once and tests share its
// glyphs.
Font& font() {
    static Font f(Font::defaultFiles());
    return f;
}

// An outlined character yields two glyphs; counting only the fills gives the number of characters
// drawn.
int fills(const TextLayout& t) {
    int n = 0;
    for (const auto& g : t.glyphs) n += g.outline ? 0 : 1;
    return n;
}

TEST(Text, TheFontRefusesWhatTheTextFunctionsRefuse) {
    // Overlong, surrogate and beyond-range sequences once drew as characters here.
    TextLayout replaced = font().layout("\uFFFD", {.size = 32});
    for (const char* broken : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        TextLayout t = font().layout(broken, {.size = 32});
        // Each bad byte becomes one replacement character: the two-byte sequence gives two, the
        // three-byte one three, the four-byte one four.
        EXPECT_EQ(t.glyphs.size(), replaced.glyphs.size() * std::string_view(broken).size()) << broken;
        EXPECT_NEAR(t.size.x, replaced.size.x * float(std::string_view(broken).size()), 0.5f) << broken;
    }
    TextLayout slash = font().layout("/", {.size = 32});
    EXPECT_GT(slash.size.x, 0) << "a plain slash still draws";
}

TEST(Text, AFontFileThatIsMissingEmptyOrNoFontIsNamedInTheError) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ripple-font-test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "empty.ttf").close();
    std::ofstream(dir / "text.ttf") << "no outlines here, only words";
    for (const char* name : {"missing.ttf", "empty.ttf", "text.ttf"}) {
        const std::string path = (dir / name).string();
        try {
            // A good face comes first, so the error has to name the file that failed and not just
            // the first in the list.
            Font f({Font::defaultFiles().front(), path});
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << name << " opened";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string_view(e.what()).find(path), std::string_view::npos) << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(Text, ChineseAndLatinGlyphsComeFromTheFaces) {
    TextLayout t = font().layout("浪花快跑 Go 12", {.size = 32});
    // Four Chinese characters, two letters and two digits make 8.
    EXPECT_EQ(fills(t), 8) << "spaces draw nothing";
    EXPECT_EQ(t.lines, 1);
    EXPECT_GT(t.size.x, 32 * 5);
    EXPECT_NEAR(t.size.y, 32 * 1.3f, 32 * 0.4f);
    for (const auto& g : t.glyphs) {
        EXPECT_LE(g.rect.w, 0.5f) << "below the block's top edge";
        EXPECT_GT(g.uv.z, g.uv.x);
    }
    EXPECT_EQ(t.atlas, font().atlas().get());
}

TEST(Text, WrapsBetweenChineseCharactersAndAtSpacesButNotBeforePunctuation) {
    // The width of one Chinese character serves as the unit, so the wrap widths hold whatever the
    // face's exact advance is.
    float em = font().layout("字", {.size = 20}).size.x;
    // Four of the six characters fit in 4.5 columns, and two go to the second line.
    TextLayout chinese = font().layout("一二三四五六", {.size = 20, .wrapWidth = em * 4.5f});
    EXPECT_EQ(chinese.lines, 2);
    TextLayout words = font().layout("alpha beta gamma", {.size = 20, .wrapWidth = em * 5});
    EXPECT_GE(words.lines, 2);
    // "一二三四。" on four columns: the full stop may not start a line, so "四。" moves down together.
    TextLayout stop = font().layout("一二三四。", {.size = 20, .wrapWidth = em * 4.2f});
    ASSERT_EQ(stop.lines, 2);
    float line = stop.size.y / 2;
    // Glyph 3 is 四. Its top must lie well below that of the first glyph, by more than 0.6 of a
    // line, which differences in glyph height alone should not reach.
    EXPECT_LT(stop.glyphs[3].rect.w, stop.glyphs[0].rect.w - line * 0.6f) << "四 moved to the second line";
    EXPECT_LT(stop.glyphs.back().rect.y, -line) << "。 with it";
    TextLayout newline = font().layout("一\n二", {.size = 20});
    EXPECT_EQ(newline.lines, 2);
}

TEST(Text, AlignmentPlacesLinesInTheBox) {
    TextStyle style{.size = 20, .wrapWidth = 300};
    style.align = TextAlign::Left;
    float left = font().layout("中", style).glyphs[0].rect.x;
    style.align = TextAlign::Center;
    float centre = font().layout("中", style).glyphs[0].rect.x;
    style.align = TextAlign::Right;
    float right = font().layout("中", style).glyphs[0].rect.z;
    EXPECT_LT(left, 5);
    // The middle of the 300 wide box is 150; half of a 20 wide character puts its left edge near
    // 140.
    EXPECT_NEAR(centre, 150 - 10, 6);
    EXPECT_NEAR(right, 300, 6);
}

TEST(Text, OutlinesComeFirstAndAreWider) {
    TextLayout t = font().layout("分", {.size = 40, .outline = 3});
    ASSERT_EQ(t.glyphs.size(), 2u);
    EXPECT_TRUE(t.glyphs[0].outline);
    EXPECT_FALSE(t.glyphs[1].outline);
    // An outline of 3 on both sides adds about 6 to the width; asking for more than 4 leaves room
    // for rounding.
    EXPECT_GT(t.glyphs[0].rect.z - t.glyphs[0].rect.x, t.glyphs[1].rect.z - t.glyphs[1].rect.x + 4);
}

TEST(Text, WorldTextIsACentredMeshFacingTheReader) {
    TextLayout t = font().layout("金币", {.size = 32, .outline = 2});
    MeshData m = buildTextMesh(t, 0.01f, glm::vec4(1), {0, 0, 0, 1});
    EXPECT_EQ(m.positions.size(), t.glyphs.size() * 4);
    EXPECT_EQ(m.colors[0], (Color32{0, 0, 0, 255})) << "outline glyphs first, in the outline colour";
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (auto p : m.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // Opposite extremes cancel when the mesh is centred on x = 0.
    EXPECT_NEAR(lo.x + hi.x, 0, 0.1f);
    EXPECT_LT(hi.x - lo.x, t.size.x * 0.01f + 0.1f);
    glm::vec3 a = m.positions[m.indices[0]], b = m.positions[m.indices[1]], c = m.positions[m.indices[2]];
    // The cross product of the first triangle's edges gives its winding; a negative z means it
    // turns towards -z.
    EXPECT_LT(glm::cross(b - a, c - a).z, 0) << "front faces -z";
}

/// Each glyph's place in the atlas is as tall as its quad, at the atlas's height now.
void expectUvsFit(const TextLayout& t, const Font& f) {
    // UVs are fractions of the height, so growth makes old ones wrong: 40 rows of 512 is 0.078,
    // which would cover 80 rows of 1024.
    const float rows = float(f.atlas()->size().y);
    for (const auto& g : t.glyphs) {
        ASSERT_LE(g.uv.w, 1.0f);
        EXPECT_NEAR((g.uv.w - g.uv.y) * rows, g.rect.w - g.rect.y, 0.01f);
    }
}

TEST(Text, AFullAtlasGrowsThenStartsOverAndAGlyphLargerThanItDrawsNothing) {
    // A font of its own, so the other tests' glyphs stay where they are.
    Font f(Font::defaultFiles());
    EXPECT_EQ(f.atlas()->size(), glm::ivec2(Font::kAtlasWidth, Font::kAtlasFirstHeight));
    // The generation rises when the atlas grows or starts over, which tells holders of older
    // layouts that their UVs are out of date.
    uint32_t before = f.generation();
    // Taller than the first atlas: it doubles as often as the glyph needs.
    TextLayout tall = f.layout("浪", {.size = 300});
    EXPECT_EQ(fills(tall), 1);
    EXPECT_GE(f.atlas()->size().y, 300);
    EXPECT_LT(f.atlas()->size().y, Font::kAtlasHeight);
    EXPECT_GT(f.generation(), before);
    expectUvsFit(tall, f);

    // Big Chinese characters fill the 2048 × 1024 atlas in a few dozen.
    std::string many;
    // Encodes each code point as three UTF-8 bytes by hand: U+4E00 becomes E4 B8 80. At size 160
    // about 12 fit across and 6 down, so 120 overflow the atlas.
    for (char32_t c = U'一'; c < U'一' + 120; ++c) {
        many += char(0xE0 | (c >> 12));
        many += char(0x80 | ((c >> 6) & 0x3F));
        many += char(0x80 | (c & 0x3F));
    }
    before = f.generation();
    TextLayout t = f.layout(many, {.size = 160});
    EXPECT_GT(f.generation(), before);
    EXPECT_EQ(f.atlas()->size().y, Font::kAtlasHeight) << "never taller than the most";
    // Even though the atlas changed in the middle of this layout, the glyphs returned must all fit
    // its final state.
    expectUvsFit(t, f);
    TextLayout huge = f.layout("浪", {.size = 1400});
    EXPECT_EQ(fills(huge), 0) << "too big for the atlas";
    EXPECT_EQ(f.atlas()->size().y, Font::kAtlasHeight);
}

}  // namespace
