/*
 * Holds one enemy placement of a road piece, from its stored record to the enemy or boss that it
 * brings onto the road. Deserialize fills it and GetData writes it back, using the kept record and
 * the snapshot from Laid to leave untouched values as they were read. In a run, Init must place
 * the cursor first; CheckWake then waits for the player to come near and leads to Spawn, to
 * CreateSquareEnemy for a formation, or to BossCallBack after a warning. isCreated makes that
 * waking a single event until the next Init. In the editor, UpdateAuthoring instead derives the
 * track cursors and transforms from lengths along a path.
 */
#include "run/enemies/enemy_control.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "road/editing/segment_generator_editor_behavior.h"
#include "road/format/records/enemy_data.h"
#include "road/geometry/chunks/segment.h"
#include "road/geometry/chunks/track_waypoint.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/boss_data_manager.h"
#include "run/enemies/bosses/carrot_boss.h"
#include "run/enemies/bosses/cat_boss.h"
#include "run/enemies/enemy_manager.h"
#include "run/enemies/enemy_road.h"
#include "run/enemies/tresure_box_enemy.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/ground/road_model_config.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/fights/game_run_boss_ui.h"
#include "ui/hud/game_run_ui.h"

namespace {
constexpr int kDraws = 100;  ///< weighted choices draw 0 to 99

/// The schedule a weighted choice names in a table of `count`: no choice means the first, a bad
/// id the first (logged once a table), and an empty table none (-1).
int scheduleIndex(int count, const std::vector<BossAttackRandom>& choices, int picked, const char* table) {
    if (count <= 0) return -1;
    // Two lookups: picked is an index into choices, and the id found there is an index into the
    // schedule table. The -1 that PickWeighted returns for an empty list becomes id 0.
    const int id = picked >= 0 && size_t(picked) < choices.size() ? choices[size_t(picked)].id : 0;
    if (id >= 0 && id < count) return id;
    if (Console::once(fmt::format("boss schedule {}", table)))
        Console::error("EnemyControl: {} has no schedule {}; the first is used", table, id);
    return 0;
}

std::vector<BossAttackData> scheduleOf(const std::vector<BossAttackDataList>& table,
                                       const std::vector<BossAttackRandom>& choices, int picked,
                                       const char* name) {
    const int id = scheduleIndex(int(table.size()), choices, picked, name);
    return id >= 0 ? table[size_t(id)].attackData : std::vector<BossAttackData>();
}

/// Lane spacing of a road whose editor object is named "Word_N...": the run's spacing of scene N,
/// else the lanes' own 3 units, as the roads are laid.
float editorRoadWidth(const std::string& name) {
    constexpr float kLaneSpacing = 3;
    // For "Word_3_x" the text between the two bars, "3", is parsed and gives roadWidth[2], since
    // scenes count from 1. Without a second bar the whole rest of the name is parsed.
    const size_t bar = name.find('_');
    if (bar == std::string::npos) return kLaneSpacing;
    const size_t end = name.find('_', bar + 1);
    const std::optional<int> scene =
        text::parseInt(name.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1));
    const GroundManager* manager = GroundManager::Instance();
    if (scene && manager && *scene >= 1 && *scene <= int(manager->roadWidth.size()))
        return manager->roadWidth[size_t(*scene - 1)];
    return kLaneSpacing;
}

// Null when the HUD, its boss part or the component is absent; CheckWake then brings the boss on
// without a warning.
GameRunBossUI* bossDisplay() {
    GameRunUI* hud = GameRunUI::instance.get();
    SceneObject* part = hud ? hud->m_bossUI.get() : nullptr;
    return part ? part->getComponent<GameRunBossUI>() : nullptr;
}
}  // namespace

void BossAttackRandom::describe(Type<BossAttackRandom>& type) {
    type.field("id", &BossAttackRandom::id);
    type.field("probability", &BossAttackRandom::probability);
}

void BossReward::describe(Type<BossReward>& type) {
    type.field("itemID", &BossReward::itemID);
    type.field("count", &BossReward::count);
}

void EnemyContainer::describe(Type<EnemyContainer>& type) {
    type.field("containerID", &EnemyContainer::containerID);
    type.field("activeDistance", &EnemyContainer::activeDistance);
    type.field("keepDuration", &EnemyContainer::keepDuration);
    type.field("keepDistance", &EnemyContainer::keepDistance);
    type.field("keepSpeed", &EnemyContainer::keepSpeed);
}
RIPPLE_TYPE(EnemyContainer);

void EnemyContainer::Deserialize(const EnemyContainerData& data) {
    // The record is kept whole so that GetData can start from it and return what was read wherever
    // nothing changed.
    stored_ = std::make_shared<EnemyContainerData>(data);
    object().setLocalPosition(data.localPosition);
    object().setLocalRotation(math::sanitize(data.localRotation));
    containerID = data.containerID;
    activeDistance = data.activeDistance;
    keepDuration = data.keepDuration;
    keepDistance = data.keepDistance;
    keepSpeed = data.keepSpeed;
}

