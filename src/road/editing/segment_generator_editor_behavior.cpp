/*
 * Draws the editor's picture of a segment afresh on every pass and shows single chunks with marker
 * objects. LatePreview asks the segment for its chunks track by track, places each after the one
 * before, interpolates it and passes it to DrawTrack, which builds the meshes and draws them.
 * TrackChunkEditorBehavior uses the same DrawTrack for its one chunk. Mesh previews and segment
 * marks stop during play. Gizmos::color and Gizmos::matrix are shared state, so they have to be
 * set before the draws that rely on them.
 */
#include "road/editing/segment_generator_editor_behavior.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/type.h"
#include "engine/render/models/mesh_data.h"
#include "engine/scene/scene_object.h"
#include "road/editing/custom_data_serializable_behavior.h"
#include "road/editing/editing.h"
#include "road/editing/waypoint_marks.h"
#include "road/format/road_log.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/materials/track_material_factory.h"
#include "road/geometry/math/road_math.h"
#include "road/geometry/meshes/track_chunk_meshes.h"

using editing::Gizmos;

namespace {

// Rotates first, then moves. The quaternion is normalized because one that is not of unit length
// would also distort the mesh.
glm::mat4 placeAt(glm::vec3 position, glm::quat rotation) {
    return glm::translate(glm::mat4(1), position) * glm::mat4_cast(roadmath::normalizeSafe(rotation));
}

/// The chunk interpolated at its material's spacing.
void interpolate(TrackChunk& chunk) {
    chunk.Init(TrackMaterialFactory::interpolationResolution(chunk.trackType));
}

}  // namespace

std::string chunk_debug::ToString(const TrackChunkDebugInfo& info) {
    // The flag is spelled out by hand because fmt would print a bool in lower case.
    return fmt::format("Segment ID: {} Chunk Number: {} Item Set Number: {} Flipped: {}", info.segmentId,
                       info.chunkNumber, info.itemSetNumber, info.flipped ? "True" : "False");
}

std::string chunk_debug::GetUniqueId(const TrackChunkDebugInfo& info) {
    return fmt::format("{}-{}-{}-{}", info.segmentId, info.chunkNumber, info.itemSetNumber,
                       info.flipped ? "True" : "False");
}

// ---------------------------------------------------------------- the segment editor

void SegmentGeneratorEditorBehavior::describe(Type<SegmentGeneratorEditorBehavior>& type) {
    type.base<DataSerializableBehavior>();
    type.field("testRandomSeed", &SegmentGeneratorEditorBehavior::testRandomSeed);
    type.field("useGizmos", &SegmentGeneratorEditorBehavior::useGizmos);
    type.field("size", &SegmentGeneratorEditorBehavior::size);
    type.field("useTimeLine", &SegmentGeneratorEditorBehavior::useTimeLine);
    type.field("interval", &SegmentGeneratorEditorBehavior::interval);
    type.field("speed", &SegmentGeneratorEditorBehavior::speed);
}
RIPPLE_TYPE(SegmentGeneratorEditorBehavior);

const IDataSerializableFactory* SegmentGeneratorEditorBehavior::GetFactory() {
    return &SegmentFactory::Instance();
}

RecordPtr SegmentGeneratorEditorBehavior::GetDataSerializable() { return segmentGenerator; }

void SegmentGeneratorEditorBehavior::SetDataSerializable(RecordPtr data) {
    // A record of another type leaves segmentGenerator null, and the preview and the marks then
    // draw nothing.
    segmentGenerator = std::dynamic_pointer_cast<Segment>(data);
}

void SegmentGeneratorEditorBehavior::FrameStep() {
    DataSerializableBehavior::FrameStep();
    if (!editing::playing()) Init();
}

void SegmentGeneratorEditorBehavior::MarkStep() {
    if (editing::playing()) return;
    auto* sequence = dynamic_cast<SegmentSequence*>(segmentGenerator.get());
    if (!sequence) return;
    DrawLine(useGizmos, *sequence, editing::colors::magenta, size);
    // Time marks become distance marks: at 20 units a second and an interval of 0.5 seconds they
    // stand 10 units apart.
    DrawLine(useTimeLine, *sequence, editing::colors::green, speed * interval);
}

