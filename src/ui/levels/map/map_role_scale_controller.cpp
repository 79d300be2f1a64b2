/*
 * Sets the object's local scale in one step, to zero or to kBigScale on all three axes; both
 * methods are registered by name so that they can be called by it.
 */
#include "ui/levels/map/map_role_scale_controller.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void MapRoleScaleController::describe(Type<MapRoleScaleController>& type) {
    type.method("StartScaleTweenSmall", &MapRoleScaleController::StartScaleTweenSmall);
    type.method("StartScaleTweenBig", &MapRoleScaleController::StartScaleTweenBig);
}
RIPPLE_TYPE(MapRoleScaleController);

void MapRoleScaleController::StartScaleTweenSmall() { object().setLocalScale(glm::vec3(0)); }

void MapRoleScaleController::StartScaleTweenBig() { object().setLocalScale(glm::vec3(kBigScale)); }
