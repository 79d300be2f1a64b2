// Darkens the whole picture towards black and back, for the move to the next
// scene and the reward road. The darkness eases towards its aim at about one
// per second; the picture is multiplied by white..black through the effect
// material's "_Color".
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

class Material;
template <class T>
class Type;

class ScreenEffects : public Component {
public:
    static void describe(Type<ScreenEffects>& type);

    float targetPercent = 0;  ///< darkness aimed at: 0 clear, 1 black
    std::string shader;       ///< the effect's shader; empty: the picture is left as it is
    float darkPercent = 0;    ///< current darkness
    glm::vec4 color{1};       ///< sent to the shader

    /// Fade to black.
    void StartIn() { targetPercent = 1, darkPercent = 0; }
    /// Fade from black.
    void StartOut() { targetPercent = 0, darkPercent = 1; }
    /// Made from `shader` on first use; never saved.
    Material& material();

private:
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisabled() override;

    std::shared_ptr<Material> curMaterial;
};
