#include "ui/home/room_looks.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/data/type.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

void RoomLook::describe(Type<RoomLook>& type) {
    type.field("room", &RoomLook::room);
    type.field("skyTop", &RoomLook::skyTop);
    type.field("horizon", &RoomLook::horizon);
    type.field("light", &RoomLook::light);
    type.field("shade", &RoomLook::shade);
}
RIPPLE_TYPE(RoomLook);

void RoomLooks::describe(Type<RoomLooks>& type) {
    type.field("eye", &RoomLooks::eye);
    type.field("looks", &RoomLooks::looks);
}
RIPPLE_TYPE(RoomLooks);

namespace {
// Alpha only switches the colour on or off; it does not weigh the blend.
glm::vec3 pick(const glm::vec4& colour, const glm::vec3& found) {
    return colour.w > 0 ? glm::vec3(colour) : found;
}
}  // namespace

void RoomLooks::onLateUpdate() {
    const SceneObject* camera = eye.get();
    if (!camera || !camera->activeInHierarchy()) {
        restore();
        return;
    }
    // The looks on either side of the camera, and how far it has come from the first to the second.
    std::vector<std::pair<float, const RoomLook*>> placed;
    for (const RoomLook& look : looks)
        if (const SceneObject* room = look.room.get()) placed.emplace_back(room->position().x, &look);
    if (placed.empty()) return;
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const float x = camera->position().x;
    // Finds the first look not left of the camera. With looks at x 0, 10 and 20 and the camera at
    // 13, next is 2, before is 1, after is 2 and t is 0.3. Beyond either end both indices name the
    // same look, the span is 0 and t stays 0.
    size_t next = 0;
    while (next < placed.size() && placed[next].first < x) ++next;
    const size_t before = next == 0 ? 0 : next - 1, after = std::min(next, placed.size() - 1);
    const float span = placed[after].first - placed[before].first;
    const float t = span > 0 ? std::clamp((x - placed[before].first) / span, 0.0f, 1.0f) : 0.0f;

    Environment& environment = World::current().service<RenderScene>().environment;
    // Saved once only; saving again would store colours already blended here.
    if (!applied) {
        foundTop = environment.skyTop;
        foundHorizon = environment.horizon;
        foundLight = environment.lightColor;
        foundShade = environment.shadeColor;
        applied = true;
    }
    const RoomLook& a = *placed[before].second;
    const RoomLook& b = *placed[after].second;
    environment.skyTop = glm::mix(pick(a.skyTop, foundTop), pick(b.skyTop, foundTop), t);
    environment.horizon = glm::mix(pick(a.horizon, foundHorizon), pick(b.horizon, foundHorizon), t);
    environment.lightColor = glm::mix(pick(a.light, foundLight), pick(b.light, foundLight), t);
    environment.shadeColor = glm::mix(pick(a.shade, foundShade), pick(b.shade, foundShade), t);
}

void RoomLooks::onDestroyed() { restore(); }

// Does nothing unless a look was applied, so repeated calls leave later changes to the environment
// alone.
void RoomLooks::restore() {
    if (!applied) return;
    Environment& environment = World::current().service<RenderScene>().environment;
    environment.skyTop = foundTop;
    environment.horizon = foundHorizon;
    environment.lightColor = foundLight;
    environment.shadeColor = foundShade;
    applied = false;
}
