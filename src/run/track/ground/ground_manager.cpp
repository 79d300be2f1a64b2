/*
 * Keeps the road going ahead of the player: it picks the next entry of a map sequence, fetches the
 * piece for it, fills in its settings, joins it to the piece under the player and selects its
 * path. onUpdate drives this through AddNextRoad whenever the runner comes near the end of the
 * last laid piece. chooseNextRoad and its helpers leave their result in `chosen_` and `mapConfig`,
 * which joinChosenRoad then reads, so choosing has to come before joining. Marker entries in the
 * sequence carry no piece but change how the following entries are treated. Scene changes, the
 * return to a saved point, the rainbow road and reef dives are built on the same steps, and first
 * retire pieces that no longer belong to the road.
 */
#include "run/track/ground/ground_manager.h"

#include "run/core/camera/win_camera.h"
#include "run/rivals/reward_item.h"
#include "run/track/spawn/invitation.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/game_data_manager.h"
#include "foundation/values/player_utils.h"
#include "meta/fishing/fish_count_manager.h"
#include "meta/levels/speak_system.h"
#include "road/format/records/vehicle_data.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/graphics/screen_effects.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/rainbow_manger.h"
#include "run/rivals/telephone_fare.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/preloading_resources.h"
#include "run/track/ground/road_model_generator.h"
#include "run/track/ground/track_run_link.h"
#include "run/track/ground/track_runner.h"
#include "run/track/obstacle_groups/obstacles.h"
#include "run/track/sequence/map_random_manager.h"
#include "run/track/spawn/spawn_manager.h"
#include "run/track/spawn/spawn_type.h"
#include "ui/hud/game_run_fish_ui.h"
#include "ui/hud/game_run_ui.h"

namespace {

// The height puts a removed piece's end point far beyond `kOutOfSceneDistance` from a runner near
// the ground, so its own check can retire it.
constexpr glm::vec3 kParking{0, 1000, 0};     ///< where removed pieces wait for their out-of-scene check
constexpr float kCameraDelayWhenStopped = 5;  ///< seconds, when the run is not Running
// Size of the flag table in SetLevelSceneUnlock; ids outside 0 to 5 are ignored there.
constexpr int kUnlockTableScenes = 6;
// The elevator is a pooled prop of spawn type 56.
static_assert(int(SpawnType::道具) == 56);

}  // namespace

void GroundManager::describe(Type<GroundManager>& type) {
    type.field("invitation", &GroundManager::invitation);
    type.field("telephoneFare", &GroundManager::telephoneFare);
    type.field("winCamera", &GroundManager::winCamera);
    type.field("mapRandom", &GroundManager::mapRandom);
    type.field("roadWidth", &GroundManager::roadWidth);
    type.field("mapRandomManager", &GroundManager::mapRandomManager);
    type.field("activityType", &GroundManager::activityType);
    type.field("nextRoadDistance", &GroundManager::nextRoadDistance);
    type.field("startSceneId", &GroundManager::startSceneId);
    type.field("normalBossSpeed", &GroundManager::normalBossSpeed);
    type.field("changeSpeedInEndlessLevel", &GroundManager::changeSpeedInEndlessLevel);
    type.field("tmpRoadFullName", &GroundManager::tmpRoadFullName);
}
RIPPLE_TYPE(GroundManager);

GroundManager* GroundManager::Instance() {
    // The scene is searched only while no instance is known. The result is null when the object or
    // its component is missing.
    if (!instance_)
        if (SceneObject* found = SceneObject::find("Managers/GroundManager"))
            instance_ = found->getComponent<GroundManager>();
    return instance_.get();
}

void GroundManager::onCreated() {
    instance_ = this;
    player = SceneObject::find("Player");
    // Inactive children count too, so the opening piece is found even while it is switched off.
    // Initialize later takes its Ground as the current piece.
    if (SceneObject* grounds = SceneObject::find("Grounds"))
        if (Ground* first = grounds->getComponentInChildren<Ground>(Inactive::Include))
            FirstPlace = &first->object();
    GameDataManager::Initialize();
    GameDataManager::ResetInGame();
    // Boat type and level are read once, here; without a HUD or its fishing part at this moment
    // they keep their earlier values.
    if (const GameRunUI* hud = GameRunUI::instance.get())
        if (const GameRunFishUI* fishing = hud->m_fishUI.get()) {
            boatType = fishing->game_getShipID();
            fishLevel = fishing->game_getShipLevel();
        }
}

void GroundManager::onDestroyed() {
    // A manager that is no longer the registered one leaves the reference alone, so destroying it
    // late does not drop its successor.
    if (instance_.get() == this || !instance_) instance_ = nullptr;
}

void GroundManager::onUpdate() {
    SceneObject* runner = player.get();
    if (!runner) return;
    // Runs before the distance is measured, so the runner's and the end point's positions are both
    // read after a possible shift.
    keepNearOrigin(*runner);
    Ground* next = nextMapGround.get();
    SceneObject* end = next ? next->EndPoint() : nullptr;
    if (!end) return;
    const glm::vec3 d = runner->position() - end->position();
    // Squares are compared to spare the root: with a `nextRoadDistance` of 50, a runner 49 units
    // away gives 2401 < 2500 and the next piece is laid. That piece then becomes `nextMapGround`,
    // which moves the test to its end. If nothing could be laid, the test passes again next frame
    // and laying is retried.
    if (glm::dot(d, d) < nextRoadDistance * nextRoadDistance) AddNextRoad();
}

