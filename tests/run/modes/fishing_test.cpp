// The fishing run's rolls and its gun: which species, shark and award map a roll chooses, and a
// volley that has no configuration for its bullet type, which is not paid for. And the editor's
// fish group buttons, which never lose a road's groups.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "../obstacles/obstacle_fixture.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/canvas/widgets/button.h"
#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_spline.h"
#include "road/format/xml_reader.h"
#include "run/modes/fish/awards/fish_award_level_manager.h"
#include "run/modes/fish/fish/fish_species_data.h"
#include "run/modes/fish/gun/shot_manager.h"
#include "run/modes/fish/gun/shot_sigle.h"
#include "run/modes/fish/gun/shot_ui_test.h"
#include "run/modes/fish/placing/fish_group.h"
#include "run/modes/fish/placing/fish_level_group.h"
#include "run/modes/fish/placing/fish_spline_manager.h"

namespace {

// The probability is an upper threshold for the roll and not a share, so the entries of a table
// have to rise.
FishSpeciesData entry(int fish, int threshold) {
    FishSpeciesData e;
    e.fishIds = {fish};
    e.probability = threshold;
    return e;
}

TEST(FishRollTest, ThresholdsChooseTheFirstEntryAboveTheRoll) {
    const std::vector<FishSpeciesData> half{entry(1, 50), entry(2, 100)};
    const std::vector<FishSpeciesData> gap{entry(1, 50), entry(2, 80)};
    // The comparison is strict: a roll of 49 is below 50 and picks the first entry, while 50 falls
    // to the second. A table ending at 80 places nothing for rolls from 80 to 99.
    struct Case {
        const std::vector<FishSpeciesData>* table;
        int roll;
        int fish;  ///< 0: nothing placed
    } cases[] = {{&half, 0, 1}, {&half, 49, 1}, {&half, 50, 2}, {&half, 99, 2},
                 {&gap, 79, 2}, {&gap, 80, 0},  {&gap, 99, 0}};
    for (const Case& c : cases) {
        const FishSpeciesData* chosen = FishSpeciesData::choose(*c.table, c.roll);
        EXPECT_EQ(chosen ? chosen->fishIds[0] : 0, c.fish) << "roll " << c.roll;
    }
}

TEST(FishRollTest, SharksAndMapsFallBackOnTheLastAndAnEmptyListChoosesNone) {
    // Numbers the sharks from 1 in list order, so an expected id tells directly which entry was
    // chosen.
    auto sharks = [](std::vector<int> thresholds) {
        std::vector<FishAwardShark> list;
        for (int i = 0; i < int(thresholds.size()); ++i)
            list.push_back({.fishId = i + 1, .probability = thresholds[i]});
        return list;
    };
    const auto rising = sharks({30, 70, 100});
    for (auto [roll, fish] : {std::pair{29, 1}, {30, 2}, {99, 3}})
        EXPECT_EQ(FishAwardLevelManager::chooseShark(rising, roll)->fishId, fish) << "roll " << roll;
    // Unlike the species table, a roll above the last threshold still yields a shark: 95 is past
    // 90 and gets the third.
    EXPECT_EQ(FishAwardLevelManager::chooseShark(sharks({30, 60, 90}), 95)->fishId, 3)
        << "none above: the last";
    EXPECT_EQ(FishAwardLevelManager::chooseShark({}, 10), nullptr);

    // Weights 1 and 3 add up to 4, so the first map covers rolls up to 0.25 and the second the
    // rest. 0.2 therefore gives "a" and 0.3 gives "b".
    std::vector<FishAwardProbVO> maps{{"a", 5, 1}, {"b", 5, 3}};
    EXPECT_EQ(FishAwardLevelManager::chooseMap(maps, 0.2f)->mapName, "a");
    EXPECT_EQ(FishAwardLevelManager::chooseMap(maps, 0.3f)->mapName, "b");
    // The choice writes to the list it is given: 3 of 4 becomes 75. This is why the maps are not
    // const here.
    EXPECT_FLOAT_EQ(maps[1].prob, 75) << "each entry's share is noted";
    // Weights adding up to 0 leave no entry above the roll, so the last one is taken.
    std::vector<FishAwardProbVO> weightless{{"a", 5, 0}, {"b", 5, 0}};
    EXPECT_EQ(FishAwardLevelManager::chooseMap(weightless, 0)->mapName, "b");
    std::vector<FishAwardProbVO> none;
    EXPECT_EQ(FishAwardLevelManager::chooseMap(none, 0.5f), nullptr);
}

/// The gun with its test purse, a camera over the river and the surface the touch aims at.
class FishGunTest : public ObstacleTest {
protected:
    FishGunTest() {
        // Written to disk before any test fires, since the gun's entries refer to the shot by this
        // template path.
        put("templates/Shot/Dart.xml",
            R"(<Object name="Dart" tag="Shot"><ShotDart/><SphereCollider isTrigger="true" radius="0.5"/></Object>)");
        SceneObject& eye = SceneObject::create("Eye");
        eye.setPosition({0, 4, -5});
        // Tilts the view 20 degrees down. From a height of 4 the centre ray meets the river about
        // 11 units ahead, near z 6, which is on the surface.
        eye.setRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0)));
        eye.addComponent<Camera>();
        SceneObject& holder = SceneObject::create("ShotManager");
        SceneObject& surface = SceneObject::create("ShotSurface", &holder);
        BoxCollider& box = surface.addComponent<BoxCollider>();
        box.isTrigger = true;
        // With a length of 64 the box reaches from z 0 to 64, and it is 5 wide to each side.
        box.center = {0, 0, 32};
        box.size = {10, 0.2f, 64};
        surface.setLayer(layers::index("ShotSurface"));
        gun = &holder.addComponent<ShotManager>();
        gun->shotSurface = &surface;
        purse = &holder.addComponent<ShotUITest>();
        world.step();
    }
    // Touches the middle of the screen. SetTouchDown only records the touch, and the step
    // afterwards lets the gun act on it.
    void touch() {
        const glm::vec2 screen = glm::vec2(Canvas::screenPixels());
        gun->SetTouchDown({screen.x / 2, screen.y / 2, 0}, -1);
        world.step();
    }
    ShotManager* gun = nullptr;
    ShotUITest* purse = nullptr;
};

