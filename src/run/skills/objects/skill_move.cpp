/*
 * Destroys its own object as soon as the base class ends the ride.
 */
#include "run/skills/objects/skill_move.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void SkillMove::describe(Type<SkillMove>& type) { type.base<SkillBase>(); }
RIPPLE_TYPE(SkillMove);

void SkillMove::OnSkillDestroy() { destroy(object()); }
