/*
 * Runs two kinds of step list on an obstacle, each with an index, a countdown and a list of
 * running tweens. MoreDataInit or EnableMultiAnim puts the parts in their starting state and
 * rewinds the index, so it has to come before MoreDataLogic or MultiAnimLogic. Those two take off
 * the elapsed time, let moreChainStep or multiChainStep run the steps that are due, and advance
 * the tweens, dropping finished ones. A step acts on its part at once or adds a tween for it.
 * Tweens of the multi-function chain end at absolute local values, while those of the
 * multi-animation chain end at an offset from where the part stands.
 */
#include "run/obstacles/movers/obstacle_chains.h"

#include "engine/animation/animation.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_component_test_tool.h"
#include "run/obstacles/obstacle_run_link.h"

void describe(Enum<ObstacleMoreState>& e) { e.sequence({"初始化", "激活"}); }
void describe(Enum<ObstacleMoreItemType>& e) {
    e.sequence({"显示", "隐藏", "移动", "旋转", "动画", "抛物线移动"});
}
// Each name is paired with its own value, so this list does not depend on the order of the
// enumerators.
void describe(Enum<AnimationWrapMode>& e) {
    e.value("Default", AnimationWrapMode::Default)
        .value("Once", AnimationWrapMode::Once)
        .value("Loop", AnimationWrapMode::Loop)
        .value("PingPong", AnimationWrapMode::PingPong)
        .value("ClampForever", AnimationWrapMode::ClampForever);
}

void ObstacleMoreStep::describe(Type<ObstacleMoreStep>& type) {
    type.field("target", &ObstacleMoreStep::target);
    type.field("state", &ObstacleMoreStep::state);
    type.field("gapTime", &ObstacleMoreStep::gapTime);
    type.field("type", &ObstacleMoreStep::type);
    type.field("Vec", &ObstacleMoreStep::Vec);
    type.field("time", &ObstacleMoreStep::time);
    type.field("str", &ObstacleMoreStep::str);
}
RIPPLE_TYPE(ObstacleMoreStep);

void ObstacleMultiAnimStep::describe(Type<ObstacleMultiAnimStep>& type) {
    type.field("animTarget", &ObstacleMultiAnimStep::animTarget);
    type.field("animTargetPos", &ObstacleMultiAnimStep::animTargetPos);
    type.field("isActive", &ObstacleMultiAnimStep::isActive);
    type.field("nextTime", &ObstacleMultiAnimStep::nextTime);
    type.field("defShow", &ObstacleMultiAnimStep::defShow);
    type.field("activeShow", &ObstacleMultiAnimStep::activeShow);
    type.field("animName", &ObstacleMultiAnimStep::animName);
    type.field("speed", &ObstacleMultiAnimStep::speed);
    type.field("wrapMode", &ObstacleMultiAnimStep::wrapMode);
    type.field("isMove", &ObstacleMultiAnimStep::isMove);
    type.field("moveVec", &ObstacleMultiAnimStep::moveVec);
    type.field("moveTime", &ObstacleMultiAnimStep::moveTime);
    type.field("isRot", &ObstacleMultiAnimStep::isRot);
    type.field("rotVec", &ObstacleMultiAnimStep::rotVec);
    type.field("rotTime", &ObstacleMultiAnimStep::rotTime);
}
RIPPLE_TYPE(ObstacleMultiAnimStep);

// ---------------------------------------------------------------- tweens

ObstacleMoreMovePosVO::ObstacleMoreMovePosVO(SceneObject& transVal, glm::vec3 endVec, float totalTime) {
    SetTrans(&transVal);
    posEnd = endVec;
    posTime = totalTime;
    // With no time to spend, the end value is set here and isUpdate stays false, so the tween
    // already counts as complete. A running tween therefore has a posTime above zero, which the
    // division in OnUpdate relies on.
    if (totalTime <= 0) {
        transVal.setLocalPosition(endVec);
        return;
    }
    // The start is read when the step runs, so the slide begins wherever earlier steps have left
    // the part.
    posstart = transVal.localPosition();
    isUpdate = true;
}

void ObstacleMoreMovePosVO::OnUpdate(float dt) {
    // With a posTime of 0.5 and 0.2 already counted, a dt of 0.05 gives 0.25 / 0.5 and puts the
    // part halfway.
    posTimeCurr += dt;
    trans->setLocalPosition(math::lerp(posstart, posEnd, posTimeCurr / posTime));
    if (posTimeCurr >= posTime) isUpdate = false;
}

ObstacleMoreMoveRotVO::ObstacleMoreMoveRotVO(SceneObject& transVal, glm::vec3 endVec, float totalTime) {
    SetTrans(&transVal);
    posEnd = endVec;
    posTime = totalTime;
    if (totalTime <= 0) {
        transVal.setLocalRotation(math::euler(endVec));
        return;
    }
    // Both ends are plain angles blended per component: a part that reads 350 and is sent to 10
    // turns back through 340 degrees, not forward through 20.
    posstart = transVal.localEulerAngles();
    isUpdate = true;
}

