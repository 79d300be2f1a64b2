/*
 * Copies one obstacle's chain trigger, default step and steps into others through SetData, leaving
 * in place the objects that hold them. CopyToFunc takes its source from the tool's own object,
 * while the static CheckItem goes through the shared `instace` and so answers for the tool made
 * last.
 */
#include "run/obstacles/obstacle_component_test_tool.h"

#include <algorithm>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/obstacles/obstacle_component.h"

void ObstacleComponentTestTool::describe(Type<ObstacleComponentTestTool>& type) {
    type.field("copyToList", &ObstacleComponentTestTool::copyToList);
    type.method("CopyToFunc", &ObstacleComponentTestTool::CopyToFunc);
}
RIPPLE_TYPE(ObstacleComponentTestTool);

bool ObstacleComponentTestTool::CheckItem(const ObstacleComponent& itemVal) {
    const ObstacleComponentTestTool* tool = instace.get();
    // No tool, or a tool whose object has no obstacle, counts as no match.
    const ObstacleComponent* target = tool ? tool->GetTarget() : nullptr;
    return target && target->obstacleID == itemVal.obstacleID;
}

ObstacleComponent* ObstacleComponentTestTool::GetTarget() const { return getComponent<ObstacleComponent>(); }

void ObstacleComponentTestTool::CopyToFunc() {
    const ObstacleComponent* from = GetTarget();
    if (!from) return;
    for (const Ref<ObstacleComponent>& entry : copyToList)
        if (ObstacleComponent* to = entry.get()) CopyMultiAnim(*to, *from);
}

void ObstacleComponentTestTool::CopyMultiAnim(ObstacleComponent& to, const ObstacleComponent& from) {
    if (&to == &from) return;
    // A part is copied where both sides have it; `to` neither gains nor loses a trigger or default
    // step.
    if (to.multiAnimTriggerData && from.multiAnimTriggerData)
        to.multiAnimTriggerData->SetData(*from.multiAnimTriggerData);
    if (to.multiAnimDef && from.multiAnimDef) to.multiAnimDef->SetData(*from.multiAnimDef);
    // The step list is not resized: copying five steps to an obstacle with three fills those
    // three, and copying three to one with five leaves its last two as they were.
    const size_t both = std::min(to.multiAnimList.size(), from.multiAnimList.size());
    for (size_t j = 0; j < both; ++j)
        if (to.multiAnimList[j] && from.multiAnimList[j])
            to.multiAnimList[j]->SetData(*from.multiAnimList[j]);
}