namespace {
/// A stored rotation comes back as read while the object still holds what reading made of it.
glm::quat storedRotation(const glm::quat& stored, const glm::quat& now) {
    // Sanitizing the stored value again gives exactly what Deserialize set, so equality means the
    // rotation was not touched. Returning the stored form keeps a load and save from altering it.
    return now == math::sanitize(stored) ? stored : now;
}

template <class T>
DataList<T> storedList(const DataList<T>& read, std::vector<T> now) {
    // A list that was absent when read and is still empty stays absent, instead of coming back as
    // an empty list.
    if (!read && now.empty()) return read;
    return std::make_shared<std::vector<T>>(std::move(now));
}

template <class Entry, class Live, class Write>
DataList<std::shared_ptr<Entry>> storedEntries(const DataList<std::shared_ptr<Entry>>& read,
                                               const std::vector<Live>& now, Write write) {
    std::vector<std::shared_ptr<Entry>> entries;
    for (const Live& live : now) {
        // Entries are built anew from the live values, so null entries that were skipped on
        // reading do not return.
        auto entry = std::make_shared<Entry>();
        write(*entry, live);
        entries.push_back(std::move(entry));
    }
    return storedList(read, std::move(entries));
}
}  // namespace

std::shared_ptr<EnemyContainerData> EnemyContainer::GetData() const {
    auto d = std::make_shared<EnemyContainerData>(stored_ ? *stored_ : EnemyContainerData());
    d->localPosition = object().localPosition();
    d->localRotation = storedRotation(d->localRotation, object().localRotation());
    d->containerID = containerID;
    d->activeDistance = activeDistance;
    d->keepDuration = keepDuration;
    d->keepDistance = keepDistance;
    d->keepSpeed = keepSpeed;
    return d;
}

void EnemyControl::describe(Type<EnemyControl>& type) {
    type.base<MovementBehaviour>();
    type.field("containerId", &EnemyControl::containerId);
    type.field("enemyId", &EnemyControl::enemyId);
    type.field("curveIds", &EnemyControl::curveIds);
    type.field("level", &EnemyControl::level);
    type.field("HP", &EnemyControl::HP);
    type.field("distance", &EnemyControl::distance);
    type.field("enterSpeed", &EnemyControl::enterSpeed);
    type.field("runSpeed", &EnemyControl::runSpeed);
    type.field("height", &EnemyControl::height);
    type.field("lookPlayer", &EnemyControl::lookPlayer);
    type.field("keepDuration", &EnemyControl::keepDuration);
    type.field("keepDistance", &EnemyControl::keepDistance);
    type.field("keepSpeed", &EnemyControl::keepSpeed);
    type.field("bossAttackRandom", &EnemyControl::bossAttackRandom);
    type.field("bossAngryRandom", &EnemyControl::bossAngryRandom);
    type.field("bossReward", &EnemyControl::bossReward);
    type.method("BossCallBack", &EnemyControl::BossCallBack);
}
RIPPLE_TYPE(EnemyControl);

// Inactive parents count too, as a piece may be switched off while it is set up. Init searches
// again if nothing is found here.
void EnemyControl::onCreated() { ground = object().getComponentInParent<Ground>(Inactive::Include); }

void EnemyControl::Deserialize(const EnemyControlData& d) {
    stored_ = std::make_shared<EnemyControlData>(d);
    object().setLocalPosition(d.localPosition);
    object().setLocalRotation(math::sanitize(d.localRotation));
    // The first child marks the out point, where the enemy appears; the object itself marks the in
    // point. A missing child is created so that the two can differ.
    SceneObject* out = object().childCount() > 0 ? object().child(0) : nullptr;
    if (!out) out = &SceneObject::create("Child", &object());
    out->setLocalPosition(d.childLocalPos);
    out->setLocalRotation(math::sanitize(d.childLocalRot));
    containerId = d.containerID;
    // Any stored value other than 1 is read as the ordinary kind.
    enemyType = d.enemyType == 1 ? EnemyType::Boss : EnemyType::小怪;
    enemyId = d.enemyId;
    curveIds = d.curveIds ? std::vector<int>(d.curveIds->begin(), d.curveIds->end()) : std::vector<int>();
    level = d.level;
    HP = d.HP;
    distance = d.distance;
    enterSpeed = d.enterSpeed;
    runSpeed = d.runSpeed;
    // The lane is used as a factor on the lane spacing, so it is held to -1, 0 or 1 before the
    // cast.
    trackType = TrackType(std::clamp(d.trackType, -1, 1));
    height = d.height;
    shiftTarget = d.shiftTarget;
    trackLength = d.trackLength;
    trackPointIn = {d.curIndex, d.deltaDistance};
    track2Length = d.track2Length;
    trackPointOut = {d.track2Index, d.track2DeltaDistance};
    shiftOffset = d.shiftOffset;
    distaceOffset = d.distaceOffset;
    // Only a stored 0 means the player's direction; any other value is read as the opposite one,
    // and GetData writes that back as 1.
    dirType = d.dirType == 0 ? EnemyDirType::与主角同向 : EnemyDirType::与主角反向;
    // Null entries are left out, so the indices PickWeighted returns refer to this closed-up list
    // and not to the stored one.
    auto choices = [](const auto& stored) {
        std::vector<BossAttackRandom> out;
        if (stored)
            for (const auto& c : *stored)
                if (c) out.push_back({c->id, c->probability});
        return out;
    };
    bossAttackRandom = choices(d.bossAttackRandom);
    bossAngryRandom = choices(d.bossAngryRandom);
    npcPassType = NPCPassType(std::clamp(d.npcPassType, 0, 3));
    lookPlayer = d.lookPlayer;
    keepDuration = d.keepDuration;
    keepDistance = d.keepDistance;
    keepSpeed = d.keepSpeed;
    bossReward.clear();
    if (d.bossReward)
        for (const auto& r : *d.bossReward)
            if (r) bossReward.push_back({r->itemID, r->count});
}