void SegmentGeneratorEditorBehavior::DrawLine(bool show, SegmentSequence& sequence, glm::vec4 color,
                                              float step) {
    // A step of 0, which the fields start with, must stop here, as the inner while loop would not
    // advance.
    if (!show || !sequence.chunks || step <= 0 || sequence.GetTrackCount() == 0) return;
    const SceneObject& self = object();
    Gizmos::color = color;
    for (const ChunkList& track : *sequence.chunks) {
        // Where the last mark lies relative to the current waypoint, negative once it is behind.
        // It runs on across chunks, so spacing does not restart at a joint. With step 10 and
        // waypoints 4 apart it goes 0, -4, -8; from the third waypoint the next mark is then 2
        // ahead, at 8 + 2 = 10 along the track.
        float carried = 0;
        for (size_t c = 0; c < track.size(); ++c) {
            if (!track[c]) return;
            TrackChunk& chunk = *track[c];
            // Interpolated again on every draw, so the marks follow edits to the waypoints.
            interpolate(chunk);
            if (chunk.interpolatedWaypoints.empty() || !self.findChild("Chunks")) return;
            Gizmos::matrix =
                placeAt(self.rotation() * chunk.position + self.position(), chunk.rotation * self.rotation());
            const std::vector<TrackWaypoint>& w = chunk.interpolatedWaypoints;
            // The mark at distance zero, which the loop below does not draw, since it starts one
            // step along.
            if (c == 0) Gizmos::DrawLine(w[0].positionLeft(), w[0].positionRight());
            for (size_t k = 0; k + 1 < w.size(); ++k) {
                const float d = glm::distance(w[k].position, w[k + 1].position);
                // The comparison is strict, so a mark that falls exactly on the next waypoint is
                // left to the next section and drawn there with that waypoint's width.
                while (d > carried + step) {
                    carried += step;
                    const glm::vec3 ahead = w[k].forward() * carried;
                    Gizmos::DrawLine(w[k].positionLeft() + ahead, w[k].positionRight() + ahead);
                }
                carried -= d;
            }
        }
    }
}

void SegmentGeneratorEditorBehavior::LatePreview() {
    if (editing::playing() || !segmentGenerator) return;
    SceneObject* chunksObject = object().findChild("Chunks");
    // CreateRoadModel switches "Chunks" off to silence this preview while the static model stands.
    if (!chunksObject || !chunksObject->activeSelf()) return;
    Segment& segment = *segmentGenerator;
    const int tracks = segment.GetTrackCount();
    // The lists are cleared for each track, so afterwards they hold the meshes of the track
    // handled last.
    for (int t = 0; t < tracks; ++t) {
        // Meshes of the previous pass are dropped here and released with their last holder.
        meshes.clear();
        roadMeshes.clear();
        segment.Init(testRandomSeed);  // every track from the same seed
        glm::vec3 position = object().position();
        glm::quat rotation = object().rotation();
        std::shared_ptr<TrackChunk> previous;
        // The budget ends the pass for segments that keep supplying chunks.
        for (int budget = kPreviewChunks; budget > 0 && segment.HasNextChunk(t); --budget) {
            std::shared_ptr<TrackChunk> chunk = segment.GetNextChunk(t);
            if (!chunk || !chunk->waypoints || chunk->waypoints->size() < 2) return;
            chunk->InitPosition(previous.get(), position, rotation);
            if (previous) {
                // The chunk's own copy of its waypoints continues the previous profile.
                chunk->waypoints = std::make_shared<std::vector<TrackWaypoint>>(*chunk->waypoints);
                // A copy by value, since the match rewrites the front waypoint. Putting position
                // and rotation back keeps the chunk's own start, so only the rest of the profile
                // is taken over.
                const TrackWaypoint first = chunk->waypoints->front();
                chunk->MatchLastChunkLastWaypoint(previous.get());
                chunk->waypoints->front().position = first.position;
                chunk->waypoints->front().rotation = first.rotation;
            }
            // Has to follow the match, or the interpolated points would miss the changed front
            // waypoint, and precede DrawTrack, which reads them.
            interpolate(*chunk);
            std::shared_ptr<MeshData> mesh, road;
            TrackChunkEditorBehavior::DrawTrack(chunk, previous.get(), mesh, road);
            // Null results are stored too, which keeps list positions in step with chunk numbers.
            meshes.push_back(mesh);
            roadMeshes.push_back(road);
            previous = chunk;
        }
    }
}

