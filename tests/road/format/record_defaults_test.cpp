// What segment records hold when keys are missing, and how they copy.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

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

// value() throws when the write gave nothing, which ends the test here rather than letting it read
// empty bytes.
Bytes bytesOf(const DataObject& root) { return DataObject::ToBytes(&root).value(); }

/// The record T read from a stored object holding only what `fill` adds.
template <class T>
std::shared_ptr<T> readFrom(std::function<void(DataObject&)> fill = {}) {
    // With no fill function the root stays empty, so the record read from it shows purely what it
    // holds when every key is missing.
    DataObject root;
    if (fill) fill(root);
    return DataSerializer::Deserialize<T>(bytesOf(root), DefaultDataSerializableFactory<T>::Instance());
}

template <class T>
std::shared_ptr<T> roundTrip(T& record) {
    // Both directions use the default factory of T, so the root is built as a T whatever type
    // number was stored.
    auto bytes = DataSerializer::Serialize(record, DefaultDataSerializableFactory<T>::Instance());
    return DataSerializer::Deserialize<T>(bytes.value(), DefaultDataSerializableFactory<T>::Instance());
}

/// The keys a record writes.
template <class T>
std::vector<std::string> keysOf(T& record) {
    auto bytes = DataSerializer::Serialize(record, DefaultDataSerializableFactory<T>::Instance());
    DataObjectRef tree = DataObject::FromBytes(bytes.value());
    std::vector<std::string> keys;
    // Collects the keys as strings of their own in stored order. This has to happen before the
    // return below, which wipes pooled nodes and would leave nothing to list.
    for (const auto& v : tree->data) keys.push_back(v.key);
    DataSerializerPool::ReturnAllAllocatedObjects();
    return keys;
}

}  // namespace

TEST(ObstacleGroupRecords, MissingKeysLeaveTheConstructorDefaults) {
    auto g = readFrom<ObstacleGroupData>();
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->canUseDriver);
    // One combined check: a single non-null member fails it, but the message will not say which
    // one it was.
    EXPECT_FALSE(g->obstacleInfoList || g->obstacleContainerList || g->propSpawnInfos || g->buffPropInfos ||
                 g->pickupGroups || g->cameraParameterRecord || g->enemys || g->roadModes ||
                 g->storyControl || g->tutorialShow || g->bossList || g->plebs || g->enemyContainer);
    // Null lists and null records write no key, so a new group stores nothing but its one bool.
    ObstacleGroupData empty;
    EXPECT_EQ(keysOf(empty), std::vector<std::string>{"canUseDriver"});

    auto c = readFrom<ObstacleContainerFieldInfoData>();
    EXPECT_TRUE(c->relativeSpeed);
    // Missing scale and rotation keys leave zeros, not a scale of 1 and not the identity rotation
    // (w is 0 as well). Code that uses such a record cannot take the transform as ready to apply.
    EXPECT_EQ(c->localScale, glm::vec3(0));
    EXPECT_EQ(c->localRotation, glm::quat(0, 0, 0, 0));

    // Lists are read independently: rotations without positions, and back.
    ObstacleContainerFieldInfoData spline;
    // Only the rotations are set, so the positions must come back as null and not as an empty or
    // matching list.
    spline.splineNodeRot = makeDataList({quatXYZW(0, 0, 0, 1)});
    auto back = roundTrip(spline);
    EXPECT_FALSE(back->splineNodePos);
    ASSERT_TRUE(back->splineNodeRot);
    EXPECT_EQ(back->splineNodeRot->size(), 1u);
}

TEST(ObstacleGroupRecords, CloneSharesThreeListsAndKeepsTheRest) {
    ObstacleGroupData source, target;
    source.canUseDriver = false;
    // Both source lists are empty but not null. The pointer comparison below therefore proves
    // sharing, which two null pointers would pass by accident.
    source.obstacleInfoList = makeDataList<std::shared_ptr<ObstacleComponentFieldInfoData>>();
    source.bossList = makeDataList<std::shared_ptr<BossData>>();
    target.Clone(source);
    EXPECT_FALSE(target.canUseDriver);
    EXPECT_EQ(target.obstacleInfoList, source.obstacleInfoList);
    // Clone does not carry bossList over: the source has one, and the target's stays null. A
    // change to the shared obstacleInfoList, in contrast, shows in both groups.
    EXPECT_FALSE(target.bossList);
}

