// A shot of the fishing gun and its kinds. Shots are pooled by the shot
// manager, made on demand per bullet type and never destroyed: a shot is
// either in flight or hidden in the pool. A fish that a shot hits calls
// `Bomb`: a missile or dart goes back to the pool, a laser goes on.
#pragma once

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

/// A bullet type's class is its high four bits.
enum class ShotClass : int { 空 = 0, 导弹 = 1, 飞镖 = 2, 激光 = 3 };
void describe(Enum<ShotClass>& e);

/// 0 none, 16 … 30 the missiles, 32 … 46 the darts, 48 … 62 the lasers (class = type / 16).
enum class ShotType : int {
    空 = 0,
    导弹_1 = 16,
    导弹_2,
    导弹_3,
    导弹_4,
    导弹_5,
    导弹_6,
    导弹_7,
    导弹_8,
    导弹_9,
    导弹_10,
    导弹_11,
    导弹_12,
    导弹_13,
    导弹_14,
    导弹_15,
    飞镖_1 = 32,
    激光_1 = 48,
};
void describe(Enum<ShotType>& e);

class ShotBase : public Component {
public:
    static void describe(Type<ShotBase>& type);

    float gap = 4;                 ///< spacing of the shots of a volley, units
    Ref<SceneObject> trailParent;  ///< holds the shot's trail
    ShotClass shotClass = ShotClass::空;
    ShotType type = ShotType::空;
    float speed = 0;  ///< units a second
    float riverHalfWidth = 5;
    float riverHeight = 64;  ///< how far ahead the river reaches, units

    ShotClass getShotClass() const { return shotClass; }
    ShotType getType() const { return type; }
    float Speed() const { return speed; }
    float RiverHalfWidth() const { return riverHalfWidth; }
    float RiverHeight() const { return riverHeight; }

    /// Back to the manager's pool.
    void Hide();
    virtual void Bomb() {}

protected:
    virtual void OnUpdate(float) {}
    void onUpdate() override;
};
