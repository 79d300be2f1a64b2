/*
 * Turns each laid-out glyph into a quad of four vertices and two triangles, centred on the block
 * and scaled to world units. Quads keep the layout's order, so outlines stay ahead of the fills
 * that cover them.
 */
#include "engine/render/text/text_mesh.h"

#include "engine/render/text/text_layout.h"

namespace {

// Clamped first, since a float beyond a byte's range has no defined conversion; adding 0.5 rounds,
// so 0.5 gives 127.5 + 0.5 = 128.
Color32 toColor32(glm::vec4 c) {
    glm::vec4 b = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {uint8_t(b.x), uint8_t(b.y), uint8_t(b.z), uint8_t(b.w)};
}

}  // namespace

MeshData buildTextMesh(const TextLayout& layout, float unitsPerPixel, glm::vec4 color,
                       glm::vec4 outlineColor) {
    MeshData d;
    d.name = "Text";
    // Layout y runs from 0 down to -size.y: a 200 by 64 block has its centre at (100, -32).
    glm::vec2 centre(layout.size.x * 0.5f, -layout.size.y * 0.5f);
    Color32 fill = toColor32(color), outline = toColor32(outlineColor);
    for (const auto& g : layout.glyphs) {
        glm::vec2 lo = (glm::vec2(g.rect.x, g.rect.y) - centre) * unitsPerPixel;
        glm::vec2 hi = (glm::vec2(g.rect.z, g.rect.w) - centre) * unitsPerPixel;
        uint32_t base = uint32_t(d.positions.size());
        d.positions.insert(d.positions.end(),
                           {{lo.x, lo.y, 0}, {lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}});
        // y0 is the glyph's lower edge, so it pairs with v1, the bottom in the atlas.
        d.uv0.insert(d.uv0.end(), {{g.uv.x, g.uv.w}, {g.uv.x, g.uv.y}, {g.uv.z, g.uv.y}, {g.uv.z, g.uv.w}});
        d.normals.insert(d.normals.end(), 4, glm::vec3(0, 0, -1));
        d.colors.insert(d.colors.end(), 4, g.outline ? outline : fill);
        // Clockwise seen from -z, where the reader stands.
        d.indices.insert(d.indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    }
    return d;
}