TEST(ObstaclePlacementRecords, MissingKeysLeaveTheConstructorDefaults) {
    auto o = readFrom<ObstacleComponentFieldInfoData>();
    EXPECT_EQ(o->colliderSize, glm::vec3(3, 3, 1));
    EXPECT_EQ(o->activeAnimDis, 1);
    EXPECT_EQ(o->localScale, glm::vec3(0));
    EXPECT_TRUE(o->AutoClose);
    // The constructor creates these sub-records and lists, so they exist without any key. The
    // assertion also guards the dereferences that follow.
    ASSERT_TRUE(o->obstacleCurved && o->obstacleData && o->obstacleDebuff && o->multiAnimDef &&
                o->multiAnimTriggerData && o->moreDataList && o->multiAnimList);
    EXPECT_TRUE(o->obstacleCurved->isOpen);
    EXPECT_EQ(o->obstacleCurved->distance, 100);
    EXPECT_EQ(o->obstacleCurved->duration, 2);
    EXPECT_EQ(o->obstacleDebuff->iconId, ObstacleDebuffIcon::毒药);
    EXPECT_EQ(o->obstacleDebuff->debuffOtherRemoveDistance, 48);
    EXPECT_EQ(o->multiAnimDef->wrapMode, AnimationWrapMode::Once);
    EXPECT_EQ(o->multiAnimTriggerData->activeTime, 2);

    // An empty stored bend gives a fresh bend record with the same defaults.
    auto withEmpty = readFrom<ObstacleComponentFieldInfoData>(
        [](DataObject& r) { r.SetDataObject("obstacleCurved", std::make_shared<DataObject>()); });
    // This takes another path than the missing key above: the stored node replaces the
    // constructor's record, yet the defaults have to come out the same.
    EXPECT_TRUE(withEmpty->obstacleCurved->isOpen);
    EXPECT_EQ(withEmpty->obstacleCurved->distance, 100);
}

TEST(ObstaclePlacementRecords, EnumsAreStoredByTheirChineseNames) {
    auto m = readFrom<ObstacleMoreData>([](DataObject& r) {
        r.SetString("state", "激活");
        r.SetString("type", "抛物线移动");
    });
    // Comparing as int pins the number behind each stored name, so reordering the enumerators
    // would be noticed even if the names still matched.
    EXPECT_EQ(int(m->state), 1);
    EXPECT_EQ(int(m->type), 5);

    // Both names of wrap mode 1 read; the writer stores the first.
    for (const char* name : {"Once", "Clamp"}) {
        // The two names are aliases: either one gives 1, so data holding "Clamp" cannot be told
        // from data holding "Once" after reading.
        auto a = readFrom<ObstacleMultiAnimData>([&](DataObject& r) { r.SetString("wrapMode", name); });
        EXPECT_EQ(int(a->wrapMode), 1);
    }
    ObstacleMultiAnimData a;
    auto bytes =
        DataSerializer::Serialize(a, DefaultDataSerializableFactory<ObstacleMultiAnimData>::Instance());
    auto tree = DataObject::FromBytes(*bytes);
    // The record was never changed, so this also shows that wrap mode 1 is the default and that
    // defaults are written out.
    EXPECT_EQ(tree->GetString("wrapMode", std::nullopt), "Once");
    DataSerializerPool::ReturnAllAllocatedObjects();
}

TEST(ObstaclePlacementRecords, SetDataCopiesStoredFields) {
    ObstacleComponentDebuffVO source, copy;
    source.debuffCurr = 70;
    // The list is copied by value in SetData. Changing the source's first entry from 3 to 99
    // afterwards must leave the copy at 3, 4.
    source.debuffSeflLiveIdList = makeDataList<int32_t>({3, 4});
    copy.SetData(source);
    (*source.debuffSeflLiveIdList)[0] = 99;
    EXPECT_EQ(copy.debuffCurr, 70);
    EXPECT_EQ(*copy.debuffSeflLiveIdList, (std::vector<int32_t>{3, 4}));

    ObstacleMultiAnimData anim, animCopy;
    anim.animName = "wave";
    anim.rotTime = 3;
    animCopy.SetData(anim);
    EXPECT_EQ(animCopy.animName, "wave");
    EXPECT_EQ(animCopy.rotTime, 3);
}

