// A small CPU rasteriser for looking at generated road meshes without a GPU:
// perspective camera, depth buffer, flat shading, textures sampled from a
// procedural atlas so that stretching and wrong windows show. Back faces are
// drawn in a hatched purple, so inverted winding shows too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/models/mesh_data.h"

struct RasterImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    std::vector<float> depth;

    RasterImage(int w, int h, glm::u8vec3 background);
    void set(int x, int y, glm::u8vec3 c);
    /// Pastes `other` with its top-left corner at (x, y).
    void blit(const RasterImage& other, int x, int y);
    bool writePng(const std::string& path) const;
};

/// An RGB texture sampled with wrap-around and nearest filtering.
struct RasterTexture {
    int width = 0, height = 0;
    std::vector<glm::u8vec3> texels;
    glm::u8vec3 sample(glm::vec2 uv) const;
};

struct RasterCamera {
    glm::vec3 eye{0, 10, -20};
    glm::vec3 target{0};
    float focal = 1.2f;  ///< focal length in units of half the image width
};

/// Draws a mesh whose positions are already in world space. `texture` may be
/// null (vertex colours only). Pixels coloured by vertex colour x texture x light.
void rasterMesh(RasterImage& image, const RasterCamera& camera, const MeshData& mesh,
                const RasterTexture* texture, bool useUv1 = false);
