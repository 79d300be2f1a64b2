// The pet's model holder: fits the pet's dress ("Level0", "Level1", ... on the
// model's body, its first child), scales the pet for the kind of level, drives its
// animator and switches its particles. In the run the player's body mirrors
// its jumps, rolls and victory to it; the pet screens drive it by name.
#pragma once

#include <vector>

#include "run/skills/bodies/companion_model.h"

class GameEvent;
struct EventSender;
struct AnimatorEvent;
struct CharacterAccEvent;

class PetModelController : public CompanionModel {
public:
    static void describe(Type<PetModelController>& type);

    float enemyLevelScale = 1;
    float obstacleLevelScale = 1;
    float petGoOnScale = 1;  ///< while the pet has taken the player's place
    std::vector<Ref<SceneObject>> petDress;
    AssetPath petController;
    int maxSkinCount = 1;  ///< highest dress number
    int petId = -1;        ///< pet item id − 31
    glm::vec3 petOriginalVec{0};
    int petLevel = 0;  ///< dress shown

    /// The dress `level` ("Level" + level) of a pet model, on its body (the first child).
    static SceneObject* dressOf(SceneObject& model, int level);

    /// Called by the model loader with the pet index.
    void Init(int petId);
    /// The assembly's set-up; `runner` null binds the player.
    void init(int petId, CharacterControl* runner);
    void SetModelScale();
    /// Shows dress `level` only.
    void UpdateSkin(int level);
    /// Shows the dress of the stored evolution count; nothing for −1.
    void updatePetDress(int petId);
    void setPetId(int id) { petId = id; }

    /// False only once the "Change" state has played through.
    bool IsIdlePlaying() const;
    void playIdleAni(int id);
    void playTouch();
    void playLevelUp();
    void PlaySelectAnima();
    void PlayUpgradeAnima();
    // Mirrored from the player's body.
    void playJump();
    void playRoll();
    void playMissionSuccess(int id);

    void onSkillStartAniStart();
    void onSkillEndAniStart();
    void onSkillEndAniOver();
    /// Acts only when called: the pet listens to no event itself.
    void onAnimatorEvent(const EventSender& sender, AnimatorEvent& event);
    void onAccEvent(const EventSender& sender, CharacterAccEvent& event);

protected:
    bool maySkill() const override;

private:
    void prepareDriver();
    void showDress(int level);
};
