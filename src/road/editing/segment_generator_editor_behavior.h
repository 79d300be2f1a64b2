// The segment editor: holds a whole segment record on a scene object, makes its
// chunks, waypoints and groups editable through the proxy tree, and previews
// the road: the meshes of every track, chunk after chunk, and distance and time
// marks along the tracks. The chunk preview shows one chunk on its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "road/editing/data_serializable_behavior.h"

class Segment;
class SegmentSequence;
class TrackChunk;
struct MeshData;
struct TrackChunkDebugInfo;

namespace chunk_debug {
/// "Segment ID: unknown Chunk Number: 3 Item Set Number: 0 Flipped: False".
std::string ToString(const TrackChunkDebugInfo& info);
/// "unknown-3-0-False".
std::string GetUniqueId(const TrackChunkDebugInfo& info);
}  // namespace chunk_debug

class SegmentGeneratorEditorBehavior : public DataSerializableBehavior {
public:
    static void describe(Type<SegmentGeneratorEditorBehavior>& type);
    static constexpr int kPreviewChunks = 32;  ///< per track

    int testRandomSeed = 0;
    std::shared_ptr<Segment> segmentGenerator;
    bool useGizmos = false;
    float size = 0;  ///< spacing of the distance marks
    bool useTimeLine = false;
    float interval = 0;  ///< seconds between time marks
    float speed = 0;     ///< units a second, for the time marks
    /// Preview meshes by chunk index, rebuilt every frame; dropped ones are released.
    std::vector<std::shared_ptr<MeshData>> meshes;
    std::vector<std::shared_ptr<MeshData>> roadMeshes;

    const IDataSerializableFactory* GetFactory() override;
    RecordPtr GetDataSerializable() override;
    void SetDataSerializable(RecordPtr data) override;
    void FrameStep() override;
    void MarkStep() override;
    /// Cross marks every `size` units along each track.
    void DrawLine(bool show, SegmentSequence& sequence, glm::vec4 color, float size);
    /// The preview meshes; run after every update.
    void LatePreview();

protected:
    void onLateUpdate() override { LatePreview(); }
};

/// Previews one chunk with its meshes, its waypoints as marks, and marker objects.
class TrackChunkEditorBehavior : public Component {
public:
    static void describe(Type<TrackChunkEditorBehavior>& type);

    std::shared_ptr<TrackChunk> chunk;
    std::shared_ptr<MeshData> editorMesh;  ///< shoulders and walls
    std::shared_ptr<MeshData> roadMesh;

    void InitFromChunk(std::shared_ptr<TrackChunk> chunk);
    /// Destroys the children at the end of the step, last first.
    void Clear();
    /// Builds the meshes of one placed, interpolated chunk and draws them for
    /// this frame; the meshes made are handed back in `mesh` and `roadMesh`.
    static void DrawTrack(const std::shared_ptr<TrackChunk>& chunk, const TrackChunk* lastChunk,
                          std::shared_ptr<MeshData>& mesh, std::shared_ptr<MeshData>& roadMesh);
    void MarkStep();
    void SelectedMarkStep() { MarkStep(); }

protected:
    void onUpdate() override;
};
