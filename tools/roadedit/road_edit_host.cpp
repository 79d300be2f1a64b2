/*
 * Opens a road piece as editable objects, applies edits to them and encodes the result back to
 * bytes. open() builds a tree below root_, where an editor behaviour holds the record as base64
 * text and proxy objects stand for its parts. An obstacle edit finds a scheme by index, lays its
 * obstacles as objects and changes the one picked; save(true) then gathers the objects back into
 * the record. frames() steps the world and redraws the marks. The host needs a current world, and
 * open() must succeed before there is a piece to edit.
 */
#include "road_edit_host.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include <pugixml.hpp>

#include "engine/core/text.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "road/editing/custom_data_serializable_behavior.h"
#include "road/editing/data_serializable_behavior.h"
#include "road/editing/editing.h"
#include "road/editing/road_baking.h"
#include "road/editing/segment_generator_editor_behavior.h"
#include "road/format/data_serializer.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/spline.h"
#include "road/geometry/chunks/track_chunk_behavior.h"
#include "road/geometry/chunks/track_waypoint.h"
#include "road/geometry/materials/track_material.h"
#include "road/geometry/materials/track_material_factory.h"
#include "road/geometry/meshes/square_gridding.h"
#include "run/enemies/bosses/boss_control.h"
#include "run/enemies/enemy_control.h"
#include "run/obstacles/movers/move_obstacle_attribute.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_component_test_tool.h"
#include "run/obstacles/pickups/gold_creater.h"
#include "run/obstacles/pickups/pickup_spawn_group.h"
#include "run/paths/bezier_util.h"
#include "run/rivals/npc_road_checker.h"
#include "run/rivals/pleb_control.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/road_model_config.h"
#include "run/track/ground/road_model_generator.h"
#include "run/track/obstacle_groups/obstacle_container.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/obstacle_groups/pleb_obstacle.h"
#include "run/track/scenery/build_component.h"
#include "run/track/spawn/spawn_creater.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/splines/hermite_spline.h"

