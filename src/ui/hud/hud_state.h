// Named display states of the run's screens ("RunTopCoin", "Appear",
// "AddScoreAni"). An object plays a state through its animator when it has
// one, and through every tween player under it whose `id` is the state's
// name: templates key such tween players `enabled="false"`, so they play only
// when asked. Screen points and the canvas's design space meet here too.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

class SceneObject;

namespace hud_state {
/// Plays `state` on `target` (nothing for null); from the start when `restart`.
void play(SceneObject* target, std::string_view state, bool restart = true);
/// Whether anything under `target` answers `state`.
bool has(SceneObject* target, std::string_view state);
/// A screen point (pixels from the bottom-left) in the canvas's design units
/// (origin at the centre, y up), which are the world units of the interface.
glm::vec3 screenToCanvas(glm::vec3 screen);
/// A world point seen by the main camera, in design units; (0, 0) without a camera.
glm::vec3 worldToCanvas(glm::vec3 world);
}  // namespace hud_state
