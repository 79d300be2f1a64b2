/*
 * Records where the renderers of a road and its scenery lie in the baked light maps, and builds
 * the static road model that baking works on. CreateRoadModel turns the editor's segment into one
 * object per track and per chunk below "model" and switches the live preview off; SaveRoadModel
 * switches it on again. SaveData takes the road objects below the receiver one by one, reads their
 * "model" and "Builds" children, files a record under the road's name and destroys the road.
 * Entries in a record carry no names, only their order, so a reader must walk the renderers in the
 * same order.
 */
#include "road/editing/road_baking.h"

#include "engine/data/type.h"
#include "engine/render/renderers/drawable.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "road/editing/data_serializable_behavior.h"
#include "road/editing/segment_generator_editor_behavior.h"
#include "road/format/data_serializer.h"
#include "road/format/road_log.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/track_chunk.h"
#include "road/geometry/chunks/track_chunk_behavior.h"
#include "road/geometry/chunks/track_point_generator.h"
#include "road/geometry/materials/track_material_factory.h"
#include "road/geometry/math/road_math.h"

namespace {

// Copies the values out, because SaveData destroys the road right after reading it and the record
// has to outlive the renderer.
std::shared_ptr<LightmapBakingData> placementOf(const Drawable& renderer) {
    auto data = std::make_shared<LightmapBakingData>();
    data->lightmapIndex = renderer.lightmapIndex;
    data->lightmapTilingOffset = renderer.lightmapScaleOffset;
    return data;
}

// Looks at direct children only and returns the first match. Objects already marked for
// destruction are passed over, so a "model" on its way out is not mistaken for the current one.
SceneObject* childNamed(SceneObject& parent, const std::string& name) {
    for (SceneObject* child : parent.children())
        if (!child->destroying() && child->name() == name) return child;
    return nullptr;
}

SegmentGeneratorEditorBehavior* editorOf(const SceneObject& tools) {
    return tools.getComponentInChildren<SegmentGeneratorEditorBehavior>(Inactive::Include);
}

}  // namespace

void LightmapBakingData::Serialize(DataSerializer& s) {
    s.Serialize("lightmapIndex", lightmapIndex);
    s.Serialize("lightmapTilingOffset", lightmapTilingOffset);
}

void LightmapBakingArrayData::Serialize(DataSerializer& s) {
    s.Serialize("lightmapBakingData", lightmapBakingData);
}

void RoadBakingData::Serialize(DataSerializer& s) {
    s.Serialize("buildId", buildId);
    s.Serialize("roadBakingData", roadBakingData);
    s.Serialize("buildBakingData", buildBakingData);
}

// ---------------------------------------------------------------- the receiver

void RoadBakingReceiver::describe(Type<RoadBakingReceiver>& type) {
    type.method("SaveData", &RoadBakingReceiver::SaveData);
    type.method("ClearData", &RoadBakingReceiver::ClearData);
}
RIPPLE_TYPE(RoadBakingReceiver);

RoadBakingReceiver* RoadBakingReceiver::Instance() {
    // The scene is searched only while no receiver is registered. The first root that is or holds
    // "Baking" ends the search; if that object carries no receiver, the result is null and the
    // next call searches again.
    if (!instance)
        for (SceneObject* root : SceneObject::roots()) {
            SceneObject* baking = root->name() == "Baking" ? root : root->findChild("Baking");
            if (baking) {
                instance = baking->getComponent<RoadBakingReceiver>();
                break;
            }
        }
    return instance.get();
}

std::shared_ptr<RoadBakingData> RoadBakingReceiver::GetRoadBakingData(const std::string& roadName,
                                                                      int id) const {
    auto found = roadBakingDic.find(roadName);
    if (found == roadBakingDic.end()) return nullptr;
    for (const auto& record : found->second)
        if (record && record->buildId == id) return record;
    return nullptr;
}

bool RoadBakingReceiver::CheckBakingExist(const std::vector<std::shared_ptr<RoadBakingData>>& list, int id) {
    for (const auto& record : list)
        if (record && record->buildId == id) return true;
    return false;
}