namespace {

constexpr int kCoinKind = 1;  ///< collectible kind of a coin

bool isFinite(const glm::vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

/// Every object below `root`, `root` first.
void walk(SceneObject& root, const std::function<void(SceneObject&)>& visit) {
    // The visit comes before the child list is read, so children it adds to this object are walked
    // too. A child marked for destruction is skipped with its whole subtree; the root handed in is
    // not tested.
    visit(root);
    for (SceneObject* child : root.children())
        if (!child->destroying()) walk(*child, visit);
}

// An empty field becomes an unset reference instead of being skipped, so the entries after it keep
// their index. makePool() relies on this to pair templates with names.
std::vector<TemplateRef> templates(const std::string& list) {
    std::vector<TemplateRef> out;
    for (std::string_view path : text::split(list, ';'))
        out.push_back(path.empty() ? TemplateRef() : TemplateRef(std::string(path)));
    return out;
}

}  // namespace

RoadEditHost::RoadEditHost(const std::string& content) {
    // Editing mode is set before the pool's components are created, so they come into being in
    // that mode.
    editing::setPlaying(false);
    // The host's property storage: the record goes back into the component's text.
    DataSerializableBehavior::editorEvent = [this](DataSerializableBehavior& behavior) {
        // Counts the request even when encoding fails; in that case the component keeps the text
        // it had.
        ++storeRequests_;
        if (std::optional<std::string> text = behavior.SaveEncodedData()) behavior.encodedData = *text;
    };
    makePool(content);
}

RoadEditHost::~RoadEditHost() {
    // The handler captures this host but belongs to the whole class, so it has to go before the
    // host does. Two hosts alive at once would share one handler, and the first to end would take
    // it from the other.
    DataSerializableBehavior::editorEvent = nullptr;
    editing::setPlaying(true);
    editing::Gizmos::clear();
}

void RoadEditHost::makePool(const std::string& content) {
    managers_ = &SceneObject::create("Managers");
    // The pool is added before the early returns below, so a pool object stands even when no
    // content folder is given or the scene cannot be loaded. It then gets no names or templates
    // from here.
    SpawnManager& pool = SceneObject::create("SpawnManager", managers_).addComponent<SpawnManager>();
    // Plain surfaces of every kind the roads use, so that the preview has meshes to draw.
    if (!TrackMaterialFactory::IsAvailable()) {
        SceneObject& materials = SceneObject::create("TrackMaterials", managers_);
        materials.addComponent<TrackMaterialFactory>();
        for (TrackMaterialType type : {TrackMaterialType::River, TrackMaterialType::Snow}) {
            TrackMaterial& material =
                SceneObject::create("Surface", &materials).addComponent<TrackMaterial>();
            material.type = type;
        }
    }
    if (content.empty()) return;
    // The run scene says which template each obstacle id and collectible kind is.
    pugi::xml_document scene;
    if (!scene.load_file((content + "/scenes/Levels.xml").c_str())) return;
    // If the scene has no such node, pugixml hands back a null node whose attributes read as empty
    // text, so the lists are built from that instead of failing.
    pugi::xml_node node = scene.select_node("//SpawnManager").node();
    pool.prefabNames.clear();
    for (std::string_view name : text::split(node.attribute("prefabNames").value(), ';'))
        pool.prefabNames.emplace_back(name);
    pool.prefabs = templates(node.attribute("prefabs").value());
    // Names without a template path load "Obstacle/" + name.
    pool.prefabs.resize(pool.prefabNames.size());
    // Names and templates now have the same length and share an index. With five names and three
    // paths, entries 3 and 4 start unset and are filled here from the name, provided such a
    // template exists. A path given in the scene wins over the name.
    for (size_t i = 0; i < pool.prefabNames.size(); ++i)
        if (!pool.prefabs[i] && !pool.prefabNames[i].empty() &&
            content::templateExists("Obstacle/" + pool.prefabNames[i]))
            pool.prefabs[i] = TemplateRef("Obstacle/" + pool.prefabNames[i]);
    pool.pickups = templates(node.attribute("pickups").value());
}

bool RoadEditHost::open(std::span<const uint8_t> bytes, const std::string& name, std::string& error) {
    // Decoded once here just to test that the bytes are a segment, before an object is made. Bytes
    // of another kind therefore leave root_ and the world as they were.
    if (!std::dynamic_pointer_cast<Segment>(DataSerializer::Deserialize(bytes, SegmentFactory::Instance()))) {
        error = name + ": no segment";
        return false;
    }
    root_ = &SceneObject::create(name);
    auto& editor = root_->addComponent<SegmentGeneratorEditorBehavior>();
    // The editor takes its record as base64 text, the same form save() decodes. The text has to be
    // set before UpdateData, and the proxies come last because they stand for the updated record.
    editor.encodedData = editing::toBase64(bytes);
    editor.UpdateData();
    editor.CreateProxyObjects();
    walk(*root_, [](SceneObject& o) {
        for (DataSerializableBehavior* b : o.getComponents<DataSerializableBehavior>())
            b->isShowGizmos = true;
    });
    // Store requests raised while the piece was being set up are not counted as edits.
    storeRequests_ = 0;
    return true;
}

SegmentGeneratorEditorBehavior* RoadEditHost::editor() const {
    // Looked up afresh on each call, so there is no second pointer to keep in step with root_.
    // Null until a piece is open, which callers have to test.
    return root_ ? root_->getComponent<SegmentGeneratorEditorBehavior>() : nullptr;
}

DataSerializableArrayBehavior* RoadEditHost::schemes() const {
    SegmentGeneratorEditorBehavior* e = editor();
    return e ? e->GetArrayBehavior("obstacles") : nullptr;
}

void RoadEditHost::frames(int count) {
    World& world = World::current();
    // Marks are cleared in each pass, so after several frames just the last one's marks remain.
    // Without an open piece the world still steps, but no marks are drawn from here.
    for (int i = 0; i < count; ++i) {
        // The preview meshes are drawn in the step's late phase, the marks after it.
        editing::Gizmos::clear();
        world.step();
        if (!root_) continue;
        walk(*root_, [](SceneObject& o) {
            for (Component* c : o.components()) {
                // The first cast that fits wins and the rest are not tried. A class derived from
                // another one in this chain must therefore stand above its base, or the base's
                // branch would take it. A new component type that draws marks needs a branch of
                // its own here, since the world step does not call these methods for it.
                if (auto* b = dynamic_cast<DataSerializableBehavior*>(c)) {
                    b->InterfaceStep();
                    b->MarkStep();
                } else if (auto* arrow = dynamic_cast<ArrowEditorBehavior*>(c)) {
                    arrow->MarkStep();
                } else if (auto* preview = dynamic_cast<TrackChunkEditorBehavior*>(c)) {
                    preview->MarkStep();
                } else if (auto* built = dynamic_cast<TrackChunkBehavior*>(c)) {
                    built->MarkStep();
                } else if (auto* coins = dynamic_cast<GoldCreater*>(c)) {
                    coins->MarkStep();
                } else if (auto* line = dynamic_cast<SpawnCreater*>(c)) {
                    line->MarkStep();
                } else if (auto* jump = dynamic_cast<JumpTipGizmos*>(c)) {
                    jump->MarkStep();
                } else if (auto* runner = dynamic_cast<PlebObstacle*>(c)) {
                    runner->MarkStep();
                } else if (auto* path = dynamic_cast<Spline*>(c)) {
                    path->MarkStep();
                } else if (auto* grid = dynamic_cast<SquareGridding*>(c)) {
                    grid->MarkStep();
                } else if (auto* placement = dynamic_cast<EnemyControl*>(c)) {
                    // The authoring update runs before the drawing, so a change it makes to the
                    // placement shows in this frame's marks.
                    placement->UpdateAuthoring();
                    placement->DrawGizmos();
                } else if (auto* build = dynamic_cast<BuildComponent*>(c)) {
                    build->DrawGizmos();
                } else if (auto* piece = dynamic_cast<Ground*>(c)) {
                    piece->DrawGizmos();
                } else if (auto* container = dynamic_cast<ObstacleContainer*>(c)) {
                    container->DrawGizmos();
                } else if (auto* group = dynamic_cast<ObstacleGroup*>(c)) {
                    group->DrawGizmos();
                } else if (auto* group = dynamic_cast<PickupSpawnGroup*>(c)) {
                    group->DrawGizmosSelected();
                } else if (auto* obstacle = dynamic_cast<ObstacleComponent*>(c)) {
                    obstacle->DrawGizmos();
                } else if (auto* curve = dynamic_cast<BezierUtil*>(c)) {
                    curve->DrawGizmos();
                } else if (auto* checker = dynamic_cast<NPCRoadChecker*>(c)) {
                    checker->DrawGizmos();
                } else if (auto* roadRunner = dynamic_cast<PlebControl*>(c)) {
                    roadRunner->DrawGizmos();
                } else if (auto* boss = dynamic_cast<BossObstacle*>(c)) {
                    boss->DrawGizmos();
                } else if (auto* motor = dynamic_cast<ObstacleMotorCS*>(c)) {
                    motor->DrawGizmos();
                }
            }
        });
    }
}

std::optional<std::vector<uint8_t>> RoadEditHost::save(bool explicitSave) {
    SegmentGeneratorEditorBehavior* e = editor();
    if (!e) return std::nullopt;
    // Gathering the proxies has to come before the encoding, or edits made on laid objects would
    // miss the bytes returned. With explicitSave false the record is encoded as it stands, which
    // is what the check mode compares with its input.
    if (explicitSave) e->SaveProxyObjects(true);
    std::optional<std::string> text = e->SaveEncodedData();
    // Missing and empty text both count as failure, and the editor's stored text is then not
    // replaced here.
    if (!text || text->empty()) return std::nullopt;
    e->encodedData = *text;
    return editing::fromBase64(*text);
}

DataSerializableProxyBehavior* RoadEditHost::scheme(int index, std::string& error) const {
    DataSerializableArrayBehavior* array = schemes();
    // The index counts from 0 through the sorted proxies; it is not the number in the object's
    // name. After renumberScheme() the same index can therefore mean another scheme. A missing
    // array is treated as an empty one, so each index is refused with the same message.
    const auto proxies = array ? array->GetSortedProxies() : std::vector<DataSerializableProxyBehavior*>();
    if (index < 0 || index >= int(proxies.size())) {
        error = "no obstacle scheme " + std::to_string(index);
        return nullptr;
    }
    return proxies[size_t(index)];
}

bool RoadEditHost::moveObstacle(int index, int obstacle, glm::vec3 to, std::string& error) {
    // Tested before the obstacles are laid, so a bad position changes nothing. The move itself is
    // made on the laid object and reaches the record with an explicit save.
    if (!isFinite(to)) {
        error = "a position must be three finite numbers";
        return false;
    }
    ObstacleComponent* laid = laidObstacle(index, obstacle, error);
    if (!laid) return false;
    laid->object().setLocalPosition(to);
    return true;
}

ObstacleComponent* RoadEditHost::laidObstacle(int index, int obstacle, std::string& error) const {
    DataSerializableProxyBehavior* proxy = scheme(index, error);
    if (!proxy) return nullptr;
    auto* group = proxy->object().getComponent<ObstacleGroup>();
    if (!group) {
        error = "scheme " + std::to_string(index) + " has no group";
        return nullptr;
    }
    // The obstacles exist as objects only once they are laid, so this comes before the search. It
    // runs again on each call, and tryOutChain() keeps pointers from earlier calls, so laying a
    // scheme twice has to leave the standing obstacles alive.
    group->DeserializeObstacles();
    // Inactive obstacles are included, so switching one off does not shift the indices of those
    // after it. The search covers the scheme's whole subtree, not just its direct children.
    std::vector<ObstacleComponent*> laid =
        proxy->object().getComponentsInChildren<ObstacleComponent>(Inactive::Include);
    if (obstacle < 0 || obstacle >= int(laid.size())) {
        error = "scheme " + std::to_string(index) + " lays " + std::to_string(laid.size()) + " obstacles";
        return nullptr;
    }
    return laid[size_t(obstacle)];
}

bool RoadEditHost::pressChainAid(int index, int obstacle, const std::string& aid, std::string& error) {
    static const std::vector<std::pair<std::string, void (ObstacleComponent::*)()>> aids{
        {"AddMultiAnimListObj", &ObstacleComponent::AddMultiAnimListObj},
        {"AddMultiAnimListAnim", &ObstacleComponent::AddMultiAnimListAnim},
        {"CheckMultAnim", &ObstacleComponent::CheckMultAnim},
    };
    // The name is looked up first, so an unknown aid is refused without laying the scheme's
    // obstacles.
    auto found =
        std::find_if(aids.begin(), aids.end(), [&](const auto& entry) { return entry.first == aid; });
    if (found == aids.end()) {
        error = "no chain aid " + aid + " (AddMultiAnimListObj, AddMultiAnimListAnim, CheckMultAnim)";
        return false;
    }
    ObstacleComponent* laid = laidObstacle(index, obstacle, error);
    if (!laid) return false;
    (laid->*found->second)();
    return true;
}

std::optional<std::vector<std::string>> RoadEditHost::chainClips(int index, int obstacle, int step,
                                                                 std::string& error) {
    ObstacleComponent* laid = laidObstacle(index, obstacle, error);
    if (!laid) return std::nullopt;
    // An empty list is a valid answer here; no value at all means that the obstacle was not found
    // and error says why.
    return laid->GetMultiAnimName(step);
}

bool RoadEditHost::tryOutChain(int index, int from, const std::vector<int>& to, std::string& error) {
    ObstacleComponent* tuned = laidObstacle(index, from, error);
    if (!tuned) return false;
    std::vector<Ref<ObstacleComponent>> targets;
    // The targets are all resolved before anything is copied, so one wrong index in the list stops
    // the whole edit and no obstacle takes over the steps.
    for (int other : to) {
        ObstacleComponent* target = laidObstacle(index, other, error);
        if (!target) return false;
        targets.emplace_back(target);
    }
    // A tool left by an earlier try is used again, so repeated tries do not pile up components on
    // the obstacle. Its target list is replaced, not extended.
    ObstacleComponentTestTool* tool = tuned->getComponent<ObstacleComponentTestTool>();
    if (!tool) tool = &tuned->object().addComponent<ObstacleComponentTestTool>();
    tool->copyToList = targets;
    tool->CopyToFunc();
    return true;
}

float RoadEditHost::trackLength(int pathId) const {
    SegmentGeneratorEditorBehavior* e = editor();
    auto* sequence = e ? dynamic_cast<SegmentSequence*>(e->segmentGenerator.get()) : nullptr;
    // Path ids count from 1 while JoinWaypoints counts from 0, hence the subtraction below. With
    // three tracks the ids 1 to 3 are valid, and id 3 reads track 2. An unknown id gives length 0.
    if (!sequence || pathId < 1 || pathId > sequence->GetTrackCount()) return 0;
    float length = 0;
    std::optional<glm::vec3> previous;
    // Adds up the straight distances between neighbouring waypoints: points at 0, 10 and 25 along
    // a line give 10 + 15 = 25. The first point has no predecessor and adds nothing, so a track of
    // one point has length 0.
    for (const TrackWaypoint& w : RoadModelConfig::JoinWaypoints(*sequence, pathId - 1)) {
        const glm::vec3 at = RoadModelConfig::GetWaypointPosition(w);
        if (previous) length += glm::distance(*previous, at);
        previous = at;
    }
    return length;
}

bool RoadEditHost::moveEnemy(int index, int enemy, float at, std::optional<float> exit, std::string& error) {
    DataSerializableProxyBehavior* proxy = scheme(index, error);
    if (!proxy) return false;
    auto* group = proxy->object().getComponent<ObstacleGroup>();
    // A scheme without a group counts as laying no enemies, so it is refused by the same test as
    // an index out of range or an empty reference.
    const size_t count = group ? group->enemys.size() : 0;
    EnemyControl* placement =
        enemy >= 0 && size_t(enemy) < count ? group->enemys[size_t(enemy)].get() : nullptr;
    if (!placement) {
        error = "scheme " + std::to_string(index) + " lays " + std::to_string(count) + " enemies";
        return false;
    }
    // The appearance point keeps its distance from where the enemy ends up, unless given.
    const float appears = exit ? *exit : placement->track2Length + (at - placement->trackLength);
    // If the enemy ended at 30 and appeared at 50, moving it to 40 puts the appearance at 60. That
    // sum uses stored values, so it is tested as well as the number passed in.
    if (!std::isfinite(at) || !std::isfinite(appears)) {
        error = "an enemy's places along its track must be finite numbers";
        return false;
    }
    // Both lie on the piece: from its start to the end of the enemy's track through it.
    const float length = trackLength(placement->pathId);
    // Both ends of the range are allowed. The appearance point can fail even when it was not
    // given: on a track 55 long, the 60 of the example above is refused. A path id without a track
    // has length 0, which leaves 0 as the sole valid place.
    for (float along : {at, appears}) {
        if (along < 0 || along > length) {
            error = "an enemy's places lie from 0 to " + std::to_string(length) + " along its track, not " +
                    std::to_string(along);
            return false;
        }
    }
    // Both values are written after the last test, so a refused move changes neither.
    placement->track2Length = appears;
    placement->trackLength = at;
    return true;
}

bool RoadEditHost::renumberScheme(int from, int to, std::string& error) {
    DataSerializableProxyBehavior* proxy = scheme(from, error);
    if (!proxy) return false;
    const std::string& name = proxy->object().name();
    const size_t dash = name.find('-');
    // Only the part before the first dash changes: 3-rocks renumbered to 7 becomes 7-rocks, and a
    // plain 3 becomes 7. The new name is complete before setName runs, which matters because name
    // refers to the object's own string. Since scheme() found a proxy, schemes() below is not
    // null.
    proxy->object().setName(std::to_string(to) + (dash == std::string::npos ? "" : name.substr(dash)));
    // The editor renumbers on its next frame, and a save writes the new order.
    schemes()->RenameProxyObjects();
    return true;
}

bool RoadEditHost::layCoins(int index, int count, const std::vector<glm::vec3>& points, std::string& error) {
    // The count, the points, the scheme and the template are all tested before the line object is
    // created, so a refusal leaves no half-made line in the scheme.
    if (count < 1 || count > kMostCoins) {
        error =
            "a coin line holds 1 to " + std::to_string(kMostCoins) + " coins, not " + std::to_string(count);
        return false;
    }
    if (points.empty() || !std::all_of(points.begin(), points.end(), isFinite)) {
        error = "a coin line needs points of three finite numbers";
        return false;
    }
    DataSerializableProxyBehavior* proxy = scheme(index, error);
    if (!proxy) return false;
    SpawnManager* pool = SpawnManager::Instance();
    // The coin template is the first pickup, index 0, although the kind stored in the group is 1.
    // Without a content folder the list gets nothing from the scene, and the edit ends here.
    if (!pool || pool->pickups.empty() || !pool->pickups[0]) {
        error = "no coin template";
        return false;
    }
    SceneObject& line = SceneObject::create("金币线", &proxy->object());
    auto& group = line.addComponent<PickupSpawnGroup>();
    // The group type 曲线 means a curve; it is shaped by the point objects added below as children
    // of the line.
    group.spawnGroupType = SpawnGroupType::曲线;
    group.spawnID = kCoinKind;
    auto& creater = line.addComponent<GoldCreater>();
    creater.goldPrefab = pool->pickups[0];
    // Both counts start equal, so the component does not begin with two different coin numbers.
    creater.goldNum = creater.localGoldNum = count;
    // The points are created in the order given and numbered from 0, so three of them become
    // point_0, point_1 and point_2. Their positions are relative to the line object, not to the
    // world.
    for (size_t i = 0; i < points.size(); ++i)
        SceneObject::create("point_" + std::to_string(i), &line).setLocalPosition(points[i]);
    return true;
}

namespace {

using GroupButton = void (ObstacleGroup::*)();
// The strings are the names a caller passes to pressGroupButton(), so they have to stay as they
// are even if a method is renamed. Their order is also the order of groupButtons().
const std::vector<std::pair<std::string, GroupButton>> kGroupButtons{
    {"CreateCoinSpline", &ObstacleGroup::CreateCoinSpline},
    {"CreateCameraParameterRecored", &ObstacleGroup::CreateCameraParameterRecored},
    {"CreateObstacleContainer", &ObstacleGroup::CreateObstacleContainer},
    {"CreateEnemy", &ObstacleGroup::CreateEnemy},
    {"CreateRoadMode", &ObstacleGroup::CreateRoadMode},
    {"CreateStoryControl", &ObstacleGroup::CreateStoryControl},
    {"CreateTutorialShow", &ObstacleGroup::CreateTutorialShow},
    {"CreatBoss", &ObstacleGroup::CreatBoss},
    {"CreatNPC", &ObstacleGroup::CreatNPC},
    {"CreateEnemyContainer", &ObstacleGroup::CreateEnemyContainer},
};

}  // namespace

const std::vector<std::string>& RoadEditHost::groupButtons() {
    // Built from the table on the first call and kept, so a button added to the table appears here
    // and in the error message without further changes.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, button] : kGroupButtons) out.push_back(name);
        return out;
    }();
    return names;
}

