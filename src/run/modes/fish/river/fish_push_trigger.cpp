/*
 * Carries a zone between its scene object and its stored record, and acts when the player enters
 * it. The type decides the direction: the same handler switches the display and the clock on entry
 * and switches both back at an exit zone.
 */
#include "run/modes/fish/river/fish_push_trigger.h"

#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/camera_data.h"
#include "run/core/runner/player_control.h"
#include "ui/hud/game_run_fish_ui.h"

void describe(Enum<FishPushTrigger::FishPushType>& e) { e.sequence({"Enter", "Exit"}); }

void FishPushTrigger::describe(Type<FishPushTrigger>& type) { type.field("type", &FishPushTrigger::type); }
RIPPLE_TYPE(FishPushTrigger);

std::shared_ptr<FishPushData> FishPushTrigger::Serialize() const {
    auto data = std::make_shared<FishPushData>();
    const SceneObject& self = object();
    data->type = int32_t(type);
    data->localPosition = self.localPosition();
    data->localRotation = self.localRotation();
    data->localScale = self.localScale();
    // Without a box, the record keeps its default center and size.
    if (const BoxCollider* box = getComponent<BoxCollider>()) {
        data->colliderCenter = box->center;
        data->colliderSize = box->size;
    }
    return data;
}

void FishPushTrigger::Deserialize(const FishPushData& data, SceneObject& parent) {
    SceneObject& self = object();
    // The parent comes first, because the pose set below is relative to it.
    self.setParent(&parent, false);
    self.setLocalPosition(data.localPosition);
    self.setLocalRotation(math::sanitize(data.localRotation));
    self.setLocalScale(data.localScale);
    // A box already on the object keeps its own size, trigger flag and layer; the record's values
    // are then not applied.
    if (!getComponent<BoxCollider>()) {
        BoxCollider& box = self.addComponent<BoxCollider>();
        box.isTrigger = true;
        box.center = data.colliderCenter;
        box.size = data.colliderSize;
        self.setLayer(layers::index("Obstacle"));
    }
    // Any stored value other than Exit reads as Enter, so an unknown number still gives a valid
    // type.
    type = data.type == int32_t(FishPushType::Exit) ? FishPushType::Exit : FishPushType::Enter;
}

void FishPushTrigger::onTriggerEnter(Collider& other) {
    // Tag and name must both match, so another collider that shares only the tag does not set off
    // the zone.
    if (!other.hasTag("Player") || other.object().name() != "Player") return;
    const bool enter = type == FishPushType::Enter;
    if (GameRunFishUI* hud = GameRunFishUI::current()) hud->game_showUpgradeTips(enter);
    if (PlayerControl* player = PlayerControl::Instance()) player->pauseRunTime = enter;
}