void GroundManager::keepNearOrigin(const SceneObject& runner) {
    const glm::vec3 at = runner.position();
    const float across = glm::length(glm::vec2(at.x, at.z));
    // Recorded before any shift, so it holds the largest distance that was actually reached.
    farthestFromOrigin = std::max(farthestFromOrigin, across);
    // Written as a negation so that a NaN distance returns as well. A runner at (1203.4, 7, -88.6)
    // past the limit gives the offset (1203, 0, -89).
    if (!(across > originShiftDistance)) return;
    // Across the ground only, since rules compare heights; by whole units, so
    // that what stood on a unit grid still does.
    World::current().shiftOrigin(glm::vec3(std::round(at.x), 0, std::round(at.z)));
}

// The stored track info has to move with the world, otherwise lane and direction tests would mix
// positions from two origins.
void GroundManager::onOriginShift(glm::vec3 offset) { trackInfo.shiftOrigin(offset); }

// ---------------------------------------------------------------- laying

void GroundManager::Initialize(bool tutorial) {
    // A boss war lays its own road.
    if (LevelModelManager* level = LevelModelManager::Instance.get();
        level && level->type == LevelType::BossWar)
        return;
    groundType = GroundType::Normal;
    isTutorial = tutorial;
    // Outside level mode the shoal is decided once per start; the SkipFish marker uses the flag
    // up.
    if (!track_run::isLevelMode()) isGoldenSharkShow = FishCountManager::game_isShoalOfFish();
    if (SceneObject* first = FirstPlace.get()) {
        // Has to be set before AddNextRoad, because joinChosenRoad attaches the new piece to
        // `curGround`. The piece laid there gives onUpdate its first end point to watch.
        curGround = first->getComponent<Ground>();
        AddNextRoad();
    }
    sceneRunTime = 0;
}

// ---------------------------------------------------------------- the elevator swap

bool GroundManager::CheckCanElevator() {
    PlayerControl* player = PlayerControl::Instance();
    const Character* c = player ? player->character.get() : nullptr;
    if (!c || !c->isCanControl) return false;
    if (const PlayerModelController* body = player->characterModelCtrl.get();
        body && body->skateboardState != SkateboardState::NONE)
        return false;
    // Besides ruling out surfing and stunts, this asks for the full lane range -1 to 1, so the
    // swap waits wherever the lanes are narrowed.
    return !c->isSurf && !c->isStunt && c->minTrackIndex == -1 && c->maxTrackIndex == 1;
}

void GroundManager::CheckRandomElevator() {
    // The timer is not reset while the runner is unfit for an elevator, so the swap happens on the
    // first call after that state ends.
    if (sceneRunTime < kElevatorTime || !CheckCanElevator()) return;
    // Reset before the search, so a search that finds no obstacle also waits a full
    // `kElevatorTime` before the next one.
    sceneRunTime = 0;
    const SceneObject* runner = player.get();
    SpawnManager* pool = SpawnManager::Instance();
    if (!runner || !pool) return;
    const glm::vec3 at = runner->position();
    for (SceneObject* root : World::current().roots()) {
        for (ObstacleComponent* obstacle : root->getComponentsInChildren<ObstacleComponent>()) {
            if (!obstacle->enabled()) continue;
            SceneObject& spot = obstacle->object();
            // Takes the first enabled obstacle in scene order that is at least `kElevatorDistance`
            // away, which need not be the nearest. Closer ones are passed over so that nothing
            // changes right in front of the player.
            if (glm::distance(spot.position(), at) < kElevatorDistance) continue;
            if (SceneObject* elevator = pool->GetSpawnObject(SpawnType::道具, kElevatorProp)) {
                elevator->setPosition(spot.position());
                elevator->setActive(true);
            }
            spot.setActive(false);
            return;
        }
    }
}

// The map may be null, when there is no asset manager or no such road. InitMapData then does
// nothing, and joinChosenRoad logs the entry's ids when it finds no piece.
SceneObject* GroundManager::chooseAndFill(const MapConfig& entry, const std::string& key) {
    AssetManager* assets = AssetManager::instance();
    SceneObject* map = assets ? assets->GetRoad(entry.sceneID, entry.mapID) : nullptr;
    InitMapData(map, entry.sceneID, entry.obstacleID, entry.decorationID, entry.speed, key);
    chosen_ = map;
    return map;
}

// True tells the caller that an entry was taken and joining may follow; it does not promise that a
// map was found for it.
bool GroundManager::handleChosen(const std::optional<MapConfig>& entry, const std::string& key) {
    if (!entry) return false;
    mapConfig = entry;
    chooseAndFill(*entry, key);
    return true;
}

