/*
 * Builds a world ray from the pointer by unprojecting two depths at the same pixel, then asks the
 * physics for the first thing it meets.
 */
#include "run/core/camera/tap_ray.h"

#include <optional>

#include "engine/canvas/canvas.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

SceneObject* tapRayHit(const Camera* eye, float maxDistance) {
    if (!eye) return nullptr;
    // The pointer is in window pixels from the top; the camera counts from the bottom.
    const glm::vec2 at = Input::pointerPosition();
    // With a screen 1080 pixels high, a pointer at y 100 becomes 980 for the camera.
    const glm::vec3 screen{at.x, float(Canvas::screenPixels().y) - at.y, eye->nearClip};
    const glm::vec3 from = eye->screenToWorldPoint(screen);
    // The same pixel one unit deeper; the difference of the two points gives the ray's direction,
    // whatever the camera's projection.
    const glm::vec3 ahead = eye->screenToWorldPoint(screen + glm::vec3(0, 0, 1));
    const std::optional<RaycastHit> hit = Physics::raycast(from, math::normalize(ahead - from), maxDistance);
    return hit ? &hit->object() : nullptr;
}
