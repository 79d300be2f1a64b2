// Text laid out by a `Font`: glyph quads relative to the first baseline's
// start, y up. Plain data; the canvas measures with it and the batch draws it.
#pragma once

#include <vector>

#include <glm/glm.hpp>

class Texture;

struct PlacedGlyph {
    glm::vec4 rect{0};  ///< x0, y0, x1, y1 in pixels from the origin (y up).
    glm::vec4 uv{0};    ///< u0, v0 (top), u1, v1 (bottom) in the atlas.
    bool outline = false;
};

enum class TextAlign : uint8_t { Left, Center, Right };

struct TextLayout {
    /// Outline glyphs (if any) come first, so fills cover them.
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0};  ///< Width of the widest line and height of all lines, in pixels.
    float ascent = 0;   ///< First baseline below the top, in pixels.
    int lines = 0;
    const Texture* atlas = nullptr;  ///< Where `uv` points; owned by the font.
};
