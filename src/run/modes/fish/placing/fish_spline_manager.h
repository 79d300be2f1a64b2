// The river paths of the level editor, numbered by their objects' names, and
// the per-point times of a path. The run does not move fish along them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class SorvikSpline;

class FishSplineTimeControl : public Component {
public:
    static void describe(Type<FishSplineTimeControl>& type);
    std::vector<float> timeList;  ///< times of the path's points

    /// Gives the path's non-control points the times of `timeList`, in order.
    void InitSpline(SorvikSpline& spline);
};

class FishSplineManager : public Component {
public:
    static void describe(Type<FishSplineManager>& type);
    static inline Ref<FishSplineManager> instance;

    float riverHalfWidth = 5;
    std::vector<Ref<SorvikSpline>> spline;
    std::vector<std::string> info;
    std::vector<Ref<FishSplineTimeControl>> timeControl;
    Ref<SceneObject> splineParent;

    /// The path numbered `ind`; null (and the error "路径id不存在" with -1) when there is none.
    SorvikSpline* GetSplinePointList(int ind);
    /// The object of path `ind`; null when there is none.
    SceneObject* pathObject(int ind);
    void AutoSetSpline();
    void SplinePosReset();

protected:
    void onCreated() override { instance = this; }
    void onDestroyed() override;
};