bool RoadEditHost::pressGroupButton(int index, const std::string& button, std::string& error) {
    // An unknown button is reported before the scheme is looked at, so when both are wrong the
    // message is about the button.
    auto found = std::find_if(kGroupButtons.begin(), kGroupButtons.end(),
                              [&](const auto& entry) { return entry.first == button; });
    if (found == kGroupButtons.end()) {
        error = "no group button " + button + " (" + text::join(groupButtons(), ", ") + ")";
        return false;
    }
    DataSerializableProxyBehavior* proxy = scheme(index, error);
    if (!proxy) return false;
    auto* group = proxy->object().getComponent<ObstacleGroup>();
    if (!group) {
        error = "scheme " + std::to_string(index) + " has no group";
        return false;
    }
    (group->*found->second)();
    return true;
}

void RoadEditHost::showDistanceMarks(float spacing) {
    if (SegmentGeneratorEditorBehavior* e = editor()) {
        // Only sets the editor's fields; the marks show from the next frames() on. The spacing is
        // not tested here, so the caller has to keep it at the least spacing or above. Without an
        // open piece the call does nothing.
        e->useGizmos = true;
        e->size = spacing;
    }
}

SceneObject* RoadEditHost::placeRoadModel() const {
    SegmentGeneratorEditorBehavior* own = editor();
    if (!own) return nullptr;
    // A road object as a scene places it: the generator above a copy of the piece's editor.
    SceneObject& road = SceneObject::create(root_->name() + "_model");
    auto& generator = road.addComponent<RoadModelGenerator>();
    auto& copy = SceneObject::create(root_->name(), &road).addComponent<SegmentGeneratorEditorBehavior>();
    // A fresh encoding is preferred, so record changes made since the last save are in the copy;
    // if it fails, the editor's stored text is used. The record is in place before the model is
    // built.
    copy.encodedData = own->SaveEncodedData().value_or(own->encodedData);
    generator.CreateRoadModel();
    return &road;
}