TEST(BuildGroupRecords, MotionsAndEulerRotations) {
    BuildInfoData b;
    b.buildCompInfo = std::make_shared<BuildComponentInfoData>();
    b.buildCompInfo->moveType = 1;
    b.buildCompInfo->rotateType = 2;
    b.buildCompInfo->speed = 45;
    // The clip is a record inside a record inside the root, so the round trip has to rebuild two
    // nested levels.
    b.buildCompInfo->animClip = std::make_shared<ObstacleAnimClipData>();
    b.buildCompInfo->animClip->name = "spin";
    b.buildCompInfo->animClip->wrapMode = 2;
    auto back = roundTrip(b);
    ASSERT_TRUE(back->buildCompInfo && back->buildCompInfo->animClip);
    EXPECT_EQ(back->buildCompInfo->rotateType, 2);
    EXPECT_EQ(back->buildCompInfo->speed, 45);
    EXPECT_EQ(back->buildCompInfo->animClip->name, "spin");
    EXPECT_EQ(back->buildCompInfo->animClip->wrapMode, 2);

    auto four = readFrom<BuildInfoData>([](DataObject& r) {
        // The rotation of a building is three Euler angles, not a quaternion. Four floats are the
        // wrong length, so the field stays at zero instead of taking the first three as 0, 90, 0.
        r.SetFloatArray("localRotation", makeDataList<float>({0, 90, 0, 1}));
    });
    EXPECT_EQ(four->localRotation, glm::vec3(0));

    BuildGroupData g;
    g.buildList = makeDataList<std::shared_ptr<BuildInfoData>>({std::make_shared<BuildInfoData>()});
    // A new group with a list writes that one key, so nothing else is stored beside it.
    EXPECT_EQ(keysOf(g), std::vector<std::string>{"buildList"});
}

TEST(EnemyRecords, BossDefaultsAndDropTypes) {
    auto b = readFrom<BossData>();
    EXPECT_EQ(b->bossId, 1);
    EXPECT_EQ(b->bossLifeTotal, 400);
    EXPECT_EQ(b->activeDistance, 32);
    EXPECT_EQ(b->playerDistance, 32);
    // Unlike the lists of an obstacle group, this one exists and is empty when the key is missing,
    // so it can be walked or added to without a null check.
    ASSERT_TRUE(b->itemList);
    EXPECT_TRUE(b->itemList->empty());

    auto i = readFrom<BossDataDropItemVO>([](DataObject& r) { r.SetString("obsType", "收集物"); });
    // The stored name maps to 1, while the two fields below are absent from the data and show
    // their defaults.
    EXPECT_EQ(int(i->obsType), 1);
    EXPECT_EQ(i->time, 1);
    EXPECT_EQ(i->obsId, 1);
    BossDataDropItemVO attribute;
    attribute.obsType = BossDataDropItemObsType::Boss属性;
    auto bytes =
        DataSerializer::Serialize(attribute, DefaultDataSerializableFactory<BossDataDropItemVO>::Instance());
    auto tree = DataObject::FromBytes(*bytes);
    // The enumerator's name is stored as it is spelt, Latin and Chinese characters together, so
    // renaming it would change the stored format.
    EXPECT_EQ(tree->GetString("obsType", std::nullopt), "Boss属性");
    DataSerializerPool::ReturnAllAllocatedObjects();
}

TEST(EnemyRecords, BossSetDataIsADeepCopy) {
    BossData source;
    for (int s = 0; s < 2; ++s) {
        auto stage = std::make_shared<BossDataDropVO>();
        // The stages get 0 and 100, so swapped stages would show up.
        stage->lifeMin = float(100 * s);
        for (int k = 0; k < 3; ++k) {
            auto item = std::make_shared<BossDataDropItemVO>();
            // Gives 0, 1, 2 in the first stage and 10, 11, 12 in the second. No two items share an
            // id, so a lost or misplaced item cannot pass as another.
            item->obsId = 10 * s + k;
            // Works without creating the list first because the stage's constructor already made
            // one; the same holds for the boss's list below.
            stage->itemList->push_back(item);
        }
        source.itemList->push_back(stage);
    }
    BossData copy;
    copy.SetData(source);
    ASSERT_EQ(copy.itemList->size(), 2u);
    for (size_t s = 0; s < 2; ++s) {
        auto& a = (*source.itemList)[s];
        auto& b = (*copy.itemList)[s];
        // The copy must be separate at every level: the stage, its list and, further down, each
        // item. The values are compared beside the pointers, so a new but unfilled record fails
        // too.
        EXPECT_NE(a, b);
        EXPECT_NE(a->itemList, b->itemList);
        EXPECT_EQ(b->lifeMin, a->lifeMin);
        ASSERT_EQ(b->itemList->size(), 3u);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_NE((*a->itemList)[k], (*b->itemList)[k]);
            EXPECT_EQ((*b->itemList)[k]->obsId, (*a->itemList)[k]->obsId);
        }
    }
}

