// Path running: a road runner taken over by a placement follows a scripted
// curve over a fixed time instead of the road's track, placed directly and
// turned along the curve; at its end it returns to lane running or leaves
// the road.
#pragma once

#include "engine/core/ref.h"
#include "run/core/runner/character_state.h"

class CharacterControl;
class HermiteSpline;
struct PlebData;
template <class T>
class Type;

class PathRun : public CharacterState {
public:
    static void describe(Type<PathRun>& type);

    /// The runner looks at the curve this far ahead, seconds.
    static constexpr float kLookAhead = 0.02f;

    Ref<CharacterControl> playerCtrl;
    Ref<SceneObject> playerTransform;
    Ref<HermiteSpline> spline;  ///< found on the runner's object or added to it
    bool isOut = false;         ///< leaves the road at the end (else back to lane running)
    int plebId = 0;
    float timeCurr = 0;
    float timeTotal = 0;
    bool pathInit = false;  ///< nothing sets it: `Init` runs at every reset

    void Init() override;
    /// Starts the curve of the placement whose record is `plebData`.
    void Reset(const PlebData& plebData);
    void InitTween(const PlebData& plebData);
    void Move() override;
    void OnPathComplete();
    // Path running takes no swipes, speeds or accelerations.
    void UpdateSpeedMultiper(float) override {}
};
