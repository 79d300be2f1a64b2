// The rainbow road's entrance on a road piece: a floating rainbow that turns
// and bobs, and starts the rainbow road when anything touches it; and the
// anchor that can move an entrance onto a marked point while a scene is set up.
#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

class Collider;
template <class T>
class Type;

class Getrainbow_Scene_Spc : public Component {
public:
    static void describe(Type<Getrainbow_Scene_Spc>& type);

    /// Turn about the world up axis, degrees a second.
    static constexpr float kTurnSpeed = 50;

    int rainbowID = 0;    ///< the rainbow road it starts
    bool Enabled = true;  ///< turn and bob
    Curve WaterClip;      ///< bob over (seconds since start × `pingpongSpeed`); empty: no bob
    float pingpongSpeed = 0.1f;
    float pingpongheight = 0.1f;  ///< bob amplitude, units
    float heigth = 0;             ///< fixed height offset, units
    float TempH = 0;              ///< current offset above `NowH`
    float NowH = 0;               ///< base world height, taken on the first frame

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

private:
    double startTime_ = 0;
};

class GetrainbowPoint : public Component {
public:
    static void describe(Type<GetrainbowPoint>& type);

    Ref<SceneObject> Rainbow;  ///< an entrance; may be empty
    Ref<SceneObject> Point;    ///< the marked point; may be empty
    int SceneID = 0;
    Ref<Getrainbow_Scene_Spc> getrainbow_Scene_Spc;  ///< the entrance's, taken when created

    /// Moves the entrance onto the point, whose height becomes its base height.
    void newPos();

protected:
    void onCreated() override;
};
