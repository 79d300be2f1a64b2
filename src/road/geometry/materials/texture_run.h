// Texture rules shared by the road surface, shoulders and walls: atlas
// windows in UV space, the mirrored running offset that carries a texture
// from chunk to chunk, and the progress over one chunk.
#pragma once

#include <cmath>

#include "road/geometry/materials/track_material.h"

/// A texture rectangle in UV space (V up, so vTop > vBottom).
struct TextureWindow {
    float uMin = 0, uMax = 0, vTop = 0, vBottom = 0;

    static TextureWindow of(const TextureRect& r, const TrackMaterial& m) {
        return {r.x / m.TextureWidth, (r.xMax() - 1) / m.TextureWidth, 1 - r.y / m.TextureHeight,
                1 - (r.yMax() - 1) / m.TextureHeight};
    }
};

/// Runs forwards over `r` rows, then back, and so on, instead of wrapping.
/// `lastOffset` and `lastSign` are the static pair of the generator's kind.
struct TextureRun {
    float offset = 0;
    float step = 0;

    /// r = ceil(textureLen / resolution).
    static int rowsPerPass(float textureLen, int resolution) {
        return static_cast<int>(std::ceil(textureLen / static_cast<float>(resolution)));
    }
    static TextureRun begin(int rows, float lastOffset, float lastSign) {
        return {lastOffset, 1.0f / static_cast<float>(rows) * lastSign};
    }
    /// Steps once, turning at the window's ends.
    void advance() {
        offset += step;
        if (offset >= 0.99f) {
            offset = 1;
            step = -step;
        } else if (offset <= 0.01f) {
            offset = 0;
            step = -step;
        }
    }
    void store(float& lastOffset, float& lastSign) const {
        lastOffset = offset;
        lastSign = step >= 0 ? 1.0f : -1.0f;
    }
};

/// 0 at the chunk's first row, 1 at its last, in steps of 1 / (n - 1).
struct ChunkProgress {
    float value = 0;
    float inc = 0;
    explicit ChunkProgress(size_t n) : inc(n > 1 ? 1.0f / static_cast<float>(n - 1) : 0.0f) {}
    void advance() {
        float q = value + inc;
        value = static_cast<double>(q) >= 0.99 ? 1.0f : q;
    }
};