void ObstacleMoreMoveRotVO::OnUpdate(float dt) {
    posTimeCurr += dt;
    trans->setLocalRotation(math::euler(math::lerp(posstart, posEnd, posTimeCurr / posTime)));
    if (posTimeCurr >= posTime) isUpdate = false;
}

// Needs SetTrans first, because the start is read from the part. A time of 0 or less leaves the
// part where it is, unlike ObstacleMoreMovePosVO, which jumps to its end.
void ObstacleMultAnimMoveVO::SetPosMove(glm::vec3 endVec, float totalTime) {
    SceneObject* t = trans.get();
    if (totalTime <= 0 || !t) return;
    isPos = true;
    posstart = t->localPosition();
    // The vector is an offset: from (1, 0, 0) a move of (0, 2, 0) ends at (1, 2, 0).
    posEnd = posstart + endVec;
    posTime = totalTime;
    posTimeCurr = 0;
}

void ObstacleMultAnimMoveVO::SetRotMove(glm::vec3 endVec, float totalTime) {
    SceneObject* t = trans.get();
    if (totalTime <= 0 || !t) return;
    isRot = true;
    rotstart = t->localEulerAngles();
    // The sum is not wrapped, so 350 plus 20 runs up to 370 and the part turns on through 20
    // degrees.
    rotEnd = rotstart + endVec;
    rotTime = totalTime;
    rotTimeCurr = 0;
}

void ObstacleMultAnimMoveVO::Update(float dt) {
    SceneObject* t = trans.get();
    // A part that is gone ends both movements, so IsComplete turns true and the owner drops the
    // tween.
    if (!t) {
        isPos = isRot = false;
        return;
    }
    if (isPos) {
        posTimeCurr += dt;
        t->setLocalPosition(math::lerp(posstart, posEnd, posTimeCurr / posTime));
        if (posTimeCurr >= posTime) isPos = false;
    }
    if (isRot) {
        rotTimeCurr += dt;
        t->setLocalRotation(math::euler(math::lerp(rotstart, rotEnd, rotTimeCurr / rotTime)));
        if (rotTimeCurr >= rotTime) isRot = false;
    }
}

// ---------------------------------------------------------------- the multi-function chain

void ObstacleComponent::MoreDataInit() {
    // The old state is cleared before the steps below run, since a step aimed at the obstacle
    // itself may set moreDataActiveTime and move steps add to moreDataMoveList.
    Enabled = false;
    moreDataMoveList.clear();
    moreDataActiveTime = 0;
    moreDataInd = -1;
    // Initial steps are applied together in list order; their gapTime is not used.
    for (size_t i = 0; i < moreDataList.size(); ++i) {
        const ObstacleMoreData* step = moreDataList[i].get();
        if (step && step->state == ObstacleMoreState::初始化) applyMoreStep(*step);
    }
    // The chain starts at the first activation step. Without one the index stays -1 and
    // MoreDataLogic only advances tweens.
    for (size_t i = 0; i < moreDataList.size(); ++i) {
        if (moreDataList[i] && moreDataList[i]->state == ObstacleMoreState::激活) {
            moreDataInd = static_cast<int>(i);
            break;
        }
    }
}

void ObstacleComponent::applyMoreStep(const ObstacleMoreData& step) {
    SceneObject* target = step.target.get();
    if (!target) return;
    // When the obstacle is its own target, showing and hiding leave the object active and change
    // only moreDataActiveTime or Enabled.
    const bool own = target == &object();
    switch (step.type) {
        case ObstacleMoreItemType::显示:
            if (own)
                moreDataActiveTime = step.time;
            else
                target->setActive(true);
            break;
        case ObstacleMoreItemType::隐藏:
            if (own)
                Enabled = false;
            else
                target->setActive(false);
            break;
        case ObstacleMoreItemType::移动:
            // The vector is the end position in the parent's space, not an offset.
            moreDataMoveList.push_back(std::make_unique<ObstacleMoreMovePosVO>(*target, step.Vec, step.time));
            break;
        case ObstacleMoreItemType::旋转:
            moreDataMoveList.push_back(std::make_unique<ObstacleMoreMoveRotVO>(*target, step.Vec, step.time));
            break;
        case ObstacleMoreItemType::动画:
            // Only the target itself is searched for an Animation, not its children as in
            // stepAnimation.
            if (Animation* clips = target->getComponent<Animation>()) clips->play(step.str.value_or(""));
            break;
        case ObstacleMoreItemType::抛物线移动:
            break;
    }
}

// Runs steps until one sets a gap above zero. With gaps of 0, 0 and 1 the first three steps run in
// one call and the fourth waits. Empty entries and initial steps are passed over without a wait.
void ObstacleComponent::moreChainStep() {
    const int count = static_cast<int>(moreDataList.size());
    while (moreGapTime <= 0 && moreDataInd >= 0 && moreDataInd < count) {
        if (const ObstacleMoreData* step = moreDataList[moreDataInd].get();
            step && step->state == ObstacleMoreState::激活) {
            applyMoreStep(*step);
            moreGapTime = step->gapTime;
        }
        ++moreDataInd;
    }
    // Back to -1 once the list is used up, which makes MoreDataLogic stop counting; the gap of the
    // last step thus delays nothing.
    if (moreDataInd >= count) moreDataInd = -1;
}