TEST(EnemyRecords, AttackDrawsUseCumulativeThresholds) {
    // Each entry holds a running total, not its own share: 30, 70, 100 stands for shares of 30, 40
    // and 30.
    auto choices = [](std::initializer_list<int> thresholds) {
        std::vector<std::shared_ptr<BossAttackRandomData>> list;
        for (int t : thresholds) {
            list.push_back(std::make_shared<BossAttackRandomData>());
            list.back()->probability = t;
        }
        return list;
    };
    struct Row {
        std::vector<std::shared_ptr<BossAttackRandomData>> list;
        int draw, expected;
    };
    // The choice is the first entry whose threshold is greater than the draw. With 30, 70, 100, a
    // draw of 0 gives index 0, a draw of 30 already gives 1 because 30 is not below 30, and 99
    // gives 2. With 30, 70 a draw of 80 passes both thresholds and gives -1, which a caller must
    // check before using it as an index.
    for (const Row& row : {Row{choices({30, 70, 100}), 30, 1}, Row{choices({30, 70, 100}), 99, 2},
                           Row{choices({30, 70, 100}), 0, 0}, Row{choices({30, 70}), 80, -1}})
        EXPECT_EQ(pickBossAttack(row.list, row.draw), row.expected) << row.draw;
}

TEST(RoadRunnerRecords, DefaultsPickupNamesAndCopies) {
    auto p = readFrom<PlebData>();
    EXPECT_EQ(p->plebId, 1);
    EXPECT_EQ(p->hitDistance, 10);
    EXPECT_EQ(p->speedScale, 1);
    EXPECT_EQ(p->splineTime, 2);
    EXPECT_EQ(p->selfSpawnId, 1);
    // These three lists are made by the constructor. The tests below push into selfSpawnDataList
    // without creating it and depend on that.
    EXPECT_TRUE(p->points && p->points->empty());
    EXPECT_TRUE(p->selfSpawnDataList && p->selfSpawnDataList->empty());
    EXPECT_TRUE(p->hitSpawnIdList && p->hitSpawnIdList->empty());
    EXPECT_FALSE(p->dropPropId);

    PlebDataPickupVO slingshot;
    // Built from the number, so the check covers the link between 28 and its stored name rather
    // than the spelling of an enumerator.
    slingshot.type = PlebDataPickupType(28);
    auto bytes =
        DataSerializer::Serialize(slingshot, DefaultDataSerializableFactory<PlebDataPickupVO>::Instance());
    auto tree = DataObject::FromBytes(*bytes);
    EXPECT_EQ(tree->GetString("type", std::nullopt), "弹弓");
    DataSerializerPool::ReturnAllAllocatedObjects();
    auto count = readFrom<PlebDataPickupVO>([](DataObject& r) { r.SetString("type", "Count"); });
    // "Count" is an ordinary stored name for 29, the value after 28, and reads like the others.
    // Inserting a value before it would shift its number.
    EXPECT_EQ(int(count->type), 29);

    PlebData source, copy;
    source.hitSpawnIdList = makeDataList<int32_t>({1, 2});
    source.points = makeDataList<glm::vec3>({{1, 0, 0}});
    source.selfSpawnDataList->push_back(std::make_shared<PlebDataPickupVO>());
    // Set on the target before the copy and not on the source, to show that SetData leaves the
    // target's own flag standing.
    copy.isHitSpawnTest = true;
    // SetData treats its lists in different ways: the ids are copied, the points are shared by
    // pointer, and the spawn entries are rebuilt one by one.
    copy.SetData(source);
    (*source.hitSpawnIdList)[0] = 9;
    (*source.points)[0].x = 5;
    // The source's first id became 9 after the copy, and the copy still holds 1.
    EXPECT_EQ((*copy.hitSpawnIdList)[0], 1);
    EXPECT_EQ((*copy.points)[0].x, 5);  // shared with the source
    EXPECT_NE((*copy.selfSpawnDataList)[0], (*source.selfSpawnDataList)[0]);
    EXPECT_TRUE(copy.isHitSpawnTest);

    auto v = readFrom<VehicleData>();
    EXPECT_EQ(v->maxLevel, 3);
    EXPECT_TRUE(v->start);
    EXPECT_EQ(v->perLevelHeight, 2.5f);
}

