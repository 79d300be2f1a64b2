/*
 * Draws triangle meshes into an RGB image on the CPU. rasterMesh projects the corners of a
 * triangle, visits the pixels of its clipped bounding box, tests depth, then combines texture,
 * vertex colour and light. Colour and depth live in the image and persist between calls, so meshes
 * drawn one after another with the same camera hide each other correctly.
 */
#include "mesh_raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

// Depth starts at infinity so that the first surface to reach a pixel passes the depth test.
RasterImage::RasterImage(int w, int h, glm::u8vec3 background)
    : width(w),
      height(h),
      rgb(static_cast<size_t>(w) * h * 3),
      depth(static_cast<size_t>(w) * h, std::numeric_limits<float>::infinity()) {
    for (int i = 0; i < w * h; ++i) {
        rgb[i * 3] = background.x;
        rgb[i * 3 + 1] = background.y;
        rgb[i * 3 + 2] = background.z;
    }
}

// Pixels outside the image are dropped silently, which lets blit paste a picture that hangs over
// an edge.
void RasterImage::set(int x, int y, glm::u8vec3 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    size_t i = (static_cast<size_t>(y) * width + x) * 3;
    rgb[i] = c.x, rgb[i + 1] = c.y, rgb[i + 2] = c.z;
}

// Copies colour but not depth, so a mesh drawn afterwards is tested against the target's own
// depth.
void RasterImage::blit(const RasterImage& o, int x0, int y0) {
    for (int y = 0; y < o.height; ++y)
        for (int x = 0; x < o.width; ++x) {
            size_t i = (static_cast<size_t>(y) * o.width + x) * 3;
            set(x0 + x, y0 + y, {o.rgb[i], o.rgb[i + 1], o.rgb[i + 2]});
        }
}

bool RasterImage::writePng(const std::string& path) const {
    return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

glm::u8vec3 RasterTexture::sample(glm::vec2 uv) const {
    // Magenta marks a missing texture or an unusable coordinate. The finite check must come first,
    // because converting NaN or infinity to int is undefined.
    if (texels.empty() || !std::isfinite(uv.x) || !std::isfinite(uv.y)) return {255, 0, 255};
    // Taking the floor away also wraps negative values: -0.25 becomes 0.75.
    float u = uv.x - std::floor(uv.x), v = uv.y - std::floor(uv.y);
    // V runs upwards in UV space, rows downwards in the texture.
    int x = std::clamp(static_cast<int>(u * width), 0, width - 1);
    // v = 0 gives exactly height, one past the last row, so the clamp is needed to reach the
    // bottom row.
    int y = std::clamp(static_cast<int>((1 - v) * height), 0, height - 1);
    return texels[static_cast<size_t>(y) * width + x];
}

namespace {

struct Projected {
    glm::vec2 screen;
    float depth;
};

}  // namespace

void rasterMesh(RasterImage& img, const RasterCamera& cam, const MeshData& mesh, const RasterTexture* tex,
                bool useUv1) {
    // Builds the camera axes with +x to the right when looking along +z. The eye must differ from
    // the target and the view must not be vertical, or a normalisation divides by zero.
    glm::vec3 f = glm::normalize(cam.target - cam.eye);
    glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
    glm::vec3 u = glm::cross(f, r);
    const float nearZ = 0.1f;
    const float half = img.width * 0.5f;
    auto project = [&](glm::vec3 p) {
        glm::vec3 d = p - cam.eye;
        glm::vec3 v(glm::dot(d, r), glm::dot(d, u), glm::dot(d, f));
        Projected out;
        out.depth = v.z;
        // Both axes scale by half the width, which keeps pixels square on images that aren't. At
        // focal 1.2 and width 200, x 5 at depth 10 lands 60 pixels right of the centre.
        out.screen = {half + v.x / v.z * cam.focal * half, img.height * 0.5f - v.y / v.z * cam.focal * half};
        return out;
    };
    const glm::vec3 light = glm::normalize(glm::vec3(0.4f, 1.0f, -0.3f));
    const auto& uvs = useUv1 ? mesh.uv1 : mesh.uv0;
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
        glm::vec3 A = mesh.positions[ia], B = mesh.positions[ib], C = mesh.positions[ic];
        glm::vec3 n = glm::cross(B - A, C - A);
        float area3 = glm::length(n);
        if (area3 < 1e-9f) continue;  // collapsed quads of padded rows
        n /= area3;
        Projected pa = project(A), pb = project(B), pc = project(C);
        // There is no clipping at the near plane: a triangle with one corner closer than 0.1 is
        // dropped whole. This also discards projections that divided by a zero or negative depth.
        if (pa.depth < nearZ || pb.depth < nearZ || pc.depth < nearZ) continue;
        glm::vec2 a = pa.screen, b = pb.screen, c = pc.screen;
        float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::fabs(area) < 1e-12f) continue;
        // Screen y grows downwards, so a clockwise front face has positive area here.
        bool front = area > 0;
        // Back faces are lit with the flipped normal. Shade runs from 0.45 for surfaces facing
        // away from the light to 1.
        float shade = 0.45f + 0.55f * std::max(0.0f, glm::dot(front ? n : -n, light));
        int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        int x1 = std::min(img.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        int y1 = std::min(img.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                glm::vec2 p(x + 0.5f, y + 0.5f);
                // Dividing by the signed area makes the weights positive inside the triangle for
                // either winding.
                float w0 = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
                float w1 = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
                float w2 = 1 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                // Perspective-correct interpolation.
                float iz = w0 / pa.depth + w1 / pb.depth + w2 / pc.depth;
                // 1/z, not z, varies linearly across the screen. Halfway between depths 2 and 6
                // the result is 1 / (0.25 + 0.083) = 3, not 4.
                float z = 1 / iz;
                size_t di = static_cast<size_t>(y) * img.width + x;
                // At equal depth the surface drawn first stays.
                if (z >= img.depth[di]) continue;
                img.depth[di] = z;
                glm::vec3 base(1);
                // A coordinate set that doesn't match the vertex count is ignored and the base
                // stays white.
                if (tex && uvs.size() == mesh.positions.size()) {
                    glm::vec2 uv =
                        (uvs[ia] * (w0 / pa.depth) + uvs[ib] * (w1 / pb.depth) + uvs[ic] * (w2 / pc.depth)) *
                        z;
                    glm::u8vec3 s = tex->sample(uv);
                    base = glm::vec3(s) / 255.0f;
                }
                if (mesh.colors.size() == mesh.positions.size()) {
                    auto col = [&](uint32_t i) {
                        const Color32& c = mesh.colors[i];
                        return glm::vec3(c.r, c.g, c.b) / 255.0f;
                    };
                    base *=
                        (col(ia) * (w0 / pa.depth) + col(ib) * (w1 / pb.depth) + col(ic) * (w2 / pc.depth)) *
                        z;
                }
                glm::vec3 out = base * shade;
                // Diagonal bands three pixels wide alternate between purple and the darkened
                // surface colour.
                if (!front) out = ((x + y) / 3) % 2 ? glm::vec3(0.45f, 0.1f, 0.55f) : out * 0.5f;
                img.set(x, y, glm::u8vec3(glm::clamp(out, 0.0f, 1.0f) * 255.0f));
            }
        }
    }
}