// `isStartPos` and `chosen_` belong to one laying step and are cleared at its start. Marker
// entries call this method again from inside the choice; the inner call then does the joining, and
// the outer choice returns false so that the same piece is not joined twice.
void GroundManager::AddNextRoad() {
    isStartPos = false;
    chosen_ = nullptr;
    if (!chooseNextRoad()) return;
    CheckCameraState();
    joinChosenRoad();
}

bool GroundManager::chooseNextRoad() {
    switch (groundType) {
        case GroundType::Normal:
            return isTempGround ? chooseTempRoad() : chooseSequenceRoad();
        case GroundType::Rainbow: {
            RainbowManger* rainbow = RainbowManger::instance.get();
            // The gold piece is chosen without replacing `mapConfig`, so the camera check and the
            // path id still come from the last sequence entry; without such an entry nothing is
            // laid.
            if (!rainbow || !mapConfig) return false;
            // The gold level keeps the sequence's decoration and speed; the sequence entry stays.
            MapConfig gold = rainbow->GetGoldLevelMapConfig(mapConfig->sceneID);
            gold.decorationID = mapConfig->decorationID;
            gold.speed = mapConfig->speed;
            chooseAndFill(gold);
            return true;
        }
        case GroundType::Boss:
            if (bossMapConfig.empty()) return false;
            // Advanced before use because AddSpecialRoad has already laid entry 0. With three boss
            // entries the following calls lay 1, 2, 0, 1 and so on, until the ground type changes.
            bossMapIndex += 1;
            mapConfig = bossMapConfig[bossMapIndex % bossMapConfig.size()];
            chooseAndFill(*mapConfig);
            return true;
        case GroundType::Tutorial:
            // The call that notices the tutorial's end still lays nothing; the sequence takes over
            // with the next AddNextRoad.
            if (AssetManager* assets = AssetManager::instance(); assets && assets->IsTutorialEnd())
                groundType = GroundType::Normal;
            return false;
        case GroundType::IsLoading:
            return false;
    }
    return false;
}

bool GroundManager::chooseTempRoad() {
    // Cleared before the name is parsed, so a malformed name costs one attempt and the sequence
    // resumes afterwards.
    isTempGround = false;
    // The three parts are road, obstacle and build id: "12_3_4" asks for road 12 of scene 1 with
    // obstacles 3 and build 4. A part that is not a number counts as 0.
    auto parts = text::split(tmpRoadFullName, '_');
    if (parts.size() != 3) {
        SorvikLog::Error("配置的临时路段有问题！" + tmpRoadFullName);
        return false;
    }
    AssetManager* assets = AssetManager::instance();
    SceneObject* map = assets ? assets->GetRoad(1, text::parseInt(parts[0]).value_or(0)) : nullptr;
    InitMapData(map, 1, text::parseInt(parts[1]).value_or(0), text::parseInt(parts[2]).value_or(0),
                mapConfig ? mapConfig->speed : 0, {});
    chosen_ = map;
    return true;
}

bool GroundManager::chooseSequenceRoad() {
    std::optional<MapConfig> entry = mapRandom ? mapRandom->GetNextMapContent() : std::nullopt;
    // No answer: the sequence has nothing to lay; nothing is joined.
    if (!entry) return false;
    mapConfig = entry;
    // Both branches below read `mapConfig`, which is why it is stored before the type is looked
    // at.
    if (entry->type == MapType::特殊) return AddSpecialRoad();
    if (entry->type == MapType::分叉路) {
        AddForksRoad();  // lays and joins its own branches
        return false;
    }
    chooseAndFill(*entry);
    return true;
}

void GroundManager::joinChosenRoad() {
    SceneObject* map = chosen_.get();
    Ground* next = map ? map->getComponent<Ground>() : nullptr;
    Ground* previous = curGround.get();
    // On failure `nextMapGround` and the links stay as they were, so the road laid so far remains
    // usable.
    if (!next) {
        SorvikLog::Error("Ground NULL!  " + std::to_string(mapConfig ? mapConfig->sceneID : 0) + "|" +
                         std::to_string(mapConfig ? mapConfig->mapID : 0));
        return;
    }
    nextMap = map;
    nextMapGround = next;
    // A piece without a `start` point falls back to its ordinary joint, even when the marker asked
    // for a start position.
    next->isStartPos = isStartPos && next->start;
    // The neighbour is the piece the player is on, not the one laid last. Without a current piece
    // the new one stays where it stands.
    if (previous) join(*next, *previous, false);
    // Must follow the join, which stores the `preRoadID` that a piece with `keepRoadID` is laid
    // on.
    layOnPath(*next, mapConfig ? mapConfig->pathID : 1);

    // The flag comes from the Back marker just before this piece. Its pose is saved in a separate
    // object, since the piece itself may be retired and laid elsewhere, together with the id of
    // the sequence in use, so that Reset can rebuild the road from here.
    if (isBackMap) {
        isBackMap = false;
        if (!backTrans) backTrans = &SceneObject::create("回退点");
        backTrans->setPosition(map->position());
        backTrans->setRotation(map->rotation());
        backMapRandomID = mapRandomID;
    }
}

