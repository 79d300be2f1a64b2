/*
 * Turns a single play id into clip playback. Gameplay calls only store an id through request;
 * onUpdate then reads the clip states with AnimIDSet, which may send the id back to the first
 * idle, and hands the id to PlayAnimSet, which fades to the matching clip. The second idle and
 * EnemyAnim's choice are set after that and show one frame later. onStart has to run first,
 * because it fetches the clip player and keeps the starting life for a revival. A separate
 * component starts its clip at a random point and ties a sound to its loops.
 */
#include "run/track/scenery/animations.h"

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "run/core/runner/healthy.h"
#include "run/track/ground/track_run_link.h"

namespace {

/// Cross-fade seconds of the groups.
constexpr float kCGBlend = 0.4f, kIdleBlend = 0.4f, kOtherBlend = 0.2f, kBeatenBlend = 0.1f, kDieBlend = 0.1f;
/// The second action clip passes this point before a finished life is switched off.
constexpr float kLifeOffTime = 0.2f;

}  // namespace

void AnimClip::describe(Type<AnimClip>& type) {
    type.field("Name", &AnimClip::Name);
    type.field("clip", &AnimClip::clip);
    type.field("speed", &AnimClip::speed);
    type.field("wrapMode", &AnimClip::wrapMode);
    type.field("ifNor", &AnimClip::ifNor);
    type.field("ifDestroy", &AnimClip::ifDestroy);
}

void Animations::describe(Type<Animations>& type) {
    type.field("PlayAnimID", &Animations::PlayAnimID);
    type.field("CG", &Animations::CG);
    type.field("Idles", &Animations::Idles);
    type.field("Other", &Animations::Other);
    type.field("Down", &Animations::Down);
    type.field("Beaten", &Animations::Beaten);
    type.field("Die", &Animations::Die);
    type.field("IdleTime", &Animations::IdleTime);
    type.field("HealthyValue", &Animations::HealthyValue);
    type.field("PlayerState", &Animations::PlayerState);
    type.field("healthy", &Animations::healthy);
    type.method("Jump_Anim", &Animations::Jump_Anim);
    type.method("Down_Anim", &Animations::Down_Anim);
    type.method("GetGlod_Anim", &Animations::GetGlod_Anim);
    type.method("Die_Anim", &Animations::Die_Anim);
    type.method("Resurrection_Anim", &Animations::Resurrection_Anim);
}
RIPPLE_TYPE(Animations);

void Animations::request(const std::string& nameTag, int id) {
    Console::debug("{}", nameTag);
    PlayAnimID = id;
}

void Animations::Jump_Anim(const std::string& nameTag) { request(nameTag, kOther); }
void Animations::Down_Anim(const std::string& nameTag) { request(nameTag, kOther + 1); }
void Animations::GetGlod_Anim(const std::string& nameTag) { request(nameTag, kOther + 2); }
void Animations::Die_Anim(const std::string& nameTag) { request(nameTag, kDie); }

// PlayerState is taken off the passed life; outside 0 to 2 the stored HealthyValue stays and alone
// decides. With healthyValue 2, state 1 leaves 1 and asks for id 21, the first hurt clip, while
// state 2 leaves 0 and asks for id 31, the first death clip.
void Animations::HasHit_Anim(const std::string& nameTag, int healthyValue) {
    if (PlayerState >= 0 && PlayerState <= 2) HealthyValue = float(healthyValue - PlayerState);
    request(nameTag, HealthyValue > 0 ? kBeaten : kDie);
}

void Animations::Resurrection_Anim(const std::string&) {
    PlayAnimID = kIdles;
    HealthyValue = HealthyValueT;
}

void Animations::wrapModeSet(Animation& anim, const std::vector<AnimClip>& clips) {
    for (const AnimClip& c : clips)
        if (AnimationState* state = anim.state(c.clip)) state->wrapMode = static_cast<WrapMode>(c.wrapMode);
}

void Animations::onStart() {
    Self = getComponent<Animation>();
    if (Animation* anim = Self.get())
        for (auto* group : {&CG, &Idles, &Other, &Beaten, &Die}) wrapModeSet(*anim, *group);
    HealthyValueT = HealthyValue;
}

