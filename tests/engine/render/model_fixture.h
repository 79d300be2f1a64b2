// Writes small glTF models for the renderer's tests: a coloured, skinned
// blob on two bones with one clip, in glTF's own right-handed space.
#pragma once

#include <string>

struct FixtureModel {
    /// The blob's centre in glTF space (x is mirrored on loading).
    static constexpr float kCentreX = 0.5f;
    static constexpr float kRadius = 1.0f;
};

/// Writes the fixture to `path` (.glb); throws on failure.
void writeFixtureModel(const std::string& path, float r = 0.95f, float g = 0.55f, float b = 0.15f);
