// A road guide: a trigger box of a decoration scheme that, when the player
// runs into it, carries the player along a curve through its control points
// (a jump over water, a slide) and hands the player to a lane at its end. A
// jump begun before the guide goes on over the curve.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class SceneObject;
class SplineInterpolator;
struct RoadSplineData;
template <class T>
class Type;

class RoadSplineTrigger : public Component {
public:
    static void describe(Type<RoadSplineTrigger>& type);

    SplineInterpolator* mSplineInterp = nullptr;  ///< of the trigger's own `HermiteSpline`
    std::vector<Ref<SceneObject>> mTransforms;    ///< the control points
    float Duration = 10;                          ///< curve time from the first to the last point
    float speed = 1;                              ///< curve seconds per second
    int trackId = 0;                              ///< the lane the player takes at the end
    float updateTime = 0;
    bool enabled = false;  ///< the player is being carried

    void SetupSplineInterpolator(SplineInterpolator& interp,
                                 const std::vector<Ref<SceneObject>>& trans) const;
    glm::vec3 getPointAtTime(float time) const;
    /// Places the guide under `parent` and makes its points and, when it has
    /// none, its trigger box.
    void Deserialize(const RoadSplineData& data, SceneObject& parent);
    std::shared_ptr<RoadSplineData> Serialize() const;

protected:
    void onEnabled() override;
    void onTriggerEnter(Collider& other) override;
    void onUpdate() override;

private:
    void start();
    /// The carrying step; only while the run goes on or the level is complete.
    void carry();
};