TEST_F(FishGunTest, AVolleyWithoutAShotForItsTypeIsNotPaidAndOneWithItFlies) {
    // The template list is still empty at this point. The purse must stay full, so the gun has to
    // find its template before it takes payment.
    purse->type = ShotType::导弹_2;  // no template for this type
    touch();
    EXPECT_EQ(purse->gold, 2000) << "nothing paid for a volley that cannot fly";
    EXPECT_TRUE(gun->activeList.empty());

    gun->templateList.push_back({.type = ShotType::导弹_2, .templatePath = "Shot/Dart"});
    purse->count = 3;
    touch();
    // A volley has one price whatever its number of shots: three fly here and goldSigle is paid
    // once.
    EXPECT_EQ(purse->gold, 2000 - purse->goldSigle);
    ASSERT_EQ(gun->activeList.size(), 3u);
    // Shots are listed from left to right, so the first and third are two gaps of 4 apart.
    const float left = gun->activeList[0]->object().localPosition().x;
    const float right = gun->activeList[2]->object().localPosition().x;
    EXPECT_NEAR(right - left, 8, 1e-3) << "three shots 4 apart, centred on the aim";
    EXPECT_FALSE(gun->shotDown) << "the next volley needs a new touch";
}

// Only a button keeps the touch from the gun; the pictures of the fishing display let it through.
TEST_F(FishGunTest, ATouchOverAPictureShootsAndOneOverAButtonDoesNot) {
    gun->templateList.push_back({.type = ShotType::导弹_2, .templatePath = "Shot/Dart"});
    purse->type = ShotType::导弹_2;
    SceneObject& canvas = SceneObject::create("Canvas");
    canvas.addComponent<RectTransform>();
    canvas.addComponent<Canvas>();
    SceneObject& backdrop = SceneObject::create("FishDisplay", &canvas);
    // Covers the whole design area, so the touch in the middle is certain to be over the picture.
    backdrop.addComponent<RectTransform>().size = Canvas::designSize();
    backdrop.addComponent<UiImage>();
    touch();
    EXPECT_EQ(purse->gold, 2000 - purse->goldSigle) << "a picture is no button";

    SceneObject& pause = SceneObject::create("Pause", &canvas);
    pause.addComponent<RectTransform>().size = {200, 200};
    pause.addComponent<Button>();
    // The label has a picture but no button of its own. The touch is kept from the gun only if the
    // search goes on from the label to its parent.
    SceneObject& label = SceneObject::create("Label", &pause);
    label.addComponent<RectTransform>().size = {100, 100};
    label.addComponent<UiImage>();
    touch();
    // The same amount as after the first touch, so this one cost nothing.
    EXPECT_EQ(purse->gold, 2000 - purse->goldSigle) << "the label's button takes the touch";
}

