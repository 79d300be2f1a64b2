// Every component class has a home: some scene or template lays it, or some
// code adds it (by type, by name, or as a singleton made on demand), or it is
// on the short list below with the reason it has none. A class built and
// registered but laid nowhere is a rule the game never plays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/type.h"
#include "engine/data/type_registry.h"
#include "engine/scene/component.h"

namespace {
namespace fs = std::filesystem;

/// Classes that nothing lays, each with its reason.
const std::map<std::string, std::string> kHomeless = {
    // Developer tools: the editors' and testers' own, never in a build of the game.
    {"GrowupTest", "a developer tool"},
    {"KqUITest", "a developer tool"},
    {"PositionTest", "a developer tool"},
    {"SorvikGameTestHelp", "a developer tool"},
    {"SorvikPlayerTest", "a developer tool"},
    {"Test", "a developer tool"},
    {"TestController", "a developer tool"},
    {"TestLoad", "a developer tool"},
    {"TestOnEnabel", "a developer tool"},
    {"Testing", "a developer tool"},
    {"JumpTipGizmos", "a developer tool: draws in the editor only"},
    {"SegmentGeneratorEditorBehavior", "a developer tool: the road editor's"},
    {"TrackChunkEditorBehavior", "a developer tool: the road editor's"},
    {"RoadBakingTools", "a developer tool: bakes light maps in the editor"},
    {"DebugLog", "a developer tool"},
    {"DebugLogClose", "a developer tool"},
    {"DebugMapInfo", "a developer tool"},
    {"OpenAllLevel", "a developer tool"},
    {"SorvikSplineDraw", "a developer tool: draws the path in the editor's view only"},
    {"GoldCreater", "a developer tool: lays coin lines while they are authored"},
    {"FishSplineDistance", "a developer tool: logs a spline's lengths while coin lines are authored"},
    {"PreloadingResources", "a developer tool: writes the preloading files at editing time"},
    {"CombineRoadMeshMaterialUtils", "a developer tool: a one-shot preparation of road scenery"},
    {"FishSplineManager", "a developer tool: the level editor's river path table"},
    {"FishGroup", "a developer tool: the level editor's fish group file, which the run does not use"},
    {"RoadModelGenerator", "a developer tool: for road objects placed in a scene with the segment editor"},
    // What the game's own rules leave without a place.
    {"FishMiss", "nothing creates it: nothing calls its init"},
    {"PetWavePosition", "its Part names no object that bobs; the pets' own clips move them"},
    {"ElevatorItem", "it rides on a vehicle prop (kind 9), and no road lays one"},
    {"BossGold", "the boss throws the road's pooled coins; nothing names a never-pooled coin"},
    {"TrackGenerator", "nothing creates it: the road is laid through the track assembly"},
    {"UIPanelManager", "nothing opens a panel through it"},
    {"KqUIManager", "nothing calls into it but a stub that has no caller"},
    {"DropBoxController", "nothing calls its drop, so the box page cannot be reached"},
    {"DropBoxUI", "nothing calls its controller's drop, so the box page cannot be reached"},
    {"CGAnimation", "nothing starts its sequence"},
    {"MenuSounds", "it does nothing"},
    {"FlyerProp", "it does nothing"},
    {"RoadMoveBase", "nothing in the run calls its Init"},
    {"SkillShipFire", "a road-moving object without behaviour of its own"},
    {"CleanObstacleShipEatItemTrigger", "it tests and does nothing"},
    {"ShotLaser", "nothing creates it: no ship's bullet type is a laser"},

    // --- laid by other branches --------------------------------------------
    // (the classes that others are laying now; a merge trims this block)
    {"WaveCurve", "laid by other branches"},
    {"ScreenEffects", "laid by other branches"},
    {"RunEffects", "laid by other branches"},
    {"CameraEnvironmentEffects", "laid by other branches"},
    {"CurvedShaderManager", "laid by other branches"},
    {"RandomMissionManager", "laid by other branches"},
    {"RoleAudioManager", "laid by other branches"},
    {"WatchVideoToGetRoleConfig", "laid by other branches"},
    {"QualityManager", "laid by other branches"},
    {"TeachContext", "laid by other branches"},
    {"Getrainbow_Scene_Spc", "laid by other branches"},
    {"GetrainbowPoint", "laid by other branches"},
    {"ExitRainbowRoad", "laid by other branches"},
    {"CleanObstacleTrigger", "laid by other branches"},
    {"AbsorbCoins", "laid by other branches"},
    {"MapScroller", "laid by other branches"},
    {"TutorialTrigger", "laid by other branches"},
    {"TutorialEnd", "laid by other branches"},
    {"TutorialEndNotSave", "laid by other branches"},
    {"TutorialShowTip", "laid by other branches"},
    {"Invitation", "laid by other branches"},
    {"SwimingTrigger", "laid by other branches"},
    {"BalanceChanger", "laid by other branches"},
    {"DriverStopTrigger", "laid by other branches"},
    {"EagleTrigger", "laid by other branches"},
    {"LoadingGroundTrigger", "laid by other branches"},
    {"AnimationTrigger", "laid by other branches"},
    {"UsePropTrigger", "laid by other branches"},
    {"ChangeTrackNode", "laid by other branches"},
    {"ChangeTrackNodeByTouch", "laid by other branches"},
    {"SnowBallTrigger", "laid by other branches"},
    {"SlingShotControl", "laid by other branches"},
    {"OnHitGround", "laid by other branches"},
    {"PlayerActionInput", "laid by other branches"},
    {"ChangeCameraAttri", "laid by other branches"},
    {"KqAlphaAnima", "laid by other branches"},
    {"KqAnimaGroup", "laid by other branches"},
    {"KqAnimation", "laid by other branches"},
    {"KqPbBarSprite", "laid by other branches"},
    {"KqRotateRevertAnima", "laid by other branches"},
    {"KqRoundAnima", "laid by other branches"},
    {"KqScaleAnima", "laid by other branches"},
    {"KqScaleBoundAnima", "laid by other branches"},
    {"KqShakeAnima", "laid by other branches"},
    {"KqSlideAnima", "laid by other branches"},
    {"KqSlideBoundAnima", "laid by other branches"},
    {"KqSlideScaleAnima", "laid by other branches"},
    {"KqSlideScaleRotAnima", "laid by other branches"},
    {"KqStarAnima", "laid by other branches"},
    {"TweenScale", "laid by other branches"},
    {"TweenShake", "laid by other branches"},
    {"TweenShakePosition", "laid by other branches"},
    {"TweenShakeRotation", "laid by other branches"},
    {"TweenShakeScale", "laid by other branches"},
    {"DelayShow", "laid by other branches"},
    {"AutoSort", "laid by other branches"},
    {"UIFinger", "laid by other branches"},
    {"AchievementList", "laid by other branches"},
    {"ImageSpriteAnimation", "laid by other branches"},
    {"EffectShowManager", "laid by other branches"},
    {"FlyDaiBi", "laid by other branches"},
    {"FlyLabel", "laid by other branches"},
    {"InitManager", "laid by other branches"},
    {"RoadBakingReceiver", "laid by other branches"},
    {"ADMyGamePanel", "laid by other branches"},
    {"ItemShowLabel", "laid by other branches"},
    {"ChannelButton", "laid by other branches"},
    {"UIPanelLog", "laid by other branches"},
    {"TrackMaterialWater", "laid by other branches"},
    {"RecycleParticle", "laid by other branches"},
    {"SplineRun11", "laid by other branches"},
    {"ScreenAutoset", "laid by other branches"},
    {"SkyBoxRotation", "laid by other branches"},
    {"SkyboxCtrl", "laid by other branches"},
    {"CameraOnLevelFinish", "laid by other branches"},
    {"PropMatchCameraEventReceiver", "laid by other branches"},

    // --- not yet laid -------------------------------------------------------
    // (built and registered, but neither laid nor given its Part's reason yet)
    {"AudioListener", "not yet laid"},
    {"Toggle", "not yet laid"},
    {"DebugData", "not yet laid"},
    {"ModelSoundControl", "not yet laid"},
    {"PlayerModelInfo", "not yet laid"},
    {"ShowByAndroidOrIOS", "not yet laid"},
    {"SimpleRotation", "not yet laid"},
    {"autoDestroy", "not yet laid"},
    {"RenderQueueSetter", "not yet laid"},
    {"RenderQ", "not yet laid"},
    {"SorvikAnimator", "not yet laid"},
    {"SorvikFollow", "not yet laid"},
    {"SorvikLookAt", "not yet laid"},
    {"SorvikModelSelect", "not yet laid"},
    {"SorvikMonoMove", "not yet laid"},
    {"SorvikMonoRotation", "not yet laid"},
    {"SorvikRenderQueue", "not yet laid"},
    {"SorvikSortingOrder", "not yet laid"},
    {"SorvikSpline", "not yet laid"},
    {"SorvikUVAnim", "not yet laid"},
    {"TrailRendererClear", "not yet laid"},
    {"TrackChunkBehaviorPool", "not yet laid"},
    {"UIFragmentSynthesis", "not yet laid"},
    {"KqSlideAnima2", "not yet laid"},
    {"CardAnima", "not yet laid"},
    {"SimpleTipsPanel", "not yet laid"},
    {"Tween", "not yet laid"},
    {"KqBasePanel", "not yet laid"},
    {"KqFuncButton", "not yet laid"},
    {"OrderLayerConfig", "not yet laid"},
    {"PanelBase", "not yet laid"},
    {"UIFixRenderQueue", "not yet laid"},
    {"DontDestroyObject", "not yet laid"},
    {"DefaultRoleModel", "not yet laid"},
    {"DefaultRiderModel", "not yet laid"},
    {"UISortItem", "not yet laid"},
    {"BezierPath", "not yet laid"},
    {"MenuUIManager", "not yet laid"},
    {"UIMainBottomButton", "not yet laid"},
    {"ClickItem", "not yet laid"},
    {"GameRunCrit", "not yet laid"},
    {"GameRunEnemyText", "not yet laid"},
    {"RunIntroduction", "not yet laid"},
    {"GameRunEndlessIntrodution", "not yet laid"},
    {"GameRunShootIntrodution", "not yet laid"},
    {"LevelSymbolItem", "not yet laid"},
    {"MapRoleScaleController", "not yet laid"},
    {"ResurrectUI", "not yet laid"},
    {"AttrLabel", "not yet laid"},
    {"SkipCGUI", "not yet laid"},
    {"CameraDollyZoomFx", "not yet laid"},
    {"CameraEffectPlane", "not yet laid"},
    {"CameraFollowPlayer", "not yet laid"},
    {"BoatDates", "not yet laid"},
    {"TimeScaleManager", "not yet laid"},
    {"EnemyAnimSc", "not yet laid"},
    {"EnemyFollow", "not yet laid"},
    {"BalloonBomb", "not yet laid"},
    {"ObstacleManager", "not yet laid"},
    {"StartFalloff", "not yet laid"},
    {"CameraEffect", "not yet laid"},
    {"CameraFollowSc", "not yet laid"},
    {"PowerUp", "not yet laid"},
    {"RoadLine", "not yet laid"},
    {"RoadLineChoice", "not yet laid"},
    {"Scroll", "not yet laid"},
    {"TapTarget", "not yet laid"},
    {"TapAttack", "not yet laid"},
    {"TapAttackLocal", "not yet laid"},
    {"ObstacleMotorCS", "not yet laid"},
    {"MoveObstaclesCtrl", "not yet laid"},
    {"ObjectSpawn", "not yet laid"},
    {"MoveObjectSpawn", "not yet laid"},
    {"Troublemaker", "not yet laid"},
    {"Gold", "not yet laid"},
    {"GoldSpawn", "not yet laid"},
    {"DownHillTrigger", "not yet laid"},
    {"ClimpAnimatorChanger", "not yet laid"},
    {"TelephoneFare", "not yet laid"},
    {"PlayerTelephoneFare", "not yet laid"},
    {"DriverManager", "not yet laid"},
    {"ModelShow", "not yet laid"},
    {"MoveAlongRoad", "not yet laid"},
    {"HumanFace", "not yet laid"},
    {"HumanFaceAnim", "not yet laid"},
    {"HumansAnims", "not yet laid"},
    {"NormalCGAnims", "not yet laid"},
    {"CleanObstacleShipEatTrigger", "not yet laid"},
    {"GroundsConfig", "not yet laid"},
    {"CombineMapRandom", "not yet laid"},
    {"MapRandomManager", "not yet laid"},
    {"SpawnManagerA", "not yet laid"},
    {"PlayerActionUtils", "not yet laid"},
};

struct Source {
    std::string path;
    std::string text;
};

std::vector<Source> scan(const fs::path& root, const std::set<std::string>& extensions) {
    std::vector<Source> sources;
    if (!fs::exists(root)) return sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !extensions.contains(entry.path().extension().string())) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        sources.push_back({fs::relative(entry.path(), root).generic_string(), text.str()});
    }
    return sources;
}

