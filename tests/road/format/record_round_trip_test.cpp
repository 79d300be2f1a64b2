// Every segment content record survives a write and a read: a record is
// written, every stored value is changed, and the changed data must come back
// unchanged from a read followed by a write. A key that a record writes but
// does not read back shows up as a difference.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/format/data_serializer.h"
#include "road/format/data_serializer_pool.h"
#include "road/format/records/boss_data.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/enemy_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/pleb_data.h"
#include "road/format/records/trigger_data.h"
#include "road/format/records/vehicle_data.h"

namespace {

using Bytes = std::vector<uint8_t>;
using DataType = DataObject::DataType;

/// Changes every stored value: ints 0 and 1 swap (so bools flip), other ints
/// and all floats move, empty texts and int lists gain an entry. Names of
/// enum members are left, since another text would fail the read.
void mutate(DataObject& node) {
    // The node is edited in place, through a reference to each stored value. Only values change,
    // while keys and their order stay, so the changed tree still has the layout that the record's
    // reader expects.
    for (auto& v : node.data) {
        switch (v.type) {
            case DataType::Int:
                // 0 becomes 1, 1 becomes 0 and 5 becomes 12. A flat offset would turn a bool of 1
                // into 8, which a bool cannot give back when it is written again, so 0 and 1 are
                // handled apart.
                v.iValue = v.iValue == 0 ? 1 : v.iValue == 1 ? 0 : v.iValue + 7;
                break;
            case DataType::Float:
                // 1.5 has an exact binary form, so a default of 0 becomes exactly 1.5 and the step
                // itself adds no rounding for small values.
                v.fValue += 1.5f;
                break;
            case DataType::String:
                // Only an empty text is replaced, because a filled one may be the name of an enum
                // member. Texts set by the fill functions, such as "run", therefore travel as they
                // are. The new text is not ASCII, so multi-byte characters have to survive the
                // trip too. If the variant holds no std::string, get_if gives null and the value
                // is skipped.
                if (auto* s = std::get_if<std::string>(&v.oValue); s && s->empty()) *s = "变";
                break;
            case DataType::IntArray: {
                auto& a = std::get<DataList<int32_t>>(v.oValue);
                // The list is held through a shared pointer, so the numbers are changed in a new
                // vector and any other holder of the old list keeps its contents. The pointer must
                // not be null here.
                auto copy = std::make_shared<std::vector<int32_t>>(*a);
                // The added entry is also raised by the loop below, so an empty list ends up as
                // one entry of 12, while 3, 4 becomes 4, 5. Without this step an empty list would
                // stay empty, and a reader that ignores the key would go unnoticed.
                if (copy->empty()) copy->push_back(11);
                for (auto& x : *copy) x += 1;
                // `a` refers to the pointer inside the stored value, so this assignment is what
                // puts the new list into the tree.
                a = copy;
                break;
            }
            case DataType::FloatArray: {
                auto& a = std::get<DataList<float>>(v.oValue);
                auto copy = std::make_shared<std::vector<float>>(*a);
                // 1, 2, 3 becomes 1.25, 2.25, 3.25. Unlike int lists, an empty float list gains
                // nothing, so a record needs at least one entry in such a list for its contents to
                // be tested.
                for (auto& x : *copy) x += 0.25f;
                a = copy;
                break;
            }
            case DataType::StringArray:
                // Texts in a list are changed even when filled: "idle1" becomes "idle1+". This
                // works directly on the shared vector, without the copy made for number lists, and
                // an empty list stays empty.
                for (auto& s : *std::get<DataList<std::string>>(v.oValue)) s += "+";
                break;
            case DataType::Object:
                // Nested records are changed by the same rules to any depth. The reference is
                // followed without a check, so an object value must hold a node.
                mutate(*std::get<DataObjectRef>(v.oValue));
                break;
            case DataType::ObjectArray:
                // An empty list of records offers nothing to change, which is why the fill
                // functions below put a record into such lists.
                for (auto& n : *std::get<DataList<DataObjectRef>>(v.oValue)) mutate(*n);
                break;
            default:
                // A value of any other type stays as it was written, so it takes part in the byte
                // comparison without having been altered.
                break;
        }
    }
}

// Replaces the list with a new one that holds a single default record, and returns the vector
// inside it, so that the caller can reach that record and fill it further. Anything the list held
// before is dropped from it. The returned reference is valid only while something still holds the
// new list.
template <class T>
std::vector<std::shared_ptr<T>>& one(DataList<std::shared_ptr<T>>& list) {
    list = makeDataList<std::shared_ptr<T>>({std::make_shared<T>()});
    return *list;
}

// One record type to be tested, with the type itself hidden behind the serializable interface, so
// that one loop can handle unrelated records.
struct Case {
    // Serves both as the label in failure messages and as the lookup key in `storedKeys`, so the
    // two spellings must match exactly.
    const char* name;
    // Builds a new record on each call, so nothing is constructed until the loop reaches the case.
    std::function<std::shared_ptr<IDataSerializable>()> make;
    // Not owned: it points at the shared factory instance for the record type, which must outlive
    // the case.
    const IDataSerializableFactory* factory;
};

// Ties a record type to its factory and an optional fill step. Callers name T explicitly because
// it cannot be deduced from a lambda; with T known, even a lambda taking `auto&` converts to the
// function type. `fill` is captured by value, since the case is used after this call has returned.
template <class T>
Case make(const char* name, std::function<void(T&)> fill = {}) {
    return {name,
            [fill] {
                auto r = std::make_shared<T>();
                // Calling an empty std::function throws, so a case without a fill step uses the
                // record just as its constructor leaves it.
                if (fill) fill(*r);
                return r;
            },
            &DefaultDataSerializableFactory<T>::Instance()};
}

/// The stored keys of each record, in stored order: the file format.
const std::map<std::string, std::vector<std::string>>& storedKeys() {
    // Built once, on the first call. Spelling, letter case and order all count, because the lists
    // are compared as they stand: "acceration" or "PointB" has to match the written key letter for
    // letter. An entry lists only the record's own keys; the keys of a nested record stand under
    // that record's name.
    static const std::map<std::string, std::vector<std::string>> keys = {
        {"ObstacleGroupData",
         {"canUseDriver", "obstacleInfoList", "obstacleContainerList", "propSpawnInfos", "buffPropInfos",
          "pickupGroups", "cameraParameterRecord", "enemys", "roadModes", "storyControl", "tutorialShow",
          "bossList", "plebs", "enemyContainer"}},
        {"ObstacleContainerFieldInfoData",
         {"containerId",      "type",      "localPosition", "localRotation", "localScale",
          "openDistanceMode", "center",    "size",          "activeType",    "activeDistance",
          "moveSpeed",        "moveStart", "moveEnd",       "PointB",        "rotationSmooth",
          "isLoop",           "AutoClose", "isRot2",        "splineNodePos", "splineNodeRot",
          "relativeSpeed"}},
        {"BuildGroupData", {"buildList", "deadZone", "boxCollider", "roadChange", "roadSpline", "fishPush"}},
        {"BuildInfoData", {"buildName", "localPosition", "localRotation", "localScale", "buildCompInfo"}},
        {"BuildComponentInfoData",
         {"moveType", "rotateType", "target", "speed", "acceration", "activeDis", "animClip"}},
        {"ObstacleComponentFieldInfoData",
         {"isSpawned",
          "isHide",
          "containerId",
          "obstacleID",
          "moveSpeed",
          "activeDistance",
          "localPosition",
          "localRotation",
          "localScale",
          "colliderRadius",
          "colliderCenter",
          "colliderSize",
          "activeType",
          "triggerTargetInfo",
          "spaceType",
          "moveStart",
          "moveEnd",
          "PointB",
          "rotationSmooth",
          "isLoop",
          "AutoClose",
          "isRot2",
          "splineNodePos",
          "splineNodeRot",
          "openType",
          "brokenLinePos",
          "brokenLineAnimEvent",
          "catchObsInfo",
          "spawnType",
          "spawnID",
          "catchAnimID",
          "startSpeed",
          "bounceTarget",
          "bounceStart",
          "openMechanism1",
          "openMechanism2",
          "openMechanism3",
          "openMechanism4",
          "mechanismCount",
          "isCanShift",
          "upSpeed",
          "flySpeed",
          "gravity",
          "accTime",
          "up",
          "down",
          "left",
          "right",
          "aiType",
          "random",
          "randomRate",
          "totemsAniID",
          "activeAnimDis",
          "isFowardPlay",
          "isActiveTargetEffect",
          "resurrectionType",
          "resurrectPos",
          "moreDataList",
          "obstacleCurved",
          "obstacleData",
          "obstacleDebuff",
          "animType",
          "animClip",
          "activeAnimClip",
          "idleAnimNames",
          "multiAnimDef",
          "multiAnimList",
          "multiAnimTriggerData",
          "minRandomTime",
          "maxRandomTime",
          "particleType",
          "activeParticleDis",
          "isRender",
          "isDisableOnLow",
          "openDistanceMode",
          "keyframeAttribute",
          "cameraParamType",
          "cameraParameterRecorderData",
          "skillProtected"}},
        {"TriggerTargetData", {"localPosition", "localRotation", "localScale", "center", "size"}},
        {"BrokenLineAnimEventData", {"type", "animName", "animSpeed", "loop", "moveSpeed", "isExpend"}},
        {"CatchObstacleInfoData", {"localPosition", "localRotation", "localScale"}},
        {"ObstacleMoreData", {"state", "gapTime", "type", "Vec", "time", "str", "Vec1"}},
        {"ObstacleComponentCurvedVO", {"isOpen", "target", "distance", "duration"}},
        {"ObstacleData",
         {"roadInd", "driveDisable", "disableJump", "shipInd", "cameraSharkNum", "cameraSharkDuration",
          "pathFlyCenter", "pathFlyEnd", "pathFlyTime"}},
        {"ObstacleComponentDebuffVO",
         {"iconId", "debuffLifeTime", "debuffAddSpeed", "debuffRemoveSpeed", "debuffMin", "debuffMax",
          "debuffCurr", "debuffType", "debuffOtherId", "debuffOtherRemoveDistance", "debuffSeflLiveIdList"}},
        {"ObstacleAnimClipData", {"name", "speed", "wrapMode"}},
        {"ObstacleMultiAnimData",
         {"animTargetPos", "isActive", "nextTime", "defShow", "activeShow", "animName", "speed", "wrapMode",
          "isMove", "moveVec", "moveTime", "isRot", "rotVec", "rotTime"}},
        {"ObstacleMultiAnimTriggerData", {"activeTime"}},
        {"KeyframeAnimAttributeData",
         {"keyframeAnimType", "keyframe", "totalFrame", "time", "runAnimName", "keyframeAnimName",
          "playerSpeed", "wayPointIndex", "deltaDistance", "position"}},
        {"EnemyControlData", {"localPosition",   "localRotation",
                              "childLocalPos",   "childLocalRot",
                              "containerID",     "enemyType",
                              "enemyId",         "curveIds",
                              "level",           "HP",
                              "distance",        "enterSpeed",
                              "runSpeed",        "trackType",
                              "height",          "shiftTarget",
                              "trackLength",     "curIndex",
                              "deltaDistance",   "track2Length",
                              "track2Index",     "track2DeltaDistance",
                              "shiftOffset",     "distaceOffset",
                              "dirType",         "bossAttackRandom",
                              "bossAngryRandom", "npcPassType",
                              "lookPlayer",      "keepDuration",
                              "keepDistance",    "keepSpeed",
                              "bossReward"}},
        {"EnemyContainerData",
         {"localPosition", "localRotation", "localScale", "containerID", "activeDistance", "keepDuration",
          "keepDistance", "keepSpeed"}},
        {"BossAttackRandomData", {"id", "probability"}},
        {"BossRewardData", {"itemID", "count"}},
        {"BossData",
         {"localPosition", "localRotation", "localScale", "bossId", "bossLifeSelf", "bossLifeTime",
          "bossLifeTotal", "activeDistance", "playerDistance", "itemList"}},
        {"BossDataDropVO", {"lifeMin", "roundInd", "itemList"}},
        {"BossDataDropItemVO",
         {"time", "obsType", "obsId", "road", "hideRandom", "obsDrop", "obsLife", "obs2Id"}},
        {"PlebData", {"localPosition",   "localRotation",
                      "localScale",      "plebId",
                      "runState",        "isHitNpc",
                      "isHitPlayer",     "hitDistance",
                      "isOut",           "isIn",
                      "isChangeSpeed",   "speedScale",
                      "isPlayAnim",      "animName",
                      "isSpline",        "points",
                      "splineTime",      "isDropProp",
                      "dropPropId",      "dropPropDelayTime",
                      "dropPropGapTime", "dropPropCountTotal",
                      "isSelfProp",      "selfSpawnDataList",
                      "selfSpawnId",     "isHitSpawn",
                      "hitSpawnIdList"}},
        {"PlebDataPickupVO", {"type", "num"}},
        {"VehicleData", {"type", "start", "currentDeepLevel", "maxLevel", "perLevelHeight", "isVehicling"}},
        {"PickupSpawnGroupData",
         {"name",
          "containerId",
          "localPosition",
          "localRotation",
          "localScale",
          "spawnGroupType",
          "position",
          "spawnType",
          "spawnID",
          "fruitRate",
          "isAllFruit",
          "minFruitIndex",
          "maxFruitIndex",
          "isTriggerCreate",
          "splinePointsPos",
          "spawnGroupTriggerType",
          "spawnGroupShowType",
          "spawnGroupEffectType",
          "distance",
          "interval",
          "startSpeed",
          "height",
          "time",
          "shift",
          "forward",
          "colliderCenter",
          "colliderSize"}},
        {"PropSpawnInfoData",
         {"localPosition", "localRotation", "localScale", "spawnID", "duration", "colliderRadius",
          "colliderHeight", "colliderCenter", "showRate", "isShow", "vehicleData"}},
        {"BuffPropInfoData",
         {"type", "localPosition", "localRotation", "localScale", "spawnID", "buffKeepDuration", "showRate",
          "colliderSize", "isShow"}},
        {"SwitchRoadModeData",
         {"localPosition", "localRotation", "localScale", "center", "size", "roadType"}},
        {"DeadTriggerData",
         {"name", "localPosition", "localRotation", "localScale", "colliderCenter", "colliderSize",
          "resurrectPosition"}},
        {"BoxColliderData",
         {"name", "localPosition", "localRotation", "localScale", "colliderCenter", "colliderSize"}},
        {"RoadChangeData",
         {"swipeDir", "targetTrack", "disableTrack", "localPosition", "localRotation", "localScale",
          "colliderCenter", "colliderSize"}},
        {"RoadSplineData",
         {"localPosition", "localRotation", "localScale", "colliderCenter", "colliderSize", "splineNodesPos",
          "splineNodesRot", "speed", "trackId"}},
        {"CameraParameterRecorderData",
         {"name",
          "localPosition",
          "localRotation",
          "localScale",
          "type",
          "distance",
          "height",
          "shiftAngle",
          "distanceDamping",
          "heightDamping",
          "shiftDamping",
          "isFollowTarget",
          "isLerpDamping",
          "lerpDamping",
          "isAutoReset",
          "duration",
          "isAutoRotate",
          "restorePreParam",
          "colliderCenter",
          "colliderRadius",
          "fileOfView",
          "farClipPlane",
          "targetPos",
          "targetRot",
          "targetPosDamping",
          "targetRotDamping",
          "fieldOfViewDamping",
          "farDamping",
          "restoreDemping"}},
        {"StoryControlData", {"localPosition", "localRotation", "localScale", "center", "size", "storyID"}},
        {"TutorialShowData", {"localPosition", "localRotation", "localScale", "radius", "center", "type"}},
        {"FishPushData",
         {"type", "localPosition", "localRotation", "localScale", "colliderCenter", "colliderSize"}},
    };
    return keys;
}

// Three different components, so a write or read that mixes up x, y and z changes the result.
const glm::vec3 kSome{1, 2, 3};
// The squares 0.36 and 0.64 add up to 1, so this is a unit quaternion, and its two non-zero parts
// differ, so exchanging them would show.
const glm::quat kTurn = quatXYZW(0, 0.6f, 0, 0.8f);

// A new record type needs an entry here and one of the same name in `storedKeys`. Without the
// first it is not tested on its own, and without the second the test stops at its case. The fill
// functions supply what a default record may lack: list entries, nested records, texts and
// particular enum values.
std::vector<Case> cases() {
    return {
        make<ObstacleGroupData>("ObstacleGroupData",
                                [](ObstacleGroupData& g) {
                                    // These lists cover the group's stored keys except
                                    // "canUseDriver". With one record in each, `mutate` reaches
                                    // into the nested records, so their contents are also compared
                                    // as part of the group.
                                    one(g.obstacleInfoList);
                                    one(g.obstacleContainerList);
                                    one(g.propSpawnInfos);
                                    one(g.buffPropInfos);
                                    one(g.pickupGroups);
                                    one(g.cameraParameterRecord);
                                    one(g.enemys);
                                    one(g.roadModes);
                                    one(g.storyControl);
                                    one(g.tutorialShow);
                                    one(g.bossList);
                                    one(g.plebs);
                                    one(g.enemyContainer);
                                }),
        make<ObstacleContainerFieldInfoData>("ObstacleContainerFieldInfoData",
                                             [](auto& c) {
                                                 // Two entries show that the list keeps its length
                                                 // beyond a single element, for positions as well as
                                                 // rotations.
                                                 c.splineNodePos = makeDataList({kSome, kSome});
                                                 c.splineNodeRot = makeDataList({kTurn, kTurn});
                                             }),
        make<BuildGroupData>("BuildGroupData",
                             [](BuildGroupData& g) {
                                 // Every stored key of this record is a list, so without these
                                 // entries there would be no nested values for `mutate` to change.
                                 one(g.buildList);
                                 one(g.deadZone);
                                 one(g.boxCollider);
                                 one(g.roadChange);
                                 one(g.roadSpline);
                                 one(g.fishPush);
                             }),
        make<BuildInfoData>("BuildInfoData",
                            [](auto& b) {
                                // A filled name is left alone by `mutate`, so this exact text has
                                // to come back.
                                b.buildName = "palm_tree";
                                // The component must exist before the clip can be hung on it in
                                // the next line. Together they test a record inside a record
                                // inside a record, down to the clip's name.
                                b.buildCompInfo = std::make_shared<BuildComponentInfoData>();
                                b.buildCompInfo->animClip = std::make_shared<ObstacleAnimClipData>();
                                b.buildCompInfo->animClip->name = "sway";
                            }),
        make<BuildComponentInfoData>("BuildComponentInfoData",
                                     [](auto& b) { b.animClip = std::make_shared<ObstacleAnimClipData>(); }),
        make<ObstacleComponentFieldInfoData>(
            "ObstacleComponentFieldInfoData",
            [](ObstacleComponentFieldInfoData& o) {
                // The parts held by pointer are created here so that they are written with
                // contents. Keys not filled here, such as "obstacleData", go out as a new record
                // holds them.
                o.triggerTargetInfo = std::make_shared<TriggerTargetData>();
                o.splineNodePos = makeDataList({kSome});
                o.splineNodeRot = makeDataList({kTurn});
                o.brokenLinePos = makeDataList({kSome, kSome});
                one(o.brokenLineAnimEvent);
                o.catchObsInfo = std::make_shared<CatchObstacleInfoData>();
                one(o.moreDataList);
                o.animClip = std::make_shared<ObstacleAnimClipData>();
                o.activeAnimClip = std::make_shared<ObstacleAnimClipData>();
                // The element type is spelled out because string literals alone would make it a
                // list of `const char*`.
                o.idleAnimNames = makeDataList<std::string>({"idle1", "idle2"});
                one(o.multiAnimList);
                o.keyframeAttribute = std::make_shared<KeyframeAnimAttributeData>();
                o.cameraParameterRecorderData = std::make_shared<CameraParameterRecorderData>();
            }),
        make<TriggerTargetData>("TriggerTargetData"),
        make<BrokenLineAnimEventData>("BrokenLineAnimEventData", [](auto& e) { e.animName = "throw"; }),
        make<CatchObstacleInfoData>("CatchObstacleInfoData"),
        make<ObstacleMoreData>("ObstacleMoreData",
                               [](auto& m) {
                                   m.str = "open";
                                   // `mutate` does not alter filled texts, so an enum stored by
                                   // name is tested with just the member chosen here. The fill
                                   // functions further down pick enum members for the same reason.
                                   m.state = ObstacleMoreState::激活;
                                   m.type = ObstacleMoreItemType::抛物线移动;
                               }),
        make<ObstacleComponentCurvedVO>("ObstacleComponentCurvedVO"),
        make<ObstacleData>("ObstacleData"),
        make<ObstacleComponentDebuffVO>("ObstacleComponentDebuffVO",
                                        [](auto& d) { d.debuffType = ObstacleDebuffType::自己; }),
        make<ObstacleAnimClipData>("ObstacleAnimClipData", [](auto& c) { c.name = "run"; }),
        make<ObstacleMultiAnimData>("ObstacleMultiAnimData",
                                    [](auto& m) { m.wrapMode = AnimationWrapMode::PingPong; }),
        make<ObstacleMultiAnimTriggerData>("ObstacleMultiAnimTriggerData"),
        make<KeyframeAnimAttributeData>("KeyframeAnimAttributeData",
                                        [](auto& k) {
                                            k.runAnimName = "walk";
                                            k.keyframeAnimName = "jump";
                                        }),
        make<EnemyControlData>("EnemyControlData",
                               [](EnemyControlData& e) {
                                   // Becomes 4, 5 when changed as an int list, which differs from
                                   // the 12 that an empty list would receive.
                                   e.curveIds = makeDataList<int32_t>({3, 4});
                                   one(e.bossAttackRandom);
                                   one(e.bossAngryRandom);
                                   one(e.bossReward);
                               }),
        make<EnemyContainerData>("EnemyContainerData"),
        make<BossAttackRandomData>("BossAttackRandomData"),
        make<BossRewardData>("BossRewardData"),
        make<BossData>("BossData", [](BossData& b) { one(one(b.itemList)[0]->itemList); }),
        make<BossDataDropVO>("BossDataDropVO", [](BossDataDropVO& v) { one(v.itemList); }),
        make<BossDataDropItemVO>("BossDataDropItemVO",
                                 [](auto& i) { i.obsType = BossDataDropItemObsType::Boss属性; }),
        make<PlebData>("PlebData",
                       [](PlebData& p) {
                           // Set by hand because the name of an enum member passes through
                           // `mutate` unchanged.
                           p.runState = PlebRunState::逆向行走;
                           p.points = makeDataList({kSome});
                           p.dropPropId = makeDataList<int32_t>({5});
                           one(p.selfSpawnDataList);
                       }),
        make<PlebDataPickupVO>("PlebDataPickupVO", [](auto& p) { p.type = PlebDataPickupType::弹弓; }),
        make<VehicleData>("VehicleData", [](auto& v) { v.type = VehicleType::电梯; }),
        make<PickupSpawnGroupData>("PickupSpawnGroupData",
                                   [](auto& p) {
                                       p.name = "coins";
                                       // One list has two points and the next has one, so the two
                                       // lengths differ and a mix-up of the two keys would show.
                                       p.position = makeDataList({kSome, kSome});
                                       p.splinePointsPos = makeDataList({kSome});
                                   }),
        make<PropSpawnInfoData>("PropSpawnInfoData",
                                [](auto& p) { p.vehicleData = std::make_shared<VehicleData>(); }),
        make<BuffPropInfoData>("BuffPropInfoData"),
        make<SwitchRoadModeData>("SwitchRoadModeData"),
        make<DeadTriggerData>("DeadTriggerData", [](auto& d) { d.name = "fall"; }),
        make<BoxColliderData>("BoxColliderData", [](auto& b) { b.name = "box"; }),
        make<RoadChangeData>("RoadChangeData"),
        make<RoadSplineData>("RoadSplineData",
                             [](auto& r) {
                                 r.splineNodesPos = makeDataList({kSome, kSome});
                                 r.splineNodesRot = makeDataList({kTurn, kTurn});
                             }),
        make<CameraParameterRecorderData>("CameraParameterRecorderData", [](auto& c) { c.name = "cam"; }),
        make<StoryControlData>("StoryControlData"),
        make<TutorialShowData>("TutorialShowData"),
        make<FishPushData>("FishPushData"),
    };
}

/// A record copied with `SetData` from one whose every stored value was
/// changed writes exactly what that one writes.
template <class T>
void expectCopyTakesEveryStoredValue(const char* name, std::function<void(T&)> fill = {}) {
    // Adds the record's name to any failure below, since the same lines run for several types.
    SCOPED_TRACE(name);
    const auto& factory = DefaultDataSerializableFactory<T>::Instance();
    T fresh;
    if (fill) fill(fresh);
    auto written = DataSerializer::Serialize(fresh, factory);
    // A failed assertion returns from this helper only, so the calling test still goes on to the
    // next record type.
    ASSERT_TRUE(written);
    DataObjectRef tree = DataObject::FromBytes(*written);
    mutate(*tree);
    Bytes changed = DataObject::ToBytes(tree.get()).value();
    // Called only once the changed data exists as a byte vector of its own. The tree is not used
    // after this point, and the steps below work from the bytes.
    DataSerializerPool::ReturnAllAllocatedObjects();
    // The reader returns the general interface, while `SetData` is called with the concrete type.
    // A failed read or a record of another type gives null and is caught by the next assertion.
    auto read = std::dynamic_pointer_cast<T>(DataSerializer::Deserialize(changed, factory));
    ASSERT_TRUE(read);
    T copy;
    // The copy starts from the same state as the source had before the change. A number that
    // `SetData` misses therefore keeps its old value, for example 0 where the changed data has
    // 1.5, and the bytes differ.
    if (fill) fill(copy);
    copy.SetData(*read);
    auto again = DataSerializer::Serialize(copy, factory);
    ASSERT_TRUE(again);
    // Comparing bytes covers keys, order and values at once, without naming the fields of each
    // type.
    EXPECT_EQ(*again, changed);
}

}  // namespace

