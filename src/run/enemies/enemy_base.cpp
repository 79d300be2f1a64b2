/*
 * Gives road enemies their common tools: restarting effects, looking up and dropping coins,
 * placing a cursor on a ground piece's node path, and turning or layering the object. LostCoinFor
 * returns an optional that DropCoins takes as it is, so a level without an entry needs no check
 * between the two calls. PlaceCursor and OffRoad share one convention: a cursor whose curGround is
 * null stands on no piece.
 */
#include "run/enemies/enemy_base.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/track/ground/ground.h"
#include "run/track/spawn/spawn_manager.h"

namespace {
constexpr int kCoinPickup = 1;  ///< collectible id of the coin
constexpr float kCoinLift = 1;  ///< units above the enemy where its coins appear
}  // namespace

void EnemyLostCoin::describe(Type<EnemyLostCoin>& type) {
    type.field("level", &EnemyLostCoin::level);
    type.field("minCount", &EnemyLostCoin::minCount);
    type.field("maxCount", &EnemyLostCoin::maxCount);
}

void EnemyHP::describe(Type<EnemyHP>& type) {
    type.field("enemyID", &EnemyHP::enemyID);
    type.field("HP", &EnemyHP::HP);
}

void EnemyAttributeBase::describe(Type<EnemyAttributeBase>& type) {
    type.field("level", &EnemyAttributeBase::level);
    type.field("HP", &EnemyAttributeBase::HP);
}

void EnemyBase::describe(Type<EnemyBase>& type) {
    type.base<MovementBehaviour>();
    type.field("isFirstShoot", &EnemyBase::isFirstShoot);
    type.field("isSkillShoot", &EnemyBase::isSkillShoot);
}
RIPPLE_TYPE(EnemyBase);

float EnemyBase::PlayEffect(SceneObject* effect) {
    if (!effect) return 0;
    effect->setActive(true);
    float longest = 0;
    for (ParticleSystem* particles : effect->getComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        // A system still running from an earlier use is stopped and emptied first, so its old
        // particles do not mix with the new burst.
        if (particles->isPlaying()) {
            particles->stop();
            particles->clear();
        }
        particles->play();
        longest = std::max(longest, particles->duration);
    }
    return longest;
}

std::optional<EnemyLostCoin> EnemyBase::LostCoinFor(const std::vector<EnemyLostCoin>& table, int level) {
    for (const EnemyLostCoin& entry : table)
        if (entry.level == level) return entry;
    // The log key holds the level alone, so two tables that lack the same level share one warning.
    if (Console::once(fmt::format("enemy lost coins {}", level)))
        Console::warning("enemy: no lost-coin entry for level {}; such enemies drop no coins", level);
    return std::nullopt;
}

void EnemyBase::DropCoins(const std::optional<EnemyLostCoin>& entry, glm::vec3 at) {
    SpawnManager* pool = SpawnManager::Instance();
    if (!entry || !pool) return;
    // The upper bound of the draw is exclusive, hence the + 1: counts 2 and 4 draw from 2 to 4. A
    // maximum below the minimum is raised to it, so 5 and 3 give 5 coins.
    const int count = Random::range(entry->minCount, std::max(entry->minCount, entry->maxCount) + 1);
    const glm::vec3 from = at + glm::vec3(0, kCoinLift, 0);
    for (int i = 0; i < count; ++i) {
        SceneObject* coin = pool->GetSpawnObject(SpawnType::收集物, kCoinPickup);
        // With nothing more from the pool the drop ends early; coins already placed stay out.
        if (!coin) return;
        coin->setPosition(from);
        coin->setRotation(glm::quat(1, 0, 0, 0));
        coin->setActive(true);
        if (PickupSpawn* pickup = coin->getComponent<PickupSpawn>()) {
            pickup->Init(true, nullptr);
            pickup->coinFlyEffect.ShowCoinEffect(from);
        }
    }
}

bool EnemyBase::PlaceCursor(EnemyTrackInfo& cursor, Ground* ground, TrackIndexAndOffset point) {
    cursor = EnemyTrackInfo();
    if (!ground || ground->trackNodes.empty()) return false;
    const std::vector<Ref<SceneObject>>& nodes = ground->trackNodes[0].nodes;
    const int last = int(nodes.size()) - 1;
    // A path of 5 nodes has segments 0 to 3, so a point on node 4 starts no segment. It becomes
    // segment 3 with that segment's length added to its offset.
    if (point.curIndex == last && last > 0 && nodes[size_t(last - 1)] && nodes[size_t(last)]) {
        // The piece's last node: the end of its last segment.
        point.curIndex = last - 1;
        point.deltaDistance +=
            glm::distance(nodes[size_t(last - 1)]->position(), nodes[size_t(last)]->position());
    }
    // Valid segments run from 0 to last - 1. A path of one node or none has no segment, so any
    // index is refused.
    if (point.curIndex < 0 || point.curIndex >= last) return false;
    cursor.curGround = ground;
    cursor.curGroundNodes = nodes;
    cursor.trackPoint = point;
    RefreshGroundNode(cursor);
    return true;
}

// An absent cursor does not count as off the road; only one that exists and has lost its piece
// does.
bool EnemyBase::OffRoad(const std::optional<EnemyTrackInfo>& cursor) { return cursor && !cursor->curGround; }

bool EnemyBase::FarBehindPlayer() const {
    const PlayerControl* player = PlayerControl::Instance();
    if (!player) return false;
    const SceneObject& runner = player->object();
    // The dot product measures along the runner's forward axis only: an enemy 20 units back gives
    // -20 and counts, however far to the side it is.
    return glm::dot(runner.forward(), object().position() - runner.position()) <= -kBehindPlayer;
}

glm::vec3 EnemyBase::SideOf(glm::vec3 direction) {
    direction.y = 0;
    return math::rotate(math::lookRotation(direction), glm::vec3(1, 0, 0));
}

void EnemyBase::Face(glm::vec3 direction) {
    if (glm::length(direction) < 1e-5f) return;
    object().setRotation(math::lookRotation(direction));
}

void EnemyBase::JoinEnemyLayer() {
    const int layer = layers::index("Enemy");
    // Inactive children are included, so a part switched on later is already on the layer.
    for (Collider* collider : object().getComponentsInChildren<Collider>(Inactive::Include))
        collider->object().setLayer(layer);
}