/// The class names content lays: every element of its scenes and templates.
std::set<std::string> laidByContent(const std::vector<Source>& content) {
    static const std::regex element(R"(<([A-Z][A-Za-z0-9_]*)[\s/>])");
    std::set<std::string> names;
    for (const Source& source : content)
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), element), end; it != end; ++it)
            names.insert((*it)[1]);
    return names;
}

/// The class names code adds: by type, by name, through the utility's get-or-add,
/// or as a singleton that its accessor makes on demand.
std::set<std::string> addedByCode(const std::vector<Source>& code) {
    static const std::regex added(
        R"((?:addComponent|GetComponent)<\s*(?:::)?(\w+)\s*>|addComponent\(\s*"(\w+)\"|)"
        R"(public\s+(?:Singleton|DSingleton|SceneSingleton|SorvikInstanceMono)<\s*(\w+))");
    std::set<std::string> names;
    for (const Source& source : code)
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), added), end; it != end; ++it)
            for (int group = 1; group <= 3; ++group)
                if ((*it)[group].matched) names.insert((*it)[group]);
    return names;
}

/// The classes with no home: neither they nor any class built on them is laid or
/// added, and the list does not name them. Abstract classes live in their kinds.
std::vector<std::string> homeless(const std::vector<const TypeInfo*>& components,
                                  const std::set<std::string>& homed,
                                  const std::map<std::string, std::string>& listed) {
    std::vector<std::string> faults;
    for (const TypeInfo* type : components) {
        if (!type->create || listed.contains(type->name)) continue;
        bool found = false;
        for (const TypeInfo* other : components)
            if (other->isA(*type) && homed.contains(other->name)) found = true;
        if (!found) faults.push_back(type->name);
    }
    return faults;
}

