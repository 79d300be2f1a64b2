// The sun: a directional light whose object's +z points the way the light
// travels. The first enabled one sets the scene's light; without one the
// environment's own direction holds.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;

class Light : public Component {
public:
    static void describe(Type<Light>& type);

    glm::vec3 color{1.06f, 1.03f, 0.96f};  ///< Lit side, linear RGB.
    glm::vec3 shade{0.60f, 0.64f, 0.86f};  ///< Side turned away.

private:
    void onEnabled() override;
};
