/*
 * Turns the built-in GLSL sources and a fixed table of variants into linked GL programs, each
 * built once and then served from a cache. A material's shader name is first resolved to a table
 * name, which, with an optional "|skinned" ending, is the key that picks the sources and defines
 * to compile. After linking, the uniforms are read and the samplers get their texture units, so a
 * draw has only values and textures to set. Building and destroying both call GL, so the context
 * must be current for either.
 */
#include "engine/render/backend/shader_library.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>

// Generated from content/shaders at build time; ends with an empty entry.
extern const std::pair<std::string_view, std::string_view> kShaderSources[];

namespace {

// One row per program variant. The same source files appear in several rows and differ by their
// defines; the blend, depth and cull values are not compiled in but copied to the Program for the
// draw code.
struct ShaderDef {
    std::string_view name;
    std::string_view vertex, fragment;
    std::string_view defines;
    BlendMode blend;
    bool depthWrite, cull;
};

// Names are matched exactly, so they must stay unique. A leading '#' keeps a row out of names().
constexpr ShaderDef kShaders[] = {
    {"Lit", "mesh.vert", "lit.frag", "#define LIT\n", BlendMode::Opaque, true, true},
    {"Lit Textured", "mesh.vert", "lit.frag", "#define LIT\n#define TEXTURED\n", BlendMode::Opaque, true,
     true},
    {"Lit Transparent", "mesh.vert", "lit.frag", "#define LIT\n", BlendMode::Alpha, false, true},
    {"Unlit", "mesh.vert", "unlit.frag", "", BlendMode::Opaque, true, true},
    {"Unlit Cutout", "mesh.vert", "unlit.frag", "#define ALPHA_TEST\n", BlendMode::Opaque, true, false},
    {"Unlit Transparent", "mesh.vert", "unlit.frag", "", BlendMode::Alpha, false, false},
    {"Water", "mesh.vert", "water.frag", "", BlendMode::Opaque, true, true},
    {"Shadow", "mesh.vert", "shadow.frag", "", BlendMode::Alpha, false, false},
    {"Particles/Additive", "mesh.vert", "particle.frag", "#define ADDITIVE\n", BlendMode::Additive, false,
     false},
    {"Particles/Alpha", "mesh.vert", "particle.frag", "", BlendMode::Alpha, false, false},
    {"Text", "mesh.vert", "text.frag", "", BlendMode::Alpha, false, false},
    // Internal programs.
    {"#Sky", "fullscreen.vert", "sky.frag", "#define SKY\n", BlendMode::Opaque, false, false},
    {"Sky", "fullscreen.vert", "sky.frag", "#define SKY\n#define TEXTURED\n", BlendMode::Opaque, false,
     false},
    {"Sky Dome", "fullscreen.vert", "sky.frag", "#define SKY\n#define TEXTURED\n#define DOME\n",
     BlendMode::Opaque, false, false},
    {"#Tint", "fullscreen.vert", "tint.frag", "", BlendMode::Multiply, false, false},
    {"#Ui", "ui.vert", "ui.frag", "", BlendMode::Alpha, false, false},
    {"#Ui Images", "ui.vert", "ui.frag", "#define IMAGES_ONLY\n", BlendMode::Alpha, false, false},
    {"#Ui Two Images", "ui.vert", "ui.frag", "#define TWO_IMAGES\n", BlendMode::Alpha, false, false},
    // The same for draws whose every quad lies inside its mask: nothing to clip.
    {"#Ui Unclipped", "ui.vert", "ui.frag", "#define UNCLIPPED\n", BlendMode::Alpha, false, false},
    {"#Ui Images Unclipped", "ui.vert", "ui.frag", "#define IMAGES_ONLY\n#define UNCLIPPED\n",
     BlendMode::Alpha, false, false},
    {"#Ui Two Images Unclipped", "ui.vert", "ui.frag", "#define TWO_IMAGES\n#define UNCLIPPED\n",
     BlendMode::Alpha, false, false},
};

// Defaults of properties a material leaves unset.
glm::vec4 fallbackOf(std::string_view name) {
    if (name == "_Distance") return glm::vec4(100, 0, 0, 0);
    if (name == "_Cull") return glm::vec4(1, 0, 0, 0);
    if (name == "_DeepColor") return {0.05f, 0.36f, 0.78f, 1};
    if (name == "_BankColor") return {0.22f, 0.86f, 0.92f, 1};
    if (name == "_FoamColor") return {0.93f, 0.98f, 1.0f, 1};
    if (name == "_Offset" || name == "_WaveOffset" || name == "_Wake" || name == "_SoftDot" ||
        name == "_MainTexOffset")
        return glm::vec4(0);
    if (name == "_Rotation" || name == "_Dome") return glm::vec4(0);
    if (name == "_Color" || name == "_TintColor" || name == "_Tint") return glm::vec4(1);
    // An unlisted property starts as all ones, so one that has to start at zero needs a line
    // above.
    return glm::vec4(1);
}

std::string_view source(std::string_view file) {
    // The empty last entry is what ends this scan, as the array's length is not known here.
    for (const auto* s = kShaderSources; !s->first.empty(); ++s)
        if (s->first == file) return s->second;
    throw std::logic_error(fmt::format("shader file {} is not built in", file));
}

// The caller owns the shader returned and passes it on to link(), which deletes it. On failure the
// shader is deleted before the throw, and the driver's log is cut to fit the buffer.
GLuint compile(GLenum stage, const std::string& text, std::string_view what) {
    GLuint shader = glCreateShader(stage);
    const char* src = text.c_str();
    glShaderSource(shader, 1, &src, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[4096] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("shader {} does not compile: {}", what, log));
    }
    return shader;
}