// A touch whose ray misses the river (the sky above it) wants no volley, and says so as an error.
TEST_F(FishGunTest, ATouchOnTheSkyFiresNothingAndIsReportedAsAnError) {
    gun->templateList.push_back({.type = ShotType::导弹_2, .templatePath = "Shot/Dart"});
    purse->type = ShotType::导弹_2;
    LogCapture log;
    const glm::vec2 screen = glm::vec2(Canvas::screenPixels());
    // One pixel below the full height is the top row, as y grows upward here. The ray from there
    // passes above the river.
    gun->SetTouchDown({screen.x / 2, screen.y - 1, 0}, -1);
    world.step();
    EXPECT_EQ(purse->gold, 2000);
    EXPECT_TRUE(gun->activeList.empty());
    // The touch is used up although it hit nothing. Otherwise the gun would try again and report
    // the error on each later step.
    EXPECT_FALSE(gun->shotDown);
    bool reported = false;
    // Level and text must match in the same entry, so an unrelated error together with a milder
    // message of this text does not count.
    for (const LogCapture::Entry& e : log.entries())
        reported = reported || (e.level == LogLevel::Error &&
                                e.text.find("点击屏幕出错,超出范围！") != std::string::npos);
    EXPECT_TRUE(reported);
}

TEST_F(FishGunTest, AShipLevelWithoutABulletTypeFiresNothingPaysNothingAndSaysSoOnce) {
    gun->templateList.push_back({.type = ShotType::导弹_2, .templatePath = "Shot/Dart"});
    purse->type = static_cast<ShotType>(-1);  // the bonus rows' "none"
    LogCapture log;
    // Touched twice on purpose: both touches must be free of charge, but the message may appear
    // once.
    touch();
    touch();
    EXPECT_EQ(purse->gold, 2000);
    EXPECT_TRUE(gun->activeList.empty());
    size_t said = 0;
    // A match adds 1 and a miss 0, so this counts entries and not occurrences within an entry.
    for (const LogCapture::Entry& e : log.entries()) said += e.text.find("子弹类型 -1") != std::string::npos;
    EXPECT_EQ(said, 1u);
}

TEST_F(FishGunTest, ADartTypeFliesItsDartsAndTheirClassIsTheTypesHighBits) {
    gun->templateList.push_back({.type = ShotType::导弹_2, .templatePath = "Shot/Dart"});
    // Both types use the same template file, so the type found on the flying shot must come from
    // the gun's entry and not from the template.
    gun->templateList.push_back({.type = ShotType::飞镖_1, .templatePath = "Shot/Dart"});
    purse->type = ShotType::飞镖_1;
    touch();
    ASSERT_EQ(gun->activeList.size(), 1u);
    const ShotBase* dart = gun->activeList[0].get();
    EXPECT_TRUE(dynamic_cast<const ShotDart*>(dart));
    EXPECT_EQ(dart->type, ShotType::飞镖_1);
    EXPECT_EQ(dart->shotClass, ShotClass::飞镖);
    // Checks the names in both directions, from name to value here and from value to name below,
    // because data tables refer to types by name.
    const EnumInfo::Entry* named = enumInfoOf<ShotType>().find("飞镖_3");
    ASSERT_TRUE(named) << "the tables name darts and lasers as they name missiles";
    EXPECT_EQ(named->value, 34);
    EXPECT_EQ(enumInfoOf<ShotType>().nameOf(48), "激光_1");
}

}  // namespace