// Moves `next` so that its start joint meets the end of `previous`. With `activeEnds` false this
// is a first laying on the default joints, and the two pieces are linked. With true it re-seats a
// piece that is already linked, leaving links and `preRoadID` alone. A missing joint makes it
// return without moving or linking anything.
void GroundManager::join(Ground& next, Ground& previous, bool activeEnds) {
    SceneObject* end = activeEnds ? previous.EndPoint() : previous.DefaultEndPoint();
    SceneObject* rotationFrom = activeEnds ? next.StartPoint() : next.DefaultStartPoint();
    // A start-position piece is placed by its `start` point but still turned by its default start
    // joint.
    SceneObject* startPoint = activeEnds        ? next.StartPoint()
                              : next.isStartPos ? next.start.get()
                                                : rotationFrom;
    if (!end || !rotationFrom || !startPoint) return;
    SceneObject& n = next.object();
    // The joints' poses relative to the new piece's root (their local pose
    // when they are its children).
    const glm::quat inverseRoot = glm::inverse(n.rotation());
    // Taking the joint relative to the root makes the result independent of where the piece stood
    // before, for instance at the parking place.
    const glm::quat startRotation = inverseRoot * rotationFrom->rotation();
    const glm::vec3 startPosition = inverseRoot * (startPoint->position() - n.position());
    // Inverse on the left: exact while the joints turn about the vertical only.
    const glm::quat rotation = glm::inverse(startRotation) * end->rotation();
    // With a start joint at local (0, 0, -20), unturned, and a previous end at (5, 0, 100), also
    // unturned, the root goes to (5, 0, 120). If that end is turned 90 degrees about the vertical,
    // the offset becomes (-20, 0, 0) and the root goes to (25, 0, 100).
    n.setRotation(rotation);
    n.setPosition(end->position() - rotation * startPosition);
    if (!activeEnds) {
        next.preGround = &previous;
        // A snapshot of the path in use at joining time; a later path change on the previous piece
        // does not update it.
        next.preRoadID = previous.curRoadID;
        previous.nextGround = &next;
    }
}

void GroundManager::layOnPath(Ground& piece, int roadId) {
    // A piece can be laid more than once, so the search start from its last use has to be cleared
    // before a path is selected.
    piece.startNodeId = 0;
    piece.isInScene = true;
    // Such a piece ignores the path asked for and continues on the one the player used before it.
    if (piece.keepRoadID) roadId = piece.preRoadID;
    piece.roadID = roadId;
    piece.SetTrackNode(roadId);
}

void GroundManager::InitMapData(SceneObject* map, int sceneId, int obstacleID, int buildId, float speed,
                                const std::string& key) {
    if (!map) return;
    // Before the piece's volumes arm, so that its weapon stand finds the flag.
    if (map->name() == kEquipRoadPiece) isEquipRoad = true;
    if (!map->activeSelf()) map->setActive(true);
    // The model is built on the first laying only; a piece used again keeps it.
    if (auto* generator = map->getComponent<RoadModelGenerator>(); generator && !generator->isCreated)
        generator->CreateRoadModel();
    // `maxSpeed` is a running maximum. For entries with speeds 10, 14 and 12 it ends at 14, and
    // with `changeSpeedInEndlessLevel` set the third piece also runs at 14 instead of slowing to
    // 12.
    if (!track_run::isLevelMode() || GameDataManager::getVali(G_DataType::Game_Level) == -1) {
        maxSpeed = std::max(maxSpeed, speed);
        if (changeSpeedInEndlessLevel) speed = maxSpeed;
    }
    Ground* piece = map->getComponent<Ground>();
    if (!piece) return;
    piece->moveSpeed = speed;
    piece->sceneID = sceneId;
    piece->obstacleID = obstacleID;
    piece->buildID = buildId;
    // Read after the entry was drawn, so the index is the sequence's position behind that entry.
    if (MapRandom* sequence = mapRandom.get()) {
        piece->SceneID = sequence->SceneID;
        piece->SceneMapId = sequence->SceneMapId;
    }
    // Written even when empty, so a piece used again does not keep the key of an earlier story
    // road.
    piece->key = key;
    if (Obstacles* holder = map->getComponent<Obstacles>())
        holder->SetObstacleID(obstacleID, buildId, piece->buildLoadType);
}