// ---------------------------------------------------------------- the chunk preview

void TrackChunkEditorBehavior::describe(Type<TrackChunkEditorBehavior>&) {}
RIPPLE_TYPE(TrackChunkEditorBehavior);

void TrackChunkEditorBehavior::DrawTrack(const std::shared_ptr<TrackChunk>& chunk,
                                         const TrackChunk* lastChunk, std::shared_ptr<MeshData>& mesh,
                                         std::shared_ptr<MeshData>& roadMesh) {
    // The early returns leave mesh and roadMesh as the caller passed them, and nothing is drawn.
    if (!chunk || !chunk->waypoints || chunk->waypoints->size() < 2) return;
    if (!TrackMaterialFactory::IsAvailable()) {
        road_log::warning("Track preview works only in 'InGame' scenes");
        return;
    }
    if (TrackPointGeneratorDefault::GeneratePointsDefault(chunk->interpolatedWaypoints).size() < 2) return;
    static TrackPointGeneratorDefault points;
    TrackChunkMeshes built;
    built.init(chunk, points, lastChunk);
    roadMesh = built.track.mesh;
    // Shoulders and walls are drawn as one.
    auto walls = std::make_shared<MeshData>();
    auto append = [&](const std::shared_ptr<MeshData>& part) {
        if (!part || !part->indices.size()) return;
        // Must be read before the insert. With 100 positions already merged, a part's index 0
        // becomes 100. Only positions and indices are merged.
        const auto base = static_cast<uint32_t>(walls->positions.size());
        walls->positions.insert(walls->positions.end(), part->positions.begin(), part->positions.end());
        for (uint32_t i : part->indices) walls->indices.push_back(base + i);
    };
    for (const TrackChunkPart& strip : built.roadShoulderStrips) append(strip.mesh);
    append(built.sidewall.mesh);
    append(built.extraSidewall.mesh);
    mesh = walls->indices.empty() ? nullptr : walls;
    const glm::mat4 at = placeAt(chunk->position, chunk->rotation);
    // The preview's shades: the water or ground of the road, and its banks.
    Gizmos::color = {0.25f, 0.55f, 0.85f, 1};
    if (roadMesh) Gizmos::DrawMesh(roadMesh, at);
    Gizmos::color = {0.3f, 0.45f, 0.3f, 1};
    if (mesh) Gizmos::DrawMesh(mesh, at);
}

void TrackChunkEditorBehavior::onUpdate() {
    if (editing::playing() || !chunk) return;
    // A chunk on its own has no predecessor to join. It is not interpolated here, so its
    // interpolatedWaypoints must already be filled.
    DrawTrack(chunk, nullptr, editorMesh, roadMesh);
}

void TrackChunkEditorBehavior::Clear() {
    for (int i = object().childCount(); i-- > 0;) destroy(*object().child(i));
}

void TrackChunkEditorBehavior::InitFromChunk(std::shared_ptr<TrackChunk> from) {
    object().setPosition(from->position);
    object().setRotation(roadmath::normalizeSafe(from->rotation));
    // The old children go only at the end of the step, so until then they stand beside the new
    // ones.
    Clear();
    // The pose is read above because from is empty after the move. Markers take local positions,
    // which fit since this object now has the chunk's pose.
    chunk = std::move(from);
    SceneObject& start = SceneObject::create("Start Position", &object());
    start.setLocalPosition(chunk->startPosition.position);
    start.addComponent<ArrowEditorBehavior>();
    SceneObject& waypoints = SceneObject::create("Waypoints", &object());
    if (!chunk->waypoints) return;
    for (size_t i = 0; i < chunk->waypoints->size(); ++i) {
        const TrackWaypoint& w = (*chunk->waypoints)[i];
        SceneObject& marker = SceneObject::create("Waypoint-" + std::to_string(i), &waypoints);
        marker.setLocalPosition(w.position);
        marker.setLocalRotation(roadmath::normalizeSafe(w.rotation));
        marker.addComponent<ArrowEditorBehavior>();
    }
}

void TrackChunkEditorBehavior::MarkStep() {
    if (!chunk) return;
    // markWaypoints draws in the chunk's own space, so the matrix must be set first.
    Gizmos::matrix = placeAt(chunk->position, chunk->rotation);
    editing::markWaypoints(chunk->interpolatedWaypoints);
}
