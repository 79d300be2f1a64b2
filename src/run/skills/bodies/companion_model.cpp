/*
 * Drives a companion's model through an `AnimatorControl` placed on the holder's first child. A
 * derived class calls `addDriver` once the model is there; until then the animation methods find
 * no driver and do nothing. After that, `onUpdate` feeds the runner's speed to the animator and
 * varies the run, while `followAnimatorEvent` turns the runner's events into moves. `isSkilling`
 * links the two ends of a skill: the event sets it, `onSkillEnd` clears it, and in between it
 * holds back moves that may not interrupt the skill.
 */
#include "run/skills/bodies/companion_model.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "run/core/runner/animator_control.h"
#include "run/core/runner/character_control.h"
#include "run/skills/control/skill_control.h"
#include "run/skills/control/skill_manager.h"

namespace {
constexpr float kRollAroundDelay = 0.3f;  ///< seconds
}

void CompanionModel::describe(Type<CompanionModel>& type) {
    type.field("changeRunAniTime", &CompanionModel::changeRunAniTime);
    type.field("changeRunAniProb", &CompanionModel::changeRunAniProb);
    type.field("normalParticle", &CompanionModel::normalParticle);
    type.field("skillParticle", &CompanionModel::skillParticle);
    type.field("skillAudio", &CompanionModel::skillAudio);
    type.method("playSkillParticle", &CompanionModel::playSkillParticle);
    type.method("playNormalParticle", &CompanionModel::playNormalParticle);
    type.method("stopAllParticle", &CompanionModel::stopAllParticle);
    type.method("playPetRollAroundPlayer", &CompanionModel::playPetRollAroundPlayer);
    type.method("onSkillStartAniOver", &CompanionModel::onSkillStartAniOver);
    type.method("onSkillEnd", &CompanionModel::onSkillEnd);
}
RIPPLE_TYPE(CompanionModel);

// `followAnimatorEvent` puts the holder back here on landing, so a derived class that overrides
// this must still call it.
void CompanionModel::onCreated() { originalPos = object().localPosition(); }

SceneObject* CompanionModel::FindChildByName(SceneObject* tr, std::string_view childName) {
    // Accepting null lets callers pass a reference's target without checking it first.
    if (!tr) return nullptr;
    if (tr->name() == childName) return tr;
    for (SceneObject* child : tr->children())
        if (SceneObject* found = FindChildByName(child, childName)) return found;
    return nullptr;
}

void CompanionModel::takeParentScale(glm::vec3& kept) const {
    // A zero vector means "not taken yet". Later calls keep the first scale even if the parent has
    // been resized since, and a holder without a parent stays at zero, so a later call can try
    // again.
    if (kept == glm::vec3(0))
        if (SceneObject* parent = object().parent()) kept = parent->localScale();
}

bool CompanionModel::addDriver() {
    if (aniControl) return true;
    const auto& children = object().children();
    // Without a child nothing is stored, so the call can be repeated once the model has been
    // attached.
    if (children.empty()) return false;
    SceneObject* model = children.front();
    modelObject = model;
    aniControl = &model->addComponent<AnimatorControl>();
    return true;
}

void CompanionModel::playSkillAudio() const {
    if (skillAudio.path.empty()) return;
    if (MusicManager* music = MusicManager::instance.get()) music->Play(skillAudio);
}

void CompanionModel::playSkillParticle() {
    if (SceneObject* p = skillParticle.get()) p->setActive(true);
}

void CompanionModel::playNormalParticle() {
    if (SceneObject* p = normalParticle.get()) p->setActive(true);
}

void CompanionModel::stopAllParticle() {
    if (SceneObject* p = normalParticle.get()) p->setActive(false);
    if (SceneObject* p = skillParticle.get()) p->setActive(false);
}

void CompanionModel::onSkillStartAniOver() {
    playNormalParticle();
    if (SceneObject* p = skillParticle.get()) p->setActive(false);
    if (SkillControl* skills = SkillControl::player()) skills->onSkillStartAniOver();
}

void CompanionModel::onSkillEnd() {
    if (AnimatorControl* driver = aniControl.get()) driver->stopSkill();
    // Cleared even when the driver is gone; otherwise the moves that wait for the skill would stay
    // blocked.
    isSkilling = false;
}

void CompanionModel::playPetRollAroundPlayer() { start(rollAround()); }

Routine CompanionModel::rollAround() {
    co_await seconds(kRollAroundDelay);
    // The driver is looked up after the wait, since the model may have been removed in the
    // meantime.
    if (AnimatorControl* driver = aniControl.get()) driver->changeRunAni(1);
}

void CompanionModel::onUpdate() {
    CharacterControl* runner = charactorCtrl.get();
    AnimatorControl* driver = aniControl.get();
    // The variation timer stands still until both the runner and the driver exist.
    if (!runner || !driver) return;
    // The animator parameter is an integer, so a speed of 12.7 is passed as 12.
    driver->SetInteger("Player_Speed", int(std::floor(runner->currentSpeed())));
    tempT += Time::delta();
    if (tempT < changeRunAniTime) return;
    // Reset before the draw, so a draw that changes nothing also waits a full `changeRunAniTime`
    // for the next one.
    tempT = 0;
    if (Random::range(0, 100) > changeRunAniProb) return;
    driver->changeRunAni(Random::range(1, 3));
}

void CompanionModel::followAnimatorEvent(const EventSender& sender, const AnimatorEvent& event,
                                         AnimatedBody body) {
    AnimatorControl* driver = aniControl.get();
    if (!driver) return;
    using T = AnimatorEventType;
    if (sender.empty()) {
        if (event.eventType == T::Pet_Idle) {
            stopAllParticle();
            driver->playIdle(event.param);
        }
        return;
    }
    // The event reaches the listeners of other runners' companions too; only the one bound to the
    // sender reacts.
    if (sender.object != charactorCtrl.get()) return;
    if (event.eventType == T::Use_Skill) {
        if (maySkill()) {
            isSkilling = true;
            driver->playSkillAni(event.param);
        }
        // Leaves even when the skill is refused, so a skill event never reaches the table of
        // mirrored moves.
        return;
    }
    const AnimatorEventPlay* play = findAnimatorEventPlay(event.eventType, body);
    // No entry means this kind of body does not mirror the event.
    if (!play || (isSkilling && !play->duringSkill)) return;
    play->play(*driver, event.param);
    if (event.eventType == T::Fall_To_Ground) object().setLocalPosition(originalPos);
}

bool CompanionModel::maySkill() const { return SkillManager::instance && SkillControl::player(); }
