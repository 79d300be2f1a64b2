/*
 * Lays the scenery of one road piece and converts it to and from its stored record.
 * CreateBuildGroup fills buildList and makes the trigger holders, then Init sizes builds to match,
 * index for index. From there a static group is laid in one go by ShowBuild, while any other group
 * is filled and emptied by onUpdate as the player passes; both take copies from the spawn pool,
 * and DestroyBuild gives them back. The editing half works on the children instead:
 * DeserializeBulids lays copies out, and SerializeBuilds reads them back into buildList and the
 * record.
 */
#include "run/track/scenery/build_group.h"

#include <cctype>
#include <functional>

#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "road/editing/data_serializable_behavior.h"
#include "road/editing/road_baking.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/trigger_data.h"
#include "run/core/graphics/combine_build_material.h"
#include "run/modes/fish/river/fish_push_trigger.h"
#include "run/obstacles/volumes/dead_trigger.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/track_run_link.h"
#include "run/track/ground/track_runner.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/scenery/build_component.h"
#include "run/track/scenery/build_group_transition.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/splines/hermite_spline.h"
#include "run/track/volumes/road_change_trigger.h"
#include "run/track/volumes/road_spline_trigger.h"

namespace {

constexpr const char* kCombineTag = "Combine";
constexpr const char* kRoadChangeName = "变道触发器";
constexpr const char* kRoadSplineName = "道路引导";
constexpr const char* kFishPushName = "鱼群推送";

bool contains(const std::vector<Ref<SceneObject>>& list, const SceneObject& obj) {
    for (const Ref<SceneObject>& entry : list)
        if (entry.get() == &obj) return true;
    return false;
}

/// A trigger holder at the group's origin.
SceneObject& holderAt(SceneObject& group, const std::string& name, const char* layer, bool trigger) {
    SceneObject& holder = SceneObject::create(name, &group);
    holder.setLayer(layers::index(layer));
    holder.addComponent<BoxCollider>().isTrigger = trigger;
    return holder;
}

}  // namespace

void BuildGroup::describe(Type<BuildGroup>& type) {
    type.method("CombineMaterial", &BuildGroup::CombineMaterial);
    type.method("TransBuildGroup", &BuildGroup::TransBuildGroup);
    type.method("SerializeBuilds", &BuildGroup::SerializeBuilds);
    type.method("DeserializeBulids", &BuildGroup::DeserializeBulids);
}
RIPPLE_TYPE(BuildGroup);

// Has to follow CreateBuildGroup, since builds takes its length from buildList and the two are
// paired by index. Old references are dropped without going back to the pool, so laid builds need
// DestroyBuild first.
void BuildGroup::Init(int loadType) {
    builds.assign(buildList.size(), nullptr);
    buildLoadType = loadType;
}

// StaticOnly forces a static group whatever the manager says. Without a manager, the group is
// static except in level mode.
bool BuildGroup::IsBuildLoadStatic() const {
    const GroundManager* ground = GroundManager::Instance();
    const bool managerSays = ground ? ground->IsBuildStatic() : !track_run::isLevelMode();
    return managerSays || buildLoadType == int(GroundBuildLoad::StaticOnly);
}

// The parent is set first because the stored position, rotation and scale are relative to it. The
// plain build name replaces the copy's own, and SerializeBuilds later reads that name back. A
// record without motion settings leaves the copy's BuildComponent as it is.
void BuildGroup::place(SceneObject& build, SceneObject& parent, const BuildInfo& info) {
    build.setParent(&parent);
    build.setName(info.buildName);
    build.setLocalPosition(info.localPosition);
    build.setLocalRotation(math::euler(info.localRotation));
    build.setLocalScale(info.localScale);
    build.setActive(true);
    if (BuildComponent* motion = build.getComponent<BuildComponent>(); motion && info.buildCompInfo)
        motion->Deserialize(*info.buildCompInfo);
}

