// Coin-line authoring: a coin line laid along a smooth curve through points a
// designer placed, and the marks that help lay coins along a jump. A pickup
// group whose children are such points asks for the coins when it is saved,
// before it records where its coins stand. None of this acts during a run.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/math/curve.h"
#include "engine/math/spline_interpolator.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

class GoldCreater : public Component {
public:
    static void describe(Type<GoldCreater>& type);
    static constexpr float kDuration = 10;  ///< curve time of the whole line
    static constexpr float kLowQualityShare = 0.5f;

    TemplateRef goldPrefab;
    SplineInterpolator splineController;  ///< through the points, in this object's space
    bool drawSpline = true;
    std::vector<Ref<SceneObject>> splinePoints;
    std::vector<Ref<SceneObject>> golds;
    int goldNum = 10;       ///< coins to lay
    int localGoldNum = 10;  ///< the authored count
    bool isHideSpline = false;
    std::vector<glm::vec3> splinePointsPos;  ///< the points' local positions while hidden
    bool isCreatedGold = false;

    /// Lays `goldNum` coins evenly in curve time; false without a template or coins.
    bool CreateGolds();
    void SetupSplineController(const std::vector<Ref<SceneObject>>& points);
    /// Keeps the points' positions and removes their objects.
    void HideSplineController();
    /// Makes the points again from their kept positions.
    void ShowSpineController();
    void ClearSplineController();
    /// The points set up, or else the children whose names start with "point".
    std::vector<Ref<SceneObject>> GetSplinePoints();
    /// "Gold1", "Gold2", ...; empty where one is missing.
    std::vector<Ref<SceneObject>> GetGolds() const;
    void ClearGolds();
    void Clear();
    /// Coin icons at the coins' places and the curve in short yellow pieces.
    void MarkStep();

protected:
    void onCreated() override;
};

/// The path of a jump from this object, drawn so that coins can follow it.
class JumpTipGizmos : public Component {
public:
    static void describe(Type<JumpTipGizmos>& type);
    Curve JumpCurve;
    float JumpHeight = 0, JumpSpeed = 0;  ///< not read
    float MaxJumpTime = 1;
    float speed_Move = 25;
    float speedY = 10;
    float gravity = 20;
    glm::vec3 currPos{0}, prevPos{0};
    float JumpTime = 0;

    /// Red pieces along the path, a yellow copy 2.5 higher.
    void MarkStep();
};

/// Logs the lengths of the in-house spline on the same object.
class FishSplineDistance : public Component {
public:
    static void describe(Type<FishSplineDistance>& type);
    bool f = false;  ///< not read
    void CheckDistance();
};