// In a marker entry `mapID` is the kind of marker and `speed` is reused as a whole number, mostly
// the count of entries to skip or collect. The result means the same as in chooseNextRoad: true
// leaves `chosen_` for the caller to join, false means that a nested call has done the laying or
// that there is nothing to lay.
bool GroundManager::AddSpecialRoad() {
    const int kind = mapConfig ? mapConfig->mapID : -1;
    const int count = mapConfig ? int(mapConfig->speed) : 0;
    switch (kind) {
        case Special_Type_Tutorial:
            if (!isTutorial) return skipEntries(count);
            AddNextRoad();
            // Cleared after the nested call, so a tutorial marker drawn directly behind this one
            // is still treated as part of the tutorial.
            isTutorial = false;
            return false;
        case Special_Type_Boss: {
            groundType = GroundType::Boss;
            bossMapConfig.clear();
            // The next `count` entries are drawn now and kept as the boss loop; draws that give
            // nothing are left out. The first is laid here, and chooseNextRoad goes on from index
            // 1.
            for (int i = 0; i < count && mapRandom; ++i)
                if (auto entry = mapRandom->GetNextMapContent()) bossMapConfig.push_back(*entry);
            bossMapIndex = 0;
            if (bossMapConfig.empty()) return false;
            mapConfig = bossMapConfig.front();
            chooseAndFill(*mapConfig);
            openBossAppear = true;
            return true;
        }
        case Special_Type_SkipStory: {
            // The key names the level, the scene and the sequence position behind the marker, for
            // example "Level3_2_7". It is built before another entry is drawn, as drawing would
            // move that position. A stored value of 1 skips the story entries; otherwise the piece
            // laid carries the key.
            const std::string key = "Level" + std::to_string(levelID) + "_" +
                                    std::to_string(mapRandom ? mapRandom->SceneID : 0) + "_" +
                                    std::to_string(mapRandom ? mapRandom->SceneMapId : 0);
            if (PlayerUtils::GetInt(key, 0) == 1) return skipEntries(count);
            return handleChosen(mapRandom ? mapRandom->GetNextMapContent() : std::nullopt, key);
        }
        case Special_Type_SkipStart:
            // Preset by InitLevelModel for a level already visited. Otherwise the first such
            // marker plays its section and later ones skip it.
            if (isSkipRoad) return skipEntries(count);
            isSkipRoad = true;
            AddNextRoad();
            return false;
        case Special_Type_Back:
            // Set before the nested call, because joinChosenRoad saves the return pose while
            // laying that very piece.
            isBackMap = true;
            AddNextRoad();
            return false;
        case Special_Type_Endless:
            // The first pass through this marker leaves the speeds of the entries alone; from the
            // second pass on, pieces run at the highest speed seen so far.
            changeSpeedInEndlessLevel = changeTimer > 0;
            changeTimer += 1;
            AddNextRoad();
            return false;
        case Special_Type_SkipFish:
            if (!isGoldenSharkShow) return skipEntries(count);
            isGoldenSharkShow = false;
            return handleChosen(mapRandom ? mapRandom->GetNextMapContent() : std::nullopt);
        case Special_Type_ActivityScene:
            if (!mapRandom) return false;
            // Here `count` is a position in the scene's list rather than a number of entries.
            // Activity types 0 and -1 go to scene 3, the others to scene 2.
            mapRandom->SceneID = activityType == 0 || activityType == -1 ? 3 : 2;
            mapRandom->SceneMapId = count;
            return handleChosen(mapRandom->GetNextMapContent());
        case Special_Type_StartPosition:
            // The entry is drawn directly instead of through AddNextRoad, which would clear this
            // flag before the join reads it.
            isStartPos = true;
            return handleChosen(mapRandom ? mapRandom->GetNextMapContent() : std::nullopt);
        default:
            return false;
    }
}

// The entry reached by skipping is treated like a freshly drawn one, so it may itself be a marker
// or a fork. `mapConfig` is replaced first because those handlers read it.
bool GroundManager::skipEntries(int count) {
    std::optional<MapConfig> entry = mapRandom ? mapRandom->SkipMap(count) : std::nullopt;
    if (!entry) return false;
    mapConfig = entry;
    if (entry->type == MapType::特殊) return AddSpecialRoad();
    if (entry->type == MapType::分叉路) {
        AddForksRoad();
        return false;
    }
    chooseAndFill(*entry);
    return true;
}

void GroundManager::AddForksRoad() {
    // Read before AddNextRoad replaces `nextMapGround`. The path taken on the last laid piece
    // picks the list: path 2 with the info "0,4,7" gives index 1 and so sequence 4. An index
    // outside the list gives 0.
    const int road = nextMapGround ? nextMapGround->curRoadID - 1 : 0;
    const std::string info = mapConfig ? mapConfig->info : std::string();  // the ids below look into it
    auto ids = text::split(info, ',');
    const int id = road >= 0 && road < int(ids.size()) ? text::parseInt(ids[road]).value_or(0) : 0;
    // This piece still comes from the old sequence; the switch below affects the one after it.
    AddNextRoad();
    // An unchanged id is left alone, since ChangeMapRandom would reset the sequence and lose its
    // position.
    if (id != mapRandomID) ChangeMapRandom(id);
}

void GroundManager::ChangeMapRandom(int roadID) {
    mapRandomID = roadID;
    MapRandom* sequence = nullptr;
    // Negative ids stand for the level's own sequence, which InitLevelModel registers as -1; other
    // ids are looked up among the alternatives.
    if (roadID < 0) {
        sequence = mapRandomLevelMode.get();
    } else if (MapRandomManager* alternatives = mapRandomManager.get()) {
        auto dict = alternatives->GetMapRandomDict();
        if (auto found = dict.find(roadID); found != dict.end()) sequence = found->second;
    }
    if (!sequence) return;
    mapRandom = sequence;
    sequence->ResetMapRandom();
}

void GroundManager::ChangeSceneAfterThisGround(int sceneId) {
    if (mapRandom) mapRandom->GotoNewScene(sceneId);
}

void GroundManager::ResetNextMapByChangeTrack() {
    Ground* current = curGround.get();
    Ground* next = current ? current->nextGround.get() : nullptr;
    // Re-seats the following piece on the ends now in use, after a change of path has moved them.
    // Pieces further on are not touched.
    if (next) join(*next, *current, true);
}

