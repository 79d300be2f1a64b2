// Turns the run's character events into consequences: for each contact with
// an obstacle or enemy it decides whether the obstacle goes, a shield breaks,
// life is lost or the runner dies; it also switches movement states, starts
// accelerations and bounces, and forwards death, resurrection, hurt and
// lane changes. One per run scene.
#pragma once

#include "engine/scene/component.h"

struct EventSender;
class GameEvent;
struct CharacterGetHurtEvent;
struct CharacterResurrectionEvent;
struct CharacterDieEvent;
struct CharacterAccEvent;
struct CharacterBounceEvent;
struct CharacterChangeTrackEvent;
struct CharacterGetDeathEvent;
struct CharacterGetObstacleEvent;
struct CharacterStateChangeEvent;
struct GroundDriverEvent;
template <class T>
class Type;

class CharacterEventReceiver : public Component {
public:
    static void describe(Type<CharacterEventReceiver>& type);

    /// Seconds of invincibility after a hit, and after losing a mount.
    static constexpr float kHitGodTime = 2;
    static constexpr float kMountGodTime = 1.5f;
    /// Lane-change speed of the change-lane event.
    static constexpr float kEventTurnSpeed = 15;
    /// The level in which a road that forbids the mount leaves a ride alone.
    static constexpr int kMountKeptLevel = 1;

    void OnCharacterStateChange(const EventSender& sender, CharacterStateChangeEvent& evt);
    void OnCharacterAcc(const EventSender& sender, CharacterAccEvent& evt);
    void OnCharacterBounce(const EventSender& sender, CharacterBounceEvent& evt);
    void OnCharacterGetObstacle(const EventSender& sender, CharacterGetObstacleEvent& evt);
    void OnCharacterDie(const EventSender& sender, const CharacterDieEvent& evt);
    void OnResurrection(const EventSender& sender, const CharacterResurrectionEvent& evt);
    void OnCharacterHurt(const EventSender& sender, const CharacterGetHurtEvent& evt);
    void OnCharacterDeath(const EventSender& sender, const CharacterGetDeathEvent& evt);
    void OnCharacterChangeTrackHandle(const EventSender& sender, CharacterChangeTrackEvent& evt);
    /// The road forbids or allows the mount: the HUD's mount button follows it in
    /// the levels that show one, and a forbidding road ends a ride (or a flight).
    void OnGroundDriverEvnetHandle(const EventSender& sender, GroundDriverEvent& evt);

private:
    void onCreated() override;
    void onDestroyed() override;
};
