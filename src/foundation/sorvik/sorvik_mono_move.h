// Constant movement and spin.
#pragma once

#include <glm/glm.hpp>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

/// Which axes a constant motion follows.
enum class SorvikSpace : int { Self = 0, World = 1 };
void describe(Enum<SorvikSpace>& e);

/// Moves by `moveSpeed` every second.
class SorvikMonoMove : public Component {
public:
    static void describe(Type<SorvikMonoMove>& type);

    glm::vec3 moveSpeed{0};  ///< units per second
    SorvikSpace moveSpace = SorvikSpace::Self;

private:
    void onUpdate() override;
};

/// Spins about an axis (`isAngle`) or by Euler angles every second.
class SorvikMonoRotation : public Component {
public:
    static void describe(Type<SorvikMonoRotation>& type);

    bool isAngle = false;
    float rotAngle = 0;  ///< degrees per second about `rotAxis`
    glm::vec3 rotAxis{0};
    glm::vec3 rotSpeed{0};  ///< Euler degrees per second
    SorvikSpace rotSpace = SorvikSpace::Self;

private:
    void onUpdate() override;
};
