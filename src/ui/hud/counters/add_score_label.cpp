/*
 * Shows a rate and animates its rises. Init sets the number at once, while Refresh starts the rise
 * animation and the routine `change`, which waits, swaps the number with a sound, waits again and
 * calls `aniEnd`. Both record the rate in `lastNum`, the mark later refreshes are compared with.
 * The flying effect is separate and changes no number.
 */
#include "ui/hud/counters/add_score_label.h"

#include <string>

#include "engine/animation/tween.h"
#include "engine/data/type.h"
#include "meta/music_manager.h"
#include "ui/framework/widgets/ui_number.h"
#include "ui/hud/hud_state.h"

void AddScoreLabel::describe(Type<AddScoreLabel>& type) {
    type.field("addScoreNum", &AddScoreLabel::addScoreNum);
    type.field("changeScoreAni", &AddScoreLabel::changeScoreAni);
    type.field("addSoreAni", &AddScoreLabel::addSoreAni);
    type.field("changeScoreDelay", &AddScoreLabel::changeScoreDelay);
    type.field("aniEndTime", &AddScoreLabel::aniEndTime);
    type.field("addScoreMoveEffect", &AddScoreLabel::addScoreMoveEffect);
    type.field("addScoreMoveEnd", &AddScoreLabel::addScoreMoveEnd);
    type.field("moveTime", &AddScoreLabel::moveTime);
    type.field("scoreLightAni", &AddScoreLabel::scoreLightAni);
    type.method("Init", &AddScoreLabel::Init);
}
RIPPLE_TYPE(AddScoreLabel);

namespace {
void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}
}  // namespace

void AddScoreLabel::onEnabled() {
    setActive(changeScoreAni, false);
    hud_state::play(addSoreAni.get(), "AddScoreIdle");
    setActive(addScoreMoveEffect, false);
    setActive(scoreLightAni, false);
}

void AddScoreLabel::showNumber(int num) {
    UINumber* number = addScoreNum.get();
    if (!number) return;
    // A rate of 0 or less hides the number altogether.
    number->object().setActive(num > 0);
    if (num > 0) number->init(std::to_string(num), true);
}

void AddScoreLabel::Init(int num) {
    lastNum = num;
    setActive(changeScoreAni, false);
    showNumber(num);
}

void AddScoreLabel::Refresh(int num, std::function<void()> _aniEnd) {
    if (num <= lastNum) return;
    // Recorded before the number on screen changes, so a repeat of the same rate during the
    // animation is dropped, along with its `_aniEnd`.
    lastNum = num;
    hud_state::play(addSoreAni.get(), "AddScoreAni");
    start(change(num));
    aniEnd = std::move(_aniEnd);
}

Routine AddScoreLabel::change(int num) {
    co_await realSeconds(changeScoreDelay);
    if (MusicManager* music = MusicManager::instance.get()) music->Play(music->m_uiScoreAddScale);
    showNumber(num);
    setActive(changeScoreAni, true);
    co_await realSeconds(aniEndTime);
    // The call kept now, which a later refresh may have replaced.
    if (aniEnd) aniEnd();
}

void AddScoreLabel::SetScoreEffectMove(glm::vec3 initPos) {
    SceneObject* effect = addScoreMoveEffect.get();
    if (!effect) return;
    effect->setActive(true);
    // Only x and y come from the caller; the effect starts at its own depth.
    effect->setPosition({initPos.x, initPos.y, effect->position().z});
    if (SceneObject* end = addScoreMoveEnd.get()) {
        // The callback holds a Ref, so an effect destroyed in flight is found empty there.
        Ref<SceneObject> moving(*effect);
        tween::move(moving, end->position(), moveTime).onComplete([moving] {
            if (SceneObject* o = moving.get()) o->setActive(false);
        });
    }
    // The light stays at the start point and does not fly along; within this class only onEnabled
    // switches it off.
    if (SceneObject* light = scoreLightAni.get()) {
        light->setActive(true);
        light->setPosition({initPos.x, initPos.y, light->position().z});
    }
}
