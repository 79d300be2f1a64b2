/*
 * Hides a panel's effects and activates each one when its own countdown runs out. `SetInit` sets
 * the starting state and refills the counters, which `onUpdate` then drains frame by frame.
 */
#include "ui/framework/effects/effect_show_manager.h"

#include "engine/core/time.h"
#include "engine/data/type.h"

void EffectShow::describe(Type<EffectShow>& type) {
    type.field("effObj", &EffectShow::effObj).required();
    type.field("delayShowTime", &EffectShow::delayShowTime);
}
RIPPLE_TYPE(EffectShow);

void EffectShowManager::describe(Type<EffectShowManager>& type) {
    type.field("m_effectShowList", &EffectShowManager::m_effectShowList);
    type.method("SetInit", &EffectShowManager::SetInit);
}
RIPPLE_TYPE(EffectShowManager);

void EffectShowManager::SetInit(bool beAni) {
    for (EffectShow& e : m_effectShowList) {
        if (SceneObject* o = e.effObj.get()) o->setActive(!beAni);
        e.curDelay = e.delayShowTime;
    }
}

void EffectShowManager::onUpdate() {
    for (EffectShow& e : m_effectShowList) {
        SceneObject* o = e.effObj.get();
        // An active object leaves its counter untouched, so the object's own flag doubles as the
        // mark that its wait is over.
        if (!o || o->activeSelf()) continue;
        e.curDelay -= Time::delta();
        if (e.curDelay <= 0) o->setActive(true);
    }
}