void ObstacleComponent::MoreDataLogic(float dt) {
    // Tweens advance before the chain does, so one added below first moves on the next call. If
    // two slides of one part overlap, the later one in the list writes last and decides the
    // position.
    for (auto& tween : moreDataMoveList) tween->Update(dt);
    std::erase_if(moreDataMoveList,
                  [](const std::unique_ptr<ObstacleMoreMoveVO>& t) { return t->IsComplete(); });
    if (moreDataInd < 0) return;
    moreGapTime -= dt;
    moreChainStep();
}

// ---------------------------------------------------------------- the multi-animation chain

Animation* ObstacleComponent::stepAnimation(ObstacleMultiAnimData& step) {
    // The result is kept in the step, so the search is done once per step while that reference
    // holds. Inactive children are included because a part may still be hidden when its clips are
    // needed.
    if (Animation* own = step.anim.get()) return own;
    SceneObject* target = step.animTarget.get();
    if (!target) return nullptr;
    Animation* found = target->getComponent<Animation>();
    if (!found) found = target->getComponentInChildren<Animation>(Inactive::Include);
    if (found) step.anim = *found;
    return found;
}

void ObstacleComponent::EnableMultiAnim() {
    // Settings tuned on the tryout obstacle hold for every obstacle of its template.
    if (ObstacleComponentTestTool::CheckItem(*this))
        if (const ObstacleComponent* tuned = ObstacleComponentTestTool::instace->GetTarget())
            ObstacleComponentTestTool::CopyMultiAnim(*this, *tuned);
    Enabled = false;
    // A pooled obstacle starts its chain afresh on every appearance.
    multAnimMoveList.clear();
    // With the countdown at 0, the first MultiAnimLogic call brings it to 0 or below and runs the
    // first step without delay.
    multiAnimInd = 0;
    multiAnimTimeCurr = 0;
    for (const std::shared_ptr<ObstacleMultiAnimData>& entry : multiAnimList) {
        if (!entry) continue;
        if (SceneObject* target = entry->animTarget.get()) target->setActive(entry->defShow);
        Animation* clips = stepAnimation(*entry);
        if (!clips) continue;
        // A step without a clip name is posed with the component's own clip.
        AnimationState* state = clips->state(entry->animName.empty() ? clips->clip : entry->animName);
        if (!state) continue;
        // Poses the part on the first frame of its clip without playing it: the state is switched
        // on at full weight only for the one sample, then off again.
        state->setNormalizedTime(0);
        state->enabled = true;
        state->weight = 1;
        clips->sample();
        state->enabled = false;
    }
}

// Runs the steps that are due, as long as the countdown is at 0 or below. Past the end of the list
// the index stays at the count, so nothing more runs until EnableMultiAnim rewinds it.
void ObstacleComponent::multiChainStep() {
    const int count = static_cast<int>(multiAnimList.size());
    while (multiAnimInd >= 0 && multiAnimInd < count && multiAnimTimeCurr <= 0) {
        ObstacleMultiAnimData* step = multiAnimList[multiAnimInd].get();
        if (step) {
            SceneObject* target = step->animTarget.get();
            if (target) target->setActive(step->activeShow);
            if (step->activeShow && !step->animName.empty()) {
                if (Animation* clips = stepAnimation(*step)) {
                    if (AnimationState* state = clips->state(step->animName)) {
                        // Speed and time are set before play, so a clip posed or played earlier
                        // starts from its beginning.
                        state->speed = step->speed;
                        state->time = 0;
                    }
                    clips->play(step->animName);
                } else {
                    SorvikLog::Log("找不到动画", multiAnimInd, target ? target->name() : std::string());
                }
                // Adding keeps the overshoot: at -0.02 a nextTime of 0.2 leaves 0.18 to wait, so
                // delays do not pile up over the chain. A step that hides its part or names no
                // clip adds no wait, and the next one follows in the same call.
                multiAnimTimeCurr += step->nextTime;
            }
            if (step->activeShow && target && (step->isMove || step->isRot)) {
                // One tween carries both the slide and the turn, each with its own clock; it is
                // dropped when both are done.
                ObstacleMultAnimMoveVO tween;
                tween.SetTrans(target);
                if (step->isMove) tween.SetPosMove(step->moveVec, step->moveTime);
                if (step->isRot) tween.SetRotMove(step->rotVec, step->rotTime);
                multAnimMoveList.push_back(tween);
            }
        }
        ++multiAnimInd;
    }
}

void ObstacleComponent::MultiAnimLogic(float dt) {
    // The chain runs before the tweens, so a tween added in this call already moves by this dt.
    multiAnimTimeCurr -= dt;
    multiChainStep();
    for (ObstacleMultAnimMoveVO& tween : multAnimMoveList) tween.Update(dt);
    std::erase_if(multAnimMoveList, [](const ObstacleMultAnimMoveVO& t) { return t.IsComplete(); });
}