bool RoadEditHost::remakeSplineNodes(float duration, std::vector<SplineNode>& nodes, std::string& error) {
    if (!std::isfinite(duration) || duration < 2) {
        error =
            "a curve of two time units or more makes a path of two nodes, not " + std::to_string(duration);
        return false;
    }
    SceneObject* road = placeRoadModel();
    Ground* ground = road ? road->getComponent<Ground>() : nullptr;
    // A single node gives no stretch to lay a curve along, so at least two are needed. The
    // temporary road may already exist at this point and is destroyed on this path too.
    if (!ground || ground->trackNodes.empty() || ground->trackNodes[0].nodes.size() < 2) {
        if (road) destroyImmediate(*road);
        error = "the piece has no track to lay a curve along";
        return false;
    }
    SplineInterpolator& curve = road->addComponent<HermiteSpline>().interpolator;
    // The curve has to be fed before CreateSplineNode, which makes the path from it. The nodes
    // come from the piece's first track; others are not used.
    spline_points::feed(curve, ground->trackNodes[0].nodes, duration, false, spline_points::Facing::Own);
    ground->CreateSplineNode();
    // Cleared only now, so a refused call leaves the caller's list alone. Names and positions are
    // copied out while the road still stands, because the references may not outlive it.
    nodes.clear();
    for (const Ref<SceneObject>& node : ground->trackNode)
        if (SceneObject* o = node.get()) nodes.push_back({o->name(), o->position()});
    destroyImmediate(*road);
    return true;
}

