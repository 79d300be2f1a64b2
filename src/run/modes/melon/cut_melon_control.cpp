/*
 * Waits for the runner to come near, throws one melon, and clears up when the throw is over. The
 * flow is onStart, the distance check in onUpdate, throwWeapon, then destroyObjs; IsCanThrow
 * closes the first half so that the check stops after the throw. The melon itself is run by a
 * CuterItem, which receives this control and the tuning values. The swipe line is a separate
 * object, made on first use and kept until destroyObjs.
 */
#include "run/modes/melon/cut_melon_control.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/player_control.h"
#include "run/core/tutorial/tutorial_manager.h"
#include "run/modes/melon/cuter_item.h"
#include "run/modes/melon/screen_line_render.h"
#include "ui/teach/gesture.h"

void CuterProperty::describe(Type<CuterProperty>& type) {
    type.field("throwDistance", &CuterProperty::throwDistance);
    type.field("throwHeight", &CuterProperty::throwHeight);
    type.field("slowStartDistance", &CuterProperty::slowStartDistance);
    type.field("slowEndDistance", &CuterProperty::slowEndDistance);
    type.field("cutCount", &CuterProperty::cutCount);
    type.field("dropCoinPerCut", &CuterProperty::dropCoinPerCut);
    type.field("cutSound", &CuterProperty::cutSound);
}
RIPPLE_TYPE(CuterProperty);

void CutMelonControl::describe(Type<CutMelonControl>& type) {
    type.field("CuterTemplate", &CutMelonControl::CuterTemplate).required();
    type.field("linerPrefab", &CutMelonControl::linerPrefab);
    type.field("cuterProperty", &CutMelonControl::cuterProperty);
    type.method("throwWeapon", &CutMelonControl::throwWeapon);
    type.method("destroyObjs", &CutMelonControl::destroyObjs);
}
RIPPLE_TYPE(CutMelonControl);

namespace {
// Null while there is no player, so callers must check.
SceneObject* runner() {
    PlayerControl* player = PlayerControl::Instance();
    return player ? &player->object() : nullptr;
}
}  // namespace

void CutMelonControl::onStart() {
    player = runner();
    SpecialGameEvent evt(SpecialGameType::CUT_MELON, 0);
    GameEventDispatcher::dispatcherEvent(this, evt);
}

void CutMelonControl::onUpdate() {
    if (!IsCanThrow) return;
    // Tried again on each update while the reference is empty, so a runner that was not there at
    // onStart, or has been replaced, is still found.
    if (!player) player = runner();
    SceneObject* p = player.get();
    if (p && glm::distance(p->position(), object().position()) < cuterProperty.throwDistance) throwWeapon();
}

void CutMelonControl::throwWeapon() {
    // Cleared before anything else, so onUpdate can't throw a second melon on the next update.
    // This holds even when the template is empty and nothing is made.
    IsCanThrow = false;
    if (!CuterTemplate) return;
    SceneObject& melon = CuterTemplate.instantiate(&object());
    // Overrides whatever local pose the template has, so the melon starts exactly at this object.
    melon.setLocalPosition(glm::vec3(0));
    melon.setLocalRotation({1, 0, 0, 0});
    CuterItem* item = melon.getComponent<CuterItem>();
    // The template may bring its own CuterItem; one is added only if it does not.
    if (!item) item = &melon.addComponent<CuterItem>();
    // Kept so that destroyObjs can end the item later.
    curWeapon = item;
    item->init(*this, cuterProperty);
}

void CutMelonControl::destroyObjs() {
    // Normal speed is restored first, whatever the scale was during the throw, so a slowdown can't
    // outlast it.
    Time::setScale(1);
    // Also covers a call before any throw: the distance check stays off afterwards.
    IsCanThrow = false;
    if (ScreenLineRender* line = liner.get()) destroy(line->object());
    liner = nullptr;
    // The item is told to end itself, while the line's object is destroyed directly above. Both
    // references are then emptied, and since each is checked before use, a repeated call finds
    // nothing left to remove.
    if (CuterItem* item = curWeapon.get()) item->destroyThis();
    curWeapon = nullptr;
    // The throw is over, cut or passed: its hint goes now. Outside the first run's lessons no
    // swipe would ever take the answer, and the hint would stay on the road to the finish.
    if (TutorialManager* tutorial = TutorialManager::instance.get()) {
        tutorial->inputGesture = Gesture::Dark;
        tutorial->Logic();
    }
}

void CutMelonControl::startDrawLine() {
    Console::info("startDrawLine");
    // The line is made on the first swipe and reused by later ones; without a prefab, swipes
    // simply draw nothing.
    if (!liner && linerPrefab) liner = linerPrefab.instantiate().getComponent<ScreenLineRender>();
    if (ScreenLineRender* line = liner.get()) line->startTrail();
}

void CutMelonControl::stopDrawLine() {
    Console::info("stopDrawLine");
    // Ends the trail but keeps the line object, ready for the next startDrawLine.
    if (ScreenLineRender* line = liner.get()) line->stopTrail();
}