// The piece is not hidden here: marking it old starts its own check, and parking it far away lets
// that check take it out.
void GroundManager::RemoveGround(Ground* ground) {
    if (!ground) return;
    ground->SetOldFlag(true);
    ground->object().setPosition(kParking);
}

void GroundManager::RemoveNextGround() {
    if (Ground* current = curGround.get()) RemoveGround(current->nextGround.get());
}

void GroundManager::RemoveAllRoad() {
    Ground* current = curGround.get();
    if (!current) return;
    // The chain is collected in full before any piece is removed, so the walk does not depend on
    // links that retiring a piece may change.
    std::vector<Ground*> pieces;
    for (Ground* g = current->preGround.get(); g; g = g->preGround.get()) pieces.push_back(g);
    for (Ground* g = current->nextGround.get(); g; g = g->nextGround.get()) pieces.push_back(g);
    pieces.push_back(current);
    for (Ground* g : pieces) RemoveGround(g);
}

void GroundManager::CheckCameraState() {
    // The camera is told only when the scene differs from the last one set, so pieces of the same
    // scene do not restart its change.
    if (!mapConfig || mapConfig->sceneID == SceneID) return;
    SceneID = mapConfig->sceneID;
    track_run::setCameraScene(SceneID, track_run::isRunning() ? 0 : kCameraDelayWhenStopped);
}

void GroundManager::InitLevelModel(int level) {
    // Stored first because CheckBuildStatic, at the end, builds the name it looks for from this
    // id.
    levelID = level;
    isSkipRoad = SpeakSystem::instance().isVisit(level);
    if (SceneObject* child = object().findChild("Level" + std::to_string(level))) {
        if (MapRandom* sequence = child->getComponent<MapRandom>()) {
            mapRandomLevelMode = sequence;
            mapRandom = sequence;
            mapRandomID = -1;
            // The sequence starts here, before its own first frame could put it back on list 1, so
            // that the run begins in the start scene (the current home's world). A start scene
            // without a list the run can lay from begins on list 1.
            sequence->begin();
            const int lists = int(sequence->mapContentArrList.size());
            // The last list is not accepted as a start: with four lists, 2 and 3 are valid while 4
            // falls back to 1. Scene 1 is accepted however many lists there are.
            const bool laid = startSceneId == 1 || (startSceneId > 1 && startSceneId < lists);
            if (!sequence->isDebug) sequence->SceneID = laid ? startSceneId : 1;
            // A level that begins in the reef starts in the vehicle, as the move into the reef
            // does; the run starts it once the runner is built.
            const int list = sequence->SceneID - 1;
            // Scene ids count from 1 and lists from 0. The id is read back from the sequence, so a
            // debug sequence that kept its own scene is judged by that one.
            startsInVehicle =
                list >= 0 && list < lists && sequence->mapContentArrList[size_t(list)].SceneID == ReefScene;
            SetLevelSceneUnlock();
        }
        // Dropped first, so a reward item from an earlier level does not survive into one without
        // it.
        rewardItem.reset();
        if (activityType == 2)
            if (RewardItem* prize = child->getComponent<RewardItem>()) {
                rewardItem = prize;
                prize->Init();
            }
    }
    // Without preloading statistics for the level its builds load statically.
    isBuildStatic = CheckBuildStatic();
}

void GroundManager::SetLevelSceneUnlock() {
    MapRandom* sequence = mapRandom.get();
    if (!sequence) return;
    // The initialiser sets entry 0 alone; the others start locked.
    bool unlocked[kUnlockTableScenes] = {true};
    for (int id : GameDataManager::GetUnlockSceneIds())
        if (id >= 0 && id < kUnlockTableScenes) unlocked[id] = true;
    const int lists = int(sequence->mapContentArrList.size());
    // The last list is left as it is. With five lists and the unlocked id 2, lists 0 and 2 open, 1
    // and 3 are locked and 4 is not written.
    for (int i = 0; i + 1 < lists; ++i)
        sequence->mapContentArrList[i].unlocked = i < kUnlockTableScenes && unlocked[i];
}

int GroundManager::GetMapTotalCount() {
    MapRandom* sequence = mapRandom.get();
    if (!sequence) return 0;
    int total = 0;
    // GetRoadCount takes ids from 1, hence the loop from 1 up to and including the size.
    for (int id = 1; id <= int(sequence->mapContentArrList.size()); ++id) total += sequence->GetRoadCount(id);
    return total;
}

int GroundManager::GetCurMapSecenId() const { return mapRandom ? mapRandom->SceneID : 0; }

bool GroundManager::CheckSpecialSkip(int type) {
    return type == Special_Type_Tutorial || type == Special_Type_SkipStory ||
           type == Special_Type_SkipStart || type == Special_Type_Endless || type == Special_Type_SkipFish;
}

// ---------------------------------------------------------------- moving the road

