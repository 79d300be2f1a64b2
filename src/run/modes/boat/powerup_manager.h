// The timed power-ups of the boat run: the magnet, the bubble shield and the
// rides on a shark or a dolphin. Three heads of one kind collected in a row
// start a ride; the two rides exclude each other (starting one ends the other
// without its ending). Timers run only while the run is running, and a power-up
// ends on the frame its timer drops from above 0 to 0.
#pragma once

#include "engine/data/templates.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class PlayerFlags;
class PlayerPowerup;

enum class PowerUpItemType : int { Dolphin = 1, Shark = 2, None = 3 };
void describe(Enum<PowerUpItemType>& e);

class PowerupManager : public Component {
public:
    static void describe(Type<PowerupManager>& type);
    static inline Ref<PowerupManager> instance;
    static constexpr int RideSharkNeedPropNum = 3;
    static constexpr int RideDolphinNeedPropNum = 3;
    static constexpr float kInvincibleSeconds = 3;
    /// Seconds a ride's puff of smoke lasts.
    static constexpr float kSmokeSeconds = 1.5f;

    TemplateRef BubbleShield, SharkPrefab, DolphinPrefab, SmokePrefab;
    Ref<PlayerPowerup> powerUp;  ///< the player's side; it registers itself when it starts
    float RideSharkMaxTime = 10, RideDolphinMaxTime = 10, MagnetMaxTime = 20, ShieldMaxTime = 20;
    float rideDolphinEndTime = 0, rideSharkEndTime = 0, magnetEndTime = 0, shieldEndTime = 0;  ///< s left
    Ref<PlayerFlags> playerFlags;
    int rideSharkPropNum = 0, rideDolphinPropNum = 0;
    PowerUpItemType curPowerUpType = PowerUpItemType::None;
    int powerUpItemNum = 0;   ///< length of the current series of heads
    int passedRoadCount = 0;  ///< road pieces counted by the road's head placer
    Ref<SceneObject> sharkObject, dolphinObject;
    float MagnetMaxTimeWithAdd = 20, ShieldMaxTimeWithAdd = 20, RideSharkMaxTimeWithAdd = 10;

    void EquipMagnet();
    void EquipShield();
    void DestroyShield();
    void DestroyMagnet();
    void GetPowerUpItem(PowerUpItemType getType);
    void GetRideSharkProp() { GetPowerUpItem(PowerUpItemType::Shark); }
    void GetRideDolphinProp() { GetPowerUpItem(PowerUpItemType::Dolphin); }
    void RideShark();
    void RideDolphin();
    void DestroyRideShark();
    void DestroyRideDolphin();
    SceneObject* CreateSharkRide();
    SceneObject* CreateDolphinRide();
    void DestroySharkRide();
    void DestroyDolphinRide();
    /// Null without a shield template.
    SceneObject* CreateBubbleShield();
    void Init();
    float MagnetDurationPercent() const;
    float ShieldDurationPercent() const;
    float RideSharkDurationPercent() const;

    /// The role's additions: the prop-time one (always 0) and the shark ride's.
    static float propTimeAdd();
    static float sharkTimeAdd();

private:
    void onCreated() override { instance = this; }
    void onDestroyed() override;
    void onStart() override;
    void onUpdate() override;
    void smoke();
    void endRide();
    PlayerFlags* flags() const;
    SceneObject* mount(Ref<SceneObject>& kept, const TemplateRef& prefab);
};
