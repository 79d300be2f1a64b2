/*
 * Connects a figure's animation event to a small pool of strike effects. Creation hooks CreatCZAni
 * to the receiver; each call plays the build sound, then wakes the first inactive strike or makes
 * a new one, and fade switches it off after czShowTime.
 */
#include "ui/home/build_effect.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "ui/collection/role_stage/role_anima_event.h"

void BuildEffect::describe(Type<BuildEffect>& type) {
    type.field("roleAniEve", &BuildEffect::roleAniEve);
    type.field("czAniParentTF", &BuildEffect::czAniParentTF);
    type.field("czAni", &BuildEffect::czAni);
    type.field("czShowTime", &BuildEffect::czShowTime);
    type.method("CreatCZAni", &BuildEffect::CreatCZAni);
    type.method("SetHideCZAni", &BuildEffect::SetHideCZAni);
}
RIPPLE_TYPE(BuildEffect);

void BuildEffect::onCreated() {
    if (!roleAniEve) roleAniEve = object().getComponentInChildren<RoleAnimaEvent>(Inactive::Include);
    if (RoleAnimaEvent* events = roleAniEve.get()) {
        // The receiver keeps this callback, so it captures a Ref and tests it instead of relying
        // on a bare pointer to this component.
        Ref<BuildEffect> self = this;
        events->SetCreatCZAniEvent([self] {
            if (self) self->CreatCZAni();
        });
    }
}

void BuildEffect::onEnabled() { SetHideCZAni(); }

void BuildEffect::SetHideCZAni() {
    for (const Ref<SceneObject>& strike : czEffect)
        if (SceneObject* o = strike.get()) o->setActive(false);
}

void BuildEffect::CreatCZAni() {
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_buildBtn);
    // Inactive means free. With events every 0.25 s and strikes hidden after 0.6 s, the first
    // three events make strikes and the fourth, at 0.75 s, reuses the first.
    for (const Ref<SceneObject>& strike : czEffect)
        if (SceneObject* o = strike.get(); o && !o->activeSelf()) {
            o->setActive(true);
            start(fade(strike));
            return;
        }
    if (!czAni) return;
    // The new strike becomes a child of this object but copies its pose from the place. A reused
    // strike is not placed again.
    const SceneObject& place = czAniParentTF ? *czAniParentTF : object();
    SceneObject& strike = czAni.instantiate(&object());
    strike.setPosition(place.position());
    strike.setLocalScale(place.localScale());
    strike.setEulerAngles(place.eulerAngles());
    czEffect.emplace_back(&strike);
    start(fade(&strike));
}

Routine BuildEffect::fade(Ref<SceneObject> strike) {
    co_await seconds(czShowTime);
    if (strike) strike->setActive(false);
}
