/*
 * Registers the ship skill's fire shot, whose movement comes from RoadMoveBase.
 */
#include "run/skills/objects/skill_ship_fire.h"

#include "engine/data/type.h"

void SkillShipFire::describe(Type<SkillShipFire>& type) { type.base<RoadMoveBase>(); }
RIPPLE_TYPE(SkillShipFire);
