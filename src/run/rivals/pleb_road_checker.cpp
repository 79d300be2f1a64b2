#include "run/rivals/pleb_road_checker.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/enemies/enemy.h"
#include "run/obstacles/pickups/pickup_spawn.h"

void PlebRoadChecker::describe(Type<PlebRoadChecker>& type) { type.base<NPCRoadChecker>(); }
RIPPLE_TYPE(PlebRoadChecker);

void PlebRoadChecker::Init() {
    NPCRoadChecker::Init();
    obstacleLayerMask = layers::mask({"Obstacle", "Item", "Enemy"});
    itemLayerInd = layers::index("Item");
}

bool PlebRoadChecker::seeOther(SceneObject& thing, CheckObstacleInfo& record, int L, int lane, bool& dodge,
                               bool& seek) {
    if (thing.layer() == layers::index("Enemy")) {
        const Enemy* enemy = thing.getComponent<Enemy>();
        if (!enemy || L != lane) {
            record.clear();
            return true;
        }
        // A record of its own: the lane's record keeps what it held.
        curRoadObsInfo =
            CheckObstacleInfo{.isHaveObstacle = true, .dir = enemy->GetNpcPassDir(), .trackId = L};
        dodge = true;
        return true;
    }
    if (thing.layer() != itemLayerInd) return false;
    // Something else on the item layer leaves the lane's record as it was.
    if (!thing.getComponent<PickupSpawn>()) return true;
    record.isProp = true;
    record.trackId = L;
    seek = true;
    record.clear();
    return true;
}
