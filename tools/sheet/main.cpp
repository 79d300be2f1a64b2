// sheet: a contact sheet of models and templates, drawn offscreen by the
// game's own scene, cameras and lit shader, one labelled cell each.
//
//   sheet a.glb b.glb Props/Palm -o out.png [--size 320] [--columns 4] [--yaw 25] [--pitch 12]
//         [--content DIR]
//
// A .glb or .gltf argument is a model file; anything else names a template
// under the content folder (RIPPLE_CONTENT or --content), which shows what
// its renderers draw.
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

#include "engine/data/templates.h"
#include "engine/platform/window.h"
#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/renderer.h"
#include "engine/render/backend/ui_batch.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/models/mesh.h"
#include "engine/render/models/model_asset.h"
#include "engine/render/render_scene.h"
#include "engine/render/renderers/drawable.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/render/text/font.h"
#include "engine/render/text/text_layout.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

// Used for the camera and for working out its distance; the two must agree for a model to fit its
// cell.
constexpr float kFieldOfView = 30;  // degrees, vertical
// The limit for either side of the sheet. Cells shrink to keep it.
constexpr int kMaxSide = 8192;      // pixels

struct Options {
    std::vector<std::string> items;
    std::string output = "sheet.png";
    std::string content;
    int cell = 320;
    int columns = 0;  // 0: as square as the count allows
    float yaw = 25;   // degrees about y; 0 looks at the model's face
    float pitch = 12;
};

void usage() {
    std::fprintf(stderr,
                 "usage: sheet MODEL.glb|TEMPLATE... -o OUT.png [--size PIXELS] [--columns N] [--yaw DEG] "
                 "[--pitch DEG] [--content DIR]\n");
}

// An empty result asks for the usage text, for help or when no item is named. A bad option throws
// instead, so main can tell the two apart.
std::optional<Options> parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // item.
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
        else if (a == "--content")
            o.content = value();
        else if (a == "-h" || a == "--help")
            return std::nullopt;
        else if (!a.empty() && a[0] == '-')
            throw std::runtime_error("unknown option " + a);
        else
            o.items.push_back(a);
    }
    if (o.items.empty()) return std::nullopt;
    o.cell = std::clamp(o.cell, 32, 2048);
    return o;
}

// Goes by the ending of the name alone, without looking at the disk. Loading and labelling both
// ask here, so they agree on what an item is.
bool isModelFile(const std::string& item) {
    std::string ext = std::filesystem::path(item).extension().string();
    return ext == ".glb" || ext == ".gltf";
}

// The box around everything the subtree draws, without the skinned margin.
Bounds drawnBounds(const SceneObject& subject) {
    // Starts inside out, so a subject that draws nothing is recognised below and gets a small box
    // at its own position, which still gives the camera a usable distance.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (Drawable* d : subject.getComponentsInChildren<Drawable>()) {
        float margin = 0;
        auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(d);
        // The margin is set to zero just while the bounds are read, and the second swap puts it
        // back, so the renderer is left unchanged.
        if (skinned) std::swap(margin, skinned->boundsMargin);
        Bounds b = d->worldBounds();
        if (skinned) std::swap(margin, skinned->boundsMargin);
        lo = glm::min(lo, b.min());
        hi = glm::max(hi, b.max());
    }
    if (lo.x > hi.x) return {subject.position(), glm::vec3(0.5f)};
    return Bounds::fromMinMax(lo, hi);
}

// A flat square from -1 to 1 on x and z, so a scale applied to it acts as half the width.
Mesh makeShadowQuad() {
    MeshData d;
    d.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    d.uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    d.indices = {0, 1, 2, 2, 3, 0};
    return Mesh(std::move(d));
}

// Copied row by row, because the sheet's rows are longer than the cell's. Nothing is clipped: the
// cell has to lie wholly inside the sheet.
void blit(Image& sheet, const Image& cell, glm::ivec2 at) {
    for (int y = 0; y < cell.size.y; ++y)
        std::memcpy(&sheet.rgba[(size_t(at.y + y) * sheet.size.x + at.x) * 4],
                    &cell.rgba[size_t(y) * cell.size.x * 4], size_t(cell.size.x) * 4);
}

