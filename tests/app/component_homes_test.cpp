// Every component class has a home: some scene or template lays it, or some
// code adds it (by type, by name, or as a singleton made on demand), or it is
// on the short list below with the reason it has none. A class built and
// registered but laid nowhere is a rule the game never plays.
#include <cxxabi.h>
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
    {"SquareGridding", "an editing grid that the editor lays by hand"},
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
    {"PetConfigDebug", "a developer tool: writes a default food table"},
    {"DebugLogClose", "a developer tool"},
    {"OpenAllLevel", "a developer tool"},
    {"MyTesting", "a developer tool: opens the ship upgrade for the current ship"},
    {"GoldCreater", "a developer tool: lays coin lines while they are authored"},
    {"FishSplineDistance", "a developer tool: logs a spline's lengths while coin lines are authored"},
    {"PreloadingResources", "a developer tool: writes the preloading files at editing time"},
    {"CombineRoadMeshMaterialUtils", "a developer tool: a one-shot preparation of road scenery"},
    {"FishSplineManager", "a developer tool: the level editor's river path table"},
    {"ObstacleComponentTestTool", "a developer tool: tries one obstacle's chain animation on others"},
    {"GroundValue", "a scene's pointer to a road piece, set in the editor; no scene of the game needs one"},
    {"RoadModelGenerator", "a developer tool: for road objects placed in a scene with the segment editor"},
    // What the game's own rules leave without a place.
    {"FishMiss", "nothing creates it: nothing calls its init"},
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
    {"BounceObstacleFixCollider", "a marker without behaviour that nothing looks for"},
    {"GameCoinSoundTest", "a developer tool: it does nothing"},
    {"KqPbBarSprite", "nothing calls its fill operations"},
    {"AchievementList", "nothing sets isRegisterHeight or sends it a press or a drag"},

    // Developer tools and scene set-up.
    {"DebugData", "a developer tool: it sets a test role"},
    {"BezierPath", "a developer tool: shapes interface paths in the editor"},
    {"CombineMapRandom", "a developer tool: merges map sequences while scenes are prepared"},
    {"CameraAdjustTool", "a developer tool: names the camera id a framing is captured under"},
    {"GroundsConfig", "the run does not call it: its operations serve scene set-up and tests"},
    // Nothing reads, calls or opens them.
    {"ModelSoundControl", "nothing in the game reads it"},
    {"PlayerDates", "nothing in the game lays or reads it"},
    {"PlayerModelInfo", "nothing calls its Init"},
    {"TrackChunkBehaviorPool", "only the road library's own builder takes from it, and nothing creates that"},
    {"SpawnManagerA", "nothing creates it, looks it up or calls it: the run uses its own pool"},
    {"TimeScaleManager", "nothing asks it to ease the time scale"},
    {"CameraFollowPlayer", "nothing drives it: the run's camera is the follow rig"},
    {"CameraDollyZoomFx", "it zooms the second follow camera, which nothing drives"},
    {"MoveAlongRoad", "nothing calls its Move"},
    {"ClimpAnimatorChanger", "it does nothing"},
    {"UIFragmentSynthesis", "nothing calls the level result's isShowFragment, which would show it"},
    {"KqBasePanel", "the base of the bundle panels, and no screen is one"},
    {"PanelBase", "a panel of the second panel system, through which nothing opens a panel"},
    {"OrderLayerConfig", "a helper of the second panel system, through which nothing opens a panel"},
    {"UIFixRenderQueue", "a helper of the second panel system, through which nothing opens a panel"},
    {"MenuUIManager", "no live flow uses it"},
    {"UIMainBottomButton", "nothing creates or fills one"},
    {"ClickItem", "nothing creates or updates a tap-target marker"},
    {"RunIntroduction", "the base of the two introductions, laid only as one of them"},
    {"LevelSymbolItem", "nothing binds a level to one"},
    {"MapRoleScaleController", "nothing calls its two scalings"},
    {"ResurrectUI", "nothing opens a panel that carries it"},
    // Utilities that scenes and templates may attach.
    {"Toggle", "an engine widget: no screen's rules have an on/off switch"},
    {"ShowByAndroidOrIOS", "a utility that scenes may attach; no scene needs it"},
    {"SimpleRotation", "a utility that scenes may attach; no scene needs it"},
    {"autoDestroy", "a utility that scenes may attach; no scene needs it"},
    {"RenderQueueSetter", "a utility that scenes may attach; no scene needs it"},
    {"RenderQ", "a utility that scenes may attach; no scene needs it"},
    {"SorvikAnimator", "a utility that scenes may attach; no scene needs it"},
    {"SorvikFollow", "a utility that scenes may attach; no scene needs it"},
    {"SorvikLookAt", "a utility that scenes may attach; no scene needs it"},
    {"SorvikModelSelect", "data only: nothing reads it"},
    {"SorvikMonoMove", "a utility that scenes may attach; no scene needs it"},
    {"SorvikMonoRotation", "a utility that scenes may attach; no scene needs it"},
    {"SorvikRenderQueue", "a utility that scenes may attach; no scene needs it"},
    {"SorvikSortingOrder", "a utility that scenes may attach; no scene needs it"},
    {"SorvikUVAnim", "a utility that scenes may attach; no scene needs it"},
    {"TrailRendererClear", "a utility that scenes may attach; every trail of the run is made fresh"},
    {"SimpleTipsPanel", "nothing calls its Show"},
    {"DontDestroyObject", "a utility that scenes may attach; no scene needs it"},
    {"DefaultRoleModel", "nothing binds a role to one"},
    {"DefaultRiderModel", "nothing binds a rider to one"},
    {"BasicDefaultPetModel", "the base of the flat pets, and nothing binds a pet to one"},
    {"DefaultPetUIModel", "nothing binds a pet to one"},
    {"DefaultPetGameModel", "nothing binds a pet to one"},
    {"AttrLabel", "nothing calls its Refresh"},
    {"SorvikSpline",
     "only developer tools read its path: the level editor's river paths and the coin-line authoring"},
    {"ObstacleMotorCS", "it moves what the moving spawn point places, and nothing in the run calls that"},
    {"ObjectSpawn", "nothing in the run calls its CreateObject"},
    {"MapDifficulty", "the run installs no filter of random map entries"},
    {"MapNode", "the run uses no marked map nodes"},
    {"StaticBatchingChildrens", "it does nothing"},
    {"MoveObjectSpawn", "nothing in the run calls its CreateObject"},
    // The boat run's own: nothing starts the boat run.
    {"SkipCGUI", "it skips the boat run's opening, and nothing starts the boat run"},
    {"CameraEffectPlane", "only the boat run's lens droplets show its planes; nothing starts the boat run"},
    {"CameraEffect", "nothing starts the boat run"},
    {"CameraFollowSc", "nothing starts the boat run"},
    {"BoatDates", "nothing starts the boat run"},
    {"ObstacleManager", "nothing starts the boat run"},
    {"StartFalloff", "nothing starts the boat run"},
    {"RoadLine", "nothing starts the boat run"},
    {"RoadLineChoice", "nothing starts the boat run"},
    {"Scroll", "nothing starts the boat run"},
    {"DownHillTrigger", "it sets the boat's downhill flag: nothing starts the boat run"},
    {"EnemyAnimSc", "the boat run's chasing shark: nothing starts the boat run"},
    {"EnemyFollow", "the boat run's chasing shark: nothing starts the boat run"},
    {"BalloonBomb", "nothing starts the boat run"},
    {"PowerUp", "the boat run's plain pickup: nothing starts the boat run"},
    {"Gold", "the boat run's coin: nothing starts the boat run"},
    {"GoldSpawn", "the older coin line lays the boat run's coins: nothing starts the boat run"},
    {"MoveObstaclesCtrl", "a swimming creature of the boat run: nothing starts the boat run"},
    {"TapTarget", "the boat run's tap targets: nothing starts the boat run"},
    {"TapAttack", "nothing starts the boat run"},
    {"HumansAnims", "the boat run's people, switched on by its opening: nothing starts the boat run"},
    {"HumanFace", "the face of the boat run's people: nothing starts the boat run"},
    {"HumanFaceAnim", "the face of the boat run's people: nothing starts the boat run"},
    {"NormalCGAnims", "scenery of the boat run's opening: nothing starts the boat run"},

    {"MapScroller", "nothing calls it: the map drags in its own scroll view"},
    {"SplineRun11", "no operation of the run selects it"},
    {"CameraOnLevelFinish", "no code calls its scripted operations, and no clip names them"},
    {"PropMatchCameraEventReceiver", "no code calls its scripted operations, and no clip names them"},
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