// ID is the id of the group's first clip. A name the clip player lacks is skipped but keeps its
// place, so the ids of the clips after it don't move.
void Animations::AnimIDSet(Animation& anim, std::vector<AnimClip>& clips, int ID) {
    for (size_t i = 0; i < clips.size(); ++i) {
        AnimClip& c = clips[i];
        AnimationState* state = anim.state(c.clip);
        if (!state) continue;
        c.norTime = state->normalizedTime();
        if (state->speed != c.speed) state->speed = c.speed;
        // Later groups overwrite earlier ones: if the first idle and the second hurt clip have
        // both advanced, AnimID goes from 1 to 22.
        if (c.norTime > 0) AnimID = ID + int(i);
        if (c.ifNor && c.norTime > 1) PlayAnimID = kIdles;
        if (c.ifDestroy && c.norTime > 1) destroy(object());
    }
}

// The id's distance from ID picks the clip: 12 in the group starting at 11 gives index 1. Ids 10,
// 20 and 30 are stop ids of the groups after them, so idles, actions and hurt clips have room for
// nine each before an id gets a second meaning. The default PlayAnimID, 0, is the stop id of the
// idles.
void Animations::PlayAnimSet(int PlayID, Animation& anim, const std::vector<AnimClip>& clips, int ID,
                             float Blend, int StopID) {
    if (PlayID >= ID && PlayID < ID + int(clips.size()))
        anim.crossFade(clips[size_t(PlayID - ID)].clip, Blend);
    if (PlayID == StopID) anim.stop();
}

void Animations::onUpdate() {
    Animation* anim = Self.get();
    if (!anim) return;
    AnimID = 0;
    AnimIDSet(*anim, CG, kCG);
    AnimIDSet(*anim, Idles, kIdles);
    AnimIDSet(*anim, Other, kOther);
    AnimIDSet(*anim, Beaten, kBeaten);
    AnimIDSet(*anim, Die, kDie);
    // Playing comes after all groups are read, so an id reset by ifNor is faded to in this same
    // frame.
    PlayAnimSet(PlayAnimID, *anim, CG, kCG, kCGBlend, kCG - 1);
    PlayAnimSet(PlayAnimID, *anim, Idles, kIdles, kIdleBlend, kIdles - 1);
    PlayAnimSet(PlayAnimID, *anim, Other, kOther, kOtherBlend, kOther - 1);
    PlayAnimSet(PlayAnimID, *anim, Beaten, kBeaten, kBeatenBlend, kBeaten - 1);
    PlayAnimSet(PlayAnimID, *anim, Die, kDie, kDieBlend, kDie - 1);
    if (Idles.size() > 1 && Idles[0].norTime > IdleTime && PlayAnimID == kIdles) PlayAnimID = kIdles + 1;
    EnemyAnim();
}

// Runs last in onUpdate, so while the attached life is exactly 0, id 12, the second action clip,
// replaces any other request each frame.
void Animations::EnemyAnim() {
    Healthy* life = healthy.get();
    if (!life || life->HealthyValue() != 0) return;
    PlayAnimID = kOther + 1;
    if (!hasDistroy && Other.size() > 1 && Other[1].norTime > kLifeOffTime) {
        life->object().setActive(false);
        hasDistroy = true;
    }
}

void AduioWithAnimation::describe(Type<AduioWithAnimation>& type) {
    type.field("animation", &AduioWithAnimation::animation);
    type.field("ani", &AduioWithAnimation::ani);
    type.field("playAudioTime", &AduioWithAnimation::playAudioTime);
}
RIPPLE_TYPE(AduioWithAnimation);

void AduioWithAnimation::onEnabled() {
    if (MusicManager* music = MusicManager::instance.get()) setEnabled(music->IsMusicOn());
    Animation* anim = animation.get();
    AnimationState* state = anim ? anim->state(ani) : nullptr;
    if (!state) return;
    // The draw is a percentage of the clip: 25 on a clip of 2 seconds starts it at 0.5, so copies
    // of one object don't move in step.
    state->time = double(Random::range(0, 100)) / 100.0 * state->length();
    anim->play(ani);
}

void AduioWithAnimation::onUpdate() {
    if (!track_run::isRunning()) return;
    Animation* anim = animation.get();
    AnimationState* state = anim ? anim->state(ani) : nullptr;
    if (!state) return;
    if (!isPlay && state->normalizedTime() > playAudioTime) {
        isPlay = true;
        if (AudioSource* sound = getComponent<AudioSource>()) sound->play();
    }
    // The time is wrapped by hand, 1.3 becoming 0.3, because the test above compares against a
    // point within one loop. Clearing isPlay here is what lets the sound play again in the next
    // loop.
    if (isPlay && state->normalizedTime() > 1) {
        const float t = state->normalizedTime();
        state->setNormalizedTime(t - std::floor(t));
        isPlay = false;
    }
}