RoadEditHost::ModelTeardown RoadEditHost::buildAndTearDownModel() {
    ModelTeardown result;
    SceneObject* placed = placeRoadModel();
    if (!placed) return result;
    SceneObject& road = *placed;
    // Neither lookup is tested for null, because placeRoadModel() has just added both components.
    // The editor is searched for among inactive objects too, since building the model may switch
    // its object off.
    auto& generator = *road.getComponent<RoadModelGenerator>();
    auto& copy = *road.getComponentInChildren<SegmentGeneratorEditorBehavior>(Inactive::Include);
    // Lists direct children only. Destroyed objects can stay in the child list for a while, so
    // those marked for it are left out; otherwise the list after the teardown would still name
    // them.
    auto names = [](const SceneObject& o) {
        std::vector<std::string> out;
        for (const SceneObject* child : o.children())
            if (!child->destroying()) out.push_back(child->name());
        return out;
    };
    result.built = names(road);
    generator.DeleteRoadMode();
    result.left = names(road);
    // Read before the road is destroyed, as the copy goes with it.
    result.editorOnAgain = copy.object().activeSelf();
    destroyImmediate(road);
    return result;
}

RoadEditHost::BakedModel RoadEditHost::bakeRoadModel() {
    BakedModel result;
    SegmentGeneratorEditorBehavior* own = editor();
    if (!own) return result;
    // Unlike the teardown check, this works on the opened piece itself, so the tool component has
    // to be taken off again at the end.
    RoadBakingTools& tools = root_->addComponent<RoadBakingTools>();
    tools.CreateRoadModel();
    // The model has to be read between CreateRoadModel and SaveRoadModel, as saving takes it down.
    // Each track becomes one line: a track T with chunks A and B gives "T: A B".
    for (const SceneObject* child : root_->children()) {
        if (child->destroying()) continue;
        if (child->name() == "Chunks") result.chunksOff = !child->activeSelf();
        if (child->name() != "model") continue;
        for (const SceneObject* track : child->children()) {
            std::string line = track->name() + ":";
            for (const SceneObject* chunk : track->children()) line += " " + chunk->name();
            result.tracks.push_back(line);
        }
    }
    tools.SaveRoadModel();
    // Recorded before the proxies are made again, so it shows what the bake itself left below the
    // piece.
    for (const SceneObject* child : root_->children())
        if (!child->destroying()) result.left.push_back(child->name());
    destroyImmediate(tools);
    // Later edits and the final save work on proxies, so they are made again after the bake. The
    // flag that shows marks belongs to each behaviour and has to be set again on the new ones, as
    // in open().
    own->CreateProxyObjects();
    walk(*root_, [](SceneObject& o) {
        for (DataSerializableBehavior* b : o.getComponents<DataSerializableBehavior>())
            b->isShowGizmos = true;
    });
    return result;
}