bool GroundManager::CheckBackMap() {
    // The return point belongs to the sequence in use when it was saved, which a fork may have
    // replaced since.
    if (mapRandomManager && mapRandomID != backMapRandomID) ChangeMapRandom(backMapRandomID);
    MapRandom* sequence = mapRandom.get();
    if (!sequence) return false;
    sequence->ResetMapRandom();
    const int total = GetMapTotalCount();
    // Replays the sequence up to the Back marker, so the next draw gives the piece whose pose was
    // saved. The total bounds the search, because a sequence without the marker would otherwise
    // keep it running.
    for (int i = 0; i < total; ++i) {
        std::optional<MapConfig> entry = sequence->GetNextMapContent();
        if (entry && entry->type == MapType::特殊 && entry->mapID == Special_Type_Back) return true;
    }
    return false;
}

void GroundManager::Reset() {
    SceneObject* back = backTrans.get();
    // CheckBackMap comes before the removal, so without a return point the present road stays. Its
    // success also guarantees that `mapRandom` is set for the draw below.
    if (!back || !CheckBackMap()) return;
    RemoveAllRoad();
    std::optional<MapConfig> entry = mapRandom->GetNextMapContent();
    if (!entry) return;
    mapConfig = entry;
    SceneObject* map = chooseAndFill(*entry);
    Ground* piece = map ? map->getComponent<Ground>() : nullptr;
    if (!piece) return;
    // The piece becomes both current and last laid, and takes the saved pose instead of being
    // joined. AddNextRoad at the end then has a placed neighbour to attach to.
    curGround = piece;
    nextMapGround = piece;
    map->setRotation(back->rotation());
    map->setPosition(back->position());
    layOnPath(*piece, entry->pathID);
    TrackRunner* runner = TrackRunner::player();
    // Scene ids count from 1 while `roadWidth` is indexed from 0; a scene without an entry keeps
    // the present spacing.
    if (runner && entry->sceneID >= 1 && entry->sceneID <= int(roadWidth.size()))
        runner->setLaneSpacing(roadWidth[entry->sceneID - 1]);
    AddNextRoad();
}

// The next piece is laid while the old one is still current and in place, since joining needs its
// end point. The old piece is then parked, the new one becomes current, and the runner is moved to
// its start.
void GroundManager::jumpToNextPiece() {
    AddNextRoad();
    RemoveGround(curGround.get());
    Ground* next = nextMapGround.get();
    if (!next) return;
    TrackRunner* runner = characterCtrl.get();
    if (runner && next->sceneID >= 1 && next->sceneID <= int(roadWidth.size()))
        runner->setLaneSpacing(roadWidth[next->sceneID - 1]);
    ChangeCurGround(next, true);
    if (next->isStartPos && runner) next->ResetTrackID(runner->object().position(), trackInfo);
    MoveToRoadStart();
}

void GroundManager::MoveToNextScene(int sceneId) { start(DoMoveToNextScene(sceneId), "DoMoveToNextScene"); }

namespace {
ScreenEffects* cameraScreenEffect() {
    Camera* main = Camera::main();
    return main ? main->object().getComponent<ScreenEffects>() : nullptr;
}
}  // namespace

// Runs for about three seconds: 1.5 before the road is swapped, 1 after it and 0.5 once the fade
// out has begun. The runner is held by reference and tested again after each wait, since it may be
// gone by then.
Routine GroundManager::DoMoveToNextScene(int sceneId) {
    if (ScreenEffects* fade = cameraScreenEffect()) fade->StartIn();
    // The runner stands still and takes no input while the scene changes.
    Ref<PlayerControl> runner = PlayerControl::Instance();
    if (PlayerControl* p = runner.get()) {
        p->StopRun();
        p->speed = 0;
        p->setEnabled(false);
    }
    co_await seconds(1.5);
    // The piece already laid ahead belongs to the old scene and has to go before the new choice.
    RemoveNextGround();
    if (MapRandom* sequence = mapRandom.get()) {
        // Saved before the sequence moves on; MoveToLastSceneMap returns to this position.
        currentSceneId = sequence->SceneID;
        currentMapId = sequence->SceneMapId;
        sequence->GotoNewScene(sceneId);
        // Set after GotoNewScene, so the scene opens at a random place in its list.
        sequence->SceneMapId = Random::range(0, sequence->GetSceneMapCount(sceneId));
    }
    if (PlayerControl* player = PlayerControl::Instance())
        if (player->character && player->character->vehicleData && player->character->vehicleData->start)
            if (SkillControl* skills = SkillControl::player()) skills->StartVehicle();
    jumpToNextPiece();
    co_await seconds(1);
    if (PlayerControl* p = runner.get();
        p && p->character && p->character->vehicleData && p->character->vehicleData->start)
        if (PlayerModelController* body = PlayerModelController::player.get()) body->PlaySubmarineShow(false);
    if (ScreenEffects* fade = cameraScreenEffect()) fade->StartOut();
    co_await seconds(0.5);
    if (PlayerControl* p = runner.get()) {
        // Restarted only if still stopped, in case something else has set the runner going during
        // the waits.
        if (p->isStopRun) p->RestRun();
        p->setEnabled(true);
    }
}

void GroundManager::StartInVehicle() { start(DoStartInVehicle(), "DoStartInVehicle"); }