// Takes the snapshot that edits are measured against: GetData treats a differing transform as
// moved by hand, and UpdateAuthoring stays idle while placing() equals authored_. It therefore has
// to run after Deserialize has set the transforms.
void EnemyControl::Laid() {
    authored_ = placing();
    laidPosition_ = object().localPosition();
    laidRotation_ = object().localRotation();
    laidOutPosition_ = OutPoint().localPosition();
    laidOutRotation_ = OutPoint().localRotation();
}

std::shared_ptr<EnemyControlData> EnemyControl::GetData(const SceneObject& group) const {
    auto d = std::make_shared<EnemyControlData>(stored_ ? *stored_ : EnemyControlData());
    const SceneObject& self = object();
    // An unmoved placement keeps its stored position and rotation exactly, without the rounding of
    // a trip through the transforms.
    if (!stored_ || self.localPosition() != laidPosition_ || self.localRotation() != laidRotation_) {
        // A placement inside a formation has another parent than the group, so its world transform
        // is converted into the group's space.
        const bool direct = self.parent() == &group;
        d->localPosition = direct ? self.localPosition() : group.inverseTransformPoint(self.position());
        d->localRotation = direct ? self.localRotation() : glm::inverse(group.rotation()) * self.rotation();
    }
    const SceneObject& out = OutPoint();
    // The out point is compared separately, since it can be moved while the placement itself stays
    // put. Its values are local to the placement and need no conversion.
    if (!stored_ || out.localPosition() != laidOutPosition_ || out.localRotation() != laidOutRotation_) {
        d->childLocalPos = out.localPosition();
        d->childLocalRot = out.localRotation();
    }
    d->containerID = containerId;
    d->enemyType = int32_t(enemyType);
    d->enemyId = enemyId;
    d->curveIds = storedList(d->curveIds, std::vector<int32_t>(curveIds.begin(), curveIds.end()));
    d->level = level;
    d->HP = HP;
    d->distance = distance;
    d->enterSpeed = enterSpeed;
    d->runSpeed = runSpeed;
    d->trackType = int32_t(trackType);
    d->height = height;
    d->shiftTarget = shiftTarget;
    d->trackLength = trackLength;
    d->curIndex = trackPointIn.curIndex;
    d->deltaDistance = trackPointIn.deltaDistance;
    d->track2Length = track2Length;
    d->track2Index = trackPointOut.curIndex;
    d->track2DeltaDistance = trackPointOut.deltaDistance;
    d->shiftOffset = shiftOffset;
    d->distaceOffset = distaceOffset;
    d->dirType = dirType == EnemyDirType::与主角同向 ? 0 : 1;
    auto choice = [](BossAttackRandomData& stored, const BossAttackRandom& live) {
        stored.id = live.id;
        stored.probability = live.probability;
    };
    d->bossAttackRandom = storedEntries(d->bossAttackRandom, bossAttackRandom, choice);
    d->bossAngryRandom = storedEntries(d->bossAngryRandom, bossAngryRandom, choice);
    d->npcPassType = int32_t(npcPassType);
    d->lookPlayer = lookPlayer;
    d->keepDuration = keepDuration;
    d->keepDistance = keepDistance;
    d->keepSpeed = keepSpeed;
    d->bossReward =
        storedEntries(d->bossReward, bossReward, [](BossRewardData& stored, const BossReward& live) {
            stored.itemID = live.itemID;
            stored.count = live.count;
        });
    return d;
}

