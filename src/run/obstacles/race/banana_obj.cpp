/*
 * Lays a peel and waits for whichever comes first, a racer's touch or the end of its lifetime;
 * both destroy the object. The record given to `setBuffInfo` is shared, and the racer caught is
 * written into it before the race manager receives it.
 */
#include "run/obstacles/race/banana_obj.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "run/core/runner/character_control.h"
#include "run/obstacles/race/base_buff_prop.h"
#include "run/rivals/character_manager.h"

void BananaObj::describe(Type<BananaObj>& type) { (void)type; }
RIPPLE_TYPE(BananaObj);

void BananaObj::setBuffInfo(std::shared_ptr<BuffPropInfo> value) {
    isTriggerd = false;
    info = std::move(value);
    SceneObject& self = object();
    // Without ground below, the peel stays where it is.
    if (std::optional<glm::vec3> ground = CharacterManager::groundBelow(self.position()))
        self.setPosition(*ground);
    start(doCollect(), "doCollect");
}

Routine BananaObj::doCollect() {
    co_await seconds(kLifetime);
    destroy(object());
}

void BananaObj::onTriggerEnter(Collider& other) {
    if (isTriggerd || !info) return;
    CharacterControl* racer = BaseBuffProp::racerOf(other);
    // The dropper's own touch leaves the peel in place for others.
    if (!racer || racer == info->buffCatser.get()) return;
    Log::d("OnCharacterTriggerBanana:" + racer->object().name());
    info->buffReciever = racer;
    if (CharacterManager* manager = CharacterManager::Instance()) manager->bananaTriggerCharacter(info);
    isTriggerd = true;
    destroy(object());
}