DataList<std::shared_ptr<LightmapBakingData>> RoadBakingReceiver::GetRoadBakingData(SceneObject& road) {
    SceneObject* model = childNamed(road, "model");
    // Null means the road has no model, while an empty list means a model without enabled
    // renderers.
    if (!model) return nullptr;
    auto out = makeDataList<std::shared_ptr<LightmapBakingData>>();
    // Disabled renderers leave no gap: with A, C enabled and B between them disabled, C gets
    // position 1, not 2.
    for (MeshRenderer* renderer : model->getComponentsInChildren<MeshRenderer>())
        if (renderer->enabled()) out->push_back(placementOf(*renderer));
    return out;
}

DataList<std::shared_ptr<LightmapBakingArrayData>> RoadBakingReceiver::GetBuildBakingData(
    SceneObject* build) {
    auto out = makeDataList<std::shared_ptr<LightmapBakingArrayData>>();
    if (!build) return out;
    for (SceneObject* child : build->children()) {
        // A build without renderers adds nothing, so later entries move up.
        auto renderers = child->getComponentsInChildren<Drawable>();
        if (renderers.empty()) continue;
        auto entry = std::make_shared<LightmapBakingArrayData>();
        entry->lightmapBakingData = makeDataList<std::shared_ptr<LightmapBakingData>>();
        // The emptiness test above counts disabled renderers too, so a child whose renderers are
        // all disabled still takes a place, with an empty list.
        for (Drawable* renderer : renderers)
            if (renderer->enabled()) entry->lightmapBakingData->push_back(placementOf(*renderer));
        out->push_back(entry);
    }
    return out;
}

void RoadBakingReceiver::SaveData() {
    // A run replaces the earlier results. It also uses up the roads, so a second call without new
    // children leaves the dictionary empty.
    roadBakingDic.clear();
    // The loop reads child 0 each time and ends only because the road is removed at the bottom. A
    // path that skips that removal would repeat forever.
    while (object().childCount() > 0) {
        SceneObject& road = *object().child(0);
        const std::string name = road.name();
        const auto* tools = road.getComponent<RoadBakingTools>();
        auto record = std::make_shared<RoadBakingData>();
        record->buildId = tools ? tools->buildId : 0;
        record->roadBakingData = GetRoadBakingData(road);
        SceneObject* builds = childNamed(road, "Builds");
        auto* array = builds ? builds->getComponent<DataSerializableArrayBehavior>() : nullptr;
        const auto proxies =
            array ? array->GetSortedProxies() : std::vector<DataSerializableProxyBehavior*>();
        // buildId is an index into the sorted proxies: with three of them 0 to 2 pass, while 3 or
        // -1 gives no build. The record is then still stored, with an empty build list.
        SceneObject* build = record->buildId >= 0 && record->buildId < int(proxies.size())
                                 ? &proxies[size_t(record->buildId)]->object()
                                 : nullptr;
        record->buildBakingData = GetBuildBakingData(build);
        auto found = roadBakingDic.find(name);
        if (found == roadBakingDic.end()) {
            roadBakingDic[name] = {record};
        } else if (CheckBakingExist(found->second, record->buildId)) {
            // The first record for a road name and build id wins. The later one is logged and
            // dropped, and its road is destroyed all the same.
            road_log::error(name + "的第" + std::to_string(record->buildId) + "个装饰已存在，忽略");
        } else {
            found->second.push_back(record);
        }
        // Must be immediate: a road that stayed until the end of the step would still be child 0
        // on the next pass.
        destroyImmediate(road);
    }
}

// ---------------------------------------------------------------- the road model tool

void RoadBakingTools::describe(Type<RoadBakingTools>& type) {
    type.field("buildId", &RoadBakingTools::buildId);
    type.method("CreateRoadModel", &RoadBakingTools::CreateRoadModel);
    type.method("SaveRoadModel", &RoadBakingTools::SaveRoadModel);
}
RIPPLE_TYPE(RoadBakingTools);