// Without a child the object is its own out point, and the straight distance measured in Spawn is
// then 0.
SceneObject& EnemyControl::OutPoint() const {
    return object().childCount() > 0 ? *object().child(0) : object();
}

void EnemyControl::DrawGizmos() const {
    constexpr float kPointMark = 0.5f;
    const glm::vec3 in = object().position(), out = OutPoint().position();
    // The points are world positions, so a matrix left by an earlier drawing must not apply to
    // them.
    editing::Gizmos::matrix = glm::mat4(1);
    editing::Gizmos::color = editing::colors::red;
    editing::Gizmos::DrawSphere(out, kPointMark);
    editing::Gizmos::color = editing::colors::green;
    editing::Gizmos::DrawSphere(in, kPointMark);
    editing::Gizmos::color = editing::colors::yellow;
    editing::Gizmos::DrawLine(out, in);
}

// The probabilities are rising thresholds, not shares. With 30, 70 and 100 a draw of 29 picks
// index 0, 30 picks 1 and 85 picks 2. An empty list gives -1.
int EnemyControl::PickWeighted(const std::vector<BossAttackRandom>& choices, int draw) {
    if (choices.empty()) return -1;
    for (size_t i = 0; i < choices.size(); ++i)
        if (draw < choices[i].probability) return int(i);
    // Thresholds that stop short of 100 still give the boss a schedule.
    return int(choices.size()) - 1;
}

// Readies the placement for a run and may be called again: it clears the waking flags, copies the
// curves, renews the boss registration and places the cursor. CheckWake does nothing until this
// has succeeded.
void EnemyControl::Init() {
    isCreated = false;
    canntAppear = false;
    if (!container) container = object().getComponentInParent<EnemyContainer>(Inactive::Include);
    if (!ground) ground = object().getComponentInParent<Ground>(Inactive::Include);
    curCurve.clear();
    BezierCurveManager* curves = BezierCurveManager::Instance();
    for (int id : curveIds) {
        // An id outside the manager's list counts as no curve. The id -1 says so on purpose and is
        // not logged.
        BezierUtil* curve =
            curves && id >= 0 && id < int(curves->bezier.size()) ? curves->bezier[size_t(id)].get() : nullptr;
        if (!curve && id != -1 && Console::once(fmt::format("enemy curve {}", id)))
            Console::warning("enemy placement: the scene has no curve {}; the enemy comes without one", id);
        // A missing curve keeps its slot as an empty entry, so DrawCurve can draw it. With ids 4
        // and -1, one of the two slots brings the enemy without a curve.
        curCurve.push_back(curve ? std::optional<BezierData>(curve->Clone()) : std::nullopt);
    }
    // The registration of an earlier Init is withdrawn while groundData still points to it; once
    // the pointer is replaced, it could no longer be handed back.
    if (BossDataManager* bosses = BossDataManager::Instance(); bosses && groundData)
        bosses->RemoveBossUsed(groundData);
    groundData.reset();
    if (enemyType == EnemyType::Boss) {
        Ground* piece = ground.get();
        groundData = std::make_shared<std::vector<int>>(
            std::vector<int>{piece ? piece->SceneID : 0, piece ? piece->SceneMapId : 0});
        BossDataManager* bosses = BossDataManager::Instance();
        // Asked before this placement adds its own entry, so that entry cannot influence the
        // answer. CheckWake uses the result much later, when the boss would appear.
        isBossRoadUsed = bosses && bosses->CheckBossUsed(*groundData);
        if (bosses) bosses->AddBossUsed(groundData);
    }
    // Both points must lie on the piece, but only the in cursor is kept; the out cursor serves as
    // a check.
    EnemyTrackInfo in, out;
    if (!EnemyBase::PlaceCursor(in, ground.get(), trackPointIn) ||
        !EnemyBase::PlaceCursor(out, ground.get(), trackPointOut)) {
        // A node index off its piece drops the placement.
        if (!badNodeLogged_)
            Console::warning(
                "enemy placement {}: node {} or {} lies off its piece of {} nodes; dropped", object().path(),
                trackPointIn.curIndex, trackPointOut.curIndex,
                ground && !ground->trackNodes.empty() ? int(ground->trackNodes[0].nodes.size()) : 0);
        badNodeLogged_ = true;
        enemyTrackIn.reset();
        // Marking it as created keeps CheckWake from looking at a dropped placement. The missing
        // cursor also makes CreateSquareEnemy pass over it.
        isCreated = true;
        return;
    }
    enemyTrackIn = in;
}

// Gives the boss registration back and drops the cursor, so a placement that is switched on again
// stays asleep until the next Init.
void EnemyControl::onDisabled() {
    if (groundData) {
        if (BossDataManager* bosses = BossDataManager::Instance()) bosses->RemoveBossUsed(groundData);
        groundData.reset();
    }
    enemyTrackIn.reset();
}