// Distances are compared squared, which saves the roots: were ShowDistance 100, a build 60 across
// and 70 ahead would give 3600 + 4900 = 8500, below 10000, and appear. Each entry goes from
// unspawned to spawned to hidden; a hidden one keeps isSpawned, so it doesn't come back until
// DestroyBuild clears that flag.
void BuildGroup::onUpdate() {
    if (IsBuildLoadStatic()) return;
    TrackRunner* runner = TrackRunner::player();
    SpawnManager* pool = SpawnManager::Instance();
    if (!runner || !pool) return;
    const glm::vec3 P = runner->object().position();
    const glm::vec3 F = runner->object().forward();
    const float show = ObstacleGroup::ShowDistance * ObstacleGroup::ShowDistance;
    const float hide = ObstacleGroup::HideDistance * ObstacleGroup::HideDistance;
    for (size_t i = 0; i < buildList.size() && i < builds.size(); ++i) {
        BuildInfo& info = buildList[i];
        if (!info.isSpawned) {
            const glm::vec3 d = object().transformPoint(info.localPosition) - P;
            if (glm::dot(d, d) >= show) continue;
            // Marked before the pool answers, so a build the pool can't supply is asked for once
            // and not every frame.
            info.isSpawned = true;
            info.isHide = false;
            SceneObject* build = pool->GetSpawnObjectByPrefab(pool->GetBuildPrefab(info.buildName), true);
            builds[i] = build;
            if (build) place(*build, object(), info);
        } else if (!info.isHide) {
            SceneObject* build = builds[i].get();
            if (!build) continue;
            const glm::vec3 q = build->position() - P;
            // Both tests are needed: the first keeps builds ahead of or beside the player, the
            // second keeps those just passed but still near.
            if (glm::dot(q, F) < -kBehindDistance && glm::dot(q, q) > hide) {
                info.isHide = true;
                SpawnManager::PutbackSpawnObject(build);
                // The pool may hand the copy to another user, so the group must not keep hold of
                // it.
                builds[i] = nullptr;
            }
        }
    }
}

// CombineMaterial spreads over several frames and must not go on for a group that is switched off.
void BuildGroup::onDisabled() { stopAllRoutines(); }

SceneObject* BuildGroup::FindByName(const std::vector<Ref<SceneObject>>& list, const std::string& name) {
    for (const Ref<SceneObject>& entry : list)
        if (SceneObject* obj = entry.get(); obj && obj->name() == name) return obj;
    return nullptr;
}

// Lays every entry at once, near or far. A build the pool can't supply is logged and skipped, and
// the rest are still laid.
void BuildGroup::ShowBuild() {
    SpawnManager* pool = SpawnManager::Instance();
    for (size_t i = 0; i < builds.size() && i < buildList.size(); ++i) {
        const BuildInfo& info = buildList[i];
        SceneObject* build =
            pool ? pool->GetSpawnObjectByPrefab(pool->GetBuildPrefab(info.buildName)) : nullptr;
        if (!build) {
            SorvikLog::Error("建筑对象\"" + info.buildName + "\"不存在!");
            continue;
        }
        SceneObject* parent = &object();
        // Tagged builds of one name share a holder under the group, made when the first of them is
        // met, so that CombineMaterial can merge them. Three tagged builds of the same name give
        // one holder with three children.
        if (build->hasTag(kCombineTag)) {
            parent = FindByName(combines, info.buildName);
            if (!parent) {
                parent = &SceneObject::create(info.buildName, &object());
                combines.push_back(*parent);
            }
        }
        place(*build, *parent, info);
        builds[i] = build;
    }
    applyRoadLightMaps(object().parent(), false);
    // Started only after the loop, when each holder has all its children.
    start(CombineMaterial(), "CombineMaterial");
}

// Meshes and baking entries are paired purely by order, so the model's meshes must come in the
// order they were baked in. With five meshes and three entries, the last two get index -1. An
// empty entry also gives -1 but still uses up its place, which keeps the later pairs right.
void BuildGroup::applyRoadLightMaps(SceneObject* road, bool markEveryMesh) {
    SceneObject* model = road ? road->findChild("model") : nullptr;
    if (!model) return;
    const RoadBakingData* baking = roadBakingData.get();
    const auto* entries = baking && baking->roadBakingData ? baking->roadBakingData.get() : nullptr;
    size_t j = 0;
    for (MeshRenderer* renderer : model->getComponentsInChildren<MeshRenderer>()) {
        // A list shorter than the meshes leaves the rest without a light map.
        const LightmapBakingData* entry = entries && j < entries->size() ? (*entries)[j].get() : nullptr;
        renderer->lightmapIndex = entry ? entry->lightmapIndex : -1;
        if (entry) renderer->lightmapScaleOffset = entry->lightmapTilingOffset;
        // A mesh in a light map stands still for as long as the piece is laid.
        if (markEveryMesh || (entry && entry->lightmapIndex >= 0)) renderer->isStatic = true;
        ++j;
    }
}

