// The renderer's programs, built from the embedded shader files. Internal to
// the renderer: the rest of the engine names shaders by string in materials.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/backend/gl.h"

enum class BlendMode : uint8_t { Opaque, Alpha, Additive, Multiply };

/// A uniform whose name starts with '_', filled from the material's property of that name.
struct MaterialUniform {
    std::string name;
    GLint location = -1;
    GLenum type = 0;
    int unit = 0;  ///< Texture unit of samplers.
    glm::vec4 fallback{0};
};

struct Program {
    GLuint id = 0;
    BlendMode blend = BlendMode::Opaque;
    bool depthWrite = true;
    bool cull = true;
    bool fullscreen = false;  ///< Draws one triangle over the view; not for meshes.
    /// The vertices a fullscreen program draws: one triangle, or a dome's grid of cells.
    int fullscreenVertices = 3;
    /// A sky that draws only the horizon colour where the view looks down.
    bool plainBelowHorizon = false;
    std::vector<MaterialUniform> properties;
    GLint bones = -1;
    GLint inverseViewProjection = -1;
    GLint viewProjection = -1;
    GLint tint = -1;
};

class ShaderLibrary {
public:
    static constexpr uint32_t kMaxBones = 64;
    /// A dome's sky is worked out at the corners of this grid over the view.
    static constexpr int kSkyGridColumns = 8, kSkyGridRows = 16;

    ShaderLibrary() = default;
    ~ShaderLibrary();
    ShaderLibrary(const ShaderLibrary&) = delete;
    ShaderLibrary& operator=(const ShaderLibrary&) = delete;

    /// Builds every program now (the renderer builds each when it first draws
    /// with it, so most are never built); throws naming one that fails.
    void compileAll();
    /// The program of a material's shader; unknown names draw lit and are reported once.
    const Program& program(const std::string& shader, bool skinned);
    /// The gradient sky (an empty name), or the sky program of a sky material's shader
    /// ("Sky", "Sky Dome"; any other draws as "Sky").
    const Program& sky(const std::string& shader = {});
    /// The interface's program; without `glyphs`, one for draws of pictures alone; without
    /// `clipped`, one for draws whose every quad lies inside its mask (none is tested).
    const Program& ui(bool glyphs = true, bool clipped = true);
    /// The interface's program for a draw of two pictures (and glyphs): a vertex's glyph
    /// value 2 reads the second picture.
    const Program& uiTwoImages(bool clipped = true);
    const Program& tint();

    /// Every shader name a material may use.
    static std::vector<std::string> names();

private:
    const Program& build(const std::string& key);
    std::string resolve(const std::string& shader);

    std::map<std::string, std::unique_ptr<Program>> programs_;
    std::map<std::string, std::string> resolved_;
};