// playerTrackIn is held from the boss warning until BossCallBack, so a shift of the origin in
// between has to reach it as well as the placement's own cursor.
void EnemyControl::onOriginShift(glm::vec3 offset) {
    if (enemyTrackIn) enemyTrackIn->shiftOrigin(offset);
    if (playerTrackIn) playerTrackIn->shiftOrigin(offset);
}

void EnemyControl::onUpdate() { CheckWake(); }

// Wakes the placement once the player is near enough, then decides whether and how its enemy
// appears. A boss, a formation and a lone enemy take separate ways from here.
void EnemyControl::CheckWake() {
    if (isCreated || !enemyTrackIn || !Master::IsGameRun()) return;
    const EnemyTrackInfo* player = enemy_road::playerCursor();
    if (!player) return;
    // The road distance from the player to the in point, found by subtracting cursors. With a wake
    // distance of 60, a value of 60 still waits and 59 wakes; a negative one wakes too.
    const float d = *enemyTrackIn - *player;
    EnemyContainer* formation = container.get();
    const float wake = formation ? formation->activeDistance : distance;
    // A piece not next to the player's gives no distance: it waits.
    if (std::isnan(d) || !(d < wake)) return;
    // Set before the refusals below, so a placement that is turned down is not asked again on the
    // next update.
    isCreated = true;
    if (enemyType == EnemyType::Boss) {
        if (isBossRoadUsed) {
            canntAppear = true;
            return;
        }
        // A boss already on the road keeps this one away, and canntAppear records that.
        canntAppear = enemy_road::bossOnRoad();
        if (canntAppear) return;
    }
    if (formation) {
        // The first member in range acts for the whole formation; members that wake later find it
        // used and stop here.
        if (formation->hadUsed) return;
        formation->hadUsed = true;
    }
    EnemyManager* manager = EnemyManager::instance.get();
    // Bosses are not subject to the manager's limit. The argument tells it whether the enemy
    // belongs to a formation.
    if (enemyType != EnemyType::Boss && manager && !manager->CanCreateEnemy(containerId > 0)) return;
    // A placement with container id 0, a boss included, sends the manager's present enemies off
    // before its own arrives.
    if (containerId == 0 && manager) manager->SetEscapeState();
    if (formation && enemyType != EnemyType::Boss) {
        // The search covers this placement too, so it spawns through CreateSquareEnemy like the
        // others. Its cursor is the reference from which the members' spacing is measured.
        for (EnemyControl* member :
             formation->object().getComponentsInChildren<EnemyControl>(Inactive::Include))
            if (member->enemyType == EnemyType::小怪) member->CreateSquareEnemy(*formation, *enemyTrackIn);
    } else if (enemyType == EnemyType::Boss) {
        // Remembers where the player is as the warning starts. BossCallBack compares it with the
        // player's later position, so this must be a copy and not a pointer to the moving cursor.
        playerTrackIn = EnemyTrackInfo();
        playerTrackIn->Clone(*player);
        // The warning may outlast the placement; the reference is then empty and the callback does
        // nothing.
        Ref<EnemyControl> self(this);
        if (GameRunBossUI* display = bossDisplay())
            display->ShowBossTips([self] {
                if (EnemyControl* placement = self.get()) placement->BossCallBack();
            });
        else
            BossCallBack();
    } else {
        Spawn(nullptr, nullptr);
    }
}

// Null means no curve: either there are no slots or the drawn slot is empty. The pointer leads
// into curCurve and holds only until the next Init rebuilds that list.
const BezierData* EnemyControl::DrawCurve() const {
    if (curCurve.empty()) return nullptr;
    const std::optional<BezierData>& drawn = curCurve[size_t(Random::range(0, int(curCurve.size())))];
    return drawn ? &*drawn : nullptr;
}

void EnemyControl::CreateSquareEnemy(EnemyContainer& formation, const EnemyTrackInfo& firstTrackIn) {
    // Keeps the member from waking by itself later, even if it has no cursor and spawns nothing.
    isCreated = true;
    if (!enemyTrackIn) return;
    Spawn(&formation, &firstTrackIn);
}

