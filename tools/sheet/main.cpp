// sheet: a contact sheet of models, drawn offscreen with the game's lit
// shader, sky and blob shadows, one cell per model, for checking content.
//
//   sheet a.glb b.glb -o out.png [--size 320] [--columns 4] [--yaw 25] [--pitch 12]
//
// Each cell is labelled with its file name.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/model_data.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"
#include "engine/render/ui_batch.h"

namespace {

constexpr float kFieldOfView = 30;  // degrees, vertical
constexpr int kMaxSide = 4096;      // pixels; the software driver's largest surface

struct Options {
    std::vector<std::string> models;
    std::string output = "sheet.png";
    int cell = 320;
    int columns = 0;  // 0: as square as the count allows
    float yaw = 25;   // degrees about y; 0 looks at the model's face
    float pitch = 12;
};

void usage() {
    std::fprintf(
        stderr,
        "usage: sheet MODEL.glb... -o OUT.png [--size PIXELS] [--columns N] [--yaw DEG] [--pitch DEG]\n");
}

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
            return argv[++i];
        };
        if (a == "-o" || a == "--output")
            o.output = value();
        else if (a == "--size")
            o.cell = std::stoi(value());
        else if (a == "--columns")
            o.columns = std::stoi(value());
        else if (a == "--yaw")
            o.yaw = std::stof(value());
        else if (a == "--pitch")
            o.pitch = std::stof(value());
        else if (a == "-h" || a == "--help")
            return std::nullopt;
        else if (!a.empty() && a[0] == '-')
            throw std::runtime_error("unknown option " + a);
        else
            o.models.push_back(a);
    }
    if (o.models.empty()) return std::nullopt;
    o.cell = std::clamp(o.cell, 32, 2048);
    return o;
}

// One model made drawable: meshes and materials, placed in its rest pose.
struct Shown {
    ModelData model;
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<std::unique_ptr<Material>> materials;  // per model material, then one default
    glm::vec3 lo{1e9f}, hi{-1e9f};

    explicit Shown(ModelData data) : model(std::move(data)) {
        for (auto& m : model.meshes) meshes.push_back(std::make_unique<Mesh>(m));
        for (const auto& mm : model.materials) {
            auto mat = std::make_unique<Material>(mm.transparent ? "Lit Transparent" : "Lit");
            mat->setColor("_Color", mm.baseColor);
            if (mm.doubleSided) mat->setFloat("_Cull", 0);
            materials.push_back(std::move(mat));
        }
        materials.push_back(std::make_unique<Material>("Lit"));
        for (size_t i = 0; i < model.nodes.size(); ++i) {
            const auto& n = model.nodes[i];
            if (n.mesh < 0 || n.mesh >= int(meshes.size())) continue;
            glm::mat4 world = model.worldOf(int(i));
            for (const auto& p : model.meshes[size_t(n.mesh)].positions) {
                glm::vec3 w = n.skin >= 0 ? p : glm::vec3(world * glm::vec4(p, 1));
                lo = glm::min(lo, w);
                hi = glm::max(hi, w);
            }
        }
        if (lo.x > hi.x) lo = hi = glm::vec3(0);
    }

    const Material& materialOf(int mesh, uint32_t sub) const {
        const auto& list = model.meshMaterials[size_t(mesh)];
        int index = sub < list.size() ? list[sub] : -1;
        return index >= 0 && index < int(materials.size()) - 1 ? *materials[size_t(index)]
                                                               : *materials.back();
    }

    void draw(DrawList& list, Pass& pass) const {
        for (size_t i = 0; i < model.nodes.size(); ++i) {
            const auto& n = model.nodes[i];
            if (n.mesh < 0 || n.mesh >= int(meshes.size())) continue;
            const Mesh& mesh = *meshes[size_t(n.mesh)];
            bool skinned = n.skin >= 0 && n.skin < int(model.skins.size()) && !mesh.data().skin.empty();
            std::vector<glm::mat4> bones;
            if (skinned) {
                const auto& skin = model.skins[size_t(n.skin)];
                for (size_t j = 0; j < skin.joints.size(); ++j)
                    bones.push_back(model.worldOf(skin.joints[j]) * skin.inverseBind[j]);
            }
            glm::mat4 world = skinned ? glm::mat4(1) : model.worldOf(int(i));
            uint32_t firstBone = uint32_t(list.bones.size());
            list.bones.insert(list.bones.end(), bones.begin(), bones.end());
            for (uint32_t s = 0; s < mesh.subMeshCount(); ++s)
                pass.items.push_back({.mesh = &mesh,
                                      .subMesh = s,
                                      .material = &materialOf(n.mesh, s),
                                      .model = world,
                                      .firstBone = firstBone,
                                      .boneCount = uint32_t(bones.size())});
        }
    }
};

Mesh makeShadowQuad() {
    MeshData d;
    d.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    d.uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    d.indices = {0, 1, 2, 2, 3, 0};
    return Mesh(std::move(d));
}