// The editor's river path table: paths are numbered by their objects' names, a number left out is an
// empty place that is reported when asked for, and a path's times go to its anchors in order.
TEST_F(ObstacleTest, RiverPathsAreNumberedByNameAndTheirTimesGoToTheirAnchors) {
    SceneObject& paths = SceneObject::create("Paths");
    auto path = [&](const char* name) -> SorvikSpline& {
        return SceneObject::create(name, &paths).addComponent<SorvikSpline>();
    };
    SorvikSpline& first = path("0");
    // Number 1 is left out, so the table needs an empty place there for path 2 to keep its own
    // index.
    SorvikSpline& third = path("2");
    path("shore");  // no number: no place in the table
    auto& times = third.object().addComponent<FishSplineTimeControl>();
    times.timeList = {1.5f, 4};
    auto& table = SceneObject::create("FishSplineManager").addComponent<FishSplineManager>();
    table.splineParent = &paths;
    // Called once the paths and their times exist. The table's size follows the highest number, so
    // 0 and 2 give three places.
    table.AutoSetSpline();
    ASSERT_EQ(table.spline.size(), 3u);
    EXPECT_EQ(table.spline[0].get(), &first);
    EXPECT_EQ(table.spline[2].get(), &third);
    EXPECT_EQ(table.timeControl[2].get(), &times) << "a path's own times are kept";
    EXPECT_TRUE(table.timeControl[0]) << "a path without times gets them";
    EXPECT_EQ(table.GetSplinePointList(2), &third);
    // A gap, an index just past the end and a negative one must all give null. Each has its own
    // log capture, so an earlier message cannot satisfy a later check.
    for (int missing : {1, 3, -1}) {
        LogCapture log;
        EXPECT_EQ(table.GetSplinePointList(missing), nullptr) << missing;
        EXPECT_TRUE(log.contains("路径id不存在")) << missing;
    }

    auto point = [](bool control, float time) {
        SorvikSplinePointVO p;
        p.isControl = control;
        p.time = time;
        return p;
    };
    // Anchors are points 0, 2 and 3, and point 1 is a control. The two listed times go to the
    // first two anchors, which skips the control, and the third anchor keeps its 9.
    third.logic.pointList = {point(false, 0), point(true, 0), point(false, 0), point(false, 9)};
    times.InitSpline(third);
    std::vector<float> laid;
    for (const SorvikSplinePointVO& p : third.logic.pointList) laid.push_back(p.time);
    EXPECT_EQ(laid, (std::vector<float>{1.5f, 0, 4, 9}))
        << "controls keep 0; anchors past the list keep theirs";

    // Parent and path are both moved. Resetting the parent alone would leave the path at (1, 2,
    // 3), so the checks need both to return to the origin.
    paths.setPosition({3, 0, 7});
    first.object().setPosition({1, 2, 3});
    table.SplinePosReset();
    EXPECT_EQ(paths.position(), glm::vec3(0));
    EXPECT_EQ(first.object().position(), glm::vec3(0));
}

TEST_F(ObstacleTest, TheEditorsFishGroupButtonsLoseNoneOfARoadsGroups) {
    // The folder is a static setting shared by all groups, so it is remembered here and put back
    // at the end of the test.
    const std::string before = FishGroup::dir;
    FishGroup::dir = (dir / "data").string() + "/";
    std::filesystem::create_directories(dir / "data");
    FishGroupData stored;
    stored.roadName = "Road_12";
    stored.fishLevelGroupArray.push_back(
        {.obstacleId = 3, .name = "Shoal", .fishSpeciesControlArrayList = {}});
    const XMLReader<FishGroupData> file(FishGroup::dir, FishGroup::fileNameOf("Road_12"));
    file.ExportXMLDataInEditorMode(&stored);
    // The raw text is kept so that the refused export can be checked against the file's exact
    // content, not just its parsed groups.
    const std::optional<std::string> written = file.file().read();
    ASSERT_TRUE(written);
    FishGroup& groups = SceneObject::create("FishGroup").addComponent<FishGroup>();
    // Two groups in the scene against one in the file: the count of 2 at the end shows that
    // importing neither added nor removed any.
    groups.AddEmpty(true).obstacleId = 3;
    groups.AddEmpty(false).obstacleId = 4;
    // Exporting the editor's empty record would wipe the file: nothing is written.
    EXPECT_FALSE(groups.ExportGroupData("Road_12"));
    EXPECT_EQ(file.file().read(), written);
    // Importing reads the file and leaves the groups in the scene as they are.
    const std::shared_ptr<FishGroupData> read = groups.ImportGroupData("Road_12");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->roadName, "Road_12");
    ASSERT_EQ(read->fishLevelGroupArray.size(), 1u);
    EXPECT_EQ(read->fishLevelGroupArray[0].obstacleId, 3);
    EXPECT_EQ(groups.object().childCount(), 2);
    FishGroup::dir = before;
}