Routine GroundManager::DoStartInVehicle() {
    // The runner links its parts on its first step; until then it has nothing to ride in.
    for (;;) {
        // Looked up again each frame, so the wait ends if the player or the skills disappear.
        PlayerControl* player = PlayerControl::Instance();
        SkillControl* skills = SkillControl::player();
        if (!player || !skills) co_return;
        if (player->character && skills->characterCtrl && skills->characterCtrl->character) break;
        co_await nextFrame();
    }
    DiveReef(true);
}

void GroundManager::DiveReef(bool inReef) {
    PlayerControl* player = PlayerControl::Instance();
    Character* c = player ? player->character.get() : nullptr;
    SkillControl* skills = SkillControl::player();
    // Applies to both directions: until the runner's parts are linked, neither a dive nor its end
    // has any effect.
    if (!c || !skills || !skills->characterCtrl || !skills->characterCtrl->character) return;
    if (inReef) {
        // Once the level is over, the run dives no more.
        if (!Master::IsGameRun() || c->isVehicling()) return;
        // A surf's wave ends where the dive begins: its end would take the runner out of the vehicle.
        // So does a board ride: the submarine takes the board's place.
        const PlayerModelController* body = PlayerModelController::player.get();
        const bool onBoard = body && (body->skateboardState == SkateboardState::Skateboard ||
                                      body->skateboardState == SkateboardState::Ski);
        if (c->isSurf)
            skills->EndSurf(false);
        else if (onBoard)
            skills->stopDriverTiger();
        // Created once and then overwritten in place, so the raw pointer given to the character
        // stays valid from one dive to the next.
        if (!reefVehicle) reefVehicle = std::make_shared<VehicleData>();
        // Every dive starts at the floor.
        *reefVehicle = VehicleData{};
        // The character only borrows the data; `reefVehicle` keeps it alive for the length of the
        // ride. It must be set before StartVehicle.
        c->vehicleData = reefVehicle.get();
        skills->StartVehicle();
        return;
    }
    // Ends only a ride on this manager's own data; a vehicle from elsewhere is left running.
    if (!reefVehicle || c->vehicleData != reefVehicle.get()) return;
    // Out of the reef the ride ends as a prop ends it: the submarine goes, the runner sinks to the road.
    if (c->isVehicling()) skills->stopDriverTiger();
    // Cleared last, so the ride is stopped while its data is still in place.
    c->vehicleData = nullptr;
}

VehicleData* GroundManager::TakeRide(const VehicleData& settings) {
    // A private copy, so the ride does not alter the settings passed in. It replaces the previous
    // data, so callers should use the latest pointer. DiveReef can end a ride that uses it, as the
    // pointer matches `reefVehicle`.
    reefVehicle = std::make_shared<VehicleData>(settings);
    return reefVehicle.get();
}

void GroundManager::MoveToLastSceneMap() {
    RemoveNextGround();
    if (MapRandom* sequence = mapRandom.get()) {
        // Goes back to the position DoMoveToNextScene saved, and does so at once, without the fade
        // or the waits.
        sequence->SceneID = currentSceneId;
        sequence->SceneMapId = currentMapId;
        sequence->GotoNewSceneAndMap(currentSceneId, currentMapId);
    }
    jumpToNextPiece();
}

void GroundManager::EnterRainbowRoad(bool isEnter) {
    // Set before AddNextRoad, which decides by it between the gold level and the sequence.
    groundType = isEnter ? GroundType::Rainbow : GroundType::Normal;
    // On leaving, the scene last set is taken from the asset manager, so CheckCameraState compares
    // the next piece with that one.
    if (!isEnter)
        if (AssetManager* assets = AssetManager::instance()) SceneID = assets->SceneId;
    RemoveNextGround();
    AddNextRoad();
    MoveToRoadStart();
}

void GroundManager::MoveToRoadStart() {
    Ground* next = nextMapGround.get();
    PlayerControl* player = PlayerControl::Instance();
    // Without a piece, its start point or a player, nobody is moved.
    if (!next || !next->StartPoint() || !player) return;
    // Keeps the player's height: only the ground position moves.
    glm::vec3 at = next->StartPoint()->position();
    at.y = player->object().position().y;
    player->ResetPosition(at);
}

// Static loading is the default: a missing component or a level without an entry gives true.
// Entries are matched by the name of their sequence's object, such as "Level3", and the first
// match decides.
bool GroundManager::CheckBuildStatic() const {
    const auto* preloading = object().getComponent<PreloadingResources>();
    if (!preloading) return true;
    const std::string name = "Level" + std::to_string(levelID);
    for (const MapRandomInfo& info : preloading->mapRandomList)
        if (MapRandom* sequence = info.mapRandom.get(); sequence && sequence->object().name() == name)
            return info.buildStatic;
    return true;
}

// The per-level answer counts in level mode only; elsewhere builds load statically.
bool GroundManager::IsBuildStatic() const { return !track_run::isLevelMode() || isBuildStatic; }

std::map<int, MapRandom*> GroundManager::GetMapRandomDict() const {
    // Without a manager of alternatives the result is an empty map, so callers can search it
    // without a null test.
    if (MapRandomManager* alternatives = mapRandomManager.get()) return alternatives->GetMapRandomDict();
    return {};
}
