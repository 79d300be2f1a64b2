// A runner's visible body: the role model in its container, the pet beside
// it, the mount it may sit on, the boat coat of river sections and the drop
// shadow. Built at the start of every run for the player; a rival only binds
// its own.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class CharacterControl;
class DriverModelController;
class PetModelController;
class SphereCollider;
class Drawable;
class Healthy;
class PlayerModelController;
class SceneObject;
template <class T>
class Type;

/// A seat placement of the player on a mount.
struct ShipsPlayerSiteVO {
    static void describe(Type<ShipsPlayerSiteVO>& type);
    std::string voInfo = "坐骑";
    bool isPos = false;
    glm::vec3 pos{0};
    bool isRot = false;
    glm::vec3 rot{0};  ///< Euler angles, degrees
    bool isScale = false;
    glm::vec3 scale{1};
    void SetSite(SceneObject& playerTrans) const;
};

class ShipsControl : public Component {
public:
    static void describe(Type<ShipsControl>& type);
    using OnPlayerInitCallback = std::function<void()>;
    /// The rest scale of the player container off a mount.
    static constexpr float kContainerRestScale = 1.1f;
    /// Where two of the roles sit on the second mount.
    static constexpr glm::vec3 kLowSeat{-1.9f, -1.6f, 0.4f};
    /// The sleigh car's mount index, where it stands in the driver container, and the seat bone
    /// the role sits on, at `kSleighSeat` from it.
    static constexpr int kSleighId = 4;
    static constexpr glm::vec3 kSleighAt{0, 0, 5}, kSleighSeat{0, 0, -5};
    static constexpr const char* kSleighBone = "xueqiaogou/Dummy001/driverBone";

    Ref<Healthy> healthy;                                             ///< found on this object when unset
    Ref<SceneObject> Boat;                                            ///< the role model holder
    Ref<SceneObject> PlayerContainer, PetContainer, DriverContainer;  ///< scene
    Ref<SceneObject> Pet, coat, Driver, shadowObj;
    Ref<PetModelController> petModelCtrl;
    Ref<DriverModelController> driverModelCtrl;
    Ref<SphereCollider> collider;  ///< the runner's own, taken in `Init`
    bool isHavePet = false, isHaveDriver = false;
    Ref<CharacterControl> characterContrl;
    std::map<int, int> playerHealty;  ///< life per role index across relays
    int playerId = -1, petId = -1, driverId = -1, skinId = -1, bagId = -1;
    Ref<SceneObject> tempPlayerParent;
    ShipsPlayerSiteVO defSite;
    bool hasDefSite = false;  ///< `defSite` is set
    std::vector<ShipsPlayerSiteVO> shipsSite;
    std::vector<Ref<Drawable>> shipRenderList;
    int editorShipId = 0;  ///< the mount the editing aids use

    /// Builds the player's body; `value` is the starting life (−1: the role's level).
    /// `callback` runs once, when the role model is in place.
    void Init(OnPlayerInitCallback callback, int value);
    void initShips();
    void setCharacterContrl(CharacterControl* runner) { characterContrl = runner; }
    /// Rebuilds the role as the screens ask, without the callback or a new life.
    void UpgradeRoleInGame() { initShips(); }
    /// Changes to role `id` during the run, each role keeping its own life.
    void Relay(int id);
    /// The pet stands in for the player, and gives the place back.
    void SwitchPlayerToPet();
    void SwitchPetToPlayer();
    void SetColliderEnable(bool enable);
    void createPet();
    void startRide();
    void ShowShip();
    void endRide();
    void HideShip();
    /// Seats the runner on the pool's sleigh car; refused while on a mount.
    bool StartSleighCar();
    void SetShipSite(int i);
    /// Without `forceCreate` only outside level mode.
    void CreateCoat(bool forceCreate);
    void HideCoat();
    void UpdateRenders(bool bln);
    void showShadow();
    void hideShadow();
    bool ShootFishStop() const;
    /// A riding runner neither invincible nor shielded gets off its mount, back on its default
    /// seat, and is invincible (flashing) for `kDismountGodTime`.
    void CheckHitObs();
    static constexpr float kDismountGodTime = 1.5f;
    /// A rival's look: skin 0 or 1, and by even chance no equipment or the first piece of its model.
    void npcInitShips();
    // Editing aids: choose `editorShipId` as the mount, mount it through the screens' interface,
    // get off it.
    void EditorSetShip() { driverId = editorShipId; }
    void EditorUseShip();
    void EditorRemoveShip() { HideShip(); }
    PlayerModelController* modelController() const;

private:
    void createPlayer();
    OnPlayerInitCallback onPlayerInitCallback;
};
