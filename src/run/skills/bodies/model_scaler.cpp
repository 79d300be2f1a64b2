/*
 * Runs timed scale changes, one record for each model being scaled. ScaleMode lets go of the
 * earlier scaling, adds a ModelScaleUtils to the kept object and starts it. Its onUpdate sets the
 * scale until the target is reached and then calls ScaleComplete, which retires the component and
 * erases the record.
 */
#include "run/skills/bodies/model_scaler.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"

namespace {
constexpr float kLetGoDelay = 0.1f;  ///< seconds before a finished scaler goes
/// Matches the engine's vector equality for "reached the target".
constexpr float kReached = 0.00001f;

// The slot fills the high 32 bits and the generation the low ones, so the same slot with another
// generation is another key.
uint64_t keyOf(const SceneObject* model) {
    const ObjectId id = model->id();
    return (uint64_t(id.slot) << 32) | id.generation;
}
}  // namespace

void ModelScaleUtils::describe(Type<ModelScaleUtils>& type) {
    type.field("targetSize", &ModelScaleUtils::targetSize);
    type.field("scaleCurve", &ModelScaleUtils::scaleCurve);
}
RIPPLE_TYPE(ModelScaleUtils);

Curve ModelScaleUtils::defaultCurve() { return Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}); }

void ModelScaleUtils::ScaleModel(SceneObject& model, glm::vec3 size) {
    targetObj = model;
    targetSize = size;
    originalScaleVec = model.localScale();
    startTime = Time::now();
    startScale = true;
}

void ModelScaleUtils::destroyThis() {
    // The component lives on for the delay, so onUpdate has to be stopped at once.
    startScale = false;
    targetObj = nullptr;
    after(kLetGoDelay, [this] { destroy(*this); });
}

void ModelScaleUtils::onUpdate() {
    if (!startScale) return;
    SceneObject* model = targetObj.get();
    if (!model) return;  // gone while scaling: nothing left to change
    const float p = scaleCurve.evaluate(float(Time::now() - startTime));
    // From 1 to 3, a progress of 0.5 gives 2. The curve has to arrive at 1 for the test below to
    // end the scaling.
    const glm::vec3 scale = originalScaleVec + p * (targetSize - originalScaleVec);
    model->setLocalScale(scale);
    if (glm::length(scale - targetSize) < kReached) {
        startScale = false;
        ModelScaler::instance().ScaleComplete(model);
    }
}

ModelScaler& ModelScaler::instance() {
    static ModelScaler scaler;
    return scaler;
}

SceneObject& ModelScaler::scalerObj() {
    if (SceneObject* o = scaler_.get()) return *o;
    SceneObject& made = SceneObject::create("ModelScaler");
    made.keepAcrossLoads();
    scaler_ = made;
    return made;
}

void ModelScaler::ScaleMode(SceneObject& model, glm::vec3 size, const Curve& animCurve) {
    // Comes before the new record is stored; otherwise the old component would be forgotten and go
    // on writing the same model's scale.
    CheckIsNeedBreak(&model);
    ModelScaleUtils& utils = scalerObj().addComponent<ModelScaleUtils>();
    if (!animCurve.empty()) utils.scaleCurve = animCurve;
    modelList[keyOf(&model)] = utils;
    utils.ScaleModel(model, size);
}

void ModelScaler::ScaleComplete(SceneObject* model) {
    if (!model) return;
    auto found = modelList.find(keyOf(model));
    if (found == modelList.end()) return;
    if (ModelScaleUtils* utils = found->second.get()) utils->destroyThis();
    modelList.erase(found);
}

void ModelScaler::CheckIsNeedBreak(SceneObject* model) { ScaleComplete(model); }

bool ModelScaler::isScaling(SceneObject* model) const {
    auto found = model ? modelList.find(keyOf(model)) : modelList.end();
    return found != modelList.end() && found->second && found->second->startScale;
}
