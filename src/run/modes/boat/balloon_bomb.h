// A bomb floating on the water: it bobs with the river and bursts when
// anything touches it, leaving an explosion at the "explorePos" point beside it.
#pragma once

#include <glm/glm.hpp>

#include "engine/data/templates.h"
#include "engine/data/type_fwd.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

class BalloonBomb : public Component {
public:
    static void describe(Type<BalloonBomb>& type);
    static constexpr float kBob = 0.3f;  ///< units per unit of the curve

    Ref<SceneObject> bombPosition;  ///< the sibling "explorePos"
    Ref<SceneObject> Self;
    Curve WaterClip = GetCurve();
    bool HasHit = false;
    glm::vec3 TempPos{0};
    TemplateRef BombTemp;  ///< the explosion; without one a touched bomb does not burst

    void BackPos();
    static Curve GetCurve();

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
};
