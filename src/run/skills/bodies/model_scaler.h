// Smooth scaling of a model to a target scale along a curve of seconds. One
// scaling a model: a new request for the same model stops the one running,
// which stays where it was, and the new one starts from there. The scaling
// components live on one object ("ModelScaler") kept across scene loads.
#pragma once

#include <map>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

class ModelScaleUtils : public Component {
public:
    static void describe(Type<ModelScaleUtils>& type);
    /// Progress 0 to 1 over one second, easing in and out.
    static Curve defaultCurve();

    Ref<SceneObject> targetObj;
    glm::vec3 targetSize{1};
    bool startScale = false;
    Curve scaleCurve = defaultCurve();  ///< progress over seconds since the start
    double startTime = 0;
    glm::vec3 originalScaleVec{1};

    void ScaleModel(SceneObject& model, glm::vec3 size);
    /// Stops and goes 0.1 s later.
    void destroyThis();

private:
    void onUpdate() override;
};

class ModelScaler {
public:
    static ModelScaler& instance();

    /// Scales `model` to `size` along `animCurve` (the default curve when empty).
    void ScaleMode(SceneObject& model, glm::vec3 size, const Curve& animCurve = {});
    /// The scaling of `model` reached its target.
    void ScaleComplete(SceneObject* model);
    /// Lets a running scaling of `model` go.
    void CheckIsNeedBreak(SceneObject* model);
    bool isScaling(SceneObject* model) const;

private:
    ModelScaler() = default;
    SceneObject& scalerObj();

    Ref<SceneObject> scaler_;
    /// By the model's object id; a destroyed model's record stays.
    std::map<uint64_t, Ref<ModelScaleUtils>> modelList;
};
