// Text laid out by a `Font`: glyph quads relative to the top-left corner of
// the text block, y up (so every y is at most 0). Plain data; the canvas
// measures with it and the batch draws it.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

class Texture;

struct PlacedGlyph {
    glm::vec4 rect{0};  ///< x0, y0, x1, y1 in pixels from the block's top-left (y up).
    glm::vec4 uv{0};    ///< u0, v0 (top), u1, v1 (bottom) in the atlas.
    bool outline = false;
    uint32_t source = 0;  ///< Index of its character among the laid-out text's code points.
};

enum class TextAlign : uint8_t { Left, Center, Right };

struct TextStyle {
    float size = 32;        ///< Pixels from line to line before `lineSpacing`, roughly the em size.
    float outline = 0;      ///< Outline width in pixels; 0 for none.
    float lineSpacing = 1;  ///< Multiplies the font's line height.
    float wrapWidth = 0;    ///< Pixels; 0 never wraps.
    TextAlign align = TextAlign::Left;
};

struct TextLayout {
    /// Outline glyphs (if any) come first, so fills cover them.
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0};  ///< Width of the widest line and height of all lines, in pixels.
    float ascent = 0;   ///< First baseline below the top, in pixels.
    int lines = 0;
    const Texture* atlas = nullptr;  ///< Where `uv` points; owned by the font.
    uint32_t atlasGeneration = 0;    ///< Lay out again when the font's generation differs.
};