std::vector<const TypeInfo*> registeredComponents() {
    std::vector<const TypeInfo*> components;
    for (const TypeInfo* type : TypeRegistry::all())
        if (type->isComponent) components.push_back(type);
    return components;
}

TEST(ComponentHomes, EveryComponentClassIsLaidAddedOrListed) {
    const char* root = std::getenv("RIPPLE_SOURCE");
    ASSERT_NE(root, nullptr);
    const auto code = scan(fs::path(root) / "src", {".h", ".cpp"});
    auto content = scan(fs::path(root) / "content/scenes", {".xml"});
    for (Source& source : scan(fs::path(root) / "content/templates", {".xml"})) content.push_back(source);
    ASSERT_GT(code.size(), 1000u);  // the scans found the tree
    ASSERT_GT(content.size(), 200u);
    std::set<std::string> homed = laidByContent(content);
    for (const std::string& name : addedByCode(code)) homed.insert(name);
    const auto components = registeredComponents();
    std::set<std::string> registered;
    for (const TypeInfo* type : components) registered.insert(type->name);
    // The list names only registered classes that still have no home.
    for (const auto& [name, reason] : kHomeless) {
        EXPECT_TRUE(registered.contains(name)) << name << " is no registered component class";
        EXPECT_FALSE(homed.contains(name)) << name << " is laid or added now: take it off the list";
    }
    std::string all;
    for (const std::string& name : homeless(components, homed, kHomeless)) all += name + "\n";
    EXPECT_EQ(all, "");
}