// Gives null for a name not in the table. The pointer refers to static data, so it stays valid
// however short-lived the name passed in was.
const ShaderDef* find(std::string_view name) {
    for (const auto& d : kShaders)
        if (d.name == name) return &d;
    return nullptr;
}

/// Links the two stages into a program and lets the stages go.
GLuint link(GLuint vertex, GLuint fragment, const std::string& key) {
    GLuint id = glCreateProgram();
    glAttachShader(id, vertex);
    glAttachShader(id, fragment);
    glLinkProgram(id);
    // A stage still attached outlives glDeleteShader, and with it the driver's
    // compiled form of its source.
    glDetachShader(id, vertex);
    glDetachShader(id, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096] = {};
        glGetProgramInfoLog(id, sizeof(log), nullptr, log);
        throw std::runtime_error(fmt::format("shader {} does not link: {}", key, log));
    }
    return id;
}

/// The material properties (uniforms named "_..."), each sampler on its own
/// unit, and the uniforms the renderer sets itself; `p` is in use.
void readUniforms(Program& p) {
    GLint count = 0;
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.id, GLuint(i), sizeof(name), nullptr, &size, &type, name);
        // Names with another first letter are the renderer's own uniforms or GL built-ins, which
        // no material sets.
        if (name[0] != '_') continue;
        MaterialUniform u{name, glGetUniformLocation(p.id, name), type, 0, fallbackOf(name)};
        if (type == GL_SAMPLER_2D) {
            // Units count samplers only, in the order GL reports them: a colour between two
            // samplers still leaves them on units 0 and 1.
            u.unit = unit++;
            glUniform1i(u.location, u.unit);
        }
        p.properties.push_back(u);
    }
    // A uniform the program does not use gives -1 here, and GL silently ignores values set at that
    // location.
    p.bones = glGetUniformLocation(p.id, "uBones");
    p.inverseViewProjection = glGetUniformLocation(p.id, "uInverseViewProjection");
    p.viewProjection = glGetUniformLocation(p.id, "uViewProjection");
    p.tint = glGetUniformLocation(p.id, "uTint");
    // These samplers have fixed units, set once because GL keeps the value with the program. They
    // do not go through the counter above, so a program that also had "_" samplers would share
    // units with them.
    if (GLint image = glGetUniformLocation(p.id, "uImage"); image >= 0) glUniform1i(image, 0);
    if (GLint glyphs = glGetUniformLocation(p.id, "uGlyphs"); glyphs >= 0) glUniform1i(glyphs, 1);
    if (GLint second = glGetUniformLocation(p.id, "uImage2"); second >= 0) glUniform1i(second, 2);
}

}  // namespace

ShaderLibrary::~ShaderLibrary() {
    for (auto& [key, p] : programs_) glDeleteProgram(p->id);
}

std::vector<std::string> ShaderLibrary::names() {
    std::vector<std::string> out;
    for (const auto& d : kShaders)
        if (d.name[0] != '#') out.emplace_back(d.name);
    return out;
}

void ShaderLibrary::compileAll() {
    for (const auto& d : kShaders) {
        build(std::string(d.name));
        // Mirrors the choice in program(), which asks for a skinned form only of opaque shaders:
        // "Lit" is built twice, "Lit Transparent" once. Change the two together, or a first draw
        // will have to compile.
        if (d.vertex == "mesh.vert" && d.blend == BlendMode::Opaque) build(std::string(d.name) + "|skinned");
    }
}