// Inactive meshes are included, so one switched off after it was marked doesn't stay static.
void BuildGroup::unmarkRoadStatic() {
    SceneObject* road = object().parent();
    SceneObject* model = road ? road->findChild("model") : nullptr;
    if (!model) return;
    for (MeshRenderer* renderer : model->getComponentsInChildren<MeshRenderer>(Inactive::Include))
        renderer->isStatic = false;
}

// Merges one holder per frame to spread the cost. A holder with a single child has nothing to
// merge and takes no frame. The list can change while the routine waits, hence the index checked
// against the current size and the fresh look at each reference.
Routine BuildGroup::CombineMaterial() {
    for (size_t i = 0; i < combines.size(); ++i) {
        SceneObject* holder = combines[i].get();
        if (!holder || holder->childCount() <= 1) continue;
        CombineBuildMaterial* merge = holder->getComponent<CombineBuildMaterial>();
        if (!merge) merge = &holder->addComponent<CombineBuildMaterial>();
        merge->CombineWithLightMap();
        // The holder stands still with its merged mesh.
        for (MeshRenderer* merged : holder->getComponents<MeshRenderer>()) merged->isStatic = true;
        co_await nextFrame();
    }
}

// The order matters. Merged materials are reset while the builds still sit under their holders,
// then the builds go back to the pool, and only then are the holders destroyed, so no build is
// under one at that point. Clearing isSpawned lets onUpdate lay the group again.
void BuildGroup::DestroyBuild() {
    for (const Ref<SceneObject>& entry : combines)
        if (SceneObject* holder = entry.get())
            if (CombineBuildMaterial* merge = holder->getComponent<CombineBuildMaterial>())
                merge->ResetChildMaterial();
    for (size_t i = 0; i < builds.size(); ++i) {
        if (SceneObject* build = builds[i].get()) SpawnManager::PutbackSpawnObject(build);
        builds[i] = nullptr;
    }
    for (BuildInfo& info : buildList) info.isSpawned = false;
    for (const Ref<SceneObject>& entry : combines)
        if (SceneObject* holder = entry.get()) destroy(*holder);
    combines.clear();
    unmarkRoadStatic();
    stop("CombineMaterial");
    object().setActive(false);
}

// --- records -------------------------------------------------------------------

void BuildGroup::CreateBuildGroup(const BuildGroupData* data) {
    if (!data) return;
    buildList.clear();
    if (data->buildList) buildList.reserve(data->buildList->size());
    if (data->buildList)
        for (const auto& stored : *data->buildList)
            if (stored) BuildGroupTransition::TransBuildInfo(buildList.emplace_back(), *stored);
    deadZone.clear();
    if (data->deadZone)
        for (const auto& stored : *data->deadZone) {
            if (!stored) continue;
            SceneObject& holder = SceneObject::create("死亡陷阱", &object());
            BuildGroupTransition::TransDeadTriggerInfo(holder, *stored);
            deadZone.push_back(holder);
        }
    boxCollider.clear();
    if (data->boxCollider)
        for (const auto& stored : *data->boxCollider) {
            if (!stored) continue;
            SceneObject& holder = SceneObject::create("阻挡框", &object());
            BuildGroupTransition::TransBoxColliderInfo(holder, *stored);
            boxCollider.push_back(holder);
        }
    roadChange.clear();
    if (data->roadChange)
        for (const auto& stored : *data->roadChange) {
            if (!stored) continue;
            SceneObject& holder = SceneObject::create(kRoadChangeName, &object());
            BuildGroupTransition::TransRoadChangeInfo(holder, *stored);
            roadChange.push_back(holder);
        }
    roadSpline.clear();
    if (data->roadSpline)
        for (const auto& stored : *data->roadSpline) {
            if (!stored) continue;
            SceneObject& holder = SceneObject::create(kRoadSplineName, &object());
            holder.addComponent<RoadSplineTrigger>().Deserialize(*stored, object());
            roadSpline.push_back(holder);
        }
    fishPush.clear();
    if (data->fishPush)
        for (const auto& stored : *data->fishPush) {
            if (!stored) continue;
            SceneObject& holder = SceneObject::create(kFishPushName, &object());
            holder.addComponent<FishPushTrigger>().Deserialize(*stored, object());
            fishPush.push_back(holder);
        }
}

