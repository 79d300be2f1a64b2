/*
 * Moves a shot along its own forward axis each update and ends it once the next step would cross a
 * side bound or the far one; the two derived types inherit this flight unchanged.
 */
#include "run/modes/fish/gun/shot_sigle.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/modes/fish/gun/shot_manager.h"

void ShotSigle::describe(Type<ShotSigle>& type) { type.base<ShotBase>(); }
RIPPLE_TYPE(ShotSigle);
void ShotDart::describe(Type<ShotDart>& type) { type.base<ShotSigle>(); }
RIPPLE_TYPE(ShotDart);
void ShotMissile::describe(Type<ShotMissile>& type) { type.base<ShotSigle>(); }
RIPPLE_TYPE(ShotMissile);

void ShotSigle::OnUpdate(float dt) {
    SceneObject& self = object();
    const glm::vec3 next = self.localPosition() + self.localRotation() * glm::vec3(0, 0, 1) * speed * dt;
    if (next.x > riverHalfWidth || next.x < -riverHalfWidth || next.z > riverHeight) {
        // Read before Hide, so the miss is reported at the last position inside the bounds.
        const glm::vec3 at = self.position();
        Hide();
        if (ShotManager* manager = ShotManager::instance.get()) manager->blowNone(at);
        return;
    }
    self.setLocalPosition(next);
}
