// The mount a role model sits on: the component on the mount's holder. It
// finds the seat bone and the two trails, moves the mount in step with its
// rider's animation events, enlarges the mount during its skill animation and
// varies the run animation.
//
// Holder layout: the first child is the mount model; below it, found by
// name, the seat bone ("driverBone") and the trails ("lizi_pettrail" while
// running, "trail_pet2" during the skill).
#pragma once

#include <string>

#include "run/skills/bodies/companion_model.h"

class GameEvent;
struct EventSender;
struct AnimatorEvent;
struct CharacterAccEvent;

class DriverModelController : public CompanionModel {
public:
    static void describe(Type<DriverModelController>& type);
    /// The skill enlarges the mount container by this factor.
    static constexpr float kSkillScale = 1.5f;

    Ref<SceneObject> playerDriverBoneTrans;  ///< the seat bone
    std::string driverBoneName = "driverBone";
    std::string normalParticleName = "lizi_pettrail";
    std::string skillParticleName = "trail_pet2";
    AssetPath driverController;
    int driverId = -1;  ///< rider item id − 930
    int maxLevel = 5;
    glm::vec3 driverOriginalVec{0};  ///< the container's scale before the skill enlarged it; zero: not taken

    /// Called by the model loader with the mount index.
    void Init(int petId);
    void UpdateSkin(int) {}
    /// Binds `runner` (the player when null).
    void init(CharacterControl* runner);
    void startDriver();
    /// 1 left, 2 centre, 3 right.
    void SetShipEatDir(int ind);
    void onSkillStartAniStart();
    void onSkillEndAniStart();
    void onSkillEndAniOver();
    void setPetId(int petId) { driverId = petId; }
    /// Takes the carried pet's index while none is set.
    void updatePetDress();
    void PlaySelectAnima();
    void playIdleAni() {}
    void PlayUpgradeAnima() {}

    /// Listener of "Player_Animator_Evt".
    void onAnimatorEvent(const EventSender& sender, AnimatorEvent& event);
    /// Listener of "CHARACTER_ACC_EVT".
    void onAccEvent(const EventSender& sender, CharacterAccEvent& event);

private:
    void onCreated() override;
    void onDestroyed() override;
    void prepareDriver();
};
