/*
 * Road helpers for enemies, reading the player, the ground and the camera afresh on each call.
 * Missing objects yield a neutral result such as zero, null or a default, so callers need no
 * checks of their own except for the null cursor.
 */
#include "run/enemies/enemy_road.h"

#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "run/core/runner/player_control.h"
#include "run/core/runner/running.h"
#include "run/enemies/bosses/boss_data_manager.h"
#include "run/paths/movement_behaviour.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/track_info.h"

namespace {
constexpr float kDefaultLaneSpacing = 3;
}

namespace enemy_road {

float playerStep() {
    const PlayerControl* player = PlayerControl::Instance();
    const Running* lane = player ? player->running.get() : nullptr;
    return lane ? lane->GetDeltaDistance() : 0;
}

// Points at the player's own cursor, not a copy: it changes as the player moves, and walking an
// enemy needs a copy.
const EnemyTrackInfo* playerCursor() {
    const PlayerControl* player = PlayerControl::Instance();
    return player && player->hasTrackInfo ? &player->playerTrackInfo : nullptr;
}

// The cursor's ground decides first, then the player's width, then 3; widths of zero or less count
// as unset.
float laneSpacing(const EnemyTrackInfo& cursor) {
    if (const Ground* ground = cursor.curGround.get(); ground && ground->roadWidth > 0)
        return ground->roadWidth;
    const PlayerControl* player = PlayerControl::Instance();
    return player && player->roadWidth > 0 ? player->roadWidth : kDefaultLaneSpacing;
}

float laneChangeSpeed(float share) {
    const PlayerControl* player = PlayerControl::Instance();
    const Running* lane = player ? player->running.get() : nullptr;
    if (!lane) return 0;
    // An empty curve means constant speed, a factor of 1.
    return lane->shiftSpeed * (lane->shiftCurve.empty() ? 1.0f : lane->shiftCurve.evaluate(share));
}

bool bossOnRoad() {
    const BossDataManager* bosses = BossDataManager::Instance();
    return bosses && bosses->IsBossAppear();
}

glm::vec3 screenPoint(glm::vec3 world) {
    Camera* camera = Camera::main();
    return camera ? camera->worldToScreenPoint(world) : glm::vec3(0);
}

glm::vec3 walk(EnemyTrackInfo& cursor, float distance) {
    if (distance > 0) return MovementBehaviour::MoveForward(cursor, distance);
    // `MoveBack` is given a positive length, so -2 walks back 2 and the result is negated.
    if (distance < 0) return -MovementBehaviour::MoveBack(cursor, -distance);
    return glm::vec3(0);
}

glm::vec3 roadRight(const EnemyTrackInfo& cursor) {
    // Turns +X by the rotation that takes +Z onto the road's direction: a road along +X has its
    // right at -Z.
    return math::fromToRotation(glm::vec3(0, 0, 1), math::normalize(cursor.moveDir)) * glm::vec3(1, 0, 0);
}

}  // namespace enemy_road
