/*
 * Scrolls a material's texture by rewriting its offset property each frame. onStart takes the
 * renderer's first shared material when none was set, SetMaterial records the starting offset
 * through Init, onUpdate advances and wraps a running copy, and onDestroyed writes the start back.
 * A missing material or texture switches the component off.
 */
#include "foundation/sorvik/sorvik_uv_anim.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/render/renderers/drawable.h"
#include "engine/scene/scene_object.h"

void SorvikUVAnim::describe(Type<SorvikUVAnim>& type) {
    type.field("offsetSpeed", &SorvikUVAnim::offsetSpeed);
    type.field("offsetMin", &SorvikUVAnim::offsetMin);
    type.field("offsetMax", &SorvikUVAnim::offsetMax);
    type.method("Init", &SorvikUVAnim::Init);
}
RIPPLE_TYPE(SorvikUVAnim);

bool SorvikUVAnim::CheckMaterial() const { return !animMaterial || !animMaterial->getTexture("_MainTex"); }

void SorvikUVAnim::SetMaterial(std::shared_ptr<Material> material) {
    animMaterial = std::move(material);
    // Init reads through animMaterial, so it may run only once this check has passed.
    if (CheckMaterial())
        setEnabled(false);
    else
        Init();
}

void SorvikUVAnim::Init() { defOffset_ = currOffset_ = glm::vec2(animMaterial->getVector(kOffsetProperty)); }

float SorvikUVAnim::GetOffset(float offsetVal, float min, float max) {
    // One step per call: 1.02 with a maximum of 1 becomes 0.02, the same picture on a repeating
    // texture.
    if (offsetVal > max) return offsetVal - 1;
    if (offsetVal < min) return offsetVal + 1;
    return offsetVal;
}

void SorvikUVAnim::onStart() {
    Drawable* renderer = object().getComponent<Drawable>();
    if (!renderer) {
        setEnabled(false);
        return;
    }
    if (!animMaterial)
        SetMaterial(renderer->sharedMaterials.empty() ? nullptr : renderer->sharedMaterials.front());
}

void SorvikUVAnim::onUpdate() {
    if (CheckMaterial()) {
        setEnabled(false);
        return;
    }
    const float dt = Time::delta();
    // An axis without speed keeps its offset, even outside its limits.
    for (int axis = 0; axis < 2; ++axis)
        if (offsetSpeed[axis] != 0)
            currOffset_[axis] =
                GetOffset(currOffset_[axis] + offsetSpeed[axis] * dt, offsetMin[axis], offsetMax[axis]);
    applyOffset(currOffset_);
}

void SorvikUVAnim::onDestroyed() {
    // Shared material: the other users get their offset back too.
    if (!CheckMaterial()) applyOffset(defOffset_);
}

void SorvikUVAnim::applyOffset(glm::vec2 offset) {
    // Read first so that z and w go back unchanged.
    glm::vec4 stored = animMaterial->getVector(kOffsetProperty);
    animMaterial->setVector(kOffsetProperty, {offset, stored.z, stored.w});
}
