/*
 * Keeps a cached mesh of the text and rebuilds it on demand. Both the bounds and the draw go
 * through `refresh` first, which compares the text, its look and the font's generation with those
 * last shown. The layout is made at a fixed pixel height and the mesh scale brings it to world
 * size.
 */
#include "engine/render/text/text_renderer.h"

#include "engine/data/type.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_mesh.h"

namespace {

constexpr float kPixelsPerLine = 64;  // glyphs are rasterised this tall, then scaled to `size`

}  // namespace

void TextRenderer::describe(Type<TextRenderer>& type) {
    type.field("text", &TextRenderer::text);
    type.field("size", &TextRenderer::size);
    type.field("color", &TextRenderer::color);
    type.field("outline", &TextRenderer::outline);
    type.field("outlineColor", &TextRenderer::outlineColor);
}
RIPPLE_TYPE(TextRenderer);

// Built on the first call and shared by every text renderer from then on.
Font& TextRenderer::sharedFont() {
    static Font font(Font::defaultFiles());
    return font;
}

// Const because bounds and drawing call it; the cache members are mutable for that. On return
// `mesh_` and `material_` are set, which the callers rely on without a check.
void TextRenderer::refresh() const {
    Font& font = sharedFont();
    glm::vec4 look(size, outline, glm::dot(color, glm::vec4(1, 3, 5, 7)),
                   glm::dot(outlineColor, glm::vec4(1, 3, 5, 7)));
    if (mesh_ && shown_ == text && shownLook_ == look && generation_ == font.generation()) return;
    TextLayout layout = font.layout(text, {.size = kPixelsPerLine, .outline = outline * kPixelsPerLine});
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    // With `size` 2 a pixel is 2 / 64 units, so a 64-pixel line stands 2 units high. An outline of
    // 0.08 was laid out as 5.12 pixels and scales along with it.
    mesh_->setData(buildTextMesh(layout, size / kPixelsPerLine, color, outlineColor));
    if (!material_) {
        material_ = std::make_shared<Material>("Text");
        material_->setTexture("_MainTex", font.atlas());
    }
    shown_ = text;
    shownLook_ = look;
    generation_ = font.generation();
}

Bounds TextRenderer::worldBounds() const {
    refresh();
    return mesh_->bounds().transformed(object().localToWorld());
}

void TextRenderer::draw(DrawList& list, Pass& pass) const {
    refresh();
    if (mesh_->data().empty()) return;
    // A material set on the renderer (to bend it with the world) wins over the plain one.
    const Material* m =
        !sharedMaterials.empty() && sharedMaterials[0] ? sharedMaterials[0].get() : material_.get();
    // The item holds bare pointers, so the mesh and the chosen material must outlive the pass's
    // use of it.
    pass.items.push_back({.mesh = mesh_.get(), .material = m, .model = object().localToWorld()});
}