// Rebuilds three lists from the children, so triggers added or removed by hand in the editor are
// counted correctly. Dead zones and blocking boxes aren't searched for; those are known only by
// their lists.
void BuildGroup::findTriggers() {
    roadChange.clear();
    roadSpline.clear();
    fishPush.clear();
    // A holder is known by its trigger, whatever it is named.
    for (RoadChangeTrigger* change : object().getComponentsInChildren<RoadChangeTrigger>())
        roadChange.push_back(change->object());
    for (RoadSplineTrigger* guide : object().getComponentsInChildren<RoadSplineTrigger>())
        roadSpline.push_back(guide->object());
    for (FishPushTrigger* push : object().getComponentsInChildren<FishPushTrigger>())
        fishPush.push_back(push->object());
}

// A child counts as a build when it is in none of the five holder lists. A blocking box missing
// from boxCollider would therefore be taken for a build, and SerializeBuilds would capture and
// destroy it.
bool BuildGroup::CheckBuild(const SceneObject& obj) {
    if (contains(deadZone, obj) || contains(boxCollider, obj)) return false;
    findTriggers();
    return !contains(roadChange, obj) && !contains(roadSpline, obj) && !contains(fishPush, obj);
}

bool BuildGroup::CheckBuilds() {
    for (SceneObject* c : object().children())
        if (CheckBuild(*c)) return true;
    return false;
}

// True when each direct child carries a DeadTrigger, and also for a group without children.
bool BuildGroup::CheckBuildGroup() const {
    for (SceneObject* c : object().children())
        if (!c->getComponent<DeadTrigger>()) return false;
    return true;
}

// Moves the builds from the scene into buildList: each captured child is destroyed, so the index
// advances only past children that stay. The result then goes into the proxy's record, if that is
// a BuildGroupData.
void BuildGroup::SerializeBuilds() {
    if (object().childCount() == 0) return;
    std::vector<BuildInfo> captured;
    for (int i = 0; i < object().childCount();) {
        SceneObject& c = *object().child(i);
        if (!CheckBuild(c)) {
            ++i;
            continue;
        }
        BuildInfo& info = captured.emplace_back();
        // A copy's suffix (" (Clone)", " (2)") is dropped; a name that starts with "(" stays whole.
        std::string name = c.name();
        // "Tree (2)" is cut to "Tree " and trimmed to "Tree", the name the pool knows the build
        // by; "(Tree)" has its bracket at 0 and isn't cut.
        if (const size_t cut = name.find('('); cut != std::string::npos && cut > 0) {
            name.resize(cut);
            while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
            const size_t first = name.find_first_not_of(" \t");
            name = first == std::string::npos ? std::string() : name.substr(first);
        }
        info.buildName = name;
        info.localPosition = c.localPosition();
        info.localRotation = c.localEulerAngles();
        info.localScale = c.localScale();
        if (const BuildComponent* motion = c.getComponent<BuildComponent>()) {
            info.buildCompInfo = std::make_shared<BuildComponentInfo>();
            motion->Serialize(*info.buildCompInfo);
        }
        destroyImmediate(c);  // the next child takes its place
    }
    // A second save finds no builds, because the first one destroyed them; keeping the old list
    // then saves the same entries again instead of none.
    if (!captured.empty()) buildList = std::move(captured);
    if (auto* proxy = getComponent<DataSerializableProxyBehavior>())
        if (auto data = std::dynamic_pointer_cast<BuildGroupData>(proxy->GetDataSerializable()))
            TransBuildGroupData(*data);
}

// The way back from SerializeBuilds: a record of another type casts to null, and CreateBuildGroup
// then changes nothing.
void BuildGroup::TransBuildGroup() {
    if (auto* proxy = getComponent<DataSerializableProxyBehavior>())
        CreateBuildGroup(dynamic_cast<const BuildGroupData*>(proxy->GetDataSerializable().get()));
}