/// The class names content lays: every element of its scenes and templates,
/// outside comments (a class may begin in lower case).
std::set<std::string> laidByContent(const std::vector<Source>& content) {
    static const std::regex comment(R"(<!--[\s\S]*?-->)");
    static const std::regex element(R"(<([A-Za-z_][A-Za-z0-9_]*)[\s/>])");
    std::set<std::string> names;
    for (const Source& source : content) {
        const std::string text = std::regex_replace(source.text, comment, " ");
        for (std::sregex_iterator it(text.begin(), text.end(), element), end; it != end; ++it)
            names.insert((*it)[1]);
    }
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

/// The class's name in code, which may differ from the name content writes.
std::string codeName(const TypeInfo& type) {
    if (!type.cppType) return type.name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.cppType->name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name;
    std::free(demangled);
    if (const size_t colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

/// The registered names that content lays or code adds: code adds a class by its
/// name in code, content and names by the registered one.
std::set<std::string> homedNames(const std::vector<const TypeInfo*>& components,
                                 const std::set<std::string>& laid, const std::set<std::string>& added) {
    std::set<std::string> homed = laid;
    for (const std::string& name : added) homed.insert(name);
    for (const TypeInfo* type : components)
        if (added.contains(codeName(*type))) homed.insert(type->name);
    return homed;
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
    const auto components = registeredComponents();
    const std::set<std::string> homed = homedNames(components, laidByContent(content), addedByCode(code));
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
// Content calls this one "Glass"; code adds it as what it is.
class LanternGlass : public Component {
public:
    static void describe(Type<LanternGlass>& type) { type.name("Glass"); }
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
    // A commented-out element lays nothing; a class in lower case is laid all the same.
    EXPECT_EQ(laidByContent({{"a.xml", "<!-- <HungLantern/>\n<StrayLantern/> --><wickTrimmer t=\"2\"/>"}}),
              std::set<std::string>{"wickTrimmer"});
    EXPECT_EQ(addedByCode({{"a.cpp",
                            "o.addComponent<Lamp>(); o.addComponent(\"Wick\"); "
                            "SorvikGameObjectUtil::GetComponent<Oil>(o); o.getComponent<Glass>();\n"
                            "class Keeper : public Singleton<Keeper> {};"}}),
              (std::set<std::string>{"Keeper", "Lamp", "Oil", "Wick"}));
    // Code that adds a class by its name in code homes the name content knows it by.
    const TypeInfo& glass = typeOf<LanternGlass>();
    EXPECT_TRUE(homedNames({&glass}, {}, {"LanternGlass"}).contains("Glass"));
    EXPECT_EQ(homeless({&glass}, homedNames({&glass}, {}, {"LanternGlass"}), {}), std::vector<std::string>{});
}

}  // namespace
