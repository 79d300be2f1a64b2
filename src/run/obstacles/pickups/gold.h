// The coins of the boat run: pulled in by the magnet power-up, collected by
// any contact, and spun while seen.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

class Collider;
template <class T>
class Type;

class Gold : public Component {
public:
    static void describe(Type<Gold>& type);

    /// Pull rate per unit of the boat's speed; collected within 2 units.
    static constexpr float kPullRate = 0.55f, kCollectDistanceSq = 4;
    /// The magnet catches coins within this of its target, units.
    static constexpr float kMagnetRange = 15;
    /// Run score of one coin.
    static constexpr float kScore = 5;

    glm::vec3 TempPos{0};
    float Speed = 200;
    Ref<SceneObject> playerTransform;  ///< pull target
    float h = 0.7f;
    bool HasHit = false;
    bool startMagnet = false;
    bool canBeMagnet = true;
    Curve WaterClip;  ///< a bob profile; built on request, read by nothing in the run

    /// Notes the local position and switches the collider on.
    void Init();
    /// Off and back to the pool.
    void DestroySelf();
    Routine HideSelf(float t);
    /// Builds `WaterClip`: a ping-pong curve through (0, 0), (0.25, 0.5), (0.75, -0.5), (1, 0).
    void GetCurve();

protected:
    void onEnabled() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

private:
    void collect();
    void setColliderOn(bool on);
};

/// Spins its object while a camera sees it.
class GoldRot : public Component {
public:
    static void describe(Type<GoldRot>& type);
    int Speed = 200;
    glm::vec3 rotateVal{0, 1, 0};  ///< axis weights; degrees a second = value × `Speed` × 2

protected:
    void onEnabled() override;
    void onUpdate() override;
    void onBecameVisible() override { setEnabled(true); }
    void onBecameInvisible() override { setEnabled(false); }
};
