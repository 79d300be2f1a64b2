// The level-end show, placed at the finish of a level's road. As the player
// passes its three markers it completes the level and switches to the win
// camera, slows the player to the show's speed, starts the camera's flight,
// then stops the player at the last marker, where the level-end character
// waves and the role strikes its win pose. The win camera slides sideways
// with the player meanwhile.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Animation;
class AudioSource;
class SceneObject;
template <class T>
class Type;

class GameOver : public Component {
public:
    static void describe(Type<GameOver>& type);

    static constexpr int State_None = 0, State_Start = 1, State_Middle = 2, State_End = 3;
    /// A marker counts as reached only within this straight distance of the player, units.
    static constexpr float kReachRange = 30;

    Ref<SceneObject> start, middle, end;  ///< the markers, in road order
    float speed = 10;                     ///< the player's speed from the first marker to the last
    Ref<Animation> npcAni;                ///< the level-end character
    std::string idleName = "Idle", handUpName = "Wave";
    Ref<AudioSource> audio;  ///< the win sound
    int curState = State_None;
    glm::vec3 startMidPos{0};  ///< the player on the track line when the show began

    /// How far `tr` lies ahead of the player along its heading; 0 or less once reached.
    static float GetTriggerPointOffset(const SceneObject& tr);
    /// The player's position on the track line (the spline path on a spline piece).
    static glm::vec3 InitPosition();
    void HideNpc();

protected:
    void onEnabled() override;
    void onUpdate() override;
    void onOriginShift(glm::vec3 offset) override;

private:
    /// Whether the player has reached `marker`; it is then put back onto it.
    static bool reached(const Ref<SceneObject>& marker);
    void beginShow();  ///< the first marker
    void endShow();    ///< the last marker
};
