/*
 * Carries a prop from its placement to its pickup. DeSerialize fills a prop from a placement
 * record, and Serialize writes such a record back, with collider size, look and ride. GetProp lets
 * one taker through, switches ride and scene for a vehicle prop, then announces the pickup by
 * event, puts the prop back and shows a HUD effect for some kinds. The isTriggered flag links
 * these steps: taking a prop sets it, enabling or loading clears it.
 */
#include "run/track/spawn/prop_spawn.h"

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/game_data_manager.h"
#include "road/format/records/vehicle_data.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/skills/bodies/player_model_controller.h"
#include "run/skills/control/skill_control.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/spawn/elevator_item.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/game_run_ui.h"

namespace {
/// The scene of the vehicle run between scenes.
constexpr int kVehicleScene = 7;

bool onlyForThePlayer(PropSpawnType kind) {
    // Rivals and road runners leave these in place.
    return kind == PropSpawnType::手枪 || kind == PropSpawnType::试玩手枪 || kind == PropSpawnType::载具;
}
}  // namespace

void describe(Enum<PropSpawnType>& e) {
    e.sequence({"Magnet", "Flyer", "Shield", "PetItem", "GrowUp", "DriverTiger", "StopDriverTiger", "手枪",
                "试玩手枪", "载具", "滑雪板", "切换道路", "救援", "双倍金币", "教学"});
}

void PropSpawn::describe(Type<PropSpawn>& type) {
    type.base<SpawnBase>();
    type.field("propType", &PropSpawn::propType);
    type.field("itemID", &PropSpawn::itemID);
    type.field("isShow", &PropSpawn::isShow);
}
RIPPLE_TYPE(PropSpawn);

void PropSpawn::onEnabled() {
    isTriggered = false;
    // A Pet_ID of 0 already counts as having a pet and takes the prop off the road; a negative one
    // leaves it there.
    if (propType == PropSpawnType::PetItem && GameDataManager::getVali(G_DataType::Pet_ID) >= 0)
        object().setActive(false);
}

void PropSpawn::onStart() { applyShow(); }

// Switches only the renderers, inactive children included, so a part activated later follows the
// same setting. The object itself stays active, and GetProp does not look at isShow, so a hidden
// prop can still be collected.
void PropSpawn::applyShow() {
    for (MeshRenderer* r : object().getComponentsInChildren<MeshRenderer>(Inactive::Include))
        r->setEnabled(isShow);
    for (SkinnedMeshRenderer* r : object().getComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include))
        r->setEnabled(isShow);
}

void PropSpawn::GetProp(CharacterControl* playerControl) {
    // One placement gives its prop once, however many contacts are reported.
    if (isTriggered) return;
    // Returns before the flag is set, so a rival running through leaves the prop for the player. A
    // null control counts as not being the player.
    if (onlyForThePlayer(propType) && !(playerControl && playerControl->IsPlayer())) return;
    isTriggered = true;
    if (propType == PropSpawnType::载具) {
        GroundManager* ground = GroundManager::Instance();
        // A prop without a record is treated like one that does not start a ride, and so takes the
        // branch back to the last scene.
        const bool starts = vehicleData && vehicleData->start;
        // The ride in progress ends while the runner still holds it: taken over by the prop's
        // record, which does not ride, it would never end.
        if (!starts)
            if (SkillControl* skills = SkillControl::player()) skills->stopDriverTiger();
        PlayerControl* player = PlayerControl::Instance();
        // Without a record this assigns null, which clears the runner's ride. With a record, the
        // ground manager supplies the ride if there is one; otherwise the runner points at the
        // record this prop holds.
        if (player && player->character)
            player->character->vehicleData =
                vehicleData && ground ? ground->TakeRide(*vehicleData) : vehicleData.get();
        if (starts) {
            if (PlayerModelController* body = PlayerModelController::player.get(); body && body->hasCloak)
                body->HideCloak();
            if (ground) ground->MoveToNextScene(kVehicleScene);
        } else if (ground) {
            ground->MoveToLastSceneMap();
        }
        // The scene time starts again from 0 whether the ride begins or ends, and only after the
        // move has been asked for.
        if (ground) ground->sceneRunTime = 0;
    }
    // For kinds open to everyone the control may be null here, and the event passes it on as it
    // is.
    CharacterGetPropEvent taken(playerControl, int(propType), itemID, duration);
    GameEventDispatcher::dispatcherEvent(this, taken);
    // Comes after the dispatch, so handlers called by it still find the prop out of the pool.
    SpawnManager::PutbackSpawnObject(&object());
    if (GameRunUI* hud = GameRunUI::instance.get()) {
        if (propType == PropSpawnType::Shield) hud->ShowSkillDropEffect(kShieldItem);
        if (propType == PropSpawnType::双倍金币) hud->ShowSkillDropEffect(kDoubleCoinItem);
        if (propType == PropSpawnType::Magnet) hud->ShowSkillDropEffect(kMagnetItem);
    }
}

PropSpawnInfo PropSpawn::Serialize() const {
    PropSpawnInfo info;
    const SceneObject& self = object();
    info.localPosition = self.localPosition();
    info.localRotation = self.localRotation();
    info.localScale = self.localScale();
    info.spawnID = spawnID;
    // A sphere wins when both colliders are present, and a prop with neither keeps the record's
    // default values. DeSerialize tests in the same order, so the numbers return to the kind of
    // collider they came from.
    if (const SphereCollider* sphere = getComponent<SphereCollider>()) {
        info.colliderRadius = sphere->radius;
        info.colliderCenter = sphere->center;
    } else if (const CapsuleCollider* capsule = getComponent<CapsuleCollider>()) {
        info.colliderRadius = capsule->radius;
        info.colliderCenter = capsule->center;
        info.colliderHeight = capsule->height;
    }
    info.duration = duration;
    info.showRate = showRate;
    info.isShow = isShow;
    const ElevatorItem* elevator = getComponent<ElevatorItem>();
    // The elevator's ride takes precedence over the prop's own. The record is shared rather than
    // copied, so a later change to it shows on both sides.
    info.vehicleData = elevator && elevator->data ? elevator->data : vehicleData;
    return info;
}

void PropSpawn::DeSerialize(const PropSpawnInfo& info) {
    SceneObject& self = object();
    self.setLocalPosition(info.localPosition);
    self.setLocalRotation(math::sanitize(info.localRotation));
    self.setLocalScale(info.localScale);
    if (SphereCollider* sphere = getComponent<SphereCollider>()) {
        sphere->radius = info.colliderRadius;
        sphere->center = info.colliderCenter;
    } else if (CapsuleCollider* capsule = getComponent<CapsuleCollider>()) {
        capsule->radius = info.colliderRadius;
        capsule->center = info.colliderCenter;
        capsule->height = info.colliderHeight;
    }
    duration = info.duration;
    showRate = info.showRate;
    isShow = info.isShow;
    // An elevator whose template sets its ride takes the one its placement stores.
    if (ElevatorItem* elevator = getComponent<ElevatorItem>(); elevator && elevator->data)
        elevator->data = info.vehicleData;
    // Set for every prop, even to empty, so a reused one does not keep the ride of its last
    // placement.
    vehicleData = info.vehicleData;
    // Cleared here as well as in onEnabled, so a prop loaded while already enabled can be taken
    // again.
    isTriggered = false;
    // Every placement sets the look, so a pooled prop does not keep its last one.
    applyShow();
}