// Takes the enemy from the pool, stands it at the out point and hands it the settings of the
// placement. A formation makes it a square enemy with the formation's hold values; null makes it a
// normal one with its own.
void EnemyControl::Spawn(EnemyContainer* formation, const EnemyTrackInfo* firstTrackIn) {
    SpawnManager* pool = SpawnManager::Instance();
    SceneObject* spawned = pool ? pool->GetSpawnObject(SpawnType::小怪, enemyId) : nullptr;
    if (!spawned) return;
    const SceneObject& out = OutPoint();
    // A copy the pool makes on demand comes switched on: it is switched on again where it
    // appears, as a pooled one is, since what wakes with it (a bird's climb) starts from there.
    spawned->setActive(false);
    spawned->setPosition(out.position());
    spawned->setRotation(out.rotation());
    spawned->setActive(true);
    const float straight = glm::distance(object().position(), out.position());
    float stillDis = keepDistance, stillSpeed = keepSpeed, stillTime = keepDuration;
    if (formation && firstTrackIn && enemyTrackIn) {
        const float spacing = *enemyTrackIn - *firstTrackIn;
        // The member's lead over the first one is added, so the formation keeps its depth while
        // holding. With a keep distance of 10, a member 4 units further on holds at 14. An unknown
        // spacing counts as 0.
        stillDis = formation->keepDistance + (std::isnan(spacing) ? 0 : spacing);
        stillSpeed = formation->keepSpeed;
        stillTime = formation->keepDuration;
    }
    const bool square = formation != nullptr;
    Ref<EnemyControl> self(this);
    // The enemy keeps this callback and may outlive the placement. In that case it is struck from
    // the manager directly, so the manager does not go on holding it.
    RemoveEnemyEvent removed = [self](EnemyBase& enemy, bool isSquare) {
        if (EnemyControl* placement = self.get())
            placement->RemoveEnemy(enemy, isSquare);
        else if (EnemyManager* manager = EnemyManager::instance.get())
            isSquare ? manager->RemoveSquareEnemy(enemy) : manager->RemoveNormalEnemy(enemy);
    };
    // The pooled object is either an Enemy or a treasure box. Each is initialised first, then
    // given its cursors, then its hold state.
    EnemyManager* manager = EnemyManager::instance.get();
    if (Enemy* enemy = spawned->getComponent<Enemy>()) {
        enemy->Init(DrawCurve(), enemyId, enterSpeed, runSpeed, int(trackType), dirType, shiftTarget,
                    straight, shiftOffset, height, distaceOffset, level, HP, lookPlayer, nullptr);
        enemy->SetEnemyControlPos(trackPointIn, trackPointOut, ground.get(), ground.get());
        enemy->npcPassType = npcPassType;
        enemy->SetStillState(stillDis, stillSpeed, stillTime, square, removed);
        // The square flag chosen here must match the one given to SetStillState, since the removal
        // picks the manager's list by that flag.
        if (manager) square ? manager->AddSquareEnemy(*enemy) : manager->AddNormalEnemy(*enemy);
    } else if (TresureBoxEnemy* box = spawned->getComponent<TresureBoxEnemy>()) {
        box->Init(DrawCurve(), enterSpeed, runSpeed, int(trackType), dirType, shiftTarget, straight,
                  shiftOffset, height, distaceOffset, level, HP, lookPlayer);
        box->SetEnemyControlPos(trackPointIn, trackPointOut, ground.get());
        // A lone box is not registered with the manager, so it gets an empty callback; only a box
        // in a formation is added and later removed.
        box->SetStillState(stillDis, stillSpeed, stillTime, square, square ? removed : RemoveEnemyEvent());
        if (square && manager) manager->AddSquareEnemy(*box);
    }
}

void EnemyControl::RemoveEnemy(EnemyBase& enemy, bool isSquare) {
    EnemyManager* manager = EnemyManager::instance.get();
    if (!manager) return;
    if (isSquare)
        manager->RemoveSquareEnemy(enemy);
    else
        manager->RemoveNormalEnemy(enemy);
}

