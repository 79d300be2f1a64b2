// The editor view from above: x to the right, z up the picture. Meshes are
// filled in a dim shade, marks drawn over them in their own colours.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <stb_image_write.h>
#include <glm/gtc/matrix_access.hpp>

#include "engine/render/models/mesh_data.h"
#include "road/editing/editing.h"
#include "road_edit_host.h"

using editing::Mark;

namespace {

constexpr int kMargin = 16;       ///< pixels
constexpr float kIconRadius = 3;  ///< pixels
const glm::u8vec3 kBackground{34, 38, 52};
constexpr float kRoom = 0.15f;    ///< share of the marks' extent added round them
constexpr float kLeastRoom = 10;  ///< units

// An RGB picture, three bytes a pixel and rows without padding, with the mapping from world x and
// z to pixels. World height plays no part.
struct Canvas {
    int width, height;
    glm::vec2 low, high;  ///< world x and z at the corners
    float scale = 1;
    std::vector<uint8_t> rgb;

    Canvas(int w, int h, glm::vec2 lo, glm::vec2 hi) : width(w), height(h), low(lo), high(hi) {
        rgb.resize(size_t(w) * size_t(h) * 3);
        for (size_t i = 0; i < rgb.size(); i += 3) {
            rgb[i] = kBackground.x;
            rgb[i + 1] = kBackground.y;
            rgb[i + 2] = kBackground.z;
        }
        // At least one unit each way, so that a single point does not divide by zero below.
        const glm::vec2 span = glm::max(hi - lo, glm::vec2(1));
        // The smaller scale serves both axes, which keeps proportions and fits everything inside
        // the margin. A span of 100 by 50 on 632 by 432 pixels allows 6 and 8, so 6 is used.
        scale = std::min((float(w) - 2 * kMargin) / span.x, (float(h) - 2 * kMargin) / span.y);
    }
    // The middle of the world range lands in the middle of the picture. Rows count downwards, so z
    // is subtracted to make larger z appear higher.
    glm::vec2 at(glm::vec3 p) const {
        const glm::vec2 middle = (low + high) * 0.5f;
        return {float(width) / 2 + (p.x - middle.x) * scale, float(height) / 2 - (p.z - middle.y) * scale};
    }
    void put(int x, int y, glm::u8vec3 c) {
        // Lines and discs do no clipping of their own and rely on this test to drop pixels outside
        // the picture.
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* px = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
        px[0] = c.x;
        px[1] = c.y;
        px[2] = c.z;
    }
    void line(glm::vec2 a, glm::vec2 b, glm::u8vec3 c) {
        const int steps = int(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y))) + 1;
        for (int i = 0; i <= steps; ++i) {
            const glm::vec2 p = glm::mix(a, b, float(i) / float(steps));
            put(int(p.x), int(p.y), c);
        }
    }
    void triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::u8vec3 colour) {
        const glm::vec2 lo = glm::floor(glm::min(a, glm::min(b, c))),
                        hi = glm::ceil(glm::max(a, glm::max(b, c)));
        auto edge = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
            return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
        };
        const float area = edge(a, b, c);
        // The weights below divide by this area, so a triangle seen edge-on is left out.
        if (std::abs(area) < 1e-6f) return;
        // The box is cut to the picture first, so a mesh reaching far outside costs no extra
        // pixels.
        for (int y = std::max(0, int(lo.y)); y <= std::min(height - 1, int(hi.y)); ++y)
            for (int x = std::max(0, int(lo.x)); x <= std::min(width - 1, int(hi.x)); ++x) {
                const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
                // Dividing by the signed area makes all three weights positive inside the triangle
                // whichever way its corners run.
                const float w0 = edge(b, c, p) / area, w1 = edge(c, a, p) / area, w2 = edge(a, b, p) / area;
                if (w0 >= 0 && w1 >= 0 && w2 >= 0) put(x, y, colour);
            }
    }
    void disc(glm::vec2 centre, float radius, glm::u8vec3 c) {
        for (int y = int(centre.y - radius); y <= int(centre.y + radius); ++y)
            for (int x = int(centre.x - radius); x <= int(centre.x + radius); ++x)
                if (glm::distance(glm::vec2(x, y), centre) <= radius) put(x, y, c);
    }
};

