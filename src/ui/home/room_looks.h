// How each home's room is lit: its sky overhead and at the horizon, and the warm
// light and cool shade on what stands in it. The room camera carries the look of
// the room it stands in, blended between two rooms while it travels from one to
// the next; the look there was before comes back once the camera is put away.
#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class SceneObject;

struct RoomLook {
    static void describe(Type<RoomLook>& type);

    Ref<SceneObject> room;  ///< its centre in x places the look
    /// Linear colours; a colour with alpha 0 keeps the one found before.
    glm::vec4 skyTop{0}, horizon{0}, light{0}, shade{0};
};

class RoomLooks : public Component {
public:
    static void describe(Type<RoomLooks>& type);

    Ref<SceneObject> eye;         ///< the room camera's object
    std::vector<RoomLook> looks;  ///< in rising x

private:
    void onLateUpdate() override;
    void onDestroyed() override;
    void restore();

    bool applied = false;
    glm::vec3 foundTop{0}, foundHorizon{0}, foundLight{0}, foundShade{0};
};
