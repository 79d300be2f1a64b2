/*
 * Deforms a private copy of the track mesh into moving water. Creation keeps the built positions
 * and UVs and derives the row width from the chunk's waypoint count. A scheduled step then takes
 * the camera's pose, starts again from the built heights, lifts the rows that pass the camera test
 * and hands the positions to the mesh. While the component is disabled, or once the wave settings
 * are gone, the step leaves the mesh as it last was.
 */
#include "road/geometry/chunks/ground_wave.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "engine/render/models/mesh.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_chunk_behavior.h"

namespace {
float lastKeyTime(const Curve& c) { return c.empty() ? 0.0f : c.keys().back().time; }
glm::vec3 toWorld(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1)); }
}  // namespace

void WaveCurve::describe(Type<WaveCurve>& type) {
    type.field("speed_H", &WaveCurve::speed_H);
    type.field("L", &WaveCurve::L);
    type.field("Curve1", &WaveCurve::Curve1);
    type.field("Curve2", &WaveCurve::Curve2);
    type.field("Curve3", &WaveCurve::Curve3);
    type.field("Curve_H", &WaveCurve::Curve_H);
    type.field("speed_W", &WaveCurve::speed_W);
    type.field("W", &WaveCurve::W);
    type.field("Height", &WaveCurve::Height);
    type.field("IfVc", &WaveCurve::IfVc);
}
RIPPLE_TYPE(WaveCurve);

void GroundWave::describe(Type<GroundWave>&) {}
RIPPLE_TYPE(GroundWave);

void GroundWave::onCreated() {
    auto* renderer = object().getComponent<MeshRenderer>();
    SceneObject* parent = object().parent();
    auto* chunk = parent ? parent->getComponent<TrackChunkBehavior>() : nullptr;
    // Without a parent chunk the row count is 0, and the row loop of `UpdateCurve` then has
    // nothing to move.
    int rows = chunk && chunk->chunk() ? static_cast<int>(chunk->chunk()->interpolatedWaypoints.size()) : 0;
    MeshData built = renderer && renderer->mesh ? renderer->mesh->data() : MeshData{};
    bool waves = create(built, rows, findComponent<WaveCurve>());
    // Draw the own copy; the chunk's mesh stays as built.
    if (renderer) renderer->mesh = mesh;
    if (waves)
        every(
            0, kUpdateInterval, [this] { UpdateCurve(); }, "UpdateCurve");
}

void GroundWave::SetMainCamera(Camera& camera) { mainCameraRef = camera; }

void GroundWave::UpdateCurve() {
    // When the camera is gone, the pose stored last stays in use.
    if (Camera* camera = mainCameraRef.get())
        mainCamera = {camera->object().position(), camera->object().rotation(), camera->farClip};
    UpdateCurve(static_cast<float>(Time::now()), object().localToWorld());
}

bool GroundWave::create(const MeshData& trackMesh, int rows, Ref<WaveCurve> curveRef) {
    waveCurve = curveRef;
    const WaveCurve* curves = curveRef.get();
    mesh = std::make_shared<Mesh>(trackMesh);
    mesh->dynamic = true;
    baseHeight = trackMesh.positions;
    vertices.assign(baseHeight.size(), glm::vec3(0));
    uv = trackMesh.uv0;
    // Pads a mesh that has fewer UVs than positions, so that `uv[k]` stays in range during the
    // step.
    uv.resize(baseHeight.size());
    if (curves && curves->IfVc) colors = trackMesh.colors;
    waypointsLength = rows;
    // Integer division: 122 vertices in 40 rows give 3 per row, and the last 2 vertices belong to
    // no row and stay still.
    verticlesCountInRow = rows > 0 ? static_cast<int>(baseHeight.size()) / rows : 0;
    if (!curves) return false;
    wave1Time = lastKeyTime(curves->Curve1);
    waveHTime = lastKeyTime(curves->Curve_H);
    return true;
}

bool GroundWave::CheckPointInCamera(glm::vec3 p) const {
    // Depth along the camera's forward axis, +Z before rotation. The sides of the view are not
    // tested, so a row far to the left still counts. With a far plane of 1000, depth 1000 passes
    // while 1001 and -1 do not.
    float depth = glm::dot(p - mainCamera.position, mainCamera.rotation * glm::vec3(0, 0, 1));
    return depth >= 0 && depth <= mainCamera.farClipPlane;
}

void GroundWave::UpdateCurve(float gameTime, const glm::mat4& localToWorld) {
    if (!Enabled) return;
    wavetime = gameTime;
    const WaveCurve* curves = waveCurve.get();
    if (!curves) return;
    const WaveCurve& w = *curves;
    // Starting from the built positions keeps offsets from adding up between steps and puts rows
    // skipped below back at their built height.
    vertices = baseHeight;
    // With 5 rows `i` runs from 1 to 3; with fewer than 3 rows nothing moves.
    for (int i = 1; i <= waypointsLength - 2; ++i) {
        int s = i * verticlesCountInRow;
        if (s >= static_cast<int>(baseHeight.size())) break;
        // The whole placement, rotation included: on turned road rows are
        // otherwise taken for behind the camera and stand still.
        if (!CheckPointInCamera(toWorld(localToWorld, baseHeight[s]))) continue;
        for (int k = s; k < s + verticlesCountInRow && k < static_cast<int>(vertices.size()); ++k) {
            // The remainder makes the profile repeat: with the last key at 2, a phase of 5.5 is
            // sampled at 1.5. `fmod` keeps the sign, so a negative phase is sampled at a negative
            // time.
            float a = w.Curve1.evaluate(std::fmod(wavetime * w.speed_H + uv[k].y * w.L, wave1Time));
            float b =
                w.Curve_H.evaluate(std::fmod((uv[k].x + uv[k].y) * w.W + wavetime * w.speed_W, waveHTime));
            vertices[k].y = baseHeight[k].y + w.Height * (a + b);
        }
    }
    mesh->setPositions(vertices);
}

void GroundWave::CalcVerticle(int& start, int& end, const glm::mat4& localToWorld) const {
    start = end = -1;
    int n = static_cast<int>(baseHeight.size());
    int step = verticlesCountInRow;
    if (step > 0) {
        for (int i = 0; i < n; i += step)
            if (CheckPointInCamera(toWorld(localToWorld, baseHeight[i]))) {
                start = i;
                break;
            }
        for (int i = n - 1; i >= 0; i -= step)
            if (CheckPointInCamera(toWorld(localToWorld, baseHeight[i]))) {
                end = i + step;
                break;
            }
    }
    // The limits hold back vertices at both ends. With 15 vertices in rows of 3, all visible, the
    // scans give 0 and 17, which become 3 and 8. With no row visible `end` stays at -1 or less,
    // below `start`, which makes the range empty.
    start = std::max(start, step);
    end = std::min(end, n - 2 * step - 1);
}
