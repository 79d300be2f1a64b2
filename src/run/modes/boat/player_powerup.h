// The player's side of the boat run's power-ups, on the boat assembly: the
// bubble shield under the ship, and the shark or dolphin mount that carries
// the assembly on its head while a ride lasts. Ending a ride puts the assembly
// back where it was and shows the boat again.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class ShipsControl;

class PlayerPowerup : public Component {
public:
    static void describe(Type<PlayerPowerup>& type);
    static constexpr const char* kHeadPath = "mod/Box001/shayu_Head001";
    static constexpr const char* kSplash = "yushuihua";

    Ref<SceneObject> ship;  ///< where the shield and the mounts hang
    Ref<SceneObject> shield, shark, dolphin;
    Ref<SceneObject> rideWaterObj;  ///< the splash under the current mount
    Ref<ShipsControl> shipControl;
    /// What sits on the mount's head: the boat assembly when unset. A runner whose assembly is
    /// the runner itself seats its role's container instead.
    Ref<SceneObject> rider;
    /// The part of the rider hidden while it rides (its board); the assembly's boat when empty.
    std::string boardName;

    void EquipShield();
    void DestroyShield();
    void RideShark();
    void RideDolphin();
    void DestroyRideShark() { dismount(); }
    void DestroyRideDolphin() { dismount(); }
    bool riding() const { return mounted_; }

private:
    void onStart() override;
    void onUpdate() override;
    /// Hangs `mount` under the ship and the assembly on its head; false without a head.
    void ride(SceneObject* mount);
    void dismount();
    void setHumansState(int state);
    SceneObject& assembly();
    /// What the ride hides: the named board under the rider, else the assembly's boat.
    SceneObject* boat();

    bool mounted_ = false;
    Ref<SceneObject> formerParent_;
    glm::vec3 formerPosition_{0};
    glm::quat formerRotation_{1, 0, 0, 0};
};
