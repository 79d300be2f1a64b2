// The editor's helpers for an obstacle's chain animation: which clips a step
// can play, and filling the steps' targets and clip players from the model.
#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_util.h"
#include "road/editing/editing.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/obstacles/obstacle_component.h"

// The list opens with "空" even when there is nothing to play, so clip names start at position 1.
// An index outside the steps is pulled to the nearest one: with three steps, 7 gives step 2 and -1
// gives step 0.
std::vector<std::string> ObstacleComponent::GetMultiAnimName(int i) {
    std::vector<std::string> names{"空"};
    // Has to come before the clamp: for an empty list the upper bound would be -1, below the lower
    // bound 0, which std::clamp does not allow.
    if (multiAnimList.empty()) return names;
    const size_t at = size_t(std::clamp(i, 0, int(multiAnimList.size()) - 1));
    ObstacleMultiAnimData* step = multiAnimList[at].get();
    if (Animation* clips = step ? stepAnimation(*step) : nullptr)
        for (const AnimationState* state : clips->states()) names.push_back(state->name());
    return names;
}

std::vector<SceneObject*> ObstacleComponent::GetMultiAnimList() const {
    const auto& children = object().children();
    return std::vector<SceneObject*>(children.begin(), children.end());
}

void ObstacleComponent::AddMultiAnimListObj() {
    for (SceneObject* child : GetMultiAnimList()) {
        // The child's name, not its place among its siblings, picks the step: a child named "2"
        // becomes the target of step 2.
        const int index = SorvikStringUtil::ToInt(child->name());
        if (index < int(multiAnimList.size()) && multiAnimList[size_t(index)])
            multiAnimList[size_t(index)]->animTarget = *child;
    }
}

// Reads animTarget, so AddMultiAnimListObj has to run first for targets that come from the
// children.
void ObstacleComponent::AddMultiAnimListAnim() {
    for (const std::shared_ptr<ObstacleMultiAnimData>& step : multiAnimList) {
        if (!step) continue;
        SceneObject* target = step->animTarget.get();
        Animation* found = target ? target->getComponent<Animation>() : nullptr;
        if (target && !found) found = target->getComponentInChildren<Animation>(Inactive::Include);
        // Assigned even when null, so a step without a target or clip player loses the one it had.
        step->anim = found;
    }
}

void ObstacleComponent::CheckMultAnim() {
    if (!multiAnimDef) return;
    for (const std::shared_ptr<ObstacleMultiAnimData>& step : multiAnimList)
        if (step && !step->isActive) {
            step->SetData(*multiAnimDef);
            // Whatever SetData does to the flag, the step stays inactive, so the next call fills
            // it from the default again.
            step->isActive = false;
        }
}

void ObstacleComponent::PlaceKeyframe() {
    if (editing::playing()) return;
    if (type == ObstacleType::两点移动 && moveObstacleAttribute.activeType == ActiveType::关键帧激活)
        moveObstacleAttribute.KeyFrameAnimLogic(object(), anim.get());
    else if (type == ObstacleType::曲线移动 && splineAttribute.activeType == ActiveType::关键帧激活)
        splineAttribute.KeyFrameAnimLogic(object(), anim.get());
}