ObstacleComponent* RoadEditHost::lineObstacle(int index, int obstacle, std::string& error) const {
    ObstacleComponent* laid = laidObstacle(index, obstacle, error);
    // The type 折线移动 is movement along a broken line; obstacles of another type are refused. When
    // laidObstacle() finds nothing, its own message stays in error.
    if (laid && laid->type != ObstacleType::折线移动) {
        error = "obstacle " + std::to_string(obstacle) + " of scheme " + std::to_string(index) +
                " travels no broken line";
        return nullptr;
    }
    return laid;
}

bool RoadEditHost::addLineClip(int index, int obstacle, int at, std::string& error) {
    ObstacleComponent* laid = lineObstacle(index, obstacle, error);
    if (!laid) return false;
    std::vector<BrokenLineAnimEvent>& clips = laid->brokenLineAttribute.brokenLineEvent;
    // A place equal to the size is allowed and appends: with three clips, 0 to 3 are valid and 3
    // puts the new one last. An empty sequence accepts 0.
    if (at < 0 || at > int(clips.size())) {
        error = "a new clip goes at 0 to " + std::to_string(clips.size()) + ", not " + std::to_string(at);
        return false;
    }
    // The helper's result is assigned through the reference, which is what changes the obstacle's
    // own sequence.
    clips = BrokenLineAttribute::AddNewObject(clips, BrokenLineAnimEvent{}, at);
    return true;
}