TEST(PickupRecords, DefaultsAndPositions) {
    auto prop = readFrom<PropSpawnInfoData>();
    EXPECT_EQ(prop->showRate, 1);
    EXPECT_TRUE(prop->isShow);
    EXPECT_FALSE(prop->vehicleData);
    auto buff = readFrom<BuffPropInfoData>();
    // A missing size key gives a unit box here, whereas an obstacle starts with 3, 3, 1.
    EXPECT_EQ(buff->colliderSize, glm::vec3(1));

    PickupSpawnGroupData coins;
    // Each point has its own z, so a wrong grouping of the stored floats would show in the last
    // point.
    coins.position = makeDataList<glm::vec3>({{0, 0, 0}, {0, 0, 2}, {0, 0, 4}, {0, 0, 6}});
    coins.fruitRate = 0.5f;
    coins.isAllFruit = true;
    coins.minFruitIndex = 2;
    coins.maxFruitIndex = 5;
    auto bytes =
        DataSerializer::Serialize(coins, DefaultDataSerializableFactory<PickupSpawnGroupData>::Instance());
    auto tree = DataObject::FromBytes(*bytes);
    ASSERT_TRUE(tree->GetFloatArray("position", nullptr));
    // The points are stored as one flat float array: 4 points of 3 components make 12 numbers, and
    // the reader groups them by three again.
    EXPECT_EQ(tree->GetFloatArray("position", nullptr)->size(), 12u);
    DataSerializerPool::ReturnAllAllocatedObjects();
    auto back = roundTrip(coins);
    EXPECT_EQ(back->position->size(), 4u);
    EXPECT_EQ((*back->position)[3], glm::vec3(0, 0, 6));
    EXPECT_EQ(back->fruitRate, 0.5f);
    EXPECT_TRUE(back->isAllFruit);
    EXPECT_EQ(back->minFruitIndex, 2);
    EXPECT_EQ(back->maxFruitIndex, 5);
}

TEST(TriggerRecords, DefaultsAndResurrectionPoint) {
    auto change = readFrom<RoadChangeData>();
    // The default is -1, so a missing track key stays distinct from a stored track 0.
    EXPECT_EQ(change->targetTrack, -1);
    EXPECT_EQ(change->disableTrack, -1);

    DeadTriggerData dead;
    dead.resurrectPosition = {0, 0, 2};
    // A quarter turn about y carries the local offset (0, 0, 2) to (2, 0, 0). Added to the
    // trigger's position (10, 0, 0), that gives x = 12 and z = 0; without the turn it would be x =
    // 10 and z = 2. The comparison allows a small error because the sine and cosine are rounded.
    glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    glm::vec3 p = dead.ResurrectionPoint({10, 0, 0}, quarterTurn);
    EXPECT_NEAR(p.x, 12, 1e-5f);  // to the side, not ahead
    EXPECT_NEAR(p.z, 0, 1e-5f);
}

TEST(PresentationRecords, SpeltKeysAndDefaults) {
    CameraParameterRecorderData cam;
    // The member and its key are both spelt fileOfView. The spelling is part of the stored format,
    // so correcting it in the key would stop existing data from being read.
    cam.fileOfView = 60;
    auto bytes = DataSerializer::Serialize(
        cam, DefaultDataSerializableFactory<CameraParameterRecorderData>::Instance());
    auto tree = DataObject::FromBytes(*bytes);
    EXPECT_EQ(tree->GetFloat("fileOfView", 0), 60);
    DataSerializerPool::ReturnAllAllocatedObjects();
    auto misspelt =
        readFrom<CameraParameterRecorderData>([](DataObject& r) { r.SetFloat("fieldOfView", 60); });
    // The key with the usual spelling is unknown to the record: it is ignored without failing the
    // read, and the field keeps 0.
    EXPECT_EQ(misspelt->fileOfView, 0);

    auto fish = readFrom<FishPushData>();
    EXPECT_EQ(fish->type, 0);
    // The collider defaults to zero here, not to the unit size of a buff, so each record type has
    // to be looked up on its own.
    EXPECT_EQ(fish->colliderSize, glm::vec3(0));
}