// Brings the boss on, either after the warning or at once when there is no display. It places the
// boss at the out point, moves it on by the road the player has covered, and then passes it its
// schedules, hit points and rewards.
void EnemyControl::BossCallBack() {
    SpawnManager* pool = SpawnManager::Instance();
    SceneObject* boss = pool ? pool->GetSpawnObject(SpawnType::Boss1, enemyId) : nullptr;
    if (!boss) return;
    const SceneObject& out = OutPoint();
    boss->setPosition(out.position());
    boss->setRotation(out.rotation());
    boss->setActive(true);
    // The carrot and the cat boss take their schedules from these draws.
    const int normal = PickWeighted(bossAttackRandom, Random::range(0, kDraws));
    const int angry = PickWeighted(bossAngryRandom, Random::range(0, kDraws));
    GroundManager* manager = GroundManager::Instance();
    BossDataManager* tables = BossDataManager::Instance();
    CarrotBoss* carrot = boss->getComponent<CarrotBoss>();
    CatBoss* cat = carrot ? nullptr : boss->getComponent<CatBoss>();
    // An object with neither component stays switched on at the out point and receives no further
    // setup.
    if (!carrot && !cat) return;
    if (manager) manager->openBossAppear = false;
    if (carrot) {
        if (tables) tables->SetBossAppear(true);
        const LevelModelManager* level = LevelModelManager::Instance.get();
        // The player takes the boss speed only on a level that does not repeat the carrot boss.
        if (PlayerControl* player = PlayerControl::Instance();
            player && manager && !(level && level->IsCarrotBossRepeat()))
            player->SetMoveSpeed(manager->normalBossSpeed);
    }
    // The boss comes on by as much road as the player covered during the warning.
    if (enemyTrackIn) {
        const EnemyTrackInfo* player = enemy_road::playerCursor();
        // If the player stood at 100 when the warning began and is at 130 now, the boss moves on
        // by 30. A result that is not a number, from cursors too far apart, or one of 0 or less
        // leaves it in place.
        const float covered = player && playerTrackIn ? *player - *playerTrackIn : 0;
        if (!std::isnan(covered) && covered > 0)
            boss->setPosition(boss->position() + MoveForward(*enemyTrackIn, covered));
        glm::vec3 facing = math::normalize(GetDirectionLerp(*enemyTrackIn));
        if (dirType == EnemyDirType::与主角反向) facing = -facing;
        // Without a usable direction the boss keeps the rotation of the out point.
        if (glm::length(facing) > 0) boss->setRotation(math::lookRotation(facing));
    }
    // Read after the MoveForward step, so that any advance of the cursor reaches the boss. Without
    // a cursor the stored in point and the placement's own piece are used.
    const TrackIndexAndOffset at = enemyTrackIn ? enemyTrackIn->trackPoint : trackPointIn;
    Ground* on = enemyTrackIn ? enemyTrackIn->curGround.get() : ground.get();
    if (carrot) {
        // The carrot boss takes two schedules, each with its own draw. Both stay empty when there
        // are no tables.
        std::vector<BossAttackData> attack, angryAttack;
        if (tables) {
            attack = scheduleOf(tables->attackDataList, bossAttackRandom, normal, "attackDataList");
            angryAttack = scheduleOf(tables->angryDataList, bossAngryRandom, angry, "angryDataList");
        }
        carrot->Init(curCurve, attack, angryAttack, int(trackType), HP, bossReward);
        carrot->SetEnemyControlPos(at, on);
    } else {
        std::vector<BossCallInterval> throws;
        if (tables) {
            // The cat boss uses the normal draw on a table of its own. An empty table gives -1 and
            // leaves it without throws.
            const int id = scheduleIndex(int(tables->commonAttackList.size()), bossAttackRandom, normal,
                                         "commonAttackList");
            if (id >= 0) throws = tables->commonAttackList[size_t(id)].ids;
        }
        cat->Init(throws, int(trackType), HP, bossReward);
        cat->SetEnemyControlPos(at, on);
    }
}

// ------------------------------------------------------------ authoring

EnemyControl::Placing EnemyControl::placing() const {
    // The inputs whose change makes UpdateAuthoring compute again. The cursors and distaceOffset
    // are results and are left out.
    return {trackLength, track2Length, shiftTarget, shiftOffset, height, trackType, dirType, pathId};
}

// Entry i holds the length of the segment that ends at point i, and entry 0 stays 0. Points at 0,
// 3 and 7 on a line give 0, 3, 4 and a total of 7.
void EnemyControl::SetWayPoints(const std::vector<glm::vec3>& wayPoints) {
    wayPointDistances.assign(wayPoints.size(), 0);
    totalDistance = 0;
    for (size_t i = 1; i < wayPoints.size(); ++i) {
        wayPointDistances[i] = glm::distance(wayPoints[i - 1], wayPoints[i]);
        totalDistance += wayPointDistances[i];
    }
}

// Turns a length along the path into a segment index with an offset, and stands trans there.
// SetWayPoints must have run on the same points, as the lengths come from wayPointDistances. The
// length is passed by reference and comes back held between 0 and the total.
void EnemyControl::UpdateTrackIndexAndOffset(TrackIndexAndOffset& trackPoint,
                                             const std::vector<glm::vec3>& wayPoints, SceneObject& trans,
                                             float roadWidth, float& length, float shift, float up) {
    const int count = int(std::min(wayPoints.size(), wayPointDistances.size()));
    if (count < 2) return;
    const std::vector<float>& d = wayPointDistances;
    if (length <= 0) {
        length = 0;
        trackPoint = {0, 0};
    } else if (length >= totalDistance) {
        length = totalDistance;
        // The path's end belongs to the last segment at its full length: with 3 points that is
        // segment 1, since no segment starts at the last point.
        trackPoint = {count - 2, d[size_t(count - 1)]};
    } else {
        float sum = 0;
        for (int i = 1; i < count; ++i) {
            sum += d[size_t(i)];
            if (length <= sum) {
                // With segment lengths 3 and 4 and a length of 5, the sum reaches 7 at i = 2,
                // giving segment 1 with offset 4 - (7 - 5) = 2. A length of exactly 3 stays at the
                // end of segment 0.
                trackPoint = {i - 1, d[size_t(i)] - (sum - length)};
                break;
            }
        }
    }
    const int k = trackPoint.curIndex;
    const glm::vec3 from = wayPoints[size_t(k)];
    const glm::vec3 dir = math::normalize(wayPoints[size_t(k + 1)] - from);
    // The last segment has no successor, so it blends with its own direction and stays straight.
    const glm::vec3 next =
        k + 2 < count ? math::normalize(wayPoints[size_t(k + 2)] - wayPoints[size_t(k + 1)]) : dir;
    const float segment = d[size_t(k + 1)];
    // The heading turns gradually from this segment's direction to the next one's, so there is no
    // jump at the point between them. A segment of zero length would divide by zero and takes the
    // plain direction.
    const glm::vec3 blend = math::lerp(dir, next, segment > 0 ? trackPoint.deltaDistance / segment : 0);
    // The height is dropped, so the object stands upright on a slope and the sideways step stays
    // level.
    const glm::quat along = math::lookRotation(glm::vec3(blend.x, 0, blend.z));
    // Lane -1 with a spacing of 3 and a shift of 0.5 gives -2.5, which is 2.5 units to the left of
    // the path.
    const float aside = float(int(trackType)) * roadWidth + shift;
    trans.setPosition(from + dir * trackPoint.deltaDistance + along * glm::vec3(1, 0, 0) * aside +
                      glm::vec3(0, up, 0));
    trans.setRotation(
        dirType == EnemyDirType::与主角同向 ? along : along * math::angleAxis(180.0f, glm::vec3(0, 1, 0)));
}

