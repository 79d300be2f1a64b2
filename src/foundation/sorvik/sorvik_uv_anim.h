// Scrolls the main texture of a material: the offset moves by `offsetSpeed`
// every second and wraps by 1 when it passes `offsetMin` or `offsetMax`.
// Without a material set in advance it takes the shared material of the
// renderer on its object, so every user of that material scrolls with it;
// the offset it started from is restored when the component is destroyed.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Material;

class SorvikUVAnim : public Component {
public:
    static void describe(Type<SorvikUVAnim>& type);

    /// The material property that holds the main texture's offset (x, y; z, w unused).
    static constexpr const char* kOffsetProperty = "_MainTexOffset";

    /// Animates `material`; switches the component off when it has nothing to animate.
    void SetMaterial(std::shared_ptr<Material> material);
    /// Takes the material's current offset as the start and the one to restore.
    void Init();
    /// True when there is nothing to animate: no material, or no main texture.
    bool CheckMaterial() const;
    /// `value` wrapped once: minus 1 above `max`, plus 1 below `min`.
    static float GetOffset(float offsetVal, float min, float max);

    /// May be empty until the first frame; shared with the renderers that draw it.
    std::shared_ptr<Material> animMaterial;
    glm::vec2 offsetSpeed{1, 1};  ///< texture offset per second
    glm::vec2 offsetMin{-1, -1};
    glm::vec2 offsetMax{1, 1};

    glm::vec2 currentOffset() const { return currOffset_; }

private:
    void onStart() override;
    void onUpdate() override;
    void onDestroyed() override;
    void applyOffset(glm::vec2 offset);

    glm::vec2 currOffset_{0};
    glm::vec2 defOffset_{0};
};
