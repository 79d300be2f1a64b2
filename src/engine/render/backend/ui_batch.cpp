#include "engine/render/backend/ui_batch.h"

#include <cmath>

#include "engine/render/backend/texture.h"
#include "engine/render/text/text_layout.h"

namespace {

Color32 toColor32(glm::vec4 c) {
    glm::vec4 b = glm::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f;
    return {uint8_t(b.x), uint8_t(b.y), uint8_t(b.z), uint8_t(b.w)};
}

// Where x falls in [a, b], as 0..1.
float share(float x, float a, float b) { return b != a ? (x - a) / (b - a) : 0; }

bool isCut(const Sprite& s) { return s.cutSize.x > 0 && s.cutSize.y > 0 && s.cutSize != s.pixelSize; }

// The borders of a cut sprite stretched with the rest of it, as a whole picture would be.
glm::vec4 stretchedBorders(glm::vec4 r, const Sprite& s) {
    const glm::vec2 k = glm::vec2(r.z - r.x, r.w - r.y) / glm::max(s.pixelSize, glm::vec2(1));
    return s.border * glm::vec4(k.x, k.y, k.x, k.y);
}

// Where in the picture point `p` of `r` falls, through the borders `b` of a cut sprite.
glm::vec2 uvThrough(glm::vec2 p, glm::vec4 r, const Sprite& s, glm::vec4 b) {
    const glm::vec2 texel = (glm::vec2(s.uv.z, s.uv.w) - glm::vec2(s.uv.x, s.uv.y)) /
                            glm::max(isCut(s) ? s.cutSize : s.pixelSize, glm::vec2(1));
    auto axis = [](float x, float lo, float hi, float bLo, float bHi, float u0, float u1, float tLo,
                   float tHi) {
        // tLo, tHi: the borders in uv; bLo, bHi: in batch units.
        if (x < lo + bLo) return glm::mix(u0, u0 + tLo, share(x, lo, lo + bLo));
        if (x > hi - bHi) return glm::mix(u1 - tHi, u1, share(x, hi - bHi, hi));
        return glm::mix(u0 + tLo, u1 - tHi, share(x, lo + bLo, hi - bHi));
    };
    // v runs top to bottom: the bottom border sits at the v1 end.
    return {axis(p.x, r.x, r.z, b.x, b.z, s.uv.x, s.uv.z, s.border.x * texel.x, s.border.z * texel.x),
            axis(p.y, r.y, r.w, b.y, b.w, s.uv.w, s.uv.y, -s.border.y * texel.y, -s.border.w * texel.y)};
}

}  // namespace

void UiBatch::noClip() { clip_ = {-1e9f, -1e9f, 1e9f, 1e9f}; }

void UiBatch::setTransform(const glm::mat4& m) {
    transform_ = m;
    transformed_ = m != glm::mat4(1);
}

glm::vec3 UiBatch::place(glm::vec2 p) const {
    if (!transformed_) return {p, depth_};
    glm::vec4 q = transform_ * glm::vec4(p, 0, 1);
    return {q.x, q.y, q.z + depth_};
}

void UiBatch::use(const Texture* image, bool glyph) {
    // Glyph quads read the atlas on its own unit, so they continue any draw;
    // a draw of glyphs alone takes the first picture that follows.
    if (draws_.empty()) draws_.push_back({image, uint32_t(indices_.size()), 0, false});
    Draw& last = draws_.back();
    if (glyph) {
        last.glyphUsed = true;
        return;
    }
    if (!last.imageUsed) {
        last.image = image;
        last.imageUsed = true;
        return;
    }
    if (last.image != image) draws_.push_back({image, uint32_t(indices_.size()), 0, true});
}

void UiBatch::quad(glm::vec4 r, glm::vec4 uv, Color32 color, const Texture* image, bool glyph) {
    if (r.z <= r.x || r.w <= r.y) return;
    use(image, glyph);
    uint32_t base = uint32_t(vertices_.size());
    float g = glyph ? 1.0f : 0.0f;
    // uv.y is the top edge of the picture, uv.w its bottom.
    vertices_.push_back({place({r.x, r.y}), {uv.x, uv.w}, color, g, clip_});
    vertices_.push_back({place({r.x, r.w}), {uv.x, uv.y}, color, g, clip_});
    vertices_.push_back({place({r.z, r.w}), {uv.z, uv.y}, color, g, clip_});
    vertices_.push_back({place({r.z, r.y}), {uv.z, uv.w}, color, g, clip_});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
    draws_.back().indexCount += 6;
    ++version_;
}

void UiBatch::polygon(const glm::vec2* points, const glm::vec2* uvs, int count, Color32 color,
                      const Texture* image) {
    if (count < 3) return;
    use(image, false);
    uint32_t base = uint32_t(vertices_.size());
    for (int i = 0; i < count; ++i) vertices_.push_back({place(points[i]), uvs[i], color, 0, clip_});
    for (int i = 1; i + 1 < count; ++i)
        indices_.insert(indices_.end(), {base, base + uint32_t(i), base + uint32_t(i) + 1});
    draws_.back().indexCount += uint32_t(count - 2) * 3;
    ++version_;
}

void UiBatch::image(glm::vec4 rect, const Sprite& sprite, glm::vec4 color) {
    if (isCut(sprite))
        nine(rect, sprite, toColor32(color), stretchedBorders(rect, sprite), rect);
    else
        quad(rect, sprite.uv, toColor32(color), sprite.texture.get(), false);
}