bool RoadEditHost::removeLineClip(int index, int obstacle, int at, std::string& error) {
    ObstacleComponent* laid = lineObstacle(index, obstacle, error);
    if (!laid) return false;
    std::vector<BrokenLineAnimEvent>& clips = laid->brokenLineAttribute.brokenLineEvent;
    // Here the size itself is out of range, unlike when adding: with three clips 0 to 2 are valid,
    // and an empty sequence refuses each index.
    if (at < 0 || at >= int(clips.size())) {
        error = "the line plays " + std::to_string(clips.size()) + " clips; there is none at " +
                std::to_string(at);
        return false;
    }
    clips = BrokenLineAttribute::ClearObject(clips, at);
    return true;
}

bool RoadEditHost::startByKeyframe(int index, int obstacle, float time, float playerSpeed,
                                   std::string& error) {
    if (!std::isfinite(time) || !std::isfinite(playerSpeed)) {
        error = "a keyframe's time and the runner's speed must be finite numbers";
        return false;
    }
    ObstacleComponent* laid = laidObstacle(index, obstacle, error);
    if (!laid) return false;
    // Each of the two movement types keeps its keyframe settings in its own attribute: 两点移动,
    // between two points, in moveObstacleAttribute, and 曲线移动, along a curve, in splineAttribute.
    // The pointer picks the one in use, and its activation type is switched to keyframe so that
    // the time and speed set below apply. For other types it stays null.
    KeyframeAnimAttribute* keyframe = nullptr;
    if (laid->type == ObstacleType::两点移动) {
        laid->moveObstacleAttribute.activeType = ActiveType::关键帧激活;
        keyframe = laid->moveObstacleAttribute.keyframeAttribute.get();
    } else if (laid->type == ObstacleType::曲线移动) {
        laid->splineAttribute.activeType = ActiveType::关键帧激活;
        keyframe = laid->splineAttribute.keyframeAttribute.get();
    }
    if (!keyframe) {
        error = "obstacle " + std::to_string(obstacle) + " of scheme " + std::to_string(index) +
                " moves neither between two points nor along a curve";
        return false;
    }
    keyframe->time = time;
    keyframe->playerSpeed = playerSpeed;
    return true;
}

void RoadEditHost::layOut() {
    DataSerializableArrayBehavior* array = schemes();
    if (!array) return;
    // Lays each scheme that has a group and passes over the others. The tool calls this after the
    // bytes are encoded, so what is laid here shows in the picture but does not change the saved
    // piece.
    for (DataSerializableProxyBehavior* proxy : array->GetSortedProxies())
        if (auto* group = proxy->object().getComponent<ObstacleGroup>()) group->DeserializeObstacles();
}
