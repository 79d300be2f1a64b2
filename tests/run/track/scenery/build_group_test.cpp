/*
 * Tests how a decoration scheme brings its builds onto a road and puts them away, how it reads and
 * saves its record, and how single builds move. In the placing tests a list of builds goes into
 * the group, showing the scheme takes copies from the spawn pool, and hiding it gives them back.
 * Whether builds come all at once or by distance depends on the run's mode, which is held in a
 * static instance that the fixture clears after each test. The motion tests need no group and step
 * one component against the runner's position. The last tests cover light maps, matched to the
 * road's meshes by order, and trigger holders that were renamed.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "road/editing/road_baking.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/trigger_data.h"
#include "run/core/game/game_control.h"
#include "run/core/graphics/combine_build_material.h"
#include "run/obstacles/obstacle_anim_clip.h"
#include "run/obstacles/volumes/dead_trigger.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/obstacle_groups/obstacles.h"
#include "run/track/scenery/build_component.h"
#include "run/track/scenery/build_group.h"
#include "run/track/scenery/build_group_transition.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/track_fixture.h"

namespace {

// The motion settings are present but left at their defaults, so a build made here has no move of
// its own.
BuildInfo build(const std::string& name, glm::vec3 at) {
    BuildInfo info;
    info.buildName = name;
    info.localPosition = at;
    info.localScale = glm::vec3(1);
    info.buildCompInfo = std::make_shared<BuildComponentInfo>();
    return info;
}

/// A road object with one decoration scheme below its holder, and the pool
/// with two build templates: a palm and a rock merged with its like.
class BuildGroupTest : public TrackTest {
protected:
    BuildGroupTest() {
        putTemplate("Build/palm");
        // The Combine tag sets the rock apart from the palm: builds with it are gathered below a
        // shared holder.
        put("templates/Build/rock.xml", R"(<Object name="rock" tag="Combine"/>)");
        SceneObject& managers = SceneObject::create("Managers");
        pool = &SceneObject::create("SpawnManager", &managers).addComponent<SpawnManager>();
        SceneObject::create("Assets").addComponent<AssetManager>();
        road = &SceneObject::create("Road_1_2");
        scheme = &SceneObject::create("装饰方案1", road);
        group = &scheme->addComponent<BuildGroup>();
        // Hidden at first, so that nothing is placed before a test has filled the build list and
        // shows the scheme.
        scheme->setActive(false);
        holder = &road->addComponent<Obstacles>();
        // Lists the scheme as number 0, which is the first argument the tests give to
        // SetObstacleID.
        holder->build = {*scheme};
        player = &makePlayer();
    }
    /// Makes the run a level without the static flags: builds come one by one.
    void dynamicMode() {
        SceneObject& run = SceneObject::create("Run");
        run.setActive(false);  // its start would set up a whole run
        GameControl::instance = &run.addComponent<GameControl>();
        GameControl::instance->isLevelMode = true;
    }
    // Runs for tests that never set the instance as well, so level mode cannot leak into the next
    // test.
    ~BuildGroupTest() override { GameControl::instance.reset(); }
    // Slots run parallel to buildList, and an empty one gives null. Call it only once the group
    // has been set up, since the index is not checked.
    SceneObject* placed(int i) const { return group->builds[i].get(); }

    SpawnManager* pool = nullptr;
    SceneObject* road = nullptr;
    SceneObject* scheme = nullptr;
    BuildGroup* group = nullptr;
    Obstacles* holder = nullptr;
    ProbeRunner* player = nullptr;
};

}  // namespace

TEST_F(BuildGroupTest, TheEndlessRunPlacesEveryBuildAtOnceAndPutsThemBack) {
    group->buildList = {build("palm", {20, 0, 500}), build("palm", {-20, 0, 30})};
    group->buildList[0].localRotation = {0, 90, 0};
    holder->SetObstacleID(0, 1, 0);
    world.step();
    ASSERT_TRUE(scheme->activeSelf());
    EXPECT_EQ(holder->buildGroup.get(), group);
    ASSERT_TRUE(placed(0) && placed(1));  // however far away
    EXPECT_EQ(placed(0)->name(), "palm");
    EXPECT_EQ(placed(0)->parent(), scheme);
    EXPECT_EQ(placed(0)->position(), glm::vec3(20, 0, 500));
    EXPECT_TRUE(math::approx(placed(0)->localRotation(), math::euler(0, 90, 0)));
    EXPECT_TRUE(placed(0)->activeSelf());

    // Putting the road away hides the scheme, drops the holder's link to it and returns both
    // copies to the pool. The spawned marks must be cleared too, or the next visit would take the
    // builds as already placed.
    holder->OnDisableObstacle();
    EXPECT_FALSE(scheme->activeSelf());
    EXPECT_FALSE(holder->buildGroup);
    EXPECT_EQ(pool->idleCount("palm"), 2);
    EXPECT_FALSE(placed(0) || placed(1));
    EXPECT_FALSE(group->buildList[0].isSpawned);

    ASSERT_EQ(AssetManager::instance()->GetRoad(1, 2), road);
    holder->SetObstacleID(0, 1, 0);  // the next visit takes them from the pool again
    world.step();
    // An idle count of zero shows that the second visit took the two waiting palms out of the
    // pool.
    EXPECT_EQ(pool->idleCount("palm"), 0);
    EXPECT_TRUE(placed(0) && placed(1));
}

TEST_F(BuildGroupTest, CombineBuildsShareOneHolderPerTemplate) {
    group->buildList = {build("rock", {0, 0, 10}), build("palm", {0, 0, 20}), build("rock", {0, 0, 30})};
    holder->SetObstacleID(0, 1, 0);
    world.step();
    // Two rocks and a palm give one holder, since only the rocks are merged and both have the same
    // template.
    ASSERT_EQ(group->combines.size(), 1u);
    SceneObject* rocks = group->combines[0].get();
    EXPECT_EQ(rocks->name(), "rock");
    EXPECT_EQ(placed(0)->parent(), rocks);
    EXPECT_EQ(placed(2)->parent(), rocks);
    EXPECT_EQ(placed(1)->parent(), scheme);
    // The merging component is looked for one step after the builds were placed.
    world.step();
    EXPECT_TRUE(rocks->getComponent<CombineBuildMaterial>());

    holder->OnDisableObstacle();
    EXPECT_TRUE(group->combines.empty());
    // The rocks go back to the pool one by one although they shared a holder.
    EXPECT_EQ(pool->idleCount("rock"), 2);
}

TEST_F(BuildGroupTest, AMissingTemplateLeavesItsSlotEmpty) {
    group->buildList = {build("nowhere", {0, 0, 10}), build("palm", {0, 0, 20})};
    holder->SetObstacleID(0, 1, 0);
    world.step();
    // The slot stays, empty, so later builds keep their index: the palm is still number 1.
    EXPECT_FALSE(placed(0));
    EXPECT_TRUE(placed(1));
}

TEST_F(BuildGroupTest, InALevelBuildsComeNearAndGoBackBehindOncePerVisit) {
    dynamicMode();
    group->buildList = {build("palm", {0, 0, 180}), build("palm", {5, 0, -20})};
    // The group is set up directly and not through the holder, so the scheme has to be activated
    // by hand afterwards.
    group->Init(0);
    scheme->setActive(true);
    ASSERT_FALSE(group->IsBuildLoadStatic());
    world.step();
    EXPECT_FALSE(placed(0));  // exactly 180 away: not yet
    EXPECT_TRUE(placed(1));   // near, though behind
    // One unit forward leaves 179 to the far palm, which is under the limit of 180; at exactly 180
    // it was still left out.
    player->object().setPosition({0, 0, 1});
    world.step();
    ASSERT_TRUE(placed(0));

    player->object().setPosition({0, 0, 79});
    world.step();
    EXPECT_TRUE(placed(1));  // 99 behind
    // Now the palm at -20 is 101 behind. It stayed at 99, so the limit for putting a build away
    // lies between the two.
    player->object().setPosition({0, 0, 81});
    world.step();
    EXPECT_FALSE(placed(1));
    // The hidden mark outlasts the removal, and it is what keeps the build away when the runner
    // comes near again.
    EXPECT_TRUE(group->buildList[1].isHide);
    player->object().setPosition({0, 0, 0});  // turning back does not bring it again
    world.step();
    EXPECT_FALSE(placed(1));
}

TEST_F(BuildGroupTest, AStaticOnlySegmentPlacesEverythingEvenInALevel) {
    dynamicMode();
    group->buildList = {build("palm", {0, 0, 900})};
    // The last argument is 1 here and 0 in the other tests. It forces static loading, so a build
    // 900 away is placed although the run is a level.
    holder->SetObstacleID(0, 1, 1);
    world.step();
    EXPECT_TRUE(placed(0));
}

TEST_F(BuildGroupTest, ARecordReadsIntoBuildsAndTriggerHolders) {
    BuildGroupData data;
    data.buildList = makeDataList<std::shared_ptr<BuildInfoData>>();
    auto still = std::make_shared<BuildInfoData>();
    still->buildName = "palm";
    still->localRotation = {0, 45, 0};
    // One build comes without motion data and one with it but without a clip, so both ways of
    // filling in the missing parts are covered.
    auto moving = std::make_shared<BuildInfoData>();
    moving->buildName = "gate";
    moving->buildCompInfo = std::make_shared<BuildComponentInfoData>();
    moving->buildCompInfo->moveType = 1;
    moving->buildCompInfo->speed = 2;
    data.buildList->push_back(still);
    data.buildList->push_back(moving);
    auto zone = std::make_shared<DeadTriggerData>();
    zone->name = "gap";
    zone->localPosition = {0, -2, 40};
    zone->localScale = glm::vec3(1);
    zone->colliderSize = {20, 2, 10};
    zone->resurrectPosition = {0, 2, -8};
    data.deadZone = makeDataList({zone});
    auto wall = std::make_shared<BoxColliderData>();
    wall->name = "wall";
    wall->colliderSize = {1, 4, 30};
    data.boxCollider = makeDataList({wall});

    group->CreateBuildGroup(&data);
    ASSERT_EQ(group->buildList.size(), 2u);
    EXPECT_EQ(group->buildList[0].localRotation, glm::vec3(0, 45, 0));
    // No stored motion still gives motion settings, all zero and without a clip.
    ASSERT_TRUE(group->buildList[0].buildCompInfo);
    EXPECT_EQ(group->buildList[0].buildCompInfo->speed, 0);
    EXPECT_FALSE(group->buildList[0].buildCompInfo->animClip);
    // Stored motion without a clip reads with a nameless clip of speed 1.
    ASSERT_TRUE(group->buildList[1].buildCompInfo->animClip);
    EXPECT_EQ(group->buildList[1].buildCompInfo->animClip->speed, 1);
    EXPECT_EQ(group->buildList[1].buildCompInfo->moveType, 1);

    ASSERT_EQ(group->deadZone.size(), 1u);
    SceneObject* gap = group->deadZone[0].get();
    EXPECT_EQ(gap->name(), "gap");
    EXPECT_EQ(gap->parent(), scheme);
    // The kill zone is a trigger on the Obstacle layer that the runner passes into, while the wall
    // further down is a solid box on the Ground layer.
    EXPECT_EQ(gap->layer(), layers::index("Obstacle"));
    ASSERT_TRUE(gap->getComponent<BoxCollider>());
    EXPECT_TRUE(gap->getComponent<BoxCollider>()->isTrigger);
    EXPECT_EQ(gap->getComponent<BoxCollider>()->size, glm::vec3(20, 2, 10));
    ASSERT_TRUE(gap->getComponent<DeadTrigger>());
    // The stored point is an offset from the zone: (0, -2, 40) + (0, 2, -8) = (0, 0, 32).
    EXPECT_EQ(gap->getComponent<DeadTrigger>()->GetResurrectPosition(), glm::vec3(0, 0, 32));
    ASSERT_EQ(group->boxCollider.size(), 1u);
    EXPECT_EQ(group->boxCollider[0]->layer(), layers::index("Ground"));
    EXPECT_FALSE(group->boxCollider[0]->getComponent<BoxCollider>()->isTrigger);

    group->CreateBuildGroup(nullptr);  // nothing for no record
    EXPECT_EQ(group->buildList.size(), 2u);
}

TEST_F(BuildGroupTest, SavingCapturesBuildChildrenByTemplateNameAndKeepsTheHolders) {
    // The suffix of a copy is cut to get the template name back. A name that begins with a bracket
    // must survive whole, since cutting there would leave nothing.
    SceneObject& palm = SceneObject::create("palm (Clone)", scheme);
    palm.setLocalPosition({3, 0, 9});
    SceneObject::create("(odd) name", scheme);
    SceneObject& zone = group->CreateDeadZone();
    zone.getComponent<DeadTrigger>()->resurrectPosition = {0, 1, -5};
    // Saving turns the build children into list entries and removes them from the scheme; the kill
    // zone is not a build and stays.
    group->SerializeBuilds();
    ASSERT_EQ(group->buildList.size(), 2u);
    EXPECT_EQ(group->buildList[0].buildName, "palm");
    EXPECT_EQ(group->buildList[0].localPosition, glm::vec3(3, 0, 9));
    EXPECT_EQ(group->buildList[1].buildName, "(odd) name");
    EXPECT_EQ(scheme->childCount(), 1);  // only the kill zone is left

    BuildGroupData data;
    // The round trip goes through the record into a second scheme, so writing and reading are
    // checked against each other.
    group->TransBuildGroupData(data);
    BuildGroup& copy = SceneObject::create("装饰方案2").addComponent<BuildGroup>();
    copy.CreateBuildGroup(&data);
    ASSERT_EQ(copy.buildList.size(), 2u);
    EXPECT_EQ(copy.buildList[0].buildName, "palm");
    ASSERT_EQ(copy.deadZone.size(), 1u);
    EXPECT_EQ(copy.deadZone[0]->getComponent<DeadTrigger>()->resurrectPosition, glm::vec3(0, 1, -5));

    // By now the builds live in the list alone. If saving rebuilt the list from the children
    // regardless, a second save would empty it.
    group->SerializeBuilds();  // saving again, with no build children, keeps the builds
    EXPECT_EQ(group->buildList.size(), 2u);
}

// --- builds that move ------------------------------------------------------------------

namespace {

class BuildMotionTest : public TrackTest {
protected:
    BuildMotionTest() { player = &makePlayer(); }
    // The position is set before the component is added and reads its settings, so a move starts
    // from `at`.
    BuildComponent& motion(glm::vec3 at, BuildComponentInfo info) {
        SceneObject& obj = SceneObject::create("gate");
        obj.setPosition(at);
        BuildComponent& c = obj.addComponent<BuildComponent>();
        c.Deserialize(info);
        return c;
    }
    ProbeRunner* player = nullptr;
};

}  // namespace

TEST_F(BuildMotionTest, AMoveStartsWithinItsDistanceAndStopsExactlyOnItsEnd) {
    BuildComponentInfo info;
    info.target = {0, 3, 0};
    info.speed = 1;
    info.acceration = 4;
    // The distance counts inclusively: at 60 ahead the gate rests, and with the runner at 10 it is
    // exactly 50 ahead and starts.
    info.activeDis = 50;
    BuildComponent& gate = motion({0, 0, 60}, info);
    world.step();
    EXPECT_FALSE(gate.showEffect);  // 60 ahead
    player->object().setPosition({0, 0, 10});
    world.step();
    EXPECT_TRUE(gate.showEffect);
    EXPECT_EQ(gate.object().position(), glm::vec3(0, 0, 60));  // nothing moves on the activating step
    float last = 0;
    // By the law of motion with speed 1 and acceleration 4, 3 units take t + 2t² = 3, so t = 1
    // second or about 50 steps; 200 leaves ample room and still ends the loop if the gate never
    // arrives.
    for (int i = 0; i < 200 && !gate.isMoveEnd; ++i) {
        world.step();
        EXPECT_GE(gate.object().position().y, last);
        last = gate.object().position().y;
    }
    EXPECT_TRUE(gate.isMoveEnd);
    // Compared exactly on purpose: the last step must land on the end and not run past it. The
    // target is an offset, so 3 up from (0, 0, 60) is (0, 3, 60).
    EXPECT_EQ(gate.object().position(), glm::vec3(0, 3, 60));

    // Pooled objects are used again, so switching off has to clear both the started and the
    // finished mark.
    gate.object().setActive(false);  // back to the pool: it starts again next time
    EXPECT_FALSE(gate.showEffect);
    EXPECT_FALSE(gate.isMoveEnd);
}

TEST_F(BuildMotionTest, AZeroMoveEndsAtOnce) {
    BuildComponent& still = motion({0, 0, -5}, {});  // behind: active at once
    // Two steps are needed: the first only activates the build, the second finds that there is no
    // way to go.
    world.step();
    world.step();
    EXPECT_TRUE(still.isMoveEnd);
    EXPECT_EQ(still.object().position(), glm::vec3(0, 0, -5));
}

TEST_F(BuildMotionTest, ATurnedBuildSpinsAboutItsOwnAxis) {
    // A wheel stood on its side (turned 90 degrees about z) spinning about its own y:
    // its own y points along world -x, so world x must stay put while it turns.
    BuildComponentInfo info;
    // The record keeps the kind of move and the axis as plain integers, hence the casts.
    info.moveType = int(BuildComponent::MoveType::旋转);
    info.rotateType = int(BuildComponent::RotateType::Y轴);
    info.speed = 1;  // radians a second
    info.activeDis = 100;
    BuildComponent& wheel = motion({0, 0, 10}, info);
    wheel.object().setLocalRotation(math::euler(0, 0, 90));
    const glm::vec3 axis = wheel.object().up();
    for (int i = 0; i < 30; ++i) world.step();
    // A spin about the world's y instead of the wheel's own would swing this axis round and fail
    // here.
    EXPECT_LT(glm::distance(wheel.object().up(), axis), 1e-4f);
    const float turned = math::angle(wheel.object().localRotation(), math::euler(0, 0, 90));
    // Of the 30 steps the first only activates, so 29 turn the wheel. At fifty steps a second and
    // 1 radian a second that is 0.58 radians, about 33 degrees.
    EXPECT_NEAR(turned, glm::degrees(29 * Time::kStep), 0.05f);
}

// --- light maps and still marks -------------------------------------------------------

namespace {

/// Two meshes under the road's "model", in order.
std::vector<MeshRenderer*> roadMeshes(SceneObject& road) {
    // The light map entries are matched to the meshes by position in the list, so the order in
    // which the chunks are created matters.
    SceneObject& model = SceneObject::create("model", &road);
    std::vector<MeshRenderer*> meshes;
    for (const char* name : {"Chunk1", "Chunk2"})
        meshes.push_back(&SceneObject::create(name, &model).addComponent<MeshRenderer>());
    return meshes;
}

// Each pair becomes one mesh's entry, in list order; an index of -1 stands for a mesh without a
// light map.
std::shared_ptr<RoadBakingData> baking(int buildId, std::vector<std::pair<int, glm::vec4>> entries) {
    auto data = std::make_shared<RoadBakingData>();
    data->buildId = buildId;
    data->roadBakingData = makeDataList<std::shared_ptr<LightmapBakingData>>();
    for (const auto& [index, tiling] : entries) {
        auto entry = std::make_shared<LightmapBakingData>();
        entry->lightmapIndex = index;
        entry->lightmapTilingOffset = tiling;
        data->roadBakingData->push_back(entry);
    }
    return data;
}

}  // namespace

TEST_F(BuildGroupTest, RoadMeshesInALightMapAreMarkedStillForTheVisit) {
    std::vector<MeshRenderer*> meshes = roadMeshes(*road);
    group->buildList = {build("palm", {0, 0, 20})};
    scheme->setActive(true);
    group->Init(0);
    // Handed over before ShowBuild, which applies it: the first mesh takes map 2 and the second
    // stays without one.
    group->SetRoadBakingData(baking(0, {{2, {0.5f, 0.5f, 0, 0.5f}}, {-1, glm::vec4(0)}}));
    group->ShowBuild();
    EXPECT_EQ(meshes[0]->lightmapIndex, 2);
    EXPECT_EQ(meshes[0]->lightmapScaleOffset, glm::vec4(0.5f, 0.5f, 0, 0.5f));
    EXPECT_TRUE(meshes[0]->isStatic);
    EXPECT_EQ(meshes[1]->lightmapIndex, -1);
    EXPECT_FALSE(meshes[1]->isStatic) << "no light map, not marked";
    // The still mark belongs to the visit and not to the mesh, so putting the builds away has to
    // take it off again.
    group->DestroyBuild();
    EXPECT_FALSE(meshes[0]->isStatic) << "unmarked when put away";
}

TEST_F(BuildGroupTest, BakingCopiesGiveTheRoadTheLightMapsOfItsBuildId) {
    std::vector<MeshRenderer*> meshes = roadMeshes(*road);
    // The number at the front of the scheme's name is its build id. It picks the second set, id 3,
    // so the meshes get maps 4 and 5 and not the 7 of id 1.
    scheme->setName("3-装饰方案");
    group->buildList = {build("palm", {0, 0, 20})};
    SceneObject& bakery = SceneObject::create("Baking");
    RoadBakingReceiver& receiver = bakery.addComponent<RoadBakingReceiver>();
    // The sets are filed under the name of the road object, so the key must match the name given
    // in the fixture.
    receiver.roadBakingDic["Road_1_2"] = {baking(1, {{7, glm::vec4(1)}, {7, glm::vec4(1)}}),
                                          baking(3, {{4, {0.25f, 0.25f, 0.5f, 0}}, {5, glm::vec4(1)}})};
    // Creates the build as a child at once, without the holder, a visit or a step of the world.
    group->DeserializeBulids();
    ASSERT_EQ(scheme->childCount(), 1);
    EXPECT_EQ(scheme->child(0)->name(), "palm");
    EXPECT_EQ(meshes[0]->lightmapIndex, 4);
    EXPECT_EQ(meshes[0]->lightmapScaleOffset, glm::vec4(0.25f, 0.25f, 0.5f, 0));
    EXPECT_EQ(meshes[1]->lightmapIndex, 5);
    EXPECT_TRUE(meshes[0]->isStatic && meshes[1]->isStatic);
}

TEST_F(BuildGroupTest, ARenamedTriggerHolderIsSavedAsItsTriggerNotAsABuild) {
    scheme->setActive(true);  // as the segment editor shows it
    // The new names say nothing about a trigger, so saving has to tell the holders from builds by
    // what they carry.
    group->CreateRoadChangeTrigger().setName("左转");
    group->CreateRoadSplineTrigger().setName("弯道引导");
    group->CreateFishPushTirgger().setName("鲨鱼");
    SceneObject::create("palm", scheme);
    group->SerializeBuilds();
    ASSERT_EQ(group->buildList.size(), 1u);
    EXPECT_EQ(group->buildList[0].buildName, "palm");
    EXPECT_EQ(scheme->childCount(), 3) << "the holders stay";
    BuildGroupData data;
    group->TransBuildGroupData(data);
    // The lists are pointers and may be missing, so they are checked before their sizes are read.
    ASSERT_TRUE(data.roadChange && data.roadSpline && data.fishPush);
    EXPECT_EQ(data.roadChange->size(), 1u);
    EXPECT_EQ(data.roadSpline->size(), 1u);
    EXPECT_EQ(data.fishPush->size(), 1u);
}