void RoadBakingTools::CreateRoadModel() {
    SegmentGeneratorEditorBehavior* editor = editorOf(object());
    if (!editor) return;
    // Groups store their scene children first.
    editor->SaveProxyObjects(true);
    editor->CreateProxyObjects();
    SceneObject& holder = editor->object();
    // Removed at once, so repeated calls do not pile up models below the holder.
    if (SceneObject* old = childNamed(holder, "model")) destroyImmediate(*old);
    SceneObject& model = SceneObject::create("model", &holder);
    if (editor->segmentGenerator) CreateSegments(*editor->segmentGenerator, model);
    // LatePreview draws nothing while "Chunks" is inactive, which keeps the preview from covering
    // the static model. SaveRoadModel reverses this.
    if (SceneObject* chunks = childNamed(holder, "Chunks")) chunks->setActive(false);
    SceneObject* builds = childNamed(object(), "Builds");
    auto* array = builds ? builds->getComponent<DataSerializableArrayBehavior>() : nullptr;
    const auto proxies = array ? array->GetSortedProxies() : std::vector<DataSerializableProxyBehavior*>();
    if (buildId >= 0 && buildId < int(proxies.size()))
        proxies[size_t(buildId)]->object().sendMessage("DeserializeBulids");
}

void RoadBakingTools::SaveRoadModel() {
    SegmentGeneratorEditorBehavior* editor = editorOf(object());
    if (!editor) return;
    SceneObject& holder = editor->object();
    if (SceneObject* chunks = childNamed(holder, "Chunks")) chunks->setActive(true);
    editor->SaveProxyObjects(true);
    editor->RemoveProxyObjects();
}

// Counts the groups in the segment record, not the proxies in the scene. A segment that is not a
// SegmentSequence, or one without a list, gives 0.
int RoadBakingTools::GetBuildGroupCount() const {
    auto* editor = object().getComponent<SegmentGeneratorEditorBehavior>();
    auto* sequence = editor ? dynamic_cast<SegmentSequence*>(editor->segmentGenerator.get()) : nullptr;
    return sequence && sequence->builds ? int(sequence->builds->size()) : 0;
}

void RoadBakingTools::CreateSegments(Segment& segment, SceneObject& parent) {
    for (int t = 0; t < segment.GetTrackCount(); ++t)
        CreateSegment(segment, SceneObject::create("track" + std::to_string(t + 1), &parent), t);
}

void RoadBakingTools::CreateSegment(Segment& segment, SceneObject& parent, int trackId) {
    // Starts the segment afresh for each track, with the fixed seed 0. The preview uses
    // testRandomSeed, so a segment whose chunks depend on the seed can look different there.
    segment.Init(0);
    glm::vec3 position(0);
    glm::quat rotation(1, 0, 0, 0);
    std::shared_ptr<TrackChunk> previous;
    // Static, so that it outlives the chunk behaviours it is handed to.
    static TrackPointGeneratorDefault points;
    // Unlike the preview this loop has no chunk budget, so the segment must run out of chunks. If
    // a bad chunk stops it, the objects built so far stay.
    for (int id = 1; segment.HasNextChunk(trackId); ++id) {
        std::shared_ptr<TrackChunk> chunk = segment.GetNextChunk(trackId);
        if (!chunk) {
            road_log::error("Segment generator returned a null chunk!!");
            return;
        }
        if (!chunk->waypoints || chunk->waypoints->size() < 2) {
            road_log::error("Chunk waypoints length < 2");
            return;
        }
        chunk->Init(TrackMaterialFactory::interpolationResolution(chunk->trackType));
        chunk->segment = &segment;
        if (previous) {
            // position and rotation still hold the previous chunk's pose here, so they carry its
            // last waypoint into track space, where the next chunk starts. With an unrotated
            // previous chunk at z = 10 that ends at its own z = 20, the next one starts at z = 30.
            // Looking along the forward direction with a fixed up vector drops any roll, so a
            // chunk after a banked end starts without it.
            TrackWaypoint last = previous->LastWaypoint();
            last.Transform(position, rotation);
            position = last.position;
            rotation = roadmath::lookRotation(last.forward(), glm::vec3(0, 1, 0));
        }
        SceneObject& holder = CreateModelObject(parent, id, position, rotation);
        holder.addComponent<TrackChunkBehavior>().Init(chunk, points, nullptr, &holder);
        previous = chunk;
    }
}

SceneObject& RoadBakingTools::CreateModelObject(SceneObject& parent, int id, glm::vec3 position,
                                                glm::quat rotation) {
    SceneObject& holder = SceneObject::create("chunk" + std::to_string(id), &parent);
    holder.setLocalPosition(position);
    holder.setLocalRotation(rotation);
    holder.setLocalScale(glm::vec3(1));
    return holder;
}
