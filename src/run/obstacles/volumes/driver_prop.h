// A point on a road piece where a shark or dolphin head may float. Once the
// player has beaten a boss in the run, every third point enabled gets a head:
// the kind of the one head collected in a row, so that a second follows it,
// else either kind at even odds. Three heads of one kind in a row start a ride.
#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/modes/boat/powerup_manager.h"
#include "run/track/spawn/spawn_type.h"

template <class T>
class Type;

class DriverProp : public Component {
public:
    static void describe(Type<DriverProp>& type);
    /// Points counted between two heads.
    static constexpr int kPointsPerHead = 3;

    SpawnType type = SpawnType::ShaYuTou;  ///< not read
    Ref<SceneObject> curDraiverItemObj;    ///< the head placed last
    PowerUpItemType curItemType = PowerUpItemType::None;
    bool isAct = false;  ///< a head is placed; not read
    float updateTime = 1, curTime = 0;

    /// Clears the point and places a head of the kind `getYuTouType` picks.
    void checkItemType();
    /// The kind of the next head: that of a lone head collected in a row, else either at random.
    PowerUpItemType getYuTouType() const;
    /// Hands the placed head back to the pool.
    void DestroyThisItem();

private:
    void onEnabled() override;
    void onDisabled() override;
};
