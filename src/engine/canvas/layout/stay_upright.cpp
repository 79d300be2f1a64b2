#include "engine/canvas/layout/stay_upright.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void StayUpright::describe(Type<StayUpright>&) {}
RIPPLE_TYPE(StayUpright);

// Upright from its first frame, before anything has turned.
void StayUpright::onEnabled() { object().setRotation(glm::quat(1, 0, 0, 0)); }

// After every update, so a parent turned this step is already turned.
void StayUpright::onLateUpdate() { object().setRotation(glm::quat(1, 0, 0, 0)); }
