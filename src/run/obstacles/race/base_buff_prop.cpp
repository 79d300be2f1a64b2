/*
 * Runs a buff prop through a cycle of shown, taken and shown again, with `isTriggerd` as the
 * state. Enabling shows it; a racer's touch hands the race manager a record of the prop and hides
 * it; the update then counts until it returns. `activeThis` keeps the flag, the collider and the
 * models in step.
 */
#include "run/obstacles/race/base_buff_prop.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "run/core/runner/character_control.h"
#include "run/rivals/character_manager.h"

void BaseBuffProp::describe(Type<BaseBuffProp>& type) {
    type.base<SpawnBase>();
    type.field("buffType", &BaseBuffProp::buffType);
    type.field("buffKeepDuration", &BaseBuffProp::buffKeepDuration);
    type.field("showRateBuff", &BaseBuffProp::showRateBuff);
    type.field("isShow", &BaseBuffProp::isShow);
    type.field("needhideModel", &BaseBuffProp::needhideModel);
    type.field("rewardItem", &BaseBuffProp::rewardItem);
    type.field("autoCreateTime", &BaseBuffProp::autoCreateTime);
    type.field("rewardRate", &BaseBuffProp::rewardRate);
}
RIPPLE_TYPE(BaseBuffProp);

// Builds a new record on each call, so a user or target written into one taker's record never
// reaches the prop or a later taker. Those two references start unset. The red packet's flag and
// amount are not in the record and travel beside it.
std::shared_ptr<BuffPropInfo> BaseBuffProp::Serialize() const {
    auto info = std::make_shared<BuffPropInfo>();
    const SceneObject& self = object();
    info->localPosition = self.localPosition();
    info->localRotation = self.localRotation();
    info->localScale = self.localScale();
    info->spawnID = spawnID;
    info->type = buffType;
    // Without a box collider the record keeps its default size of (1, 1, 1).
    if (const BoxCollider* box = self.getComponent<BoxCollider>()) info->colliderSize = box->size;
    info->buffKeepDuration = buffKeepDuration;
    info->showRate = showRateBuff;
    info->isShow = isShow;
    return info;
}

// Only the taken flag is cleared here; collider and models change through `activeThis`.
void BaseBuffProp::DeSerialize(const BuffPropInfo& info) {
    SceneObject& self = object();
    self.setLocalPosition(info.localPosition);
    self.setLocalRotation(info.localRotation);
    self.setLocalScale(info.localScale);
    if (BoxCollider* box = self.getComponent<BoxCollider>()) box->size = info.colliderSize;
    buffKeepDuration = info.buffKeepDuration;
    showRateBuff = info.showRate;
    isShow = info.isShow;
    buffType = info.type;
    isTriggerd = false;
}

// With a packet model present, (true, true) shows the packet, (true, false) the prop's own model,
// and false as the first argument hides both. Without one, the second argument has no effect. The
// component itself stays enabled, since `onUpdate` must go on counting while the prop is hidden.
void BaseBuffProp::activeThis(bool isActive, bool isRewardItem) {
    isTriggerd = !isActive;
    if (BoxCollider* box = object().getComponent<BoxCollider>()) box->setEnabled(isActive);
    SceneObject* own = needhideModel.get();
    if (SceneObject* packet = rewardItem.get()) {
        if (own) own->setActive(isActive && !isRewardItem);
        packet->setActive(isActive && isRewardItem);
    } else if (own) {
        own->setActive(isActive);
    }
}

CharacterControl* BaseBuffProp::racerOf(Collider& other) {
    SceneObject& body = other.object();
    // The player needs both tag and name, so another collider tagged "Player" does not count; a
    // rival needs the tag alone. The result can still be null when no parent holds the control.
    const bool counts = (other.hasTag("Player") && body.name() == "Player") || other.hasTag("Npc");
    return counts ? body.getComponentInParent<CharacterControl>() : nullptr;
}

void BaseBuffProp::onCreated() {
    // On the layer the rivals' road checkers look at.
    object().setLayer(layers::index("Obstacle"));
}

void BaseBuffProp::onEnabled() {
    if (CharacterManager* manager = CharacterManager::Instance())
        if (SceneObject* model = needhideModel.get())
            if (Drawable* look = model->getComponentInChildren<Drawable>())
                if (!look->sharedMaterials.empty() && look->sharedMaterials[0])
                    manager->changePropTexture(*look->sharedMaterials[0]);
    curReCreateTime = 0;
    activeThis(true, true);
    // The draw is a whole number from 0 to 99, so a rate of 70 succeeds for 0 to 69.
    isRandomRate = Random::range(0, 100) < rewardRate;
}

void BaseBuffProp::onUpdate() {
    if (!isTriggerd) return;
    curReCreateTime += Time::delta();
    if (curReCreateTime < autoCreateTime) return;
    curReCreateTime = 0;
    // The packet goes to the first taker only; the returning prop is ordinary and shows its own
    // model.
    isReward = false;
    activeThis(true, false);
}

void BaseBuffProp::onTriggerEnter(Collider& other) {
    if (isTriggerd) return;
    CharacterControl* racer = racerOf(other);
    // A racer already holding a buff passes through and leaves the prop for the next one.
    if (!racer || racer->isBuffProp) return;
    racer->SetBuffProp();
    Log::d("OnCharacterGotBuff:" + racer->object().name() + "__" +
           std::string(enumInfoOf<BuffPropType>().nameOf(static_cast<int>(buffType))));
    if (CharacterManager* manager = CharacterManager::Instance())
        manager->characterGotBuffProp(racer, Serialize(), isReward, money);
    activeThis(false, false);
}
