// The charge ring of the role's special skill: it fills as the player runs
// (100 x the skill's duration in distance units from a fresh charge); when
// full, the skill button under it becomes usable. It also shows a
// collect-coins tip while the special skill lasts.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class Button;
class UiImage;
class GameRunUI;

class SkillAngerLabel : public Component {
public:
    static void describe(Type<SkillAngerLabel>& type);

    Ref<GameRunUI> _gameRunUI;  ///< May be empty.
    Ref<Button> skillBtn;
    Ref<UiImage> cdMask;  ///< Its fill is the charge.
    Ref<SceneObject> collectCoinTip;
    Ref<SceneObject> progressEffect;  ///< Turns with the fill.
    Ref<SceneObject> engouchEffect;   ///< Plays once a charge when the ring is full.
    Ref<SceneObject> stillEffect;     ///< Shows while full.
    float maxCD = 100;                ///< The special skill's duration, seconds.
    float initA = 0.2f;               ///< Fill of an empty ring.
    float curCD = 0;                  ///< Last charge fraction.
    float _scoreTag = 0;              ///< Run distance at the start of the charge.
    float _maxScoreTag = 0;           ///< `_scoreTag` + 100.
    bool beEnoughEffect = false;
    float collectCoinShowTime = 0;  ///< Seconds left of the collect-coins tip.

    /// Starts a new charge.
    void Init();
    /// `score` the run distance, whole units.
    void DoUpdate(int score);
    void UpdateCD(float cur, float max);
    void ShowCollectCoin(bool show, float duration);
    /// The fill drawn now, 0..1.
    float fill() const;
};
