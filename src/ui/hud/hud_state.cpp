/*
 * Plays named states on an object through its animator and the tween players under it, and
 * converts screen and world points to canvas units. World points pass through the main camera
 * first, then take the screen path.
 */
#include "ui/hud/hud_state.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween_player.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace {
template <class F>
void eachPlayer(SceneObject* target, std::string_view state, F&& f) {
    // Inactive children are searched too, so a state can be played on a part that is still hidden.
    for (TweenPlayer* p : target->getComponentsInChildren<TweenPlayer>(Inactive::Include))
        if (p->id == state) f(*p);
}
}  // namespace

void hud_state::play(SceneObject* target, std::string_view state, bool restart) {
    if (!target) return;
    if (Animator* animator = target->getComponent<Animator>()) {
        if (restart)
            animator->play(state, 0);
        else
            animator->play(state);
    }
    eachPlayer(target, state, [](TweenPlayer& p) { p.play(); });
}

// An animator on the target itself counts for whatever name is asked, as its states are not looked
// up; tween players must match by id.
bool hud_state::has(SceneObject* target, std::string_view state) {
    if (!target) return false;
    bool found = target->getComponent<Animator>() != nullptr;
    eachPlayer(target, state, [&found](TweenPlayer&) { found = true; });
    return found;
}

glm::vec3 hud_state::screenToCanvas(glm::vec3 screen) {
    const glm::vec2 pixels = Canvas::screenPixels();
    // Screen points count from the bottom-left; the canvas takes window pixels from the top-left.
    const glm::vec2 design = Canvas::pixelsToDesign({screen.x, float(pixels.y) - screen.y});
    return {design, 0};
}

glm::vec3 hud_state::worldToCanvas(glm::vec3 world) {
    Camera* camera = Camera::main();
    if (!camera) return glm::vec3(0);
    return screenToCanvas(camera->worldToScreenPoint(world));
}
