// A road prop: a pickup laid by an obstacle group that a runner takes by
// running into it (magnet, shield, double coins, pistols, a vehicle ...).
// Taking it raises "CHARACTER_GET_PROP_EVT"; what the prop does is up to the
// listeners (the runner's skill runner above all). The prop then goes back
// to the pool.
#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "run/track/spawn/spawn_base.h"

class CharacterControl;
struct VehicleData;
template <class T>
class Type;
template <class E>
class Enum;

/// Kinds of road prop; the names are stored in templates.
enum class PropSpawnType : int {
    Magnet = 0,
    Flyer = 1,
    Shield = 2,
    PetItem = 3,
    GrowUp = 4,
    DriverTiger = 5,
    StopDriverTiger = 6,
    手枪 = 7,       ///< pistol
    试玩手枪 = 8,   ///< trial pistol
    载具 = 9,       ///< vehicle
    滑雪板 = 10,    ///< ski board
    切换道路 = 11,  ///< switch road
    救援 = 12,      ///< rescue
    双倍金币 = 13,  ///< double coins
    教学 = 14,      ///< teaching
};
void describe(Enum<PropSpawnType>& e);

/// One road-prop placement of an obstacle group.
struct PropSpawnInfo {
    glm::vec3 localPosition{0};
    glm::quat localRotation{0, 0, 0, 0};  ///< all zero reads as no rotation
    glm::vec3 localScale{0};
    int spawnID = 0;     ///< 1-based template within the prop pool
    float duration = 0;  ///< seconds handed on with the pickup event; 0 lets the taker choose
    float colliderRadius = 1;
    float colliderHeight = 1;  ///< of a capsule collider
    glm::vec3 colliderCenter{0};
    float showRate = 1;                        ///< chance 0..1 that a visit lays the prop
    bool isShow = true;                        ///< false: an invisible prop that still reacts
    std::shared_ptr<VehicleData> vehicleData;  ///< shared with the prop and, once taken, the player
};

class PropSpawn : public SpawnBase {
public:
    static void describe(Type<PropSpawn>& type);

    /// The items a pickup's toast names: the props themselves. (The HUD's power
    /// displays 150, 152 and 153 share their ids with skill kinds, whose names
    /// would tell the player of a pick-up, a speed-up and a golden touch.)
    static constexpr int kShieldItem = 6, kDoubleCoinItem = 7, kMagnetItem = 20;

    PropSpawnType propType = PropSpawnType::Magnet;
    int itemID = 0;  ///< handed on with the pickup event
    bool isTriggered = false;
    bool isShow = true;
    std::shared_ptr<VehicleData> vehicleData;  ///< a vehicle prop's ride; may be empty

    /// A runner ran into the prop; taken at most once per placement.
    void GetProp(CharacterControl* playerControl);
    PropSpawnInfo Serialize() const;
    /// Applies a placement (not its `spawnID`: the template carries it).
    void DeSerialize(const PropSpawnInfo& info);

private:
    void onEnabled() override;
    void onStart() override;
    /// Switches the prop's mesh renderers to `isShow`.
    void applyShow();
};