glm::u8vec3 shade(glm::vec4 colour) {
    // Clamped before the narrowing to bytes, as values outside 0 to 1 would not fit. Alpha is
    // dropped, so every mark is opaque.
    return glm::u8vec3(glm::clamp(glm::vec3(colour), 0.0f, 1.0f) * 255.0f);
}

/// The corners of a box mark's footprint, in world space.
std::array<glm::vec3, 4> footprint(const Mark& m) {
    // m.b is the full size, hence the half. The matrix columns give the box's own x and z
    // directions. The corners run round the edge, so 0-1-2 and 0-2-3 together fill it.
    const glm::vec3 half = m.b * 0.5f;
    const glm::vec3 right = glm::vec3(glm::column(m.matrix, 0)) * half.x;
    const glm::vec3 ahead = glm::vec3(glm::column(m.matrix, 2)) * half.z;
    return {m.a - right - ahead, m.a + right - ahead, m.a + right + ahead, m.a - right + ahead};
}

void extend(glm::vec2& lo, glm::vec2& hi, glm::vec3 p) {
    lo = glm::min(lo, glm::vec2(p.x, p.z));
    hi = glm::max(hi, glm::vec2(p.x, p.z));
}

}  // namespace

bool RoadEditHost::shot(const std::string& path, int width, int height) {
    const std::vector<Mark>& marks = editing::Gizmos::marks();
    // Starts inside out, so the first point sets both ends. If no mark extends it, lo stays above
    // hi and the picture centres on the origin.
    glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Mark& m : marks) {
        switch (m.kind) {
            case Mark::Kind::Mesh:  // banks reach far out: the marks frame the picture
            case Mark::Kind::Label:
                break;
            case Mark::Kind::Line:
                extend(lo, hi, m.a);
                extend(lo, hi, m.b);
                break;
            default:
                extend(lo, hi, m.a);
        }
    }
    if (lo.x > hi.x) lo = hi = glm::vec2(0);
    // Marks 200 units wide get 30 more on each side. At 40 units the share would be 6, so the
    // least room of 10 applies.
    const glm::vec2 room = glm::max((hi - lo) * kRoom, glm::vec2(kLeastRoom));
    lo -= room;
    hi += room;
    Canvas canvas(width, height, lo, hi);
    // Banks first, then the road over them.
    std::vector<const Mark*> meshes;
    for (const Mark& m : marks)
        if (m.kind == Mark::Kind::Mesh) meshes.push_back(&m);
    // Sorted by the blue of the colour, so bluer meshes are drawn later and cover the others.
    // Equal ones keep the order in which they were added.
    std::stable_sort(meshes.begin(), meshes.end(),
                     [](const Mark* a, const Mark* b) { return a->color.z < b->color.z; });
    for (const Mark* mesh : meshes) {
        const Mark& m = *mesh;
        const auto& p = m.mesh->positions;
        const auto& index = m.mesh->indices;
        // Mesh points are local and need the mark's matrix, unlike the ends of lines, which are
        // already in world space.
        auto at = [&](uint32_t i) { return canvas.at(glm::vec3(m.matrix * glm::vec4(p[i], 1))); };
        for (size_t i = 0; i + 2 < index.size(); i += 3)
            canvas.triangle(at(index[i]), at(index[i + 1]), at(index[i + 2]), shade(m.color));
    }
    // A second pass, so that no mesh covers a mark. Among the marks, later ones cover earlier
    // ones.
    for (const Mark& m : marks) {
        const glm::u8vec3 c = shade(m.color);
        switch (m.kind) {
            case Mark::Kind::Line:
                canvas.line(canvas.at(m.a), canvas.at(m.b), c);
                break;
            case Mark::Kind::Box: {
                const auto corners = footprint(m);
                canvas.triangle(canvas.at(corners[0]), canvas.at(corners[1]), canvas.at(corners[2]), c);
                canvas.triangle(canvas.at(corners[0]), canvas.at(corners[2]), canvas.at(corners[3]), c);
                break;
            }
            case Mark::Kind::Sphere:
                // The radius is in world units and shrinks with the scale, but never below one
                // pixel. Icons keep a fixed size in pixels instead.
                canvas.disc(canvas.at(m.a), std::max(1.0f, m.b.x * canvas.scale), c);
                break;
            case Mark::Kind::Icon:
                canvas.disc(canvas.at(m.a), kIconRadius, {255, 210, 40});
                break;
            default:
                break;
        }
    }
    return stbi_write_png(path.c_str(), width, height, 3, canvas.rgb.data(), width * 3) != 0;
}
