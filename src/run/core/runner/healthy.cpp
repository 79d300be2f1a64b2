/*
 * Counts a runner's life and invincible seconds and blinks its renderers while those seconds run.
 * The contact and hurt handlers ask HasHit first and call LostBlood only if it agrees. Death is
 * found in onUpdate, once per life, through ifDie, which the resurrection methods clear so that a
 * later death is noticed again. Only the player's death goes on to set the game state and raise
 * CharacterDieEvent.
 */
#include "run/core/runner/healthy.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/render/renderers/drawable.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/master.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/skills/bodies/ships_control.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/game_run_ui.h"

void Healthy::describe(Type<Healthy>& type) {
    type.field("HealthyValue", &Healthy::_HealthyValue);
    type.field("characterCtrl", &Healthy::characterCtrl);
    type.field("isFlash", &Healthy::isFlash);
}
RIPPLE_TYPE(Healthy);

void Healthy::onCreated() {
    instance = this;
    if (!characterCtrl) characterCtrl = object().getComponentInParent<PlayerControl>(Inactive::Include);
}

void Healthy::onDestroyed() {
    if (instance == this) instance.reset();
}

bool Healthy::isPlayers() const { return characterCtrl && characterCtrl->IsPlayer(); }

void Healthy::Init(int value) {
    // The role's level sets the life once the screens can tell it.
    KqUIInterface* facade = KqUIInterface::instance.get();
    // A passed value of 1 or more wins. At 0, role level 3 gives a life of 3; without the front
    // end it is 5.
    if (value < 1 && facade)
        setHealthyValue(std::max(0, facade->GetRoleLevel(GameDataManager::getVali(G_DataType::Role_Id))));
    else
        setHealthyValue(value < 1 ? kDefaultLife : value);
    RefreshRenderers();
    if (!characterCtrl) characterCtrl = object().getComponentInParent<PlayerControl>(Inactive::Include);
}

// PlayerControl calls this after changing gun or bag, so that the new parts blink with the rest.
void Healthy::RefreshRenderers() {
    renders.clear();
    for (Drawable* d : object().getComponentsInChildren<Drawable>(Inactive::Include)) renders.emplace_back(d);
}

bool Healthy::HasHit(float t) {
    // Needs time to be exactly 0, which is why onUpdate stores 0 when the countdown overshoots.
    if (time != 0) return false;
    time = t;
    return true;
}

void Healthy::LostBlood() {
    setHealthyValue(_HealthyValue - 1);
    if (KqUIInterface* facade = KqUIInterface::instance.get(); facade && isPlayers())
        facade->OnPlayerHurt(_HealthyValue);
}

void Healthy::SetInvincible(float t, bool flash) {
    if (CharacterControl* control = characterCtrl.get())
        if (Character* c = control->character.get(); c && (c->isSnowing || c->isSkillEquip)) return;
    isFlash = flash;
    time = t;
}

void Healthy::SetDead(DeathType deathType) {
    if (CharacterControl* control = characterCtrl.get()) control->deathType = deathType;
    setHealthyValue(0);
    // Life is 0 already and -1 is stored as 0, so this serves to tell the player's screens.
    if (time <= 0) LostBlood();
}

void Healthy::Resurrection() {
    ifDie = false;
    if (KqUIInterface* facade = KqUIInterface::instance.get()) {
        setHealthyValue(std::max(0, facade->GetRoleLevel(GameDataManager::getVali(G_DataType::Role_Id))));
        if (GameRunUI* hud = GameRunUI::instance.get()) hud->Refresh();
    } else {
        setHealthyValue(kResurrectLife);
    }
    time = kResurrectGodTime;
}

void Healthy::PetResurrection() {
    ifDie = false;
    setHealthyValue(1);
    RefreshRenderers();
    time = kResurrectGodTime;
}

void Healthy::ResetFlash() {
    time = 0;
    isFlash = true;
    UpdateRenders(true);
}

void Healthy::UpdateRenders(bool show) {
    for (const Ref<Drawable>& r : renders)
        if (Drawable* d = r.get()) d->setEnabled(show);
    if (ShipsControl* ships = getComponent<ShipsControl>()) ships->UpdateRenders(show);
}

bool Healthy::showMod() {
    if (!isFlash) return true;
    ss = math::pingPong(float(Time::now()), kFlashHalf);
    // With a half of 0.2 s, ss rises to 0.2 and falls back within 0.4 s; 0.15 shows the renderers,
    // 0.05 hides them.
    return ss > kFlashHalf / 2;
}

void Healthy::onUpdate() {
    if (time > 0) {
        time -= Time::delta();
        if (time > 0) {
            if (_HealthyValue > 0 && !renders.empty()) UpdateRenders(showMod());
        } else {
            time = 0;
            // HasHit sets only the time, so flashing switched off by SetInvincible is restored for
            // the next hit.
            isFlash = true;
            UpdateRenders(true);
        }
    }
    if (_HealthyValue != 0 || ifDie) return;
    // Set before the event goes out, so life staying at 0 reports one death, not one a frame.
    ifDie = true;
    // A rival's life ends only the rival; the player's ends the run.
    if (!isPlayers()) return;
    Console::info("死亡!");
    Master::SetState(GameState::Die);
    CharacterDieEvent die;
    GameEventDispatcher::dispatcherEvent(this, die);
}

Routine Healthy::doHitFlash(float t) {
    co_await seconds(kHitFlashDelay);
    // A t of 2 leaves 1.5 seconds, whatever was running before.
    time = t - kHitFlashDelay;
}
