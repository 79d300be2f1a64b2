/*
 * Counts road points as they are enabled and hangs a pooled head on some of them. The count lives
 * in the shared PowerupManager, not in the point, so it runs on from one road piece to the next.
 * Enabling leads to checkItemType, which asks getYuTouType for the kind; disabling gives the head
 * back.
 */
#include "run/obstacles/volumes/driver_prop.h"

#include <vector>

#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/game_control.h"
#include "run/core/runner/player_flags.h"
#include "run/track/spawn/spawn_manager.h"

void DriverProp::describe(Type<DriverProp>& type) {
    type.field("type", &DriverProp::type);
    type.field("curItemType", &DriverProp::curItemType);
    type.field("updateTime", &DriverProp::updateTime);
    type.method("checkItemType", &DriverProp::checkItemType);
    type.method("DestroyThisItem", &DriverProp::DestroyThisItem);
}
RIPPLE_TYPE(DriverProp);

namespace {
// The game's own flags come first and the global instance stands in when they are missing; with
// neither, the count is 0 and no head appears.
int bossesBeaten() {
    const GameControl* game = GameControl::instance.get();
    const PlayerFlags* flags =
        game && game->playerFlags ? game->playerFlags.get() : PlayerFlags::instance.get();
    return flags ? flags->beatBossCount : 0;
}
}  // namespace

void DriverProp::onEnabled() {
    if (bossesBeaten() < 1) return;
    PowerupManager* manager = PowerupManager::instance.get();
    if (!manager) return;
    manager->passedRoadCount += 1;
    // Points enabled before a boss is beaten have returned above and are not counted. Counts 1 and
    // 2 leave here, 3 places a head, and so does 6.
    if (manager->passedRoadCount % kPointsPerHead != 0) return;
    isAct = true;
    checkItemType();
}

void DriverProp::onDisabled() {
    // A pooled point keeps its children: a head left on it would float again at a point that
    // is not a third one.
    DestroyThisItem();
}

PowerUpItemType DriverProp::getYuTouType() const {
    const PowerupManager* manager = PowerupManager::instance.get();
    if (manager && manager->powerUpItemNum == 1) return manager->curPowerUpType;
    return Random::range(0, 2) == 0 ? PowerUpItemType::Dolphin : PowerUpItemType::Shark;
}

void DriverProp::checkItemType() {
    // Copied first, so that destroying a child cannot disturb the list being walked.
    std::vector<SceneObject*> old(object().children().begin(), object().children().end());
    for (SceneObject* child : old) destroy(*child);
    curDraiverItemObj = nullptr;
    curItemType = getYuTouType();
    SpawnManager* pool = SpawnManager::Instance();
    if (!pool) return;
    SceneObject* head = nullptr;
    if (curItemType == PowerUpItemType::Dolphin)
        head = pool->GetSpawnObject(SpawnType::HaitunTou);
    else if (curItemType == PowerUpItemType::Shark)
        head = pool->GetSpawnObject(SpawnType::ShaYuTou);
    if (!head) return;
    curDraiverItemObj = head;
    head->setParent(&object(), false);
    // A pooled head may still carry the pose of its last use.
    head->setLocalPosition(glm::vec3(0));
    head->setLocalEulerAngles(glm::vec3(0));
    head->setActive(true);
}

void DriverProp::DestroyThisItem() {
    isAct = false;
    // The reference is emptied after the hand-back, so a second call does not return the same head
    // twice.
    if (SceneObject* head = curDraiverItemObj.get()) SpawnManager::PutbackSpawnObject(head);
    curDraiverItemObj = nullptr;
}
