// Two small components for objects played by the plain clip player. The
// first picks which clip of five groups (opening, idles, actions, hurt,
// death) plays by one play id, cross-fades between them, and reacts to an
// attached life. The second plays the object's sound once per loop of its
// clip, from a random start, while the object is seen and the music is on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Animation;
class Healthy;
template <class T>
class Type;

/// One clip of a group and how it plays.
struct AnimClip {
    static void describe(Type<AnimClip>& type);

    std::string Name;  ///< for the author only
    std::string clip;  ///< the clip's name in the clip player
    float speed = 1;
    int wrapMode = 8;        ///< the clip player's wrap mode number; 8 holds the last pose
    bool ifNor = false;      ///< back to the first idle once it has played through
    float norTime = 0;       ///< its normalised time, read each frame
    bool ifDestroy = false;  ///< the object goes once it has played through
};

class Animations : public Component {
public:
    static void describe(Type<Animations>& type);

    /// First ids of the groups; each group's stop id is one below.
    static constexpr int kCG = -10, kIdles = 1, kOther = 11, kBeaten = 21, kDie = 31;

    Ref<Animation> Self;  ///< the clip player on this object, taken on the first frame
    int PlayAnimID = 0;
    std::vector<AnimClip> CG, Idles, Other, Down, Beaten, Die;
    int AnimID = 0;  ///< the last clip, in group order, that has advanced
    float IdleTime = 1;
    float HealthyValue = 3;
    float HealthyValueT = 0;
    int PlayerState = 0;  ///< how a hit counts: 0 the new life, 1 one below, 2 two below, else none
    Ref<Healthy> healthy;
    bool hasDistroy = false;

    void Jump_Anim(const std::string& nameTag);
    void Down_Anim(const std::string& nameTag);
    void GetGlod_Anim(const std::string& nameTag);
    void Die_Anim(const std::string& nameTag);
    void HasHit_Anim(const std::string& nameTag, int healthyValue);
    void Resurrection_Anim(const std::string& nameTag);
    static void wrapModeSet(Animation& anim, const std::vector<AnimClip>& clips);
    /// Reads one group's clips: their times and speeds, and what they ask for.
    void AnimIDSet(Animation& anim, std::vector<AnimClip>& clips, int ID);
    static void PlayAnimSet(int PlayID, Animation& anim, const std::vector<AnimClip>& clips, int ID,
                            float Blend, int StopID);
    void EnemyAnim();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void request(const std::string& nameTag, int id);
};

class AduioWithAnimation : public Component {
public:
    static void describe(Type<AduioWithAnimation>& type);

    Ref<Animation> animation;    ///< the clip player that plays `ani`
    std::string ani;             ///< the looping clip
    float playAudioTime = 0.1f;  ///< the point of each loop at which the sound plays
    bool isPlay = false;         ///< played in this loop

protected:
    void onEnabled() override;
    void onUpdate() override;
    void onBecameVisible() override { setEnabled(true); }
    void onBecameInvisible() override { setEnabled(false); }
};
