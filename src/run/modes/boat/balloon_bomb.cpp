/*
 * Bobs the bomb around its starting height each frame and, once a touch has been noted, replaces
 * it with an explosion. The trigger callback only sets HasHit, and the next update does the
 * bursting. BackPos clears the touch and restores the starting position.
 */
#include "run/modes/boat/balloon_bomb.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/obstacles/movers/broken_line_attribute.h"

void BalloonBomb::describe(Type<BalloonBomb>& type) {
    type.field("WaterClip", &BalloonBomb::WaterClip);
    type.field("BombTemp", &BalloonBomb::BombTemp);
    type.method("BackPos", &BalloonBomb::BackPos);
}
RIPPLE_TYPE(BalloonBomb);

Curve BalloonBomb::GetCurve() { return WaveObstacleAttribute::GetCurve(); }

void BalloonBomb::onStart() {
    Self = object();
    TempPos = object().localPosition();
    if (SceneObject* parent = object().parent()) bombPosition = parent->findChild("explorePos");
}

void BalloonBomb::onUpdate() {
    SceneObject& self = object();
    const glm::vec3 at = self.position();
    // Adding the position puts bombs at different places out of step with each other.
    const float phase = static_cast<float>(Time::now()) + at.z + at.x;
    const glm::vec3 local = self.localPosition();
    self.setLocalPosition({local.x, TempPos.y + kBob * WaterClip.evaluate(phase), local.z});
    if (!HasHit || !BombTemp) return;
    const glm::vec3 where = bombPosition ? bombPosition->position() : at;
    BombTemp.instantiate(where, glm::quat(1, 0, 0, 0));
    self.setActive(false);
    // Cleared so that the bomb doesn't burst at once when switched on again.
    HasHit = false;
}

void BalloonBomb::onTriggerEnter(Collider&) { HasHit = true; }

void BalloonBomb::BackPos() {
    HasHit = false;
    object().setLocalPosition(TempPos);
}