int run(const Options& o) {
    if (!o.content.empty()) content::setRoot(o.content);
    int count = int(o.items.size());
    // Seven items without a column count give 3 columns, the root 2.65 rounded up, and then 3
    // rows. A request for more columns than items is cut to the number of items, which parse has
    // made at least one.
    int columns = std::clamp(o.columns > 0 ? o.columns : int(std::ceil(std::sqrt(double(count)))), 1, count);
    int rows = (count + columns - 1) / columns;
    // Whole cells must fit the largest side: 30 columns allow 273 pixels each, so the default of
    // 320 is reduced to that.
    int cell = std::min(o.cell, std::min(kMaxSide / columns, kMaxSide / rows));

    // The window is tiny and headless because each cell is rendered to an image. Locals are
    // destroyed in reverse order, so the world goes before the renderer, and the renderer before
    // the window.
    Window window({.title = "sheet", .size = {64, 64}, .headless = true, .resizable = false});
    Renderer renderer;
    World world;
    RenderScene::setScreenSize(glm::vec2(cell));

    // Holds the model assets until run ends, so they outlast the drawing of their instances.
    std::vector<std::shared_ptr<ModelAsset>> assets;
    std::vector<SceneObject*> subjects;
    for (const auto& item : o.items) {
        if (isModelFile(item)) {
            ModelData data = loadModel(item);
            data.name = std::filesystem::path(item).filename().string();
            assets.push_back(std::make_shared<ModelAsset>(std::move(data)));
            subjects.push_back(&assets.back()->instantiate());
        } else {
            subjects.push_back(&content::instantiate(item));
        }
        // All subjects share one world, so each waits switched off and is turned on for its own
        // cell alone.
        subjects.back()->setActive(false);
    }

    SceneObject& eye = SceneObject::create("Camera");
    Camera& camera = eye.addComponent<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.fog = false;
    RenderScene& scene = World::current().service<RenderScene>();
    // The pitch is negated so that a positive one raises the viewer: 12 degrees puts toViewer at a
    // height of about 0.21. With both angles at 0 the viewer stands on +z, and a yaw of 90 moves
    // it to +x.
    glm::quat turn = glm::angleAxis(glm::radians(o.yaw), glm::vec3(0, 1, 0)) *
                     glm::angleAxis(glm::radians(-o.pitch), glm::vec3(1, 0, 0));
    glm::vec3 toViewer = turn * glm::vec3(0, 0, 1);
    // Light over the viewer's shoulder, so the side shown is the lit one.
    scene.environment.lightDirection = glm::normalize(toViewer * 0.55f + glm::vec3(0, 0.8f, 0) +
                                                      glm::cross(glm::vec3(0, 1, 0), toViewer) * 0.35f);

    Mesh shadow = makeShadowQuad();
    Material shadowMaterial("Shadow");
    shadowMaterial.setColor("_Color", {0.22f, 0.18f, 0.42f, 0.45f});
    Font font(Font::defaultFiles());
    float textSize = std::clamp(cell / 14.0f, 11.0f, 28.0f);

    Image sheet{{columns * cell, rows * cell}, {}};
    sheet.rgba.assign(size_t(sheet.size.x) * sheet.size.y * 4, 0);
    glm::vec3 horizon = scene.environment.horizon * 255.0f;
    // Fills the whole sheet first, as the last row may have cells that no item covers.
    for (size_t i = 0; i < sheet.rgba.size(); i += 4)
        sheet.rgba[i] = uint8_t(horizon.x), sheet.rgba[i + 1] = uint8_t(horizon.y),
        sheet.rgba[i + 2] = uint8_t(horizon.z), sheet.rgba[i + 3] = 255;
    uint32_t draws = 0, triangles = 0;
    for (int i = 0; i < count; ++i) {
        SceneObject& subject = *subjects[size_t(i)];
        subject.setActive(true);
        Bounds b = drawnBounds(subject);
        // Half the diagonal of the box, the radius of a ball that holds it from any angle. The
        // floor keeps the distance above zero for a subject without size.
        float radius = std::max(0.01f, glm::length(b.extents));
        // At this distance the ball just touches the edges of the view, and 5 percent is added. A
        // radius of 1 gives about 4.06.
        float distance = radius / std::sin(glm::radians(kFieldOfView) * 0.5f) * 1.05f;
        eye.setPosition(b.center + toViewer * distance);
        // The turn alone points the eye's z axis away from the subject, so a half turn about y
        // brings it round to face it.
        eye.setRotation(turn * glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
        // Both planes follow the distance, so tiny and huge models fit alike. The ball lies
        // between about 0.75 and 1.25 of the distance, well inside 0.05 to 4.
        camera.nearClip = distance * 0.05f;
        camera.farClip = distance * 4;

        DrawList list;
        scene.build(list, 0);
        if (!list.passes.empty()) {
            // Thin things (a banner, a coin) still get a round-ish shadow.
            glm::vec3 size = b.extents * 2.0f;
            // For a banner 2 wide and 0.1 deep this is 0.7. The half widths below then become 1.2
            // and 0.7, where the depth alone would give 0.06.
            float across = std::max(size.x, size.z) * 0.35f;
            // Raised slightly above the bottom of the box, in proportion to the radius, so it does
            // not lie exactly in that plane.
            glm::mat4 blob =
                glm::translate(glm::mat4(1), {b.center.x, b.min().y + radius * 0.003f, b.center.z}) *
                glm::scale(glm::mat4(1),
                           {std::max(size.x * 0.6f, across), 1, std::max(size.z * 0.6f, across)});
            list.add(list.passes[0], shadow, shadowMaterial, blob);
        }
        UiBatch label;
        std::string name = isModelFile(o.items[size_t(i)])
                               ? std::filesystem::path(o.items[size_t(i)]).filename().string()
                               : o.items[size_t(i)];
        TextLayout text = font.layout(name, {.size = textSize, .outline = 2});
        label.text(text, {(cell - text.size.x) * 0.5f, text.size.y + textSize * 0.4f}, glm::vec4(1),
                   {0.15f, 0.2f, 0.35f, 1});
        // One unit is one pixel here, which is what the label's position is reckoned in. The
        // colour is not cleared, or the model drawn before would be lost.
        View overlay;
        overlay.projection = glm::orthoLH_NO(0.0f, float(cell), 0.0f, float(cell), -1.0f, 1.0f);
        overlay.clearColor = false;
        // The pass keeps a pointer to the label, so the label has to live until the picture is
        // rendered.
        list.addPass(overlay).ui = &label;
        Image picture = renderer.renderToImage(list, glm::ivec2(cell));
        draws += renderer.stats().draws;
        triangles += renderer.stats().triangles;
        // Fills row by row from the left: with 3 columns of 320 pixels, item 5 goes to 640, 320.
        blit(sheet, picture, {(i % columns) * cell, (i / columns) * cell});
        subject.setActive(false);
    }
    Renderer::savePng(sheet, o.output);
    fmt::print("{}: {} item(s), {} × {} pixels, {} draws, {} triangles\n", o.output, count, sheet.size.x,
               sheet.size.y, draws, triangles);
    return 0;
}

}  // namespace

// Returns 0 when the sheet is written, 2 after the usage text and 1 for any standard exception,
// including a number that std::stoi or std::stof cannot read.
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