// Every list in the record is made anew, so nothing of its earlier content survives, and an empty
// group stores empty lists. Holders destroyed in the meantime are skipped.
void BuildGroup::TransBuildGroupData(BuildGroupData& data) {
    data.buildList = makeDataList<std::shared_ptr<BuildInfoData>>();
    for (const BuildInfo& info : buildList) {
        auto stored = std::make_shared<BuildInfoData>();
        BuildGroupTransition::TransBuildInfoData(*stored, info);
        data.buildList->push_back(stored);
    }
    data.deadZone = makeDataList<std::shared_ptr<DeadTriggerData>>();
    for (const Ref<SceneObject>& entry : deadZone)
        if (SceneObject* holder = entry.get()) {
            auto stored = std::make_shared<DeadTriggerData>();
            BuildGroupTransition::TransDeadTriggerData(*stored, *holder);
            data.deadZone->push_back(stored);
        }
    data.boxCollider = makeDataList<std::shared_ptr<BoxColliderData>>();
    for (const Ref<SceneObject>& entry : boxCollider)
        if (SceneObject* holder = entry.get()) {
            auto stored = std::make_shared<BoxColliderData>();
            BuildGroupTransition::TransBoxColliderData(*stored, *holder);
            data.boxCollider->push_back(stored);
        }
    // The three lists below may be out of date after edits by hand, so they are refreshed before
    // being written.
    findTriggers();
    data.roadChange = makeDataList<std::shared_ptr<RoadChangeData>>();
    for (const Ref<SceneObject>& entry : roadChange)
        if (SceneObject* holder = entry.get()) {
            auto stored = std::make_shared<RoadChangeData>();
            BuildGroupTransition::TransRoadChangeData(*stored, *holder);
            data.roadChange->push_back(stored);
        }
    data.roadSpline = makeDataList<std::shared_ptr<RoadSplineData>>();
    for (const Ref<SceneObject>& entry : roadSpline)
        if (const RoadSplineTrigger* guide = entry ? entry->getComponent<RoadSplineTrigger>() : nullptr)
            data.roadSpline->push_back(guide->Serialize());
    data.fishPush = makeDataList<std::shared_ptr<FishPushData>>();
    for (const Ref<SceneObject>& entry : fishPush)
        if (const FishPushTrigger* zone = entry ? entry->getComponent<FishPushTrigger>() : nullptr)
            data.fishPush->push_back(zone->Serialize());
}

// Does nothing when a build already stands under the group, since a second run would lay each one
// twice.
void BuildGroup::DeserializeBulids() {
    if (buildList.empty() || CheckBuilds()) return;
    SpawnManager::ImportLightData();
    SceneObject* parent = object().parent();
    SceneObject* road = parent && parent->parent() ? parent->parent() : parent;
    // The segment editor names a group "<build id>-...".
    const std::string& name = object().name();
    // "12-left" gives 12. A name without a dash is parsed whole, and one that isn't a number falls
    // back to 0.
    const int buildId = text::parseInt(std::string_view(name).substr(0, name.find('-'))).value_or(0);
    if (RoadBakingReceiver* receiver = RoadBakingReceiver::Instance(); receiver && road)
        roadBakingData = receiver->GetRoadBakingData(road->name(), buildId);
    if (SpawnManager* pool = SpawnManager::Instance())
        for (const BuildInfo& info : buildList)
            if (SceneObject* copy = pool->GetBuildObjectInEdit(info.buildName)) place(*copy, object(), info);
    // Marks every mesh of the road model static here, even those without a light map.
    applyRoadLightMaps(road, true);
}

// Listing the holder is essential: CheckBuild recognises a dead zone only by this list, not by its
// DeadTrigger.
SceneObject& BuildGroup::CreateDeadZone() {
    SceneObject& holder = holderAt(object(), "死亡陷阱", "Obstacle", true);
    holder.addComponent<DeadTrigger>();
    deadZone.push_back(holder);
    return holder;
}

// A solid box on the ground layer, not a trigger. It has no component of its own to be found by,
// so it must be listed.
SceneObject& BuildGroup::CreateCollision() {
    SceneObject& holder = holderAt(object(), "阻挡框", "Ground", false);
    boxCollider.push_back(holder);
    return holder;
}

// Not listed here; CheckBuild and TransBuildGroupData both call findTriggers, which picks the
// holder up by its component.
SceneObject& BuildGroup::CreateRoadChangeTrigger() {
    SceneObject& holder = holderAt(object(), kRoadChangeName, "Obstacle", true);
    holder.addComponent<RoadChangeTrigger>();
    return holder;
}

// The spline sits on the same holder as its trigger, so both move and are removed together.
SceneObject& BuildGroup::CreateRoadSplineTrigger() {
    SceneObject& holder = holderAt(object(), kRoadSplineName, "Obstacle", true);
    holder.addComponent<HermiteSpline>();
    holder.addComponent<RoadSplineTrigger>();
    roadSpline.push_back(holder);
    return holder;
}

SceneObject& BuildGroup::CreateFishPushTirgger() {
    SceneObject& holder = holderAt(object(), kFishPushName, "Obstacle", true);
    holder.addComponent<FishPushTrigger>();
    fishPush.push_back(holder);
    return holder;
}