void UiBatch::sliced(glm::vec4 rect, const Sprite& s, glm::vec4 color, float borderScale) {
    glm::vec4 b = s.border * borderScale;  // left, bottom, right, top in batch units
    float w = rect.z - rect.x, h = rect.w - rect.y;
    // Borders that do not fit shrink together, as a small button keeps its shape.
    float fx = b.x + b.z > w && b.x + b.z > 0 ? w / (b.x + b.z) : 1;
    float fy = b.y + b.w > h && b.y + b.w > 0 ? h / (b.y + b.w) : 1;
    b *= glm::vec4(fx, fy, fx, fy);
    nine(rect, s, toColor32(color), b, rect);
}

void UiBatch::nine(glm::vec4 rect, const Sprite& s, Color32 c, glm::vec4 b, glm::vec4 within) {
    const float xs[4] = {rect.x, rect.x + b.x, rect.z - b.z, rect.z};
    const float ys[4] = {rect.y, rect.y + b.y, rect.w - b.w, rect.w};
    const glm::vec2 texel = (glm::vec2(s.uv.z, s.uv.w) - glm::vec2(s.uv.x, s.uv.y)) /
                            glm::max(isCut(s) ? s.cutSize : s.pixelSize, glm::vec2(1));
    const float us[4] = {s.uv.x, s.uv.x + s.border.x * texel.x, s.uv.z - s.border.z * texel.x, s.uv.z};
    // v runs top to bottom: the bottom border sits at the v1 end.
    const float vs[4] = {s.uv.w, s.uv.w - s.border.y * texel.y, s.uv.y + s.border.w * texel.y, s.uv.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Each part maps linearly into its piece of the picture; `within` may cut it.
            const float x0 = std::max(xs[i], within.x), x1 = std::min(xs[i + 1], within.z);
            const float y0 = std::max(ys[j], within.y), y1 = std::min(ys[j + 1], within.w);
            if (x1 <= x0 || y1 <= y0) continue;
            auto u = [&](float x) { return glm::mix(us[i], us[i + 1], share(x, xs[i], xs[i + 1])); };
            auto v = [&](float y) { return glm::mix(vs[j], vs[j + 1], share(y, ys[j], ys[j + 1])); };
            quad({x0, y0, x1, y1}, {u(x0), v(y1), u(x1), v(y0)}, c, s.texture.get(), false);
        }
}

void UiBatch::filled(glm::vec4 r, const Sprite& s, glm::vec4 color, FillMethod method, float amount,
                     int origin) {
    amount = glm::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    Color32 c = toColor32(color);
    const bool cut = isCut(s);
    auto uvAt = [&](glm::vec2 p) {
        if (cut) return uvThrough(p, r, s, stretchedBorders(r, s));
        return glm::vec2(glm::mix(s.uv.x, s.uv.z, share(p.x, r.x, r.z)),
                         glm::mix(s.uv.w, s.uv.y, share(p.y, r.y, r.w)));
    };
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        glm::vec4 part = r;
        bool horizontal = method == FillMethod::Horizontal;
        float& lo = horizontal ? part.x : part.y;
        float& hi = horizontal ? part.z : part.w;
        if (origin == 0)
            hi = lo + (hi - lo) * amount;
        else
            lo = hi - (hi - lo) * amount;
        if (cut) return nine(r, s, c, stretchedBorders(r, s), part);
        glm::vec2 a = uvAt({part.x, part.w}), b = uvAt({part.z, part.y});
        quad(part, {a.x, a.y, b.x, b.y}, c, s.texture.get(), false);
        return;
    }
    // Radial: a fan from the centre, clockwise from the chosen side, cut at `amount` of a turn.
    glm::vec2 centre((r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f), half((r.z - r.x) * 0.5f, (r.w - r.y) * 0.5f);
    float start = float(M_PI) * (-0.5f + 0.5f * float(origin & 3));  // bottom, right, top, left
    const int kSteps = 32;
    int steps = std::max(1, int(std::ceil(kSteps * amount)));
    std::vector<glm::vec2> points{centre}, uvs{uvAt(centre)};
    for (int i = 0; i <= steps; ++i) {
        float a = start - 2 * float(M_PI) * amount * float(i) / float(steps);
        glm::vec2 d(std::cos(a), std::sin(a));
        // Project onto the rectangle's edge, so the fill covers corners.
        float k = 1 / std::max(std::abs(d.x), std::abs(d.y));
        glm::vec2 p = centre + d * k * half;
        points.push_back(p);
        uvs.push_back(uvAt(p));
    }
    polygon(points.data(), uvs.data(), int(points.size()), c, s.texture.get());
}

void UiBatch::text(const TextLayout& layout, glm::vec2 at, glm::vec4 color, glm::vec4 outlineColor,
                   float scale, const std::vector<glm::vec4>* colours) {
    if (layout.atlas) glyphs_ = layout.atlas;
    Color32 fill = toColor32(color), outline = toColor32(outlineColor);
    for (const auto& g : layout.glyphs) {
        if (g.outline && outlineColor.w <= 0) continue;
        glm::vec4 r = g.rect * scale + glm::vec4(at, at);
        Color32 c = g.outline ? outline : fill;
        // A character's own colour, faded with the label.
        if (!g.outline && colours && g.source < colours->size())
            c = toColor32((*colours)[g.source] * glm::vec4(1, 1, 1, color.w));
        quad(r, g.uv, c, nullptr, true);
    }
}

void UiBatch::clear() {
    vertices_.clear();
    indices_.clear();
    draws_.clear();
    ++version_;
}
