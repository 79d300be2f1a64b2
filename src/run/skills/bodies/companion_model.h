// What the pet's and the mount's model holders share: the model (the holder's
// first child) with an animator driver added to it, a normal and a skill
// particle, the skill-animation flag, and the run animation that follows the
// runner's speed and now and then varies.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/data/templates.h"
#include "engine/scene/component.h"

class AnimatorControl;
enum class AnimatedBody : uint8_t;
struct AnimatorEvent;
struct EventSender;
class CharacterControl;
class SceneObject;
template <class T>
class Type;

class CompanionModel : public Component {
public:
    static void describe(Type<CompanionModel>& type);

    Ref<CharacterControl> charactorCtrl;  ///< the runner it belongs to
    Ref<AnimatorControl> aniControl;      ///< added to the model when the driver is prepared
    Ref<SceneObject> modelObject;         ///< the holder's first child
    float changeRunAniTime = 3;           ///< seconds between run-animation draws
    int changeRunAniProb = 60;            ///< percent; a draw of exactly this value varies too
    glm::vec3 originalPos{0};             ///< the holder's local position when it woke
    glm::vec3 flyOffsetPos{0};
    Ref<SceneObject> normalParticle, skillParticle;
    AssetPath skillAudio;
    bool isSkilling = false;
    float tempT = 0;

    /// Depth first in child order, `tr` itself first; null when absent.
    static SceneObject* FindChildByName(SceneObject* tr, std::string_view childName);
    void playSkillParticle();
    void playNormalParticle();
    void stopAllParticle();
    /// Run variation 1 after 0.3 seconds.
    void playPetRollAroundPlayer();
    void onSkillStartAniOver();
    /// The skill animation ends: the driver's skill stop, and the flag clears.
    void onSkillEnd();

protected:
    void onCreated() override;
    void onUpdate() override;
    /// Takes the holder's parent's local scale into `kept` unless taken already.
    void takeParentScale(glm::vec3& kept) const;
    /// Adds the driver to the model once; false without a model.
    bool addDriver();
    /// Plays the skill sound when there is one and the music manager.
    void playSkillAudio() const;
    /// Plays what an animator event asks of this model (`body`): from the
    /// screens (no sender) only an idle; from its runner the skill animation
    /// when `maySkill`, and the moves it mirrors, which wait while the skill
    /// animation runs unless they play through it.
    void followAnimatorEvent(const EventSender& sender, const AnimatorEvent& event, AnimatedBody body);
    /// Whether the runner's skill event starts this model's skill animation.
    virtual bool maySkill() const;

private:
    Routine rollAround();
};
