// Small components around models: one model of a list shown at a time, an
// object that keeps its back to the player, and the data-only parts of the
// boat run's guide points and props.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ref.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"

class SceneObject;
template <class T>
class Type;

/// Shows model `ID` of `Models`; the buttons step through them, wrapping around.
class ModelShow : public Component {
public:
    static void describe(Type<ModelShow>& type);
    std::vector<Ref<SceneObject>> Models;
    int ID = 0;

    /// Nothing for an id past the list.
    void Show(int id);
    void PreBtn();
    void NextBtn();

private:
    void onStart() override { Show(ID); }
};

/// Turns its object so that its forward axis points away from the player.
class LookPlayer : public Component {
public:
    static void describe(Type<LookPlayer>& type);

private:
    void onUpdate() override;
};

/// The guide points of a boat road line, in travel order.
struct ScenePoints {
    static void describe(Type<ScenePoints>& type);
    std::string SceneName;
    float Speed = 0;  ///< the boat's base speed on this line; 0: the default
    std::vector<Ref<SceneObject>> Points;
};

class MoveAlongRoad : public Component {
public:
    static void describe(Type<MoveAlongRoad>& type);
    std::vector<Ref<SceneObject>> GuidePoints;
    Ref<SceneObject> Self;
    bool Active = false;
    glm::vec3 TargetPos{0}, normalDirection{0}, preNormal{0};
    glm::quat RotTemp{1, 0, 0, 0};
    int ScenePointID = 0;
    float dis = 0, MinSqrDis = 2;

    /// Moves along the object's forward axis at `speed` units a second.
    void Move(float speed);
    void Init() {}
    void UpdateScenePoint(glm::vec3) {}

private:
    void onStart() override;
};

class MenuSounds : public Component {
public:
    static void describe(Type<MenuSounds>& type);
    std::vector<AssetPath> roles;
};

class FlyerProp : public Component {
public:
    static void describe(Type<FlyerProp>& type);
    Ref<SceneObject> flyerBonePos;
};
