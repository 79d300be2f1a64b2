// A swimming creature of the boat run: it paddles from guide point to guide
// point of the road line above it, hurries when the boat comes close, and
// when something bumps it flies off in an arc with a splash, a quack and 50
// points; a second later it is back at its start.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"

class Animation;
class Collider;
class SceneObject;
template <class T>
class Type;

class MoveObstaclesCtrl : public Component {
public:
    static void describe(Type<MoveObstaclesCtrl>& type);

    /// Best distance the nearest-point search starts from.
    static constexpr float kFarAway = 286331168;
    /// Road lines are looked for this many levels up, from the parent.
    static constexpr int kSearchDepth = 10;

    TemplateRef waterSplash;                    ///< made where it falls back in; may be empty
    std::vector<Ref<SceneObject>> scenePoints;  ///< guide points of the road line above it
    Ref<SceneObject> target;
    int targetId = 0;
    float speed = 5;
    float flySpeed = 40;
    bool direct = true;  ///< towards lower point indexes
    float shift = 0;
    Ref<SceneObject> child;  ///< the model: the first child
    float ActiveDistance = 50;
    float ActiveDumplinJumpDistance = 30;
    float speedAcc = 2;
    bool Enabled = true;  ///< seen by a camera
    glm::vec3 orignalPos{0};
    Ref<Animation> ani;
    Ref<SceneObject> boat;
    float dis = 0;
    float flyTime = 0;
    float upSpeed = 0.4f;
    float gravity = 1;
    Ref<SceneObject> splash;
    float sqrDistance = 0;
    bool fly = false;
    bool jump = false;

    std::vector<Ref<SceneObject>> GetScenePointsInParent() const;
    /// The nearest guide point in front; 0 when none is.
    int GetNearestPoint(const std::vector<Ref<SceneObject>>& points) const;
    /// Back to the start, swimming towards the nearest point ahead.
    void Reset();
    void Step(float dt);

protected:
    void onCreated() override;
    void onEnabled() override { Reset(); }
    void onLateUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onBecameVisible() override { Enabled = true; }
    void onBecameInvisible() override { Enabled = false; }

private:
    bool playIfAny(const char* clip);
};
