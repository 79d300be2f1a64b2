/*
 * Keeps a laser turned toward the manager's aim point for as long as shotDown holds, and hides it
 * otherwise.
 */
#include "run/modes/fish/gun/shot_laser.h"

#include "engine/data/type.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "run/modes/fish/gun/shot_manager.h"

void ShotLaser::describe(Type<ShotLaser>& type) { type.base<ShotBase>(); }
RIPPLE_TYPE(ShotLaser);

void ShotLaser::OnUpdate(float) {
    ShotManager* manager = ShotManager::instance.get();
    if (!manager || !manager->shotDown) {
        Hide();
        return;
    }
    SceneObject& self = object();
    // The aim point is stored relative to the manager; taking the laser's own height keeps it
    // level.
    glm::vec3 target = manager->object().position() + manager->shotDownPos;
    target.y = self.position().y;
    self.setRotation(math::lookRotation(target - self.position(), glm::vec3(0, 1, 0)));
}
