// The treasure box a coin line's drop slot can hold: it spins and bobs while a
// camera sees it; touched, it counts one box for the run's drops and adds 100
// to the run score. Boxes are made for one placement and are not pooled: a box
// removes itself once taken, or once the runner has passed it out of view.
#pragma once

#include <glm/glm.hpp>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

class Collider;
template <class T>
class Type;

class TresureBox : public Component {
public:
    static void describe(Type<TresureBox>& type);

    /// Run score of one box.
    static constexpr float kScore = 100;
    /// Bob amplitude, units, times the curve's value.
    static constexpr float kBobScale = 0.3f;

    glm::vec3 TempPos{0};  ///< local position noted by `Init`; the bob's centre
    float Speed = 200;     ///< spin, degrees a second about the box's forward axis
    Curve WaterClip;       ///< bob profile over game seconds (offset by world x + z); empty: no bob
    float h = 0;           ///< height offset, units

    /// Notes the local position as the centre of the bob.
    void Init();
    /// The ping-pong bob through (0, 0), (0.25, 0.5), (0.75, -0.5), (1, 0).
    void GetCurve();

protected:
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onBecameVisible() override { setEnabled(true); }
    void onBecameInvisible() override;
};

/// A test stand for the coin sound; it does nothing.
class GameCoinSoundTest : public Component {
public:
    static void describe(Type<GameCoinSoundTest>&) {}
};