TEST(RoadRecords, EveryRecordTypeSurvivesAWriteAndARead) {
    // The vector returned by `cases` lives until the loop ends, so the reference stays valid. A
    // failed ASSERT inside the loop ends the whole test and leaves the later records untested,
    // whereas a failed EXPECT lets it go on.
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        auto record = c.make();
        auto written = DataSerializer::Serialize(*record, *c.factory);
        // The result is checked before it is dereferenced; the second half runs only if the write
        // gave something.
        ASSERT_TRUE(written && !written->empty());

        DataObjectRef tree = DataObject::FromBytes(*written);
        ASSERT_TRUE(tree);
        std::vector<std::string> keys;
        // Only the top level is collected, in the order in which the keys were written. Nested
        // keys are checked when that record type has its own turn.
        for (const auto& v : tree->data) keys.push_back(v.key);
        // `at` below throws for an unknown name, so a record without a key list is reported here
        // as a plain failure first.
        ASSERT_TRUE(storedKeys().contains(c.name));
        // A missing, additional or moved key makes the lists differ. The check does not stop the
        // test, so the round trip below still runs and may show more.
        EXPECT_EQ(keys, storedKeys().at(c.name));
        mutate(*tree);
        Bytes changed = DataObject::ToBytes(tree.get()).value();
        DataSerializerPool::ReturnAllAllocatedObjects();
        // Guards the test itself. If nothing had changed, a reader that ignored the data and
        // returned a default record could still produce equal bytes for a record without a fill
        // step.
        EXPECT_NE(changed, *written);

        // Reads the changed bytes, not the first ones. A flag stored as 0 is 1 here, so if its key
        // is not read, the new record keeps its default and the second write gives 0 again.
        auto read = DataSerializer::Deserialize(changed, *c.factory);
        ASSERT_TRUE(read);
        auto again = DataSerializer::Serialize(*read, *c.factory);
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, changed);
    }
}