// Measures the road from the in point to the out point, negative when the out point lies behind.
// With segments of 3 and 4, from segment 0 at 1 to segment 1 at 2 is 3 - 1 + 2 = 4, and the
// reverse is -4.
void EnemyControl::UpdateDistance() {
    const std::vector<float>& d = wayPointDistances;
    // Segment k's length is stored at k + 1, the point where it ends; an index off the path counts
    // as 0.
    auto segment = [&](int k) { return k + 1 < int(d.size()) && k >= 0 ? d[size_t(k + 1)] : 0.0f; };
    // From cursor a on to cursor b further along: the rest of a's segment, those between, b's part.
    auto forward = [&](const TrackIndexAndOffset& a, const TrackIndexAndOffset& b) {
        float sum = segment(a.curIndex) - a.deltaDistance + b.deltaDistance;
        for (int k = a.curIndex + 1; k < b.curIndex; ++k) sum += segment(k);
        return sum;
    };
    const TrackIndexAndOffset& in = trackPointIn;
    const TrackIndexAndOffset& out = trackPointOut;
    if (in.curIndex == out.curIndex)
        distaceOffset = out.deltaDistance - in.deltaDistance;
    else if (in.curIndex < out.curIndex)
        distaceOffset = forward(in, out);
    else
        distaceOffset = -forward(out, in);
}

// Recomputes the placement in the editor after one of its inputs has changed. It does nothing
// during play or while the snapshot still matches, so a transform moved by hand stays until then.
void EnemyControl::UpdateAuthoring() {
    if (editing::playing() || (authored_ && *authored_ == placing())) return;
    auto* editor = object().getComponentInParent<SegmentGeneratorEditorBehavior>(Inactive::Include);
    auto* sequence = editor ? dynamic_cast<SegmentSequence*>(editor->segmentGenerator.get()) : nullptr;
    // Path numbers count from 1, so a pathId of 0 leaves the placement as it is.
    if (!sequence || pathId < 1 || pathId > sequence->GetTrackCount()) return;
    std::vector<glm::vec3> points;
    // The waypoints are taken into world space, because the transforms are set through world
    // positions.
    for (const TrackWaypoint& w : RoadModelConfig::JoinWaypoints(*sequence, pathId - 1))
        points.push_back(editor->object().transformPoint(RoadModelConfig::GetWaypointPosition(w)));
    if (points.size() < 2) return;
    SetWayPoints(points);
    SceneObject* out =
        object().childCount() > 0 ? object().child(0) : &SceneObject::create("Child", &object());
    const float width = editorRoadWidth(editor->object().name());
    // The in point comes first: the out point is its child and would be carried along if the
    // parent moved afterwards. Only the out point is raised by height.
    UpdateTrackIndexAndOffset(trackPointIn, points, object(), width, trackLength, shiftTarget, 0);
    UpdateTrackIndexAndOffset(trackPointOut, points, *out, width, track2Length, shiftOffset, height);
    UpdateDistance();
    const SceneObject* parent = object().parent();
    // Only the direct parent is asked here, and a placement moved out of a formation falls back to
    // container id 0.
    const EnemyContainer* formation = parent ? parent->getComponent<EnemyContainer>() : nullptr;
    containerId = formation ? formation->containerID : 0;
    // Taken last, because the lengths may have been clamped above; an earlier snapshot would
    // differ from them and set off another pass.
    authored_ = placing();
}