// The answer is remembered even when it is the fallback, so an unknown name is reported once and
// not at every draw.
std::string ShaderLibrary::resolve(const std::string& shader) {
    auto it = resolved_.find(shader);
    if (it != resolved_.end()) return it->second;
    // "Game/Curved/Unlit Transparent" draws with "Unlit Transparent": try ever shorter tails.
    std::string_view name = shader;
    std::string found;
    while (!name.empty()) {
        // Tested before anything is cut off, so the longest tail wins and table names that contain
        // a slash, such as "Particles/Alpha", can match. An empty name, or one that ends in a
        // slash without a match, falls out of the loop and becomes "Lit".
        if (find(name)) {
            found = std::string(name);
            break;
        }
        // The table has no plain "Additive", so "FX/Additive" is cut to "Additive" and mapped
        // here.
        if (name == "Additive") {
            found = "Particles/Additive";
            break;
        }
        size_t slash = name.find('/');
        if (slash == std::string_view::npos) break;
        name.remove_prefix(slash + 1);
    }
    if (found.empty()) {
        fmt::print(stderr, "material shader '{}' is unknown; drawing it with 'Lit'\n", shader);
        found = "Lit";
    }
    return resolved_[shader] = found;
}

const Program& ShaderLibrary::program(const std::string& shader, bool skinned) {
    std::string name = resolve(shader);
    // A skinned request for a blended shader quietly gets the unskinned program. The lookup cannot
    // be null, since resolve() returns only names from the table.
    if (skinned && find(name)->blend == BlendMode::Opaque) name += "|skinned";
    return build(name);
}

const Program& ShaderLibrary::sky(const std::string& shader) {
    if (shader.empty()) return build("#Sky");
    const Program& p = program(shader, false);
    // A sky material naming a mesh shader, say "Lit", cannot be drawn as a full-screen pass, so
    // the textured sky stands in.
    return p.fullscreen ? p : build("Sky");
}
const Program& ShaderLibrary::ui(bool glyphs, bool clipped) {
    if (clipped) return build(glyphs ? "#Ui" : "#Ui Images");
    return build(glyphs ? "#Ui Unclipped" : "#Ui Images Unclipped");
}
const Program& ShaderLibrary::uiTwoImages(bool clipped) {
    return build(clipped ? "#Ui Two Images" : "#Ui Two Images Unclipped");
}
const Program& ShaderLibrary::tint() { return build("#Tint"); }

// The reference stays good while the library lives: the cache holds pointers, so adding programs
// does not move earlier ones.
const Program& ShaderLibrary::build(const std::string& key) {
    auto it = programs_.find(key);
    if (it != programs_.end()) return *it->second;
    bool skinned = key.ends_with("|skinned");
    // Eight is the length of "|skinned": "Lit|skinned" has 11 characters and leaves "Lit".
    const ShaderDef* def = find(skinned ? key.substr(0, key.size() - 8) : key);
    if (!def) throw std::logic_error("no shader " + key);

    // GLSL wants the version line first, and the defines must precede the shared and stage sources
    // for their conditionals to see them.
    std::string head = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    head += def->defines;
    if (skinned) head += "#define SKINNED\n";
    head += fmt::format("#define MAX_BONES {}\n#define SKY_GRID_COLUMNS {}\n#define SKY_GRID_ROWS {}\n",
                        kMaxBones, kSkyGridColumns, kSkyGridRows);
    std::string common(source("common.glsl"));
    std::string vs = head + common + std::string(source(std::string(def->vertex) + ".glsl"));
    std::string fs = head + common + std::string(source(std::string(def->fragment) + ".glsl"));
    auto p = std::make_unique<Program>();
    GLuint v = compile(GL_VERTEX_SHADER, vs, def->vertex);
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, def->fragment);
    p->id = link(v, f, key);
    p->blend = def->blend;
    p->depthWrite = def->depthWrite;
    p->cull = def->cull;
    p->fullscreen = def->vertex == "fullscreen.vert";
    // The dome takes two triangles per grid cell, so 4 columns by 2 rows would be 48 vertices; the
    // others draw one triangle. The grid constants also go into the shader as defines, which keeps
    // both sides in step.
    p->fullscreenVertices =
        def->defines.find("#define DOME") != std::string_view::npos ? kSkyGridColumns * kSkyGridRows * 6 : 3;
    // The plain gradient and the dome show the horizon colour alone below the horizon.
    p->plainBelowHorizon = key == "#Sky" || key == "Sky Dome";
    // Programs that use the "Frame" block all read it from binding point 0, so one buffer bound
    // there serves them all.
    GLuint frame = glGetUniformBlockIndex(p->id, "Frame");
    if (frame != GL_INVALID_INDEX) glUniformBlockBinding(p->id, frame, 0);
    // glUniform1i writes to the program in use, so readUniforms() needs this one current.
    // Afterwards none is, so a caller must select its program after fetching it, not before.
    glUseProgram(p->id);
    readUniforms(*p);
    glUseProgram(0);
    // Stored only after every step has succeeded; a throw above leaves no half-built entry behind.
    return *(programs_[key] = std::move(p));
}
