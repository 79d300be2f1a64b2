// The score bonus rate with its rise: the number changes after a short
// animation and a sound, and an effect can fly onto the label. Used on the run
// display and on the hub. A lower or equal rate never animates.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/scene/component.h"

template <class T>
class Type;
class UINumber;

class AddScoreLabel : public Component {
public:
    static void describe(Type<AddScoreLabel>& type);

    Ref<UINumber> addScoreNum;
    Ref<SceneObject> changeScoreAni;  ///< Shown when the number changes.
    Ref<SceneObject> addSoreAni;      ///< Plays "AddScoreIdle" and "AddScoreAni".
    float changeScoreDelay = 0.4f;    ///< Real seconds from the rise to the new number.
    float aniEndTime = 0.6f;          ///< Real seconds from the new number to the end call.
    Ref<SceneObject> addScoreMoveEffect;
    Ref<SceneObject> addScoreMoveEnd;
    float moveTime = 0.5f;  ///< Seconds of the effect's flight.
    Ref<SceneObject> scoreLightAni;
    std::function<void()> aniEnd;  ///< May be empty.
    int lastNum = 0;

    void Init(int num);
    /// Animates to `num` when it is above the last rate shown; `_aniEnd` runs at the end.
    void Refresh(int num, std::function<void()> _aniEnd);
    /// Flies the effect from `initPos` (world) onto the label.
    void SetScoreEffectMove(glm::vec3 initPos);

private:
    void onEnabled() override;
    void showNumber(int num);
    Routine change(int num);
};