// The first half sends records that have `SetData` through the helper above. The second half
// checks by hand what stored bytes cannot show: references to scene objects that must outlast a
// copy, and whether a list is shared between two records.
TEST(RoadRecords, ACopyTakesEveryStoredValueAndKeepsTheTemplatesOwnParts) {
    expectCopyTakesEveryStoredValue<ObstacleMoreData>("ObstacleMoreData", [](auto& m) { m.str = "open"; });
    expectCopyTakesEveryStoredValue<ObstacleComponentCurvedVO>("ObstacleComponentCurvedVO");
    expectCopyTakesEveryStoredValue<ObstacleData>("ObstacleData");
    expectCopyTakesEveryStoredValue<ObstacleComponentDebuffVO>("ObstacleComponentDebuffVO");
    expectCopyTakesEveryStoredValue<ObstacleMultiAnimData>("ObstacleMultiAnimData");
    expectCopyTakesEveryStoredValue<ObstacleMultiAnimTriggerData>("ObstacleMultiAnimTriggerData");
    expectCopyTakesEveryStoredValue<BossDataDropItemVO>("BossDataDropItemVO");

    // Declared before the records that refer to `part`, so it is destroyed after them. The test
    // holds the part only by reference and does not delete it.
    World world;
    SceneObject& part = SceneObject::create("Part");
    ObstacleMoreData step;
    step.target = part;
    ObstacleMoreData stored;
    stored.gapTime = 2;
    // `stored` has no target of its own, and "target" is not among the stored keys of this record.
    // The copy must take the 2 from `stored` and still leave the reference set on `step` in place.
    step.SetData(stored);
    // Compares addresses, so an equal but different object would not pass.
    EXPECT_EQ(step.target.get(), &part);
    EXPECT_EQ(step.gapTime, 2);
    ObstacleMultiAnimData anim;
    anim.animTarget = part;
    ObstacleMultiAnimData storedAnim;
    storedAnim.animName = "pop";
    // The same rule for the other record: `storedAnim` has a name but no target, so the name must
    // arrive while `animTarget` still points at the part.
    anim.SetData(storedAnim);
    EXPECT_EQ(anim.animTarget.get(), &part);
    EXPECT_EQ(anim.animName, "pop");
    // A debuff's list of props is its own copy.
    ObstacleComponentDebuffVO debuff, storedDebuff;
    storedDebuff.debuffSeflLiveIdList = makeDataList<int32_t>({3});
    debuff.SetData(storedDebuff);
    // The source list grows to 3, 4 after the copy was made. If `SetData` had copied only the
    // shared pointer, the debuff would see both entries and its size would be 2 instead of 1.
    storedDebuff.debuffSeflLiveIdList->push_back(4);
    EXPECT_EQ(debuff.debuffSeflLiveIdList->size(), 1u);
}