int run(const Options& o) {
    int count = int(o.models.size());
    int columns = o.columns > 0 ? o.columns : int(std::ceil(std::sqrt(double(count))));
    columns = std::clamp(columns, 1, count);
    int rows = (count + columns - 1) / columns;
    int cell = std::min(o.cell, std::min(kMaxSide / columns, kMaxSide / rows));
    glm::ivec2 size(columns * cell, rows * cell);

    Window window({.title = "sheet", .size = size, .headless = true, .resizable = false});
    Renderer renderer;

    std::vector<std::unique_ptr<Shown>> shown;
    for (const auto& path : o.models) shown.push_back(std::make_unique<Shown>(loadModel(path)));

    Mesh shadow = makeShadowQuad();
    Material shadowMaterial("Shadow");
    shadowMaterial.setColor("_Color", {0.22f, 0.18f, 0.42f, 0.45f});

    DrawList list;
    View backdrop;  // fills cells that hold no model
    backdrop.background = glm::vec4(list.environment.horizon, 1);
    list.addPass(backdrop);
    // Light over the viewer's shoulder, so the side shown is the lit one.
    glm::vec3 toViewer =
        glm::vec3(glm::rotate(glm::mat4(1), glm::radians(o.yaw), glm::vec3(0, 1, 0)) * glm::vec4(0, 0, 1, 0));
    list.environment.lightDirection = glm::normalize(toViewer * 0.55f + glm::vec3(0, 0.8f, 0) +
                                                     glm::cross(glm::vec3(0, 1, 0), toViewer) * 0.35f);
    for (int i = 0; i < count; ++i) {
        const Shown& s = *shown[size_t(i)];
        glm::vec3 centre = (s.lo + s.hi) * 0.5f;
        float radius = std::max(0.01f, glm::length(s.hi - s.lo) * 0.5f);
        float distance = radius / std::sin(glm::radians(kFieldOfView) * 0.5f) * 1.05f;
        // Start in front of the model (it faces +z) and turn about it.
        glm::vec3 dir = glm::vec3(glm::rotate(glm::mat4(1), glm::radians(o.yaw), glm::vec3(0, 1, 0)) *
                                  glm::rotate(glm::mat4(1), glm::radians(-o.pitch), glm::vec3(1, 0, 0)) *
                                  glm::vec4(0, 0, 1, 0));
        View v;
        v.position = centre + dir * distance;
        v.view = glm::lookAtLH(v.position, centre, glm::vec3(0, 1, 0));
        v.projection =
            glm::perspectiveLH_NO(glm::radians(kFieldOfView), 1.0f, distance * 0.05f, distance * 4);
        int col = i % columns, row = i / columns;
        v.viewport = {float(col) / columns, float(rows - 1 - row) / rows, 1.0f / columns, 1.0f / rows};
        v.sky = true;
        Pass& pass = list.addPass(v);
        s.draw(list, pass);
        glm::vec3 extent = s.hi - s.lo;
        // Thin things (a banner, a coin) still get a round-ish shadow.
        float across = std::max(extent.x, extent.z) * 0.35f;
        glm::mat4 blob = glm::translate(glm::mat4(1), {centre.x, s.lo.y + radius * 0.003f, centre.z}) *
                         glm::scale(glm::mat4(1), {std::max(extent.x * 0.6f, across), 1,
                                                   std::max(extent.z * 0.6f, across)});
        list.add(pass, shadow, shadowMaterial, blob);
    }
    // File names along the bottom of each cell.
    Font font(Font::defaultFiles());
    UiBatch labels;
    float textSize = std::clamp(cell / 14.0f, 11.0f, 28.0f);
    for (int i = 0; i < count; ++i) {
        int col = i % columns, row = i / columns;
        std::string label = std::filesystem::path(o.models[size_t(i)]).filename().string();
        TextLayout text = font.layout(label, {.size = textSize, .outline = 2});
        glm::vec2 at(col * cell + (cell - text.size.x) * 0.5f,
                     (rows - 1 - row) * cell + text.size.y + textSize * 0.4f);
        labels.text(text, at, glm::vec4(1), {0.15f, 0.2f, 0.35f, 1});
    }
    View overlay;
    overlay.projection = glm::orthoLH_NO(0.0f, float(size.x), 0.0f, float(size.y), -1.0f, 1.0f);
    overlay.clearColor = false;
    list.addPass(overlay).ui = &labels;
    renderer.render(list, window.pixelSize());
    renderer.finish();
    Renderer::savePng(renderer.readPixels(window.pixelSize()), o.output);
    fmt::print("{}: {} model(s), {} × {} pixels, {} draws, {} triangles\n", o.output, count, size.x, size.y,
               renderer.stats().draws, renderer.stats().triangles);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        auto options = parse(argc, argv);
        if (!options) {
            usage();
            return 2;
        }
        return run(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sheet: %s\n", e.what());
        return 1;
    }
}
