// The guide points of a boat road piece, and the fork where the boat takes
// one of two branches.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/skills/bodies/model_helpers.h"

class Collider;
class SceneObject;
template <class T>
class Type;

class RoadLine : public Component {
public:
    static void describe(Type<RoadLine>& type);
    static constexpr std::string_view kPointPrefix = "ScenePoint__";

    Ref<SceneObject> allPoints;  ///< its children are the guide points
    ScenePoints ScenesPoint;
    std::string nameID;
    int id = 0;

    /// Orders the children of `allPoints` by the number after "ScenePoint__".
    void GetChilds();
    /// 1 when the number in `strB` is smaller than the one in `strA`, else −1.
    static int CompareString(const std::string& strA, const std::string& strB);
};

class RoadLineChoice : public Component {
public:
    static void describe(Type<RoadLineChoice>& type);
    struct groundPoints {
        static void describe(Type<groundPoints>& type);
        Ref<SceneObject> Point_A, Point_B;
    };

    Ref<RoadLine> roadLine;
    ScenePoints ScenesPointA, ScenesPointB;
    bool A_B = true;  ///< true: branch A
    Ref<SceneObject> ground;
    groundPoints GroundPointA, GroundPointB;

    void ChoiceRoad();

private:
    void onTriggerEnter(Collider& other) override;
};