// A class of our own, registered only in this test: nothing lays it.
class StrayLantern : public Component {
public:
    static void describe(Type<StrayLantern>&) {}
};
class HungLantern : public StrayLantern {
public:
    static void describe(Type<HungLantern>& type) { type.base<StrayLantern>(); }
};

TEST(ComponentHomes, AClassWithNoHomeFails) {
    const TypeInfo& stray = typeOf<StrayLantern>();
    const TypeInfo& hung = typeOf<HungLantern>();
    const std::vector<const TypeInfo*> components = {&stray, &hung};
    EXPECT_EQ(homeless(components, {}, {}), (std::vector<std::string>{"StrayLantern", "HungLantern"}));
    // Laying the kind homes the class it is built on; a reason on the list homes it too.
    EXPECT_EQ(homeless(components, {"HungLantern"}, {}), std::vector<std::string>{});
    EXPECT_EQ(homeless(components, {}, {{"HungLantern", "a developer tool"}}),
              std::vector<std::string>{"StrayLantern"});
    // Content lays elements; code adds by type, by name, by get-or-add and by singleton.
    EXPECT_EQ(laidByContent({{"a.xml", "<Object name=\"x\"><StrayLantern/>\n<HungLantern a=\"1\">"}}),
              (std::set<std::string>{"HungLantern", "Object", "StrayLantern"}));
    EXPECT_EQ(addedByCode({{"a.cpp",
                            "o.addComponent<Lamp>(); o.addComponent(\"Wick\"); "
                            "SorvikGameObjectUtil::GetComponent<Oil>(o); o.getComponent<Glass>();\n"
                            "class Keeper : public Singleton<Keeper> {};"}}),
              (std::set<std::string>{"Keeper", "Lamp", "Oil", "Wick"}));
}

}  // namespace
