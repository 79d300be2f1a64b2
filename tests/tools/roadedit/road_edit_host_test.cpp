/*
 * Drives the road editing host and the template editing host as an editor's user would, and checks
 * what they write. Most tests open a compiled road piece, change it through the host or directly
 * on its scene objects, run a frame, save, decode the saved bytes and compare the records with
 * those decoded before the change. Others call the track, obstacle and scenery components on bare
 * objects in a World, or read the marks that DrawGizmos leaves in the shared list. The content
 * root and the playing flag are set through free functions and outlast a test, so tests set what
 * they depend on.
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/data/templates.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/editing/data_serializable_behavior.h"
#include "road/editing/editing.h"
#include "road/editing/segment_generator_editor_behavior.h"
#include "road/format/data_serializer.h"
#include "road/format/records/build_group_data.h"
#include "road/format/records/camera_data.h"
#include "road/format/records/enemy_data.h"
#include "road/format/records/obstacle_group_data.h"
#include "road/format/records/obstacle_placement_data.h"
#include "road/format/records/pickup_data.h"
#include "road/format/records/pleb_data.h"
#include "road/geometry/chunks/segment.h"
#include "road_edit_host.h"
#include "run/core/camera/camera_follow.h"
#include "run/enemies/enemy_control.h"
#include "run/modes/fish/placing/fish_group.h"
#include "run/obstacles/movers/broken_line_attribute.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/obstacles/object_spawn.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_component_test_tool.h"
#include "run/rivals/pleb_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/road_model_config.h"
#include "run/track/ground/road_model_generator.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/scenery/build_component.h"
#include "run/track/splines/hermite_spline.h"
#include "template_edit_host.h"

namespace fs = std::filesystem;

namespace {

// An empty RIPPLE_CONTENT counts as unset; both give the folder "content" below the working
// directory.
fs::path contentDir() {
    const char* env = std::getenv("RIPPLE_CONTENT");
    return env && *env ? fs::path(env) : fs::path("content");
}

// A file that cannot be opened gives an empty vector, not an exception, so the fault shows up when
// a caller checks or opens the bytes.
std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The result may be null for bytes that hold no segment, so tests that walk over whole folders
// check it first.
std::shared_ptr<SegmentSequence> decode(const std::vector<uint8_t>& bytes) {
    return DataSerializer::Deserialize<SegmentSequence>(bytes, SegmentFactory::Instance());
}

/// The host on one compiled piece of the palm river.
class RoadEditHostTest : public testing::Test {
protected:
    // The content root is set before the host is made, and one frame runs after opening so that
    // the piece's objects have been updated once before a test touches them. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override {
        content::setRoot(contentDir().string());
        host = std::make_unique<RoadEditHost>(contentDir().string());
        original = readFile(contentDir() / "Segments" / "Road_1_3.bytes");
        ASSERT_FALSE(original.empty());
        std::string error;
        ASSERT_TRUE(host->open(original, "Road_1_3", error)) << error;
        host->frames(1);
    }
    // The reference points into the given sequence, so that sequence must be held in a variable
    // for as long as the scheme is used.
    const ObstacleGroupData& scheme(const SegmentSequence& s, size_t i) { return *(*s.obstacles)[i]; }

    // Declared before the host, so it is built first and destroyed last: the host's objects need a
    // world around them for their whole life.
    World world;
    std::unique_ptr<RoadEditHost> host;
    // The bytes as read from disk, the measure for what a save must give back.
    std::vector<uint8_t> original;
    // Filled by the host's calls when they refuse; a later success need not clear it.
    std::string error;
};

}  // namespace

// Opening and saving a piece without an edit must lose nothing, and this is tried on every piece
// in the content folder.
TEST(RoadEditHostRoundTrip, EveryRoadComesBackFieldForField) {
    int pieces = 0;
    for (const auto& file : fs::directory_iterator(contentDir() / "Segments")) {
        if (file.path().extension() != ".bytes") continue;
        // A fresh world and host for each piece, so that nothing laid for one can end up in the
        // save of the next.
        World world;
        RoadEditHost host;
        const std::vector<uint8_t> bytes = readFile(file.path());
        std::string error;
        ASSERT_TRUE(host.open(bytes, file.path().stem().string(), error)) << error;
        // The frames run the editor's updates, so a value that drifts or is renumbered without
        // being asked shows up in the save.
        host.frames(2);
        auto record = decode(bytes);
        ASSERT_TRUE(record) << file.path();
        // Equal bytes from the one serialiser are equal records, key for key.
        EXPECT_EQ(host.save(false), DataSerializer::Serialize(*record, SegmentFactory::Instance()))
            << file.path();
        ++pieces;
    }
    // Without this an empty Segments folder would pass, as the loop would compare nothing.
    EXPECT_GT(pieces, 50);
}

TEST_F(RoadEditHostTest, AMovedObstacleLandsInItsRecord) {
    const auto before = decode(original);
    // The test moves obstacle 1, so the scheme needs at least two.
    ASSERT_GE(scheme(*before, 0).obstacleInfoList->size(), 2u);
    ASSERT_TRUE(host->moveObstacle(0, 1, {2, 0, 55}, error)) << error;
    host->frames(1);
    const auto after = decode(*host->save(true));
    const auto& moved = *(*scheme(*after, 0).obstacleInfoList)[1];
    EXPECT_EQ(moved.localPosition, glm::vec3(2, 0, 55));
    // The same template at the same index shows that the move changed a position and not the
    // order.
    EXPECT_EQ(moved.obstacleID, (*scheme(*before, 0).obstacleInfoList)[1]->obstacleID);
    EXPECT_EQ(scheme(*after, 0).obstacleInfoList->size(), scheme(*before, 0).obstacleInfoList->size());
    // An obstacle or a scheme that is not there is refused with false.
    EXPECT_FALSE(host->moveObstacle(0, 99, {0, 0, 0}, error));
    EXPECT_FALSE(host->moveObstacle(7, 0, {0, 0, 0}, error));
}

TEST_F(RoadEditHostTest, ARenumberedSchemeMovesInTheList) {
    const auto before = decode(original);
    // Scheme 2 is the one renumbered, so there must be three.
    ASSERT_GE(before->obstacles->size(), 3u);
    ASSERT_TRUE(host->renumberScheme(2, 0, error)) << error;
    host->frames(1);
    const auto after = decode(*host->save(false));
    ASSERT_EQ(after->obstacles->size(), before->obstacles->size());
    // Schemes carry no name to compare here, so each is known by where its first obstacle stands.
    auto firstId = [](const ObstacleGroupData& g) { return (*g.obstacleInfoList)[0]->localPosition; };
    // Two schemes numbered 0 keep their order in the tree: the old first, then the moved one.
    EXPECT_EQ(firstId(scheme(*after, 0)), firstId(scheme(*before, 0)));
    // With the old schemes called 0, 1 and 2, the saved list reads 0, 2, 1: the moved one goes in
    // behind its namesake and pushes the old second one back.
    EXPECT_EQ(firstId(scheme(*after, 1)), firstId(scheme(*before, 2)));
    EXPECT_EQ(firstId(scheme(*after, 2)), firstId(scheme(*before, 1)));
}

TEST_F(RoadEditHostTest, ALaidCoinLineBecomesAPickupGroup) {
    const auto before = decode(original);
    // A scheme without pickups may have no list at all, which counts as zero groups.
    const size_t groups = scheme(*before, 0).pickupGroups ? scheme(*before, 0).pickupGroups->size() : 0;
    // Six coins are spread along a curve through three points; the count of coins does not depend
    // on the count of points.
    ASSERT_TRUE(host->layCoins(0, 6, {{0, 0, 20}, {2, 0, 30}, {0, 0, 40}}, error)) << error;
    host->frames(1);
    const auto after = decode(*host->save(true));
    ASSERT_EQ(scheme(*after, 0).pickupGroups->size(), groups + 1);
    // The new group is expected at the end of the list, after those the piece came with.
    const auto& line = *scheme(*after, 0).pickupGroups->back();
    ASSERT_TRUE(line.position);
    ASSERT_EQ(line.position->size(), 6u);
    EXPECT_EQ(line.position->front(), glm::vec3(0, 0, 20));  // the curve's start and end
    EXPECT_EQ(line.position->back(), glm::vec3(0, 0, 40));
}

TEST_F(RoadEditHostTest, ACoinCountOutsideItsRangeOrAPositionThatIsNotFiniteIsRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::vector<glm::vec3> line{{0, 0, 20}, {0, 0, 40}};
    // Zero, a negative count, one above the limit and a huge one: each must be refused by its
    // value before any coin is laid.
    for (int count : {0, -3, RoadEditHost::kMostCoins + 1, 2'000'000'000}) {
        EXPECT_FALSE(host->layCoins(0, count, line, error)) << count;
        EXPECT_NE(error.find("coins, not"), std::string::npos) << error;
    }
    // One coordinate that is no number, in whichever point, is enough to refuse the whole line.
    EXPECT_FALSE(host->layCoins(0, 6, {{0, 0, 20}, {nan, 0, 30}}, error));
    EXPECT_FALSE(host->layCoins(0, 6, {{0, inf, 20}}, error));
    // Moving an obstacle has the same rule as laying coins: each coordinate must be finite.
    EXPECT_FALSE(host->moveObstacle(0, 1, {0, 0, nan}, error));
    EXPECT_FALSE(host->moveObstacle(0, 1, {-inf, 0, 0}, error));
    EXPECT_EQ(*host->save(true), *host->save(true)) << "nothing was laid or moved";
    // The limit itself is still allowed. This comes last because it does change the piece.
    EXPECT_TRUE(host->layCoins(0, RoadEditHost::kMostCoins, line, error)) << error;
}

TEST_F(RoadEditHostTest, TheViewIsDrawnIntoAPicture) {
    host->showDistanceMarks(10);
    // Another frame is run between asking for the marks and taking the picture.
    host->frames(1);
    const fs::path picture = fs::temp_directory_path() / "roadedit_view_test.png";
    // An ASSERT, since file_size below throws if no file was written.
    ASSERT_TRUE(host->shot(picture.string(), 120, 200));
    EXPECT_GT(fs::file_size(picture), 100u);
    fs::remove(picture);
}

TEST_F(RoadEditHostTest, DamagedBytesAreNoSegment) {
    // This host gets a world of its own beside the fixture's, whose piece stays open.
    World other;
    RoadEditHost second;
    // The first ten bytes of a real piece: not empty, but cut off long before a segment is
    // complete.
    std::vector<uint8_t> damaged(original.begin(), original.begin() + 10);
    EXPECT_FALSE(second.open(damaged, "broken", error));
    EXPECT_NE(error.find("no segment"), std::string::npos);
}

// An enemy that stands alone is moved in the scene itself, not by a call to the host, so the test
// covers what saving gathers from the objects.
TEST(RoadEditHostEnemies, AMovedEnemyLandsInItsRecordAndTheFormationKeepsItsOwn) {
    content::setRoot(contentDir().string());
    World world;
    RoadEditHost host(contentDir().string());
    const std::vector<uint8_t> bytes = readFile(contentDir() / "Segments" / "Road_1_51.bytes");
    std::string error;
    ASSERT_TRUE(host.open(bytes, "Road_1_51", error)) << error;
    host.frames(1);
    const auto before = decode(bytes);
    // Finds the first scheme with four or more enemies, or null. The pointer leads into the
    // sequence, which must outlive it.
    auto schemeWithEnemies = [](const SegmentSequence& s) -> const ObstacleGroupData* {
        for (const auto& group : *s.obstacles)
            if (group && group->enemys && group->enemys->size() >= 4) return group.get();
        return nullptr;
    };
    // The same search is run on the saved piece below; it finds the same scheme as long as no
    // enemy is lost.
    const ObstacleGroupData* read = schemeWithEnemies(*before);
    ASSERT_TRUE(read);
    // The lone placement after the formation; formation members stand below their formation.
    std::vector<EnemyControl*> laid =
        host.editor()->object().getComponentsInChildren<EnemyControl>(Inactive::Include);
    // A container id of 0 marks an enemy that belongs to no formation.
    auto lone = std::find_if(laid.begin(), laid.end(), [](EnemyControl* e) { return e->containerId == 0; });
    ASSERT_NE(lone, laid.end());
    // Taken before the move, as the save must show this value plus 7. The HP of 9 set below is the
    // tag by which the moved enemy is found again in the saved list.
    const float wasAt = (*lone)->object().localPosition().z;
    (*lone)->object().setLocalPosition((*lone)->object().localPosition() + glm::vec3(0, 0, 7));
    (*lone)->HP = 9;
    // One frame lets the editor's update see the change before it is saved.
    host.frames(1);
    const auto after = decode(*host.save(true));
    const ObstacleGroupData* saved = schemeWithEnemies(*after);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->enemys->size(), read->enemys->size());
    ASSERT_TRUE(saved->enemyContainer);
    // Moving a lone enemy must neither add nor drop a formation.
    EXPECT_EQ(saved->enemyContainer->size(), read->enemyContainer->size());
    int moved = 0;
    for (size_t i = 0; i < read->enemys->size(); ++i) {
        const EnemyControlData& was = *(*read->enemys)[i];
        const EnemyControlData& now = *(*saved->enemys)[i];
        EXPECT_EQ(now.containerID, was.containerID) << i;  // the order of the road file holds
        if (now.HP == 9) {
            ++moved;
            EXPECT_FLOAT_EQ(now.localPosition.z, wasAt + 7);
            // Whether the record has a curve list at all is kept too: a null one does not turn
            // into an empty one.
            EXPECT_EQ(now.curveIds == nullptr, was.curveIds == nullptr);
        } else {
            EXPECT_EQ(now.localPosition, was.localPosition) << i;  // members keep their pose along the group
        }
    }
    // Exactly one also shows that no other enemy of the piece had an HP of 9, so the tag could not
    // be confused.
    EXPECT_EQ(moved, 1);
}

// Presses the buttons of a runner's path one after the other and then reads the path from the
// saved record.
TEST(RoadEditHostRunners, ARunnerPathEditedByItsButtonsLandsInItsRecord) {
    content::setRoot(contentDir().string());
    World world;
    RoadEditHost host(contentDir().string());
    const std::vector<uint8_t> bytes = readFile(contentDir() / "Segments" / "Road_1_62.bytes");
    std::string error;
    ASSERT_TRUE(host.open(bytes, "Road_1_62", error)) << error;
    host.frames(1);
    const auto before = decode(bytes);
    ASSERT_EQ(before->obstacles->size(), 1u);
    const PlebData& was = *(*(*before->obstacles)[0]->plebs)[0];
    // The expected counts below start from these two points.
    ASSERT_EQ(was.points->size(), 2u);
    using E = RoadEditHost::RunnerEdit;

    // Targets that are not there, and buttons with nothing to act on, say why.
    struct Refused {
        // The scheme's index, and within it the index of the runner point, not of a point on its
        // path.
        int scheme, point;
        E edit;
    } refused[] = {
        {1, 0, E::PathAdd}, {0, 1, E::PathAdd}, {-1, 0, E::Show}, {0, -1, E::PathRemove}, {0, -1, E::Hide}};
    // The piece has one scheme, and its runner point is index 0, so index 1 and -1 are both
    // outside for either number.
    for (const Refused& r : refused) {
        // Emptied each time, so that the message checked below must come from this very call.
        error.clear();
        EXPECT_FALSE(host.editRunnerPoint(r.scheme, r.point, r.edit, error)) << r.scheme << " " << r.point;
        EXPECT_FALSE(error.empty());
    }

    // Two points, two added and one removed make three. Each button acts at the end of the path,
    // so the first two points stay as they were.
    ASSERT_TRUE(host.editRunnerPoint(0, 0, E::PathAdd, error)) << error;
    ASSERT_TRUE(host.editRunnerPoint(0, 0, E::PathAdd, error)) << error;
    ASSERT_TRUE(host.editRunnerPoint(0, 0, E::PathRemove, error)) << error;
    ASSERT_TRUE(host.editRunnerPoint(0, 0, E::PathStart, error)) << error;
    // A look at the runner leaves the record as it was.
    ASSERT_TRUE(host.editRunnerPoint(0, 0, E::Show, error)) << error;
    host.frames(1);
    // The runner shown in the editor is a real one, known to the manager by the id in its record.
    PlebManager* runners = PlebManager::Instance();
    ASSERT_TRUE(runners && runners->HasPleb(was.plebId)) << "shown";
    ASSERT_TRUE(host.editRunnerPoint(0, 0, E::Hide, error)) << error;
    EXPECT_FALSE(runners->HasPleb(was.plebId)) << "hidden in the editor, it is gone";
    // Hiding is not an error when there is nothing to hide, unlike removing a path point that is
    // not there.
    EXPECT_TRUE(host.editRunnerPoint(0, 0, E::Hide, error)) << "hiding a runner not shown leaves it hidden";
    host.frames(1);
    const auto after = decode(*host.save(true));
    const PlebData& now = *(*(*after->obstacles)[0]->plebs)[0];
    ASSERT_EQ(now.points->size(), 3u);
    EXPECT_EQ((*now.points)[0], (*was.points)[0]);
    // The added point lies 4 further along z than the last one before it.
    EXPECT_EQ((*now.points)[2], (*was.points)[1] + glm::vec3(0, 0, 4));
    EXPECT_EQ(now.localPosition, was.localPosition);
    EXPECT_EQ(now.plebId, was.plebId);

    // Three removals empty the path, so the fourth has nothing to take and laying the start has no
    // path to work on.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(host.editRunnerPoint(0, 0, E::PathRemove, error)) << error;
    EXPECT_FALSE(host.editRunnerPoint(0, 0, E::PathRemove, error)) << "no path point left";
    EXPECT_FALSE(host.editRunnerPoint(0, 0, E::PathStart, error)) << "no path to lay";
}

// Moving an enemy along the track must change its node, its distance past that node, its two track
// lengths and its pose together. The second rat, which the road file itself lays at 150, serves as
// the measure for the first one moved there.
TEST(RoadEditHostEnemies, AnEnemyMovedAlongTheRoadIsLaidAndStoredAsTheRoadFileWouldLayItThere) {
    content::setRoot(contentDir().string());
    World world;
    RoadEditHost host(contentDir().string());
    const std::vector<uint8_t> bytes = readFile(contentDir() / "Segments" / "Road_1_50.bytes");
    std::string error;
    ASSERT_TRUE(host.open(bytes, "Road_1_50", error)) << error;
    host.frames(1);
    // The rats' stretch: the first rat ends up 100 along the road (appearing at 120), the second
    // 150 along in the left lane.
    const auto before = decode(bytes);
    // This and the two enemies below are references into the decoded piece, which is held in a
    // variable for that reason.
    const ObstacleGroupData& read = *(*before->obstacles)[0];
    ASSERT_TRUE(read.enemys && read.enemys->size() >= 2);
    const EnemyControlData& first = *(*read.enemys)[0];
    const EnemyControlData& second = *(*read.enemys)[1];
    // The numbers expected further down rest on these two; if the piece is changed, the test stops
    // here and not at a puzzling difference later.
    ASSERT_FLOAT_EQ(first.trackLength, 100);
    ASSERT_FLOAT_EQ(second.trackLength, 150);
    // There is no enemy 99 in the scheme.
    EXPECT_FALSE(host.moveEnemy(0, 99, 150, std::nullopt, error));
    // Places that are no numbers, or off the piece, are refused and change nothing.
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // The place where the enemy ends up and, if given, the one where it appears. Without the
    // second the distance between the two is kept. The value 1e38 is finite, so it must be refused
    // for lying off the piece.
    const struct {
        float at;
        std::optional<float> exit;
    } off[] = {{nan, std::nullopt},    {inf, std::nullopt}, {1e38f, std::nullopt}, {-5, std::nullopt},
               {100000, std::nullopt}, {150, nan},          {150, -inf},           {150, 1e38f}};
    // The first five rows have a bad place and no exit; the last three have a good place of 150
    // and a bad exit, so each value is tested by itself.
    for (const auto& [at, exit] : off) {
        error.clear();
        EXPECT_FALSE(host.moveEnemy(0, 0, at, exit, error)) << at;
        EXPECT_FALSE(error.empty());
    }
    // The same place as in the rows above, now with nothing wrong beside it, so this one goes
    // through.
    ASSERT_TRUE(host.moveEnemy(0, 0, 150, std::nullopt, error)) << error;
    host.frames(1);
    const auto after = decode(*host.save(true));
    const EnemyControlData& moved = *(*(*after->obstacles)[0]->enemys)[0];
    // Where the game's cursor puts it: the node and the distance past it of the rat laid at 150.
    EXPECT_EQ(moved.curIndex, second.curIndex);
    EXPECT_NEAR(moved.deltaDistance, second.deltaDistance, 0.05f);
    EXPECT_FLOAT_EQ(moved.trackLength, 150);
    // It still appears 20 on from where it ends up, so the walk in is as long as before.
    EXPECT_FLOAT_EQ(moved.track2Length, 170);
    // From 100 and 120 to 150 and 170: both lengths grow by 50 and the 20 between them stays.
    EXPECT_NEAR(moved.distaceOffset, 20, 0.05f);
    // Its pose moved along with it: level with the other rat, one lane to its right.
    EXPECT_NEAR(moved.localPosition.z, second.localPosition.z, 0.05f);
    // The lanes are kept in a move along the road: the first rat stays 3 to the right of the
    // second.
    EXPECT_NEAR(moved.localPosition.x - second.localPosition.x, 3, 0.05f);
    // The rats it was not asked to move keep their records.
    EXPECT_EQ((*(*after->obstacles)[0]->enemys)[1]->curIndex, second.curIndex);
    EXPECT_EQ((*(*after->obstacles)[0]->enemys)[1]->localPosition, second.localPosition);
}

namespace {

// A list that is absent counts as empty, so a button that creates the first entry of its kind
// still raises the count by one.
template <class List>
size_t stored(const List& list) {
    return list ? list->size() : 0;
}

// The shape of collider a button is expected to put on its holder.
enum class Trigger { None, Box, Sphere };

}  // namespace

// Presses every button of a scheme once and checks both the object laid in the scene and the
// record saved from it, then looks at the names, numbers and camera values after all presses.
TEST_F(RoadEditHostTest, EachGroupButtonLaysItsHolderAndTheSaveStoresIt) {
    // The run camera a camera change starts from.
    SceneObject& box = SceneObject::create("CameraBox");
    CameraFollow& follow = box.addComponent<CameraFollow>();
    Camera& camera = SceneObject::create("Camera", &box).addComponent<Camera>();
    // Odd values on purpose: when 47, 321 and (0, 2, -3) turn up in the saved record, they can
    // only have been read from this camera.
    camera.fieldOfView = 47;
    camera.farClip = 321;
    SceneObject& target = SceneObject::create("cameraTarget", &box);
    target.setLocalPosition({0, 2, -3});
    // The camera and target are reached through the follow component, so both must be set before
    // the camera button is pressed.
    follow.cam = camera;
    follow.target = target;

    // One row per button: what it is called, what its holder must look like and how to count its
    // records in a scheme.
    const struct {
        const char* button;
        const char* name;
        const char* layer;  ///< null: the default layer
        Trigger trigger;
        // Each kind is stored in a list of its own, so each row brings its own way to count.
        size_t (*count)(const ObstacleGroupData&);
    } buttons[] = {
        {"CreateCoinSpline", "金币", "Item", Trigger::None,
         [](const ObstacleGroupData& g) { return stored(g.pickupGroups); }},
        {"CreateCameraParameterRecored", "替换相机参数", "Obstacle", Trigger::Sphere,
         [](const ObstacleGroupData& g) { return stored(g.cameraParameterRecord); }},
        {"CreateObstacleContainer", "", "Obstacle", Trigger::Box,
         [](const ObstacleGroupData& g) { return stored(g.obstacleContainerList); }},
        {"CreateEnemy", "怪物", nullptr, Trigger::None,
         [](const ObstacleGroupData& g) { return stored(g.enemys); }},
        {"CreateRoadMode", "道路切换", "Obstacle", Trigger::Box,
         [](const ObstacleGroupData& g) { return stored(g.roadModes); }},
        {"CreateStoryControl", "剧情", "Obstacle", Trigger::Box,
         [](const ObstacleGroupData& g) { return stored(g.storyControl); }},
        {"CreateTutorialShow", "新手教学", "Item", Trigger::Sphere,
         [](const ObstacleGroupData& g) { return stored(g.tutorialShow); }},
        {"CreatBoss", "Boss", nullptr, Trigger::None,
         [](const ObstacleGroupData& g) { return stored(g.bossList); }},
        {"CreatNPC", "NPC", nullptr, Trigger::None,
         [](const ObstacleGroupData& g) { return stored(g.plebs); }},
        {"CreateEnemyContainer", "怪物组容器", nullptr, Trigger::None,
         [](const ObstacleGroupData& g) { return stored(g.enemyContainer); }},
    };
    // A button added to the host without a row here makes this fail, so the table cannot fall
    // behind.
    ASSERT_EQ(std::size(buttons), RoadEditHost::groupButtons().size());
    // The schemes in their sorted order; index 0 here is the scheme 0 that the host's calls and
    // the saved list mean.
    SceneObject& group = host->schemes()->GetSortedProxies()[0]->object();
    for (const auto& b : buttons) {
        // Decoded anew for each button, because the presses before it have already added to the
        // scheme.
        const auto before = decode(*host->save(true));
        ASSERT_TRUE(host->pressGroupButton(0, b.button, error)) << error;
        // A new holder is hung on as the last child of the scheme.
        SceneObject& holder = *group.children().back();
        // A container is named after its place in the group's list.
        const std::string name =
            std::string(b.button) == "CreateObstacleContainer"
                ? "障碍组容器" + std::to_string(stored(scheme(*before, 0).obstacleContainerList) + 1)
                : b.name;
        EXPECT_EQ(holder.name(), name) << b.button;
        // A row without a layer expects index 0.
        EXPECT_EQ(holder.layer(), b.layer ? layers::index(b.layer) : 0) << b.button;
        EXPECT_EQ(holder.localPosition(), glm::vec3(0)) << b.button;
        // Looks for the collider of the expected shape; one of another shape gives null and fails
        // the check below.
        const Collider* trigger = b.trigger == Trigger::Box
                                      ? static_cast<Collider*>(holder.getComponent<BoxCollider>())
                                  : b.trigger == Trigger::Sphere ? holder.getComponent<SphereCollider>()
                                                                 : nullptr;
        EXPECT_EQ(trigger != nullptr, b.trigger != Trigger::None) << b.button;
        // The collider must report an overlap and not block what runs into it.
        EXPECT_TRUE(!trigger || trigger->isTrigger) << b.button;
        const auto after = decode(*host->save(true));
        EXPECT_EQ(b.count(scheme(*after, 0)), b.count(scheme(*before, 0)) + 1) << b.button;
    }
    const auto saved = decode(*host->save(true));
    // A reference into the saved sequence, which stays alive to the end of the test.
    const ObstacleGroupData& g = scheme(*saved, 0);
    EXPECT_EQ(*g.pickupGroups->back()->name, "金币");
    const CameraParameterRecorderData& change = *g.cameraParameterRecord->back();
    EXPECT_EQ(*change.name, "替换相机参数");
    // The three camera values set up at the start come back through the button, the scene object
    // and the save.
    EXPECT_FLOAT_EQ(change.fileOfView, 47);
    EXPECT_FLOAT_EQ(change.farClipPlane, 321);
    EXPECT_EQ(change.targetPos, glm::vec3(0, 2, -3));
    // Every container carries its place as its number; the new formation comes after the others.
    for (size_t i = 0; i < g.obstacleContainerList->size(); ++i)
        if (const auto& container = (*g.obstacleContainerList)[i]) {
            // The number follows from the place in the list, counted from 1, and empty places in
            // between are skipped without shifting the rest.
            EXPECT_EQ(container->containerId, int(i) + 1) << i;
        }
    for (size_t i = 0; i < g.enemyContainer->size(); ++i)
        EXPECT_EQ((*g.enemyContainer)[i]->containerID, int(i) + 1);
    EXPECT_FALSE(host->pressGroupButton(0, "CreateNothing", error));
    // The refusal of an unknown button names those there are.
    EXPECT_NE(error.find("CreateCoinSpline"), std::string::npos) << error;
    EXPECT_FALSE(host->pressGroupButton(9, "CreatBoss", error));
}

// Outside play the group's update sorts its formations by number and renumbers them from 1 without
// gaps, carrying the new number over to the enemies inside.
TEST(ObstacleGroupFormations, TheEditorKeepsFormationsNumberedInOrderAndTheirPlacementsWithThem) {
    World world;
    // The renumbering belongs to editing, so the playing flag is taken down first and set again at
    // the end.
    editing::setPlaying(false);
    ObstacleGroup& group = SceneObject::create("Group").addComponent<ObstacleGroup>();
    std::vector<EnemyContainer*> formations;
    // Out of order, with a gap and with 2 given twice, so sorting, closing gaps and the handling
    // of equals are all tried at once.
    for (int id : {5, 2, 9, 2}) {
        EnemyContainer& formation = SceneObject::create("f", &group.object()).addComponent<EnemyContainer>();
        formation.containerID = id;
        EnemyControl& placement = SceneObject::create("e", &formation.object()).addComponent<EnemyControl>();
        // The enemy starts with its formation's number and has to follow when that changes.
        placement.containerId = id;
        formations.push_back(&formation);
    }
    formations[2]->object().setActive(false);  // switched off, still numbered
    // The comparison gives 1, -1 or 0: 5 after 2, 2 before 5, and two equal numbers neither way,
    // which leaves the order in which they stood to decide.
    EXPECT_EQ(ObstacleGroup::ComparisonEnemyID(*formations[0], *formations[1]), 1);
    EXPECT_EQ(ObstacleGroup::ComparisonEnemyID(*formations[1], *formations[0]), -1);
    EXPECT_EQ(ObstacleGroup::ComparisonEnemyID(*formations[1], *formations[3]), 0);
    // One step runs the group's update.
    world.step();
    // 2, 2, 5, 9 in that order (the two 2s as they stood) become 1 … 4.
    const std::vector<int> expected{3, 1, 4, 2};
    ASSERT_EQ(group.enemyContainers.size(), 4u);
    for (size_t i = 0; i < formations.size(); ++i) {
        EXPECT_EQ(formations[i]->containerID, expected[i]) << i;
        // The search includes inactive objects, since the third formation is switched off.
        EXPECT_EQ(
            formations[i]->object().getComponentInChildren<EnemyControl>(Inactive::Include)->containerId,
            expected[i])
            << i;
        // The list itself is sorted too: number n stands at index n - 1.
        EXPECT_EQ(group.enemyContainers[size_t(expected[i] - 1)].get(), formations[i]) << i;
    }
    // A formation made by the button gets the next free number, 4 + 1.
    group.CreateEnemyContainer();
    ASSERT_EQ(group.enemyContainers.size(), 5u);
    EXPECT_EQ(group.enemyContainers.back()->containerID, 5);
    EXPECT_EQ(group.enemyContainers.back()->object().name(), "怪物组容器");
    // Puts the flag up again, as it would otherwise stay down for the tests that run after this
    // one.
    editing::setPlaying(true);
}

namespace {

/// The first piece, scheme and obstacle (in the scheme's order) of template `id`.
struct Found {
    std::string piece;
    // Both stay at -1 when nothing is found, which is what callers test for.
    int scheme = -1, obstacle = -1;
    std::vector<int> others;  ///< the scheme's other obstacles of that template
};

// Lets a test ask for a kind of obstacle and not for a fixed piece, so it goes on working when
// pieces are changed, as long as one of them lays that kind.
Found findObstacle(int id) {
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator(contentDir() / "Segments"))
        if (file.path().extension() == ".bytes") files.push_back(file.path());
    // A directory is listed in no set order; sorting makes the same piece come out first on every
    // machine.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const auto record = decode(readFile(file));
        // Pieces that do not decode, or have no obstacles, are passed over here; the round trip
        // test is the one that reports them.
        if (!record || !record->obstacles) continue;
        for (size_t s = 0; s < record->obstacles->size(); ++s) {
            const auto& group = (*record->obstacles)[s];
            if (!group || !group->obstacleInfoList) continue;
            // Started anew for each scheme, so the other obstacles listed belong to the same
            // scheme as the first.
            Found found{file.stem().string(), int(s)};
            // The first match goes into the obstacle field, and each later one into a new element
            // of the list. The index counts every entry of the record, matching or not.
            for (size_t o = 0; o < group->obstacleInfoList->size(); ++o)
                if ((*group->obstacleInfoList)[o] && (*group->obstacleInfoList)[o]->obstacleID == id)
                    (found.obstacle < 0 ? found.obstacle : found.others.emplace_back()) = int(o);
            if (found.obstacle >= 0) return found;
        }
    }
    // No piece has the kind: both indices are -1 and the name is empty.
    return {};
}

constexpr int kCrabPop = 22;  ///< the two crabs that pop up one after the other

}  // namespace

// Works through the aids for an obstacle whose animation runs in steps: which clips a step may
// play, filling unused steps, finding targets and clip players, and copying the steps to other
// obstacles. Each aid changes the laid component, and the last part checks that the changes reach
// the record.
TEST(RoadEditHostChains, TheChainAidsFillTheStepsAndTheTryoutCopiesThem) {
    const Found crabs = findObstacle(kCrabPop);
    ASSERT_GE(crabs.obstacle, 0) << "no piece lays the popping crabs";
    // Tells which piece was picked, since that depends on the content folder.
    std::printf("%s scheme %d obstacle %d, %zu more\n", crabs.piece.c_str(), crabs.scheme, crabs.obstacle,
                crabs.others.size());
    content::setRoot(contentDir().string());
    World world;
    RoadEditHost host(contentDir().string());
    const std::vector<uint8_t> bytes = readFile(contentDir() / "Segments" / (crabs.piece + ".bytes"));
    std::string error;
    ASSERT_TRUE(host.open(bytes, crabs.piece, error)) << error;
    host.frames(1);
    // The clips a step may play: none first, then its crab's own.
    auto clips = host.chainClips(crabs.scheme, crabs.obstacle, 0, error);
    ASSERT_TRUE(clips) << error;
    ASSERT_FALSE(clips->empty());
    EXPECT_EQ(clips->front(), "空");
    EXPECT_NE(std::find(clips->begin(), clips->end(), "pop"), clips->end());
    // A step past the end is not refused but taken as the last one, which offers the same clips
    // here.
    EXPECT_EQ(*host.chainClips(crabs.scheme, crabs.obstacle, 99, error), *clips) << "held to the last step";
    // An aid that does not exist and an obstacle that does not exist are both refused.
    EXPECT_FALSE(host.pressChainAid(crabs.scheme, crabs.obstacle, "Nothing", error));
    EXPECT_FALSE(host.pressChainAid(crabs.scheme, 999, "CheckMultAnim", error));

    // Inactive obstacles are included, so that an index into this list means the same as an index
    // into the record.
    std::vector<ObstacleComponent*> laid = host.schemes()
                                               ->GetSortedProxies()[size_t(crabs.scheme)]
                                               ->object()
                                               .getComponentsInChildren<ObstacleComponent>(Inactive::Include);
    ObstacleComponent& crab = *laid[size_t(crabs.obstacle)];
    ASSERT_EQ(crab.multiAnimList.size(), 2u);
    // Unused steps take the default step's values; a step in use keeps its own.
    crab.multiAnimDef->nextTime = 1.25f;
    // One step in use and one not, to show that the aid tells them apart.
    crab.multiAnimList[0]->isActive = true;
    crab.multiAnimList[1]->isActive = false;
    ASSERT_TRUE(host.pressChainAid(crabs.scheme, crabs.obstacle, "CheckMultAnim", error)) << error;
    // The first step is in use, so it keeps its own 0.45, while the second takes the 1.25 just
    // given to the default step.
    EXPECT_FLOAT_EQ(crab.multiAnimList[0]->nextTime, 0.45f);
    EXPECT_FLOAT_EQ(crab.multiAnimList[1]->nextTime, 1.25f);
    // Copying the default's values does not switch the step on.
    EXPECT_FALSE(crab.multiAnimList[1]->isActive);
    // Step N plays the direct child whose name's digits make N; a name without digits counts as 0.
    SceneObject& numbered = SceneObject::create("step1", &crab.object());
    // Moved away from the origin, so the place stored for it further down can be recognised.
    numbered.setLocalPosition({0, 0, 4});
    ASSERT_TRUE(host.pressChainAid(crabs.scheme, crabs.obstacle, "AddMultiAnimListObj", error)) << error;
    ASSERT_TRUE(crab.multiAnimList[0]->animTarget);
    // The name "Body" has no digits and counts as 0, so it goes to step 0; "step1" goes to step 1.
    EXPECT_EQ(crab.multiAnimList[0]->animTarget->name(), "Body");
    EXPECT_EQ(crab.multiAnimList[1]->animTarget.get(), &numbered);
    // This aid comes after the one that sets the targets, because it looks for the clip player
    // below each target.
    ASSERT_TRUE(host.pressChainAid(crabs.scheme, crabs.obstacle, "AddMultiAnimListAnim", error)) << error;
    EXPECT_TRUE(crab.multiAnimList[0]->anim) << "a crab model's clip player, below its target";
    EXPECT_FALSE(crab.multiAnimList[1]->anim) << "a bare object plays nothing";
    // The tryout: another obstacle of the scheme takes the crab's trigger.
    const int other = crabs.obstacle == 0 ? 1 : 0;
    // A value set on the laid component, which the tryout must take from there and not from the
    // file.
    crab.multiAnimTriggerData->activeTime = 3.5f;
    // One target that is not there is enough to refuse the whole list, although the other one
    // exists.
    EXPECT_FALSE(host.tryOutChain(crabs.scheme, crabs.obstacle, {other, 999}, error));
    ASSERT_TRUE(host.tryOutChain(crabs.scheme, crabs.obstacle, {other}, error)) << error;
    host.frames(1);
    const auto after = decode(*host.save(true));
    const auto& list = *(*after->obstacles)[size_t(crabs.scheme)]->obstacleInfoList;
    // The time set on the crab is found in the other obstacle's saved record.
    EXPECT_FLOAT_EQ(list[size_t(other)]->multiAnimTriggerData->activeTime, 3.5f);
    const auto& stored = *list[size_t(crabs.obstacle)];
    // The crab itself keeps its own two steps; trying them out on another one takes nothing away.
    ASSERT_EQ(stored.multiAnimList->size(), 2u);
    EXPECT_FLOAT_EQ((*stored.multiAnimList)[1]->nextTime, 1.25f);
    EXPECT_EQ((*stored.multiAnimList)[1]->animTargetPos, glm::vec3(0, 0, 4)) << "where its new target stands";
}

// The tool sits on one obstacle and hands its step values on in two ways: to the obstacles in its
// list when asked, whatever their template, and to those of its own template when their chain
// starts.
TEST(ObstacleComponentTestToolRules, TheToolObstacleTunesItsListAndEveryObstacleOfItsTemplate) {
    World world;
    // Makes an obstacle of the given template with two steps. The object belongs to the world, so
    // the reference stays good after the lambda returns.
    auto obstacle = [](int id) -> ObstacleComponent& {
        ObstacleComponent& o = SceneObject::create("o").addComponent<ObstacleComponent>();
        o.obstacleID = id;
        for (int i = 0; i < 2; ++i) o.multiAnimList.push_back(std::make_shared<ObstacleMultiAnimData>());
        return o;
    };
    // Two obstacles of template 9, of which one will be listed, and one that shares template 22
    // with the tool.
    ObstacleComponent &other = obstacle(9), &sameId = obstacle(22), &listed = obstacle(9);
    EXPECT_FALSE(ObstacleComponentTestTool::CheckItem(sameId)) << "no tool yet";
    ObstacleComponent& tuned = obstacle(22);
    tuned.multiAnimList.pop_back();  // one step: the second of a longer list keeps its own
    // Values unlike those of a new obstacle, so that a copy can be told from a default.
    tuned.multiAnimTriggerData->activeTime = 4;
    tuned.multiAnimDef->speed = 3;
    tuned.multiAnimList[0]->nextTime = 0.9f;
    listed.multiAnimList[1]->nextTime = 0.7f;
    ObstacleComponentTestTool& tool = tuned.object().addComponent<ObstacleComponentTestTool>();
    // Adding the component is enough to make it the one that the static calls use.
    ASSERT_EQ(ObstacleComponentTestTool::instace.get(), &tool);
    EXPECT_EQ(tool.GetTarget(), &tuned);
    // The check compares template numbers: 22 matches the tool's obstacle, 9 does not.
    EXPECT_TRUE(ObstacleComponentTestTool::CheckItem(sameId));
    EXPECT_FALSE(ObstacleComponentTestTool::CheckItem(other));
    // The listed obstacle is of template 9, so the list does not ask for an equal template.
    tool.copyToList = {listed};
    tool.CopyToFunc();
    EXPECT_FLOAT_EQ(listed.multiAnimTriggerData->activeTime, 4);
    EXPECT_FLOAT_EQ(listed.multiAnimDef->speed, 3);
    // Steps are copied one to one as far as the tool's obstacle has them: the single step goes
    // over, and the second one below keeps its 0.7.
    EXPECT_FLOAT_EQ(listed.multiAnimList[0]->nextTime, 0.9f);
    EXPECT_FLOAT_EQ(listed.multiAnimList[1]->nextTime, 0.7f);
    EXPECT_FLOAT_EQ(other.multiAnimTriggerData->activeTime, 2) << "not listed";
    // An obstacle of the tool's template takes the tuning when its chain starts.
    sameId.EnableMultiAnim();
    // Nothing was copied to this one by hand; starting its chain made it fetch the values.
    EXPECT_FLOAT_EQ(sameId.multiAnimTriggerData->activeTime, 4);
    EXPECT_FLOAT_EQ(sameId.multiAnimList[0]->nextTime, 0.9f);
    // A chain of another template starts as well, but with the time it had.
    other.EnableMultiAnim();
    EXPECT_FLOAT_EQ(other.multiAnimTriggerData->activeTime, 2);
    // Destroyed at once and not at the end of a frame, so the check on the next line already has
    // to cope without a tool.
    destroyImmediate(tuned.object());
    EXPECT_FALSE(ObstacleComponentTestTool::CheckItem(sameId)) << "the tool is gone with its object";
}

// Builds the finished road model from the open piece and takes it down again, comparing the names
// of the objects seen at each stage.
TEST_F(RoadEditHostTest, ABuiltRoadModelIsTakenDownToItsStartMarkerAndTheEditorComesBack) {
    const RoadEditHost::ModelTeardown model = host->buildAndTearDownModel();
    for (const char* part : {"model", "start", "Point_A", "Point_B", "障碍方案1", "装饰方案1"})
        EXPECT_NE(std::find(model.built.begin(), model.built.end(), part), model.built.end()) << part;
    // Compared as a whole list: besides the piece itself and its start marker nothing may remain,
    // and in this order.
    EXPECT_EQ(model.left, (std::vector<std::string>{"Road_1_3", "start"}));
    // The editor's own part was switched off for the model and has to be on again, or the piece
    // could not be edited further.
    EXPECT_TRUE(model.editorOnAgain);
    EXPECT_EQ(*host->save(false), *DataSerializer::Serialize(*decode(original), SegmentFactory::Instance()))
        << "the piece itself is untouched";
}

TEST_F(RoadEditHostTest, TheBakingModelLaysEachTracksChunksAndThePieceSavesAsItDid) {
    // The count of chunks of the first track, from which the expected text below is put together.
    const size_t chunks = (*decode(original)->chunks)[0].size();
    // Taken from the host and not from the file, so the comparison after the baking shows what the
    // baking did and nothing else.
    const std::shared_ptr<SegmentSequence> before = decode(*host->save(true));
    const RoadEditHost::BakedModel model = host->bakeRoadModel();
    ASSERT_EQ(model.tracks.size(), decode(original)->chunks->size());
    // For three chunks this reads "track1: chunk1 chunk2 chunk3".
    std::string expected = "track1:";
    for (size_t i = 1; i <= chunks; ++i) expected += " chunk" + std::to_string(i);
    EXPECT_EQ(model.tracks[0], expected);
    EXPECT_TRUE(model.chunksOff) << "the editable chunks are put away while the model stands";
    EXPECT_TRUE(model.left.empty()) << "saving clears the piece's objects";
    EXPECT_TRUE(host->editor()->object().findChild("Chunks")) << "laid out again for editing";
    // The road and its obstacles save as they did; the builds, laid again for the baking, keep
    // their models and places (their turns come back through Euler angles, to a rounding).
    const std::shared_ptr<SegmentSequence> after = decode(*host->save(true));
    // Copies one part into an otherwise empty sequence and serialises that, so the road and the
    // obstacles can each be compared byte for byte while the builds, whose turns may differ a
    // little, stay out of it.
    auto part = [](const SegmentSequence& from, int which) {
        SegmentSequence only;
        if (which == 0) only.chunks = from.chunks;
        if (which == 1) only.obstacles = from.obstacles;
        return *DataSerializer::Serialize(only, SegmentFactory::Instance());
    };
    EXPECT_EQ(part(*after, 0), part(*before, 0));
    EXPECT_EQ(part(*after, 1), part(*before, 1));
    // An ASSERT, as the loops below read both lists at the same index.
    ASSERT_EQ(after->builds->size(), before->builds->size());
    for (size_t g = 0; g < before->builds->size(); ++g) {
        const auto& was = *(*before->builds)[g]->buildList;
        const auto& now = *(*after->builds)[g]->buildList;
        ASSERT_EQ(now.size(), was.size());
        for (size_t k = 0; k < was.size(); ++k) {
            // Builds are matched by their place in the list, so the baking must also keep their
            // order.
            EXPECT_EQ(now[k]->buildName, was[k]->buildName);
            EXPECT_EQ(now[k]->localPosition, was[k]->localPosition);
            // The distance between the two quaternions, with room for the rounding that the detour
            // through angles brings.
            EXPECT_LT(glm::distance(now[k]->localRotation, was[k]->localRotation), 1e-3f);
        }
    }
}

// The nodes are handed back to the caller and the piece is left alone, which the last comparison
// confirms.
TEST_F(RoadEditHostTest, ARoadsPathIsRemadeFromACurveAlongItsTrackAndThePieceStaysAsItIs) {
    std::vector<RoadEditHost::SplineNode> nodes;
    ASSERT_TRUE(host->remakeSplineNodes(5.5f, nodes, error)) << error;
    ASSERT_EQ(nodes.size(), 5u) << "one node per whole unit of the curve's time";
    for (size_t i = 0; i < nodes.size(); ++i) {
        // The names count from 1, the indices from 0.
        EXPECT_EQ(nodes[i].name, "point" + std::to_string(i + 1));
        if (i > 0) {
            EXPECT_GT(nodes[i].position.z, nodes[i - 1].position.z) << "along the track, " << i;
        }
    }
    // A time of 1.9 has one whole unit, which makes one node and no path. NaN compares false with
    // everything, so it needs a check that does not let it slip past.
    for (float duration : {1.9f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FALSE(host->remakeSplineNodes(duration, nodes, error));
        EXPECT_NE(error.find("two nodes"), std::string::npos) << error;
    }
    EXPECT_EQ(*host->save(false), *DataSerializer::Serialize(*decode(original), SegmentFactory::Instance()));
}

// The model is built and then asked to go while the playing flag is up: the call must leave both
// the model and the ground component where they are.
TEST(RoadModelTeardown, WhilePlayingNothingIsTakenDown) {
    content::setRoot(contentDir().string());
    World world;
    RoadEditHost host(contentDir().string());  // the pool and surfaces the model is built with
    // Set after the host is made and before the generator is used, so both of its calls below
    // happen in play.
    editing::setPlaying(true);
    SceneObject& road = SceneObject::create("Road_1_3");
    auto& generator = road.addComponent<RoadModelGenerator>();
    SceneObject& piece = SceneObject::create("piece", &road);
    // The piece is handed to the generator as base64 text on a child object, the form in which the
    // editing component holds it.
    piece.addComponent<SegmentGeneratorEditorBehavior>().encodedData =
        editing::toBase64(readFile(contentDir() / "Segments" / "Road_1_3.bytes"));
    generator.CreateRoadModel();
    // An ASSERT: without a model standing, the check after the deletion would say nothing about
    // it.
    ASSERT_TRUE(road.findChild("model"));
    generator.DeleteRoadMode();
    EXPECT_TRUE(road.findChild("model"));
    EXPECT_TRUE(road.getComponent<Ground>());
    // Takes the flag down again for the tests that follow.
    editing::setPlaying(false);
}

TEST(RoadModelFishes, TheFishModeHangsBelowTheRoot) {
    World world;
    SceneObject& root = SceneObject::create("Road_5_1");
    FishGroup& fishes = RoadModelConfig::CreateFishMode(root, FishGroupData{"Road_5_1", {}});
    // The returned component sits on a new child called "Fishes", so finding the child by name
    // leads to the same object.
    EXPECT_EQ(&fishes.object(), root.findChild("Fishes"));
    EXPECT_EQ(fishes.object().parent(), &root);
}

// Tries the two list helpers of the broken line with places inside, at the ends of and outside a
// list of three.
TEST(BrokenLineLists, AnEntryGoesInOrOutAtItsPlaceAndTheRestKeepTheirOrder) {
    const std::vector<int> list{1, 2, 3};
    const struct {
        int index;
        // The results of putting 9 in at that index, and of taking out what stands there.
        std::vector<int> added, cleared;
    } cases[] = {
        {0, {9, 1, 2, 3}, {2, 3}},     {1, {1, 9, 2, 3}, {1, 3}},    {3, {1, 2, 3, 9}, {1, 2, 3}},
        {-1, {9, 1, 2, 3}, {1, 2, 3}}, {7, {1, 2, 3, 9}, {1, 2, 3}},
    };
    // Adding holds the index to the list: -1 puts the entry first and 7 puts it last. Taking out
    // does not: at -1, 3 and 7 nothing stands there, so the list comes back as it was.
    for (const auto& c : cases) {
        EXPECT_EQ(BrokenLineAttribute::AddNewObject(list, 9, c.index), c.added) << c.index;
        EXPECT_EQ(BrokenLineAttribute::ClearObject(list, c.index), c.cleared) << c.index;
    }
    // Index 0 of an empty list is both its start and its end.
    EXPECT_EQ(BrokenLineAttribute::AddNewObject(std::vector<int>(), 4, 0), std::vector<int>{4});
}

// Adds and removes clips on a laid obstacle that flies a broken line, and checks that the old
// clips come back behind the new one in the saved record.
TEST(RoadEditHostLines, AClipAddedToOrTakenFromABrokenLineLandsInItsRecord) {
    constexpr int kPelican = 19;  ///< flies a broken line with its clips
    const Found pelican = findObstacle(kPelican);
    ASSERT_GE(pelican.obstacle, 0) << "no piece lays a pelican";
    std::printf("%s scheme %d obstacle %d\n", pelican.piece.c_str(), pelican.scheme, pelican.obstacle);
    content::setRoot(contentDir().string());
    World world;
    RoadEditHost host(contentDir().string());
    const std::vector<uint8_t> bytes = readFile(contentDir() / "Segments" / (pelican.piece + ".bytes"));
    std::string error;
    ASSERT_TRUE(host.open(bytes, pelican.piece, error)) << error;
    host.frames(1);
    // The two indices serve for the records and for the laid components alike, as both keep the
    // same order.
    const size_t s = size_t(pelican.scheme), o = size_t(pelican.obstacle);
    const auto before = decode(*host.save(true));
    const auto& was = *(*(*before->obstacles)[s]->obstacleInfoList)[o];
    // The list is absent when the line has no clips; the test then goes on with an empty one.
    const std::vector<std::shared_ptr<BrokenLineAnimEventData>> clips =
        was.brokenLineAnimEvent ? *was.brokenLineAnimEvent
                                : std::vector<std::shared_ptr<BrokenLineAnimEventData>>();
    const int n = int(clips.size());
    const int other = pelican.obstacle == 0 ? 1 : 0;  // an obstacle of another kind
    // An obstacle without a broken line has nothing to hold clips, and the message says so.
    EXPECT_FALSE(host.addLineClip(pelican.scheme, other, 0, error));
    EXPECT_NE(error.find("no broken line"), std::string::npos) << error;
    // A clip may go in at 0 to n, where n means after the last one.
    for (int at : {-1, n + 1})
        EXPECT_FALSE(host.addLineClip(pelican.scheme, pelican.obstacle, at, error)) << at;
    // To be taken out a clip must exist, so n is already outside: with two clips, index 2 is good
    // for adding but not for removing.
    for (int at : {-1, n})
        EXPECT_FALSE(host.removeLineClip(pelican.scheme, pelican.obstacle, at, error)) << at;
    // A clip "a" first, a new one after it, then "a" taken out: the new one leads the old clips.
    ASSERT_TRUE(host.addLineClip(pelican.scheme, pelican.obstacle, 0, error)) << error;
    ObstacleComponent& laid =
        *host.schemes()->GetSortedProxies()[s]->object().getComponentsInChildren<ObstacleComponent>(
            Inactive::Include)[o];
    // The name marks the first added clip, so the test can tell which of the two was taken out.
    laid.brokenLineAttribute.brokenLineEvent[0].animName = "a";
    ASSERT_TRUE(host.addLineClip(pelican.scheme, pelican.obstacle, 1, error)) << error;
    // Takes out the clip named "a"; the second new one moves up from index 1 to 0.
    ASSERT_TRUE(host.removeLineClip(pelican.scheme, pelican.obstacle, 0, error)) << error;
    host.frames(1);
    const auto after = decode(*host.save(true));
    const auto& now = *(*(*after->obstacles)[s]->obstacleInfoList)[o];
    ASSERT_TRUE(now.brokenLineAnimEvent);
    // Two added and one removed leaves one more than before.
    ASSERT_EQ(int(now.brokenLineAnimEvent->size()), n + 1);
    EXPECT_EQ((*now.brokenLineAnimEvent)[0]->animName.value_or(""), "");
    // Each old clip now stands one place further back, in the order it had.
    for (int i = 0; i < n; ++i)
        EXPECT_EQ((*now.brokenLineAnimEvent)[size_t(i + 1)]->animName, clips[size_t(i)]->animName) << i;
}

// Steps back along a track from a meeting point given as a node and a distance past it, then
// sideways and up.
TEST(KeyframePlacement, APointBackFromTheMeetingPointFollowsTheTrackAndGoesOnPastItsStart) {
    KeyframeAnimAttribute k;
    k.wayPointIndex = 1;
    // Node 1 lies at z = 10, and 5 past it makes 15.
    k.deltaDistance = 5;  // 15 along the straight track
    // Three nodes, 10 apart on a straight line, so that every expected point can be worked out in
    // the head.
    const std::vector<glm::vec3> track{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}};
    const struct {
        float back, right, height;
        glm::vec3 expected;
    } cases[] = {
        {3, 0, 0, {0, 0, 12}},
        {8, 0, 0, {0, 0, 7}},
        {20, 0, 0, {0, 0, -5}},
        {0, 2, 1, {2, 1, 15}},
    };
    // Going back 3 stays on the same stretch, 15 - 3 = 12. Going back 8 crosses the node at 10 and
    // ends at 7. Going back 20 leaves the track, whose first stretch is carried on straight to -5.
    for (const auto& c : cases) {
        const glm::vec3 at = k.GetPoint(track, c.back, c.right, c.height);
        EXPECT_NEAR(glm::distance(at, c.expected), 0, 1e-4f) << c.back << " " << c.right;
    }
}

// Sets a walking obstacle to start by keyframe, first with values that must be held to their
// range, then with ordinary ones, and compares the points worked out with the stored record and
// the marks drawn in the view.
TEST(RoadEditHostKeyframes, AMoverStartedByKeyframeIsPlacedAgainstTheRunnerAndStoredSo) {
    constexpr int kCrab = 17;  ///< walks between two points
    const Found crab = findObstacle(kCrab);
    ASSERT_GE(crab.obstacle, 0) << "no piece lays a walking crab";
    std::printf("%s scheme %d obstacle %d\n", crab.piece.c_str(), crab.scheme, crab.obstacle);
    content::setRoot(contentDir().string());
    World world;
    RoadEditHost host(contentDir().string());
    const std::vector<uint8_t> bytes = readFile(contentDir() / "Segments" / (crab.piece + ".bytes"));
    std::string error;
    ASSERT_TRUE(host.open(bytes, crab.piece, error)) << error;
    host.frames(1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A time that is no number is refused, while one that is just too long is taken and cut down,
    // as the next calls show.
    EXPECT_FALSE(host.startByKeyframe(crab.scheme, crab.obstacle, nan, 20, error));
    EXPECT_FALSE(host.startByKeyframe(crab.scheme, 999, 0.5f, 20, error));
    // Far too long a time and a runner going backwards: both are accepted, and the record shows
    // what they were held to.
    ASSERT_TRUE(host.startByKeyframe(crab.scheme, crab.obstacle, 1e6f, -3, error)) << error;
    host.frames(1);
    const size_t s = size_t(crab.scheme), o = size_t(crab.obstacle);
    ObstacleComponent& laid =
        *host.schemes()->GetSortedProxies()[s]->object().getComponentsInChildren<ObstacleComponent>(
            Inactive::Include)[o];
    const MoveObstacleAttribute& move = laid.moveObstacleAttribute;
    // The walk from where the crab stands to its end point, not the stretch between the offsets.
    const float moveTime = glm::length(move.PointB) / move.Speed;
    // Makes sure that the two lengths differ on this crab; otherwise the test could not tell which
    // of them the time was made from.
    ASSERT_GT(std::abs(glm::length(move.PointB) - glm::distance(move.PointA, move.PointB)), 0.1f);
    // The crab's velocity: its direction is that from A to B, though the length of the walk is
    // not.
    const glm::vec3 walk = glm::normalize(move.PointB - move.PointA) * move.Speed;
    const auto after = decode(*host.save(true));
    const auto& stored = *(*(*after->obstacles)[s]->obstacleInfoList)[o];
    EXPECT_EQ(stored.activeType, int(ActiveType::关键帧激活));
    ASSERT_TRUE(stored.keyframeAttribute);
    const KeyframeAnimAttributeData& k = *stored.keyframeAttribute;
    // The million asked for is cut to the length of the walk, and the runner's speed of -3 to
    // zero.
    EXPECT_FLOAT_EQ(k.time, moveTime) << "held to the time the walk takes";
    EXPECT_FLOAT_EQ(k.playerSpeed, 0) << "no runner runs backwards";
    // It meets the runner as far along as it walks in the look-ahead and its time, at most the walk.
    const float t = std::min(moveTime, KeyframeAnimAttribute::RespondTime() + k.time);
    const glm::vec3 expected = walk * t;
    EXPECT_NEAR(glm::distance(k.position, expected), 0, 1e-4f);
    // Placed for a runner at 20 with its clip due 0.25 s after it starts, it meets the runner along
    // the road, and starts 20 × 0.25 of road before the point one look-ahead back.
    ASSERT_TRUE(host.startByKeyframe(crab.scheme, crab.obstacle, 0.25f, 20, error)) << error;
    host.frames(1);
    // Looked up again after the second call, so the values read are those of the obstacle standing
    // now.
    ObstacleComponent& relaid =
        *host.schemes()->GetSortedProxies()[s]->object().getComponentsInChildren<ObstacleComponent>(
            Inactive::Include)[o];
    const KeyframeAnimAttribute& placed = *relaid.moveObstacleAttribute.keyframeAttribute;
    EXPECT_GE(placed.wayPointIndex, 0) << "the crab walks on the road";
    EXPECT_GE(placed.deltaDistance, 0);
    // A runner at 20 covers 20 * 0.25 = 5 in the time by which the clip is delayed.
    EXPECT_NEAR(glm::distance(placed.targetPos, placed.respondPos), 5, 0.05f);
    // The view marks the three points: green where it meets the runner, red where it starts, blue
    // one look-ahead back.
    auto marked = [&](glm::vec4 colour, glm::vec3 at) {
        // The marks may hold many other things, so one sphere of the right colour at the right
        // place is enough.
        return std::any_of(editing::Gizmos::marks().begin(), editing::Gizmos::marks().end(),
                           [&](const auto& m) {
                               return m.kind == editing::Mark::Kind::Sphere && m.color == colour &&
                                      glm::distance(m.a, at) < 1e-3f;
                           });
    };
    // The start and look-ahead points are kept in the scheme's space, the meeting point in the
    // crab's own, so each is turned and moved by its own object before it is looked for among the
    // marks.
    const SceneObject& scheme = *relaid.object().parent();
    const glm::vec3 meets = relaid.object().rotation() * placed.position + relaid.object().position();
    EXPECT_TRUE(marked(editing::colors::green, meets));
    EXPECT_TRUE(marked(editing::colors::red, scheme.rotation() * placed.targetPos + scheme.position()));
    EXPECT_TRUE(marked(editing::colors::blue, scheme.rotation() * placed.respondPos + scheme.position()));
    const auto again = decode(*host.save(true));
    // The name is bound to the record inside the decoded piece, which the line above keeps alive.
    const auto& placedStored = *(*(*again->obstacles)[s]->obstacleInfoList)[o]->keyframeAttribute;
    EXPECT_EQ(placedStored.wayPointIndex, placed.wayPointIndex);
    EXPECT_FLOAT_EQ(placedStored.deltaDistance, placed.deltaDistance);
}

// Remakes a piece's path from the curve on the same object, once with a curve that is long enough
// and once with one that is too short.
TEST(GroundSplineNodes, ThePathIsRemadeFromTheCurveOneNodePerUnitOfItsTime) {
    World world;
    Ground& piece = SceneObject::create("Road_1_9").addComponent<Ground>();
    SplineInterpolator& curve = piece.object().addComponent<HermiteSpline>().interpolator;
    // Five points, 10 apart, at the times 0 to 4: the curve lasts 4 and so yields four nodes, one
    // fewer than it has points.
    for (int i = 0; i <= 4; ++i) curve.addPoint({0, 0, 10.0f * float(i)}, glm::quat(1, 0, 0, 0), float(i));
    SceneObject& holder = SceneObject::create("SplinePoints", &piece.object());
    // A leftover child, which must be gone when the four new nodes are counted.
    SceneObject::create("stale", &holder);
    piece.CreateSplineNode();
    ASSERT_EQ(piece.trackNode.size(), 4u);
    ASSERT_EQ(holder.children().size(), 4u) << "the old nodes are gone";
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(piece.trackNode[i]->name(), "point" + std::to_string(i + 1));
        EXPECT_EQ(piece.trackNode[i]->parent(), &holder);
        // The four nodes are spread from the curve's start to its end, a third apart: 0, 13.33,
        // 26.67 and 40.
        EXPECT_NEAR(piece.trackNode[i]->position().z, 40.0f * float(i) / 3.0f, 1e-3f) << i;
    }
    // A curve shorter than two units of time makes no path: the one there stays.
    Ground& shorter = SceneObject::create("Road_1_10").addComponent<Ground>();
    SplineInterpolator& brief = shorter.object().addComponent<HermiteSpline>().interpolator;
    brief.addPoint({0, 0, 0}, glm::quat(1, 0, 0, 0), 0);
    // A length of 1.5 has one whole unit, so just one node would come out.
    brief.addPoint({0, 0, 5}, glm::quat(1, 0, 0, 0), 1.5f);
    // Two nodes borrowed from the other piece stand in as the path that must survive.
    shorter.trackNode = {piece.trackNode[0], piece.trackNode[3]};
    shorter.CreateSplineNode();
    EXPECT_EQ(shorter.trackNode.size(), 2u);
    // The call gives up before it makes a holder for the nodes.
    EXPECT_FALSE(shorter.object().findChild("SplinePoints"));
}

// Draws a piece without a path and then with one of three nodes, and sorts the marks by kind and
// colour to count them.
TEST(SceneryMarks, APieceIsMarkedByItsPathsNodesAndQuads) {
    World world;
    using editing::Mark;
    // The marks gather in a list shared by everything that draws, so it is emptied before and
    // after.
    editing::Gizmos::clear();
    Ground& piece = SceneObject::create("Road_1_9").addComponent<Ground>();
    piece.DrawGizmos();
    EXPECT_TRUE(editing::Gizmos::marks().empty()) << "a piece without paths shows nothing";
    GroundTrackNode path;
    for (float z : {0.f, 10.f, 20.f}) {
        SceneObject& node = SceneObject::create("point", &piece.object());
        node.setPosition({0, 0, z});
        path.nodes.emplace_back(node);
    }
    // The path goes into the list of tracks, which is where the drawing takes it from.
    piece.trackNodes = {path};
    piece.DrawGizmos();
    int along = 0, up = 0, outline = 0;
    std::vector<std::string> icons;
    // Each mark belongs to one of four groups: icons, lines along the path, posts standing on the
    // nodes, and the outline of the road.
    for (const Mark& mark : editing::Gizmos::marks()) {
        if (mark.kind == Mark::Kind::Icon) {
            icons.push_back(mark.text);
        } else if (mark.color == glm::vec4(0, 0.5f, 0.5f, 1)) {
            ++along;
        } else if (mark.color == editing::colors::yellow) {
            ++up;
            // A post goes straight up from its node and is 4 high.
            EXPECT_NEAR(glm::distance(mark.b, mark.a + glm::vec3(0, 4, 0)), 0, 1e-4f);
        } else if (mark.color == editing::colors::magenta) {
            ++outline;
            // The path runs along x = 0, so both edges of the road lie 5 away from it.
            EXPECT_NEAR(std::abs(mark.a.x), 5, 1e-4f) << "half-width 5";
        }
    }
    // Three nodes have two stretches between them, three posts, and a quad for each stretch.
    EXPECT_EQ(along, 2);
    EXPECT_EQ(up, 3);
    EXPECT_EQ(outline, 8) << "two quads of four sides";
    EXPECT_EQ(icons, (std::vector<std::string>{"TargetPosition_A.png", "TargetPosition_B.png"}));
    editing::Gizmos::clear();
}

// Gives one container both a stretch between two points and a curve, and checks that its type
// alone decides which of them is drawn.
TEST(SceneryMarks, AContainerIsMarkedByTheMovementOfItsTypeOnly) {
    World world;
    struct Case {
        int type;
        size_t lines;  // the two-point stretch is one line, the curve one line per hundredth of its time
        glm::vec4 color;
    };
    // A type that is neither (2) draws nothing.
    const Case cases[] = {{0, 1, editing::colors::yellow}, {1, 200, editing::colors::green}, {2, 0, {}}};
    // Containers of earlier rounds stay in the world, but only the one made in this round is drawn
    // and the marks are emptied first.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        editing::Gizmos::clear();
        SceneObject& holder = SceneObject::create("障碍组容器1");
        holder.setPosition({0, 0, 10});
        ObstacleContainer& container = holder.addComponent<ObstacleContainer>();
        holder.addComponent<HermiteSpline>();
        container.type = static_cast<ObstacleContainerType>(k.type);
        container.moveObstacleAttribute.child = holder;
        // The stretch runs sideways at z = 10 while the curve runs along z from 10 to 20, so the
        // end of the last mark shows which one was drawn.
        container.moveObstacleAttribute.pointA = {0, 0, 10};
        container.moveObstacleAttribute.pointB = {4, 0, 10};
        for (float z : {10.f, 20.f}) {
            SceneObject& node = SceneObject::create("node", &holder);
            node.setPosition({0, 0, z});
            container.splineAttribute.mTransforms.emplace_back(node);
        }
        // The curve is drawn in steps of a hundredth, so a time of 2 makes 200 lines.
        container.splineAttribute.Duration = 2;
        // Left open, the curve ends at its last node; closed, it would run back to the first.
        container.splineAttribute.AutoClose = false;
        container.DrawGizmos();
        const auto& marks = editing::Gizmos::marks();
        if (k.type == 1)
            ASSERT_NEAR(double(marks.size()), double(k.lines), 1.0);  // the last step may fall short
        else
            ASSERT_EQ(marks.size(), k.lines);
        // The third type draws nothing, so there is no first or last mark to read.
        if (marks.empty()) continue;
        EXPECT_EQ(marks.front().color, k.color);
        EXPECT_EQ(marks.front().a, glm::vec3(0, 0, 10));
        EXPECT_NEAR(marks.back().b.z, k.type == 0 ? 10 : 20, 1e-3f);
    }
    editing::Gizmos::clear();
}

// Draws a scheme whose enemy list has one enemy and one empty entry, with its marks switched off
// and then on.
TEST(SceneryMarks, AGroupMarksItsEnemyPlacementsOnlyWhenAskedTo) {
    World world;
    SceneObject& scheme = SceneObject::create("障碍方案1");
    ObstacleGroup& group = scheme.addComponent<ObstacleGroup>();
    SceneObject& enemy = SceneObject::create("怪物", &scheme);
    enemy.setPosition({2, 0, 30});
    enemy.setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));  // its up is -x
    group.enemys.emplace_back(&enemy.addComponent<EnemyControl>());
    // An empty entry in the list must be passed over and not followed.
    group.enemys.emplace_back();  // a placement gone since
    editing::Gizmos::clear();
    group.DrawGizmos();
    EXPECT_TRUE(editing::Gizmos::marks().empty()) << "off by default";
    // Nothing else changes between the two draws, so the flag alone accounts for the mark.
    group.showGizmos = true;
    group.DrawGizmos();
    const auto& marks = editing::Gizmos::marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].kind, editing::Mark::Kind::Box);
    EXPECT_EQ(marks[0].color, editing::colors::green);
    // Up turned by 90 degrees about z points along -x, and half a unit of that from x = 2 gives
    // 1.5.
    EXPECT_LT(glm::distance(marks[0].a, glm::vec3(1.5f, 0, 30)), 1e-4f) << "half a unit along its own up";
    editing::Gizmos::clear();
}

// Draws the same build three times into one list and expects two lines, as the last draw adds
// none.
TEST(SceneryMarks, AMovingBuildIsMarkedFromWhereItStandsOrStartedToItsEndPoint) {
    World world;
    editing::Gizmos::clear();
    BuildComponent& build = SceneObject::create("build").addComponent<BuildComponent>();
    build.object().setPosition({1, 0, 2});
    // The target is an offset: from (1, 0, 2) it leads to (1, 0, 7).
    build.target = {0, 0, 5};
    build.DrawGizmos();
    build.showEffect = true;
    // With the effect shown the line no longer depends on where the object stands: its x is 0, not
    // 1, and it ends at this point.
    build.startPos = {0, 0, 10};
    build.DrawGizmos();
    build.moveType = BuildComponent::MoveType::旋转;
    build.DrawGizmos();  // a turning build has no stretch to mark
    const auto& marks = editing::Gizmos::marks();
    // An ASSERT, since both entries are read below.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].color, editing::colors::yellow);
    EXPECT_EQ(marks[0].a, glm::vec3(1, 0, 2));
    EXPECT_EQ(marks[0].b, glm::vec3(1, 0, 7));
    EXPECT_EQ(marks[1].a, glm::vec3(0, 0, 5));
    EXPECT_EQ(marks[1].b, glm::vec3(0, 0, 10));
    editing::Gizmos::clear();
}

namespace {

/// A content folder of its own: a piece's template with a still and a moving spawn point, the
/// obstacle template the pool hands out for kind 0, and the run scene naming it.
class TemplateEditHostTest : public testing::Test {
protected:
    // Writes the small content folder file by file and sets it as the root last, when the scene
    // and templates that name one another are all there.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("template_edit_host_" + std::to_string(::getpid()));
        fs::create_directories(dir / "scenes");
        fs::create_directories(dir / "templates" / "Build");
        fs::create_directories(dir / "templates" / "Obstacle");
        // The order of the names in the spawn manager decides which template belongs to which
        // kind, and Stone is the first.
        write("scenes/Levels.xml",
              R"(<Scene><Object name="Managers"><SpawnManager prefabNames="Stone"/></Object></Scene>)");
        write("templates/Obstacle/Stone.xml", R"(<Object name="Stone"><ObstacleMotorCS/></Object>)");
        // The comment inside the text matters: a later check wants it back after the file has been
        // opened, edited and saved.
        write("templates/Build/spawns.xml", R"(<Object name="spawns">
  <!-- two rocks and a mover, arranged by hand -->
  <Object name="Rocks">
    <ObjectSpawn type="Shikuai1"/>
    <Object name="a" at="-2 0 4" rotation="0 90 0" scale="1 2 1"/>
    <Object name="b" at="2 0 8"/>
  </Object>
  <Object name="Movers">
    <MoveObjectSpawn type="Shikuai1"/>
    <Object name="m" at="0 1 3"><ObstacleMotorCS Speed="6" PointB="0 0 -5" MinDis="0.5"/></Object>
  </Object>
</Object>)");
        content::setRoot(dir.string());
    }
    // Sets the root back to the real content before the folder goes, so that later tests do not
    // look in a folder that no longer exists.
    void TearDown() override {
        content::setRoot(contentDir().string());
        fs::remove_all(dir);
    }
    // The stream closes at the end of the statement, so the text is on disk when the call returns.
    // An existing file is replaced.
    void write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }

    // Carries the process id in its name, so that runs side by side do not share a folder.
    fs::path dir;
    World world;
    std::string error;
};

}  // namespace

// Goes the whole way round twice: children taken up as placements, saved and loaded, then laid as
// objects again, saved and loaded. What is loaded the second time must match the text first
// written.
TEST_F(TemplateEditHostTest, TheSpawnButtonsTurnChildrenIntoPlacementsAndBackAndTheTemplateKeepsThem) {
    std::string saved;
    {
        // The host lives in a block of its own, so it is gone before its saved text replaces the
        // file and the template is loaded from it.
        TemplateEditHost host(dir.string());
        ASSERT_TRUE(host.open("Build/spawns", error)) << error;
        ASSERT_TRUE(host.editSpawnPoint("Rocks", TemplateEditHost::SpawnEdit::Take, error)) << error;
        ASSERT_TRUE(host.editSpawnPoint("Movers", TemplateEditHost::SpawnEdit::Take, error)) << error;
        // Taking up the placements removes the children they were read from.
        EXPECT_TRUE(host.children("Rocks")->empty());
        saved = host.save();
    }
    write("templates/Build/spawns.xml", saved);
    // Templates once read are cached, so without this the old text could be used in place of the
    // one just written.
    content::clearCache();

    // The saved template holds the placements and no child: what a run's pool would place.
    SceneObject& piece = content::instantiate("Build/spawns");
    // The two kinds of spawn point are separate components: one keeps lists of places, turns and
    // sizes, the other one record per mover.
    auto* rocks = piece.findChild("Rocks")->getComponent<ObjectSpawn>();
    auto* movers = piece.findChild("Movers")->getComponent<MoveObjectSpawn>();
    ASSERT_TRUE(rocks && movers);
    EXPECT_EQ(rocks->object().childCount(), 0u);
    EXPECT_EQ(movers->object().childCount(), 0u);
    ASSERT_EQ(rocks->objPosition.size(), 2u);
    EXPECT_EQ(rocks->objPosition[0], glm::vec3(-2, 0, 4));
    EXPECT_EQ(rocks->objScale[0], glm::vec3(1, 2, 1));
    // The dot product of two unit quaternions is 1 when they are the same turn; the file writes
    // the angle in degrees.
    EXPECT_NEAR(glm::dot(rocks->objRotation[0], glm::quat(glm::radians(glm::vec3(0, 90, 0)))), 1, 1e-5);
    EXPECT_EQ(rocks->objPosition[1], glm::vec3(2, 0, 8));
    ASSERT_EQ(movers->objAttribute.size(), 1u);
    // A mover's record holds its place together with the speed, end point and distance of its
    // motor, all read from the child it replaces.
    EXPECT_EQ(movers->objAttribute[0].localPosition, glm::vec3(0, 1, 3));
    EXPECT_EQ(movers->objAttribute[0].Speed, 6);
    EXPECT_EQ(movers->objAttribute[0].PointB, glm::vec3(0, 0, -5));
    EXPECT_FLOAT_EQ(movers->objAttribute[0].MinDis, 0.5f);
    // Taken away before the same template is opened in a new host.
    destroyImmediate(piece);

    // Opened again, the other button lays the objects back where they were, from the kind's template,
    // and a second press with children standing lays none more.
    TemplateEditHost host(dir.string());
    ASSERT_TRUE(host.open("Build/spawns", error)) << error;
    ASSERT_TRUE(host.editSpawnPoint("Rocks", TemplateEditHost::SpawnEdit::Make, error)) << error;
    // The second press finds children standing and adds none, so two are counted below and not
    // four. It still reports success.
    ASSERT_TRUE(host.editSpawnPoint("Rocks", TemplateEditHost::SpawnEdit::Make, error)) << error;
    auto children = host.children("Rocks");
    ASSERT_EQ(children->size(), 2u);
    // The objects are copies of the template that belongs to the kind, not of the children "a" and
    // "b", whose names are not kept.
    EXPECT_EQ((*children)[0].name, "Stone(Clone)");
    EXPECT_EQ((*children)[0].position, glm::vec3(-2, 0, 4));
    EXPECT_EQ((*children)[1].position, glm::vec3(2, 0, 8));
    ASSERT_TRUE(host.editSpawnPoint("Movers", TemplateEditHost::SpawnEdit::Make, error)) << error;
    const std::string remade = host.save();
    // A laid object is written as a use of its template, so the file does not repeat what the
    // template already says.
    EXPECT_NE(remade.find(R"(use="Obstacle/Stone")"), std::string::npos) << remade;
    EXPECT_NE(remade.find("arranged by hand"), std::string::npos) << "the file's own text stays";

    // Saved, the mover laid back keeps its placement's motor, not its template's.
    write("templates/Build/spawns.xml", remade);
    content::clearCache();
    SceneObject& again = content::instantiate("Build/spawns");
    // The one child is the mover laid back by the button.
    SceneObject* mover = again.findChild("Movers")->child(0);
    ASSERT_TRUE(mover);
    const ObstacleMotorCS* motor = mover->getComponent<ObstacleMotorCS>();
    ASSERT_TRUE(motor);
    EXPECT_EQ(mover->localPosition(), glm::vec3(0, 1, 3));
    // Stone's own motor has none of these values written, so they can only come from the
    // placement.
    EXPECT_EQ(motor->Speed, 6);
    EXPECT_EQ(motor->PointB, glm::vec3(0, 0, -5));
    EXPECT_FLOAT_EQ(motor->MinDis, 0.5f);
    destroyImmediate(again);
}

// Tries what must be turned down: templates that cannot be opened, an object without a spawn
// point, and one that another file describes.
TEST_F(TemplateEditHostTest, AButtonWithoutASpawnPointOrOnAnObjectTheFileDoesNotWriteIsRefused) {
    // The outer template takes in the other one by name, so Rocks can be seen in its tree but is
    // written in spawns.xml.
    write("templates/Build/outer.xml", R"(<Object name="outer"><Object use="Build/spawns"/></Object>)");
    TemplateEditHost host(dir.string());
    // A template that does not exist, and a path that leads out of the templates folder to a file
    // that does exist.
    EXPECT_FALSE(host.open("Build/none", error));
    EXPECT_FALSE(host.open("../scenes/Levels", error));
    ASSERT_TRUE(host.open("Build/outer", error)) << error;
    // The outer object itself has no spawn component for the button to act on.
    EXPECT_FALSE(host.editSpawnPoint("", TemplateEditHost::SpawnEdit::Take, error));
    EXPECT_NE(error.find("no spawn point"), std::string::npos) << error;
    // Rocks does have a spawn point, but saving the outer template could not store the change, so
    // the press is refused for that reason.
    EXPECT_FALSE(host.editSpawnPoint("spawns/Rocks", TemplateEditHost::SpawnEdit::Take, error));
    EXPECT_NE(error.find("does not write"), std::string::npos) << error;
    EXPECT_EQ(host.children("spawns/Rocks")->size(), 2u) << "a refused press changes nothing";
}
