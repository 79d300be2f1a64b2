// Interface geometry of one canvas, in draw order: images (plain, sliced,
// filled) and text, each quad with its own clip rectangle, so masks break no
// batch. A new draw starts only when the image texture changes; glyphs come
// from one atlas bound beside it. Coordinates are the canvas camera's space
// (design units, y up); `depth` places a graphic among models in panels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/models/mesh_data.h"

class Texture;
struct TextLayout;

/// A picture or a part of one.
struct Sprite {
    std::shared_ptr<Texture> texture;  ///< Null draws plain colour.
    glm::vec4 uv{0, 0, 1, 1};          ///< u0, v0 (bottom-left), u1, v1.
    /// Nine-slice borders in the sprite's pixels: left, bottom, right, top.
    glm::vec4 border{0};
    glm::vec2 pixelSize{1};  ///< The sprite's size in pixels, to map borders to UV.
    /// The pixels its picture holds where the atlas cut an alike middle (fewer across the
    /// middle than `pixelSize`); zero when nothing was cut. Every way of drawing it
    /// still shows the whole picture.
    glm::vec2 cutSize{0};
};

enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

struct UiVertex {
    glm::vec3 position{0};
    glm::vec2 uv{0};
    Color32 color;
    float glyph = 0;    ///< 1: coverage from the glyph atlas.
    glm::vec4 clip{0};  ///< x0, y0, x1, y1 in batch space.
};

class UiBatch {
public:
    /// A run of indices drawn with one image texture.
    struct Draw {
        const Texture* image = nullptr;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        bool imageUsed = false;  ///< Some quad samples `image` (glyph quads do not).
        bool glyphUsed = false;  ///< Some quad samples the glyph atlas.
    };

    /// The glyph atlas that text quads sample; set before adding text.
    void setGlyphAtlas(const Texture* atlas) { glyphs_ = atlas; }
    const Texture* glyphAtlas() const { return glyphs_; }

    /// Rectangle graphics outside are not drawn (x0, y0, x1, y1); `noClip()` lifts it.
    void setClip(glm::vec4 rect) { clip_ = rect; }
    void noClip();
    void setDepth(float z) { depth_ = z; }
    /// Maps the coordinates of later graphics into batch space (a rotated or
    /// scaled widget); z of the result adds to the depth. Identity by default.
    void setTransform(const glm::mat4& m);

    /// `rect`: x0, y0, x1, y1. `color`: linear RGBA, multiplied with the picture.
    void image(glm::vec4 rect, const Sprite& sprite, glm::vec4 color);
    /// Corners keep their size (times `borderScale`), edges and middle stretch.
    void sliced(glm::vec4 rect, const Sprite& sprite, glm::vec4 color, float borderScale = 1);
    /// Shows `amount` (0..1) of the picture. `origin`: 0 left/bottom, 1 right/top; for
    /// radial fills the starting side (0 bottom, 1 right, 2 top, 3 left), running clockwise.
    void filled(glm::vec4 rect, const Sprite& sprite, glm::vec4 color, FillMethod method, float amount,
                int origin = 0);
    /// Laid-out text with the block's top-left corner at `at`; outline glyphs (if the
    /// layout has them) take `outlineColor`. `scale` is batch units per layout pixel:
    /// lay text out at the screen's real pixel size and pass the inverse of the
    /// canvas scale, so glyphs stay sharp at any resolution. `colours`, when given, colours
    /// each character's fill by its code point's index (those past its end take `color`).
    void text(const TextLayout& layout, glm::vec2 at, glm::vec4 color, glm::vec4 outlineColor = glm::vec4(0),
              float scale = 1, const std::vector<glm::vec4>* colours = nullptr);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<Draw>& draws() const { return draws_; }
    uint64_t version() const { return version_; }
    void clear();

private:
    void quad(glm::vec4 rect, glm::vec4 uv, Color32 color, const Texture* image, bool glyph);
    /// The nine parts of `sprite` over `rect` with borders `b` (batch units: left, bottom,
    /// right, top), cut to `within`.
    void nine(glm::vec4 rect, const Sprite& sprite, Color32 color, glm::vec4 b, glm::vec4 within);
    void polygon(const glm::vec2* points, const glm::vec2* uvs, int count, Color32 color,
                 const Texture* image);
    void use(const Texture* image, bool glyph);
    glm::vec3 place(glm::vec2 p) const;

    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Draw> draws_;
    const Texture* glyphs_ = nullptr;
    glm::vec4 clip_{-1e9f, -1e9f, 1e9f, 1e9f};
    float depth_ = 0;
    glm::mat4 transform_{1};
    bool transformed_ = false;
    uint64_t version_ = 1;
};
