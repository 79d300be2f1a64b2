/*
 * Small scene components that act when the engine calls their start, enable or update methods, or
 * when something invokes a registered method. Each describe names the fields and methods its type
 * exposes, and RIPPLE_TYPE follows it. They hold little state: the rotation and hide timers keep a
 * value captured at start or enable for later updates. Work above the foundation goes through
 * BootHooks, and managers are looked up at the moment of use and may be absent.
 */
#include "foundation/boot/boot_scripts.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "foundation/boot/boot_hooks.h"
#include "foundation/boot/init_manager.h"
#include "foundation/items/item_manager.h"

void DebugData::describe(Type<DebugData>& type) {
    type.field("roleID", &DebugData::roleID);
    type.field("beTestRole", &DebugData::beTestRole);
}
RIPPLE_TYPE(DebugData);

// The hook is tested first because calling an empty std::function throws. A roleID of 3 selects
// item 103.
void DebugData::onStart() {
    // The role table's ids are item ids from 100.
    if (beTestRole && BootHooks::setCurrentRole) BootHooks::setCurrentRole(roleID + 100);
}

void EffectScript::describe(Type<EffectScript>&) {}
RIPPLE_TYPE(EffectScript);

void EffectScript::onStart() { destroy(object(), kLifetime); }

void OpenAllLevel::describe(Type<OpenAllLevel>& type) {
    type.field("m_levelData", &OpenAllLevel::m_levelData);
    type.method("OpenLevel", &OpenAllLevel::OpenLevel);
}
RIPPLE_TYPE(OpenAllLevel);

void OpenAllLevel::OpenLevel() {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    // Passes the difference, not the target: with m_levelData 30 and a count of 12 it adds 18,
    // while a count of 40 gives -10.
    items->AddItem(ItemID::GameLevel, m_levelData - items->GetItem(ItemID::GameLevel).Count());
}

void ModelSoundControl::describe(Type<ModelSoundControl>& type) {
    type.field("selectSnd", &ModelSoundControl::selectSnd);
    type.field("upgradeSnd", &ModelSoundControl::upgradeSnd);
    type.field("maxLevelSnd", &ModelSoundControl::maxLevelSnd);
    type.field("jumpSnd", &ModelSoundControl::jumpSnd);
    type.field("hurtSnd", &ModelSoundControl::hurtSnd);
    type.field("flySnd", &ModelSoundControl::flySnd);
    type.field("resurrectSnd", &ModelSoundControl::resurrectSnd);
}
RIPPLE_TYPE(ModelSoundControl);

void PlayerModelInfo::describe(Type<PlayerModelInfo>& type) {
    type.field("normalControl", &PlayerModelInfo::normalControl);
    type.field("rideControl", &PlayerModelInfo::rideControl);
    type.field("soundControl", &PlayerModelInfo::soundControl);
    type.method("Init", &PlayerModelInfo::Init);
}
RIPPLE_TYPE(PlayerModelInfo);

void PlayerModelInfo::Init() {
    SceneObject* parent = object().parent();
    if (!parent) return;
    parent->sendMessage("setNormalAniControl", normalControl);
    parent->sendMessage("setRideAniControl", rideControl);
}

void ShowByAndroidOrIOS::describe(Type<ShowByAndroidOrIOS>& type) {
    type.field("_androidList", &ShowByAndroidOrIOS::_androidList);
    type.field("_iosList", &ShowByAndroidOrIOS::_iosList);
}
RIPPLE_TYPE(ShowByAndroidOrIOS);

// No platform is tested here. The hiding loop runs last, so an object in both lists ends up
// inactive; empty references are skipped.
void ShowByAndroidOrIOS::onCreated() {
    for (auto& shown : _androidList)
        if (SceneObject* o = shown.get()) o->setActive(true);
    for (auto& hidden : _iosList)
        if (SceneObject* o = hidden.get()) o->setActive(false);
}

void SimpleRotation::describe(Type<SimpleRotation>& type) {
    type.field("velocity", &SimpleRotation::velocity);
    type.field("rotationVector", &SimpleRotation::rotationVector);
    type.field("mantainOriginalRotation", &SimpleRotation::mantainOriginalRotation);
}
RIPPLE_TYPE(SimpleRotation);

void SimpleRotation::onStart() { originalRotation = object().localRotation(); }

void SimpleRotation::onUpdate() {
    const auto seconds = static_cast<float>(Time::now());
    // The angle is computed afresh from the clock rather than accumulated, so uneven frames cause
    // no drift. A vector of (0, 1, 0) with velocity 90 gives a y angle of 180 at 2 seconds.
    glm::quat turn = math::euler(rotationVector * velocity * seconds);
    object().setLocalRotation(mantainOriginalRotation ? math::combine(originalRotation, turn) : turn);
}

void autoDestroy::describe(Type<autoDestroy>& type) {
    type.field("t", &autoDestroy::t);
    type.field("unTimescale", &autoDestroy::unTimescale);
}
RIPPLE_TYPE(autoDestroy);

// Runs on each enable, so an object shown again gets a full new delay.
void autoDestroy::onEnabled() {
    if (!unTimescale) start(hideLater(t), "hideLater");
    realBeginTime = static_cast<float>(Time::realNow());
}

void autoDestroy::onUpdate() {
    if (unTimescale && static_cast<float>(Time::realNow()) - realBeginTime > t) object().setActive(false);
}

// The delay is a by-value copy held by the coroutine, so changing t during the wait has no effect;
// the real-time path in onUpdate rereads t every frame.
Routine autoDestroy::hideLater(float delay) {
    co_await seconds(delay);
    object().setActive(false);
}

void TestController::describe(Type<TestController>&) {}
RIPPLE_TYPE(TestController);

void TestController::onEnabled() {
    InitManager* boot = InitManager::instance.get();
    if (!boot || !boot->beTestBtn) object().setActive(false);
}

void TestLoad::describe(Type<TestLoad>&) {}
RIPPLE_TYPE(TestLoad);

void TestLoad::onStart() { Scenes::load(kMenuScene); }
