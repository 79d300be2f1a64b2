// The obstacle's clips, sounds, particles, totems and goal marker.
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/render/material.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/scene_object.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/music_manager.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/lego_message.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_run_link.h"

namespace {
/// The scene-change splash: clear from this near, opaque again beyond that far.
constexpr float kSplashNear = 10, kSplashFar = 40;

bool named(const ObstacleAnimClip& clip) { return !clip.name.empty(); }

/// Sets a clip's pace and time, plays it, writes the pose and stops.
void pose(Animation& anim, const std::string& name, float speed, float time) {
    AnimationState* state = anim.state(name);
    // A name the component does not know leaves the current pose alone.
    if (!state) return;
    // The speed stays on the state after the stop. `play` below sets none, so the clip later runs
    // at the pace left here.
    state->speed = speed;
    state->time = time;
    anim.play(name);
    anim.sample();
    anim.stop();
}

// Forces looping whatever wrap mode the clip reference carries. With `fromStart` false the clip
// goes on from the time its state already holds.
void loop(Animation& anim, const ObstacleAnimClip& clip, bool fromStart) {
    if (!named(clip)) return;
    if (AnimationState* state = anim.state(clip.name)) {
        state->speed = clip.speed;
        state->wrapMode = WrapMode::Loop;
        if (fromStart) state->time = 0;
    }
    anim.play(clip.name);
}

// Changes neither speed, time nor wrap mode: the clip runs with what `pose`, `loop` or the mode's
// setup last left on its state. `clipStep` calls it every frame in some modes, so rewinding here
// would hold the clip at its first frame.
void play(Animation& anim, const ObstacleAnimClip& clip) {
    if (named(clip)) anim.play(clip.name);
}

/// The default clip from its start, looping at speed 1.
void playDefault(Animation& anim) {
    if (anim.clip.empty()) return;
    if (AnimationState* state = anim.state(anim.clip)) {
        state->time = 0;
        state->speed = 1;
        state->wrapMode = WrapMode::Loop;
    }
    anim.play(anim.clip);
}

// Draws one name, or an empty one from an empty list, which callers take as no clip. The size is
// passed as the upper bound and must itself not be drawn: three names give index 0, 1 or 2.
std::string pickIdle(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    return names[Random::range(0, static_cast<int>(names.size()))];
}

}  // namespace

// Compares squares to spare the root: a radius of 35 is tested as 1225, and exactly 35 units away
// still counts as outside. The squared distance stays in `dis2Player`; without a player that value
// is left as it was. The distance is taken from the obstacle's root, not from its moving part.
bool ObstacleComponent::withinDistance(float radius) {
    SceneObject* player = playerTrans.get();
    if (!player) return false;
    const glm::vec3 d = player->position() - object().position();
    dis2Player = glm::dot(d, d);
    return dis2Player < radius * radius;
}

// Decides whether the "Effect" child marks this obstacle as a goal: in a CatchNPC level every
// speed-up obstacle, in a GetObstacle level the one whose id is the target. With no level manager
// the marker is hidden. `Init` calls it after the placement has been read, since
// `isActiveTargetEffect` comes from there.
void ObstacleComponent::targetEffect() {
    SceneObject* effect = object().findChild("Effect");
    if (!effect) return;
    LevelModelManager* level = LevelModelManager::Instance.get();
    bool goal = false;
    if (level) {
        goal = (level->type == LevelType::CatchNPC && triggerResult == TriggerResult::加速) ||
               (level->type == LevelType::GetObstacle && obstacleID == level->targetID);
    }
    effect->setActive(goal && isActiveTargetEffect);
}

// Puts the clips into the state each mode starts from; `clipStep` carries on from there every
// frame. `Init` clears `isCanbeTap` beforehand, so a value raised here survives.
void ObstacleComponent::InitAnim() {
    // Done ahead of the clip check, so an obstacle without an Animation still gets its step data
    // prepared.
    if (type == ObstacleType::多功能) MoreDataInit();
    // Overrides the mode the placement record set: a totem plays one clip when the player comes
    // near.
    if (type == ObstacleType::积木动画) animType = ObstacleAnimType::播放一次加距离触发;
    Animation* clips = anim.get();
    isPlayActiveAnim = isOnTargetPos = false;
    if (!clips || type == ObstacleType::折线移动) return;
    switch (animType) {
        case ObstacleAnimType::待机循环:
            if (named(*animClip)) {
                loop(*clips, *animClip, true);
                // `tapStep` ignores taps until this is set. Among the modes handled here only the
                // looping idle allows them at once; `activeToIdle` allows them later.
                isCanbeTap = true;
            }
            break;
        case ObstacleAnimType::待机循环加距离触发:
        case ObstacleAnimType::待机循环加碰撞触发:
            loop(*clips, *animClip, false);
            // After starting the idle, these two modes also need the active clip posed at time 0,
            // which leaves its speed on the state for the later trigger.
            [[fallthrough]];
        case ObstacleAnimType::播放一次加距离触发:
            if (named(*activeAnimClip)) pose(*clips, activeAnimClip->name, activeAnimClip->speed, 0);
            break;
        case ObstacleAnimType::距离触发加待机循环:
            // Without `animStop` the default clip loops until the player is near. With it the
            // obstacle stands frozen in the first frame of the active clip, or of the idle clip
            // when there is no active one.
            if (!animStop)
                playDefault(*clips);
            else if (!named(*activeAnimClip))
                pose(*clips, animClip->name, activeAnimClip->speed, 0);
            else
                pose(*clips, activeAnimClip->name, activeAnimClip->speed, 0);
            break;
        case ObstacleAnimType::随机动画:
            // The draw is kept in `animClip`, so `clipStep` goes on with the same idle until the
            // next `InitAnim`.
            animClip->name = pickIdle(*idleAnimNames);
            if (named(*animClip)) {
                if (AnimationState* state = clips->state(animClip->name)) {
                    state->time = 0;
                    state->wrapMode = WrapMode::Loop;
                }
                clips->play(animClip->name);
            }
            break;
        case ObstacleAnimType::距离触发加循环抵达目标点静止:
            if (named(*animClip)) {
                clips->stop();
                loop(*clips, *animClip, false);
            }
            break;
        case ObstacleAnimType::距离触发加随机动画:
        case ObstacleAnimType::距离触发一个动画:
            if (!animStop) {
                playDefault(*clips);
            } else if (!named(*activeAnimClip)) {
                clips->stop();
            } else {
                // The wrap mode is set before posing because `play` will not set it at the
                // trigger. The random mode must loop: `RandomIdleStep` only inserts an idle while
                // the active clip is still playing.
                if (AnimationState* state = clips->state(activeAnimClip->name))
                    state->wrapMode = animType == ObstacleAnimType::距离触发加随机动画
                                          ? WrapMode::Loop
                                          : static_cast<WrapMode>(activeAnimClip->wrapMode);
                pose(*clips, activeAnimClip->name, activeAnimClip->speed, 0);
            }
            break;
        case ObstacleAnimType::时间触发连环动画:
            EnableMultiAnim();
            break;
        case ObstacleAnimType::无:
        case ObstacleAnimType::循环抵达目标点触发:
            break;
    }
    isPlayActiveAnim = isOnTargetPos = false;
}

// Plays the active clip once through, then loops the idle and allows taps. A hit or tap with a
// clip of its own stops all routines first; otherwise the idle started here would cut into that
// clip.
Routine ObstacleComponent::activeToIdle() {
    Animation* clips = anim.get();
    if (!clips) co_return;
    play(*clips, *activeAnimClip);
    co_await seconds(clips->length(activeAnimClip->name));
    // Looked up again because the Animation may have gone during the wait.
    if (Animation* still = anim.get()) loop(*still, *animClip, false);
    isCanbeTap = true;
}

void ObstacleComponent::AnimLogic(float dt) {
    (void)dt;
    if (!playerTrans)
        if (SceneObject* player = obstacle_run::player()) playerTrans = player;
    // Sound and particles first: they do not need clips.
    soundAndParticleStep();
    Animation* clips = anim.get();
    if (!clips || type == ObstacleType::折线移动) return;
    clipStep(*clips);
}

/// The sound that waits for its clip's moment, and the particle that waits for the player.
void ObstacleComponent::soundAndParticleStep() {
    if (audioType == ObstacleAudioType::动画触发 && enableAudio && !isPlayAudio) {
        // Without a name of its own the sound follows `audioAnimClip`; the choice is then kept.
        if (audioName.empty()) audioName = audioAnimClip;
        Animation* clips = anim.get();
        const AnimationState* state = clips && !audioName.empty() ? clips->state(audioName) : nullptr;
        // Measured in normalized time, so a `playAudioTime` of 0.5 means halfway through the clip,
        // not half a second. `isPlayAudio` lets the sound start once until `Init` clears it.
        if (state && state->enabled && state->normalizedTime() > playAudioTime) {
            isPlayAudio = true;
            if (AudioSource* source = audioSource.get()) source->play();
        }
    }
    if (particleType == ParticleType::距离触发) {
        SceneObject* effect = particle.get();
        // The effect's own active flag serves as the latch: once shown it is not restarted, and
        // `Init` hides it again for the next use.
        if (effect && !effect->activeSelf() && withinDistance(activeParticleDis)) PlayEffect(*effect);
    }
    if (triggerResult == TriggerResult::切换场景 && splashRender && obstacleStart) fadeSplash();
}

/// The clip each animation mode plays this frame.
void ObstacleComponent::clipStep(Animation& clips) {
    switch (animType) {
        case ObstacleAnimType::待机循环:
        case ObstacleAnimType::随机动画:
            // Held back after a contact, so the idle does not replace the hit clip.
            if (!isTriggered) play(clips, *animClip);
            break;
        case ObstacleAnimType::待机循环加距离触发:
            // `isPlayActiveAnim` is not cleared when the player moves away, so the idle does not
            // return after the active clip; only `InitAnim` starts the mode over.
            if (withinDistance(activeAnimDis)) {
                if (!isPlayActiveAnim) playActiveFromStart(clips);
            } else if (!isPlayActiveAnim) {
                play(clips, *animClip);
            }
            break;
        case ObstacleAnimType::播放一次加距离触发:
            if (isPlayActiveAnim || !withinDistance(activeAnimDis)) break;
            isPlayActiveAnim = true;
            if (type == ObstacleType::积木动画)
                playTotem(clips);
            else
                play(clips, *activeAnimClip);
            break;
        case ObstacleAnimType::距离触发加待机循环:
            if (isPlayActiveAnim || isTriggered || !withinDistance(activeAnimDis)) break;
            isPlayActiveAnim = true;
            if (named(*activeAnimClip))
                start(activeToIdle(), "activeToIdle");
            else
                loop(clips, *animClip, false);
            break;
        case ObstacleAnimType::待机循环加碰撞触发:
            if (isTriggered) {
                // The latch outlives `isTriggered`: once the contact flag drops, neither clip is
                // asked for again, and the idle stays off.
                isPlayActiveAnim = true;
                play(clips, *activeAnimClip);
            } else if (!isPlayActiveAnim) {
                play(clips, *animClip);
            }
            break;
        case ObstacleAnimType::循环抵达目标点触发:
            // The idle runs until `isOnTargetPos` is raised, then the active clip plays a single
            // time from its start.
            if (isOnTargetPos) {
                if (!isPlayActiveAnim) playActiveFromStart(clips);
            } else {
                play(clips, *animClip);
            }
            break;
        case ObstacleAnimType::距离触发加循环抵达目标点静止:
            if (!isPlayActiveAnim) {
                if (withinDistance(activeAnimDis)) {
                    isPlayActiveAnim = true;
                    play(clips, *animClip);
                }
            } else if (isOnTargetPos && clips.isPlaying()) {
                clips.stop();
            }
            break;
        case ObstacleAnimType::距离触发加随机动画:
            if (isPlayActiveAnim || !withinDistance(activeAnimDis)) break;
            isPlayActiveAnim = true;
            play(clips, *activeAnimClip);
            // Gives the active clip a fresh stretch before the first random idle, in place of
            // whatever `RandomIdleStep` was counting before the trigger.
            curRandomTime = Random::range(minRandomTime, maxRandomTime);
            break;
        case ObstacleAnimType::距离触发一个动画:
            if (isPlayActiveAnim || !withinDistance(activeAnimDis)) break;
            isPlayActiveAnim = true;
            play(clips, *activeAnimClip);
            break;
        case ObstacleAnimType::无:
        case ObstacleAnimType::时间触发连环动画:
            break;
    }
}

/// The active clip from its start, once.
void ObstacleComponent::playActiveFromStart(Animation& clips) {
    isPlayActiveAnim = true;
    if (AnimationState* state = clips.state(activeAnimClip->name)) state->time = 0;
    play(clips, *activeAnimClip);
}

/// A totem's own clip, forwards or backwards, on its model; ids outside 1..7
/// have neither.
void ObstacleComponent::playTotem(Animation& clips) {
    if (totemsAniID < 1 || totemsAniID > 7) return;
    // `hideTotemsAniModel` switched every child off during `Init`, so the model has to be shown
    // before its clip runs.
    showTotemsAniModel();
    const std::string name = totemsAniNames[totemsAniID - 1];
    if (AnimationState* state = clips.state(name)) {
        // Backwards means a negative speed from the far end: a clip of 2 seconds starts at time 2
        // and runs down to 0.
        state->speed = isFowardPlay ? activeAnimClip->speed : -activeAnimClip->speed;
        state->time = isFowardPlay ? 0 : state->length();
    }
    clips.clip = name;
    clips.play(name);
}

// Counts the drawn wait down, then slips one random idle in between two stretches of the active
// clip. A new wait is drawn even when nothing could be played, so the next try comes after another
// full wait. `onUpdate` moves the obstacle only while the active clip plays, so the movement rests
// during the idle.
void ObstacleComponent::RandomIdleStep(float dt) {
    if (curRandomTime > 0) {
        curRandomTime -= dt;
        return;
    }
    Animation* clips = anim.get();
    if (clips && named(*activeAnimClip) && clips->isPlaying(activeAnimClip->name)) {
        animClip->name = pickIdle(*idleAnimNames);
        if (named(*animClip)) {
            if (AnimationState* state = clips->state(animClip->name)) {
                state->time = 0;
                // The idle has to end by itself, or the active clip queued behind it would not get
                // its turn.
                state->wrapMode = WrapMode::Once;
            }
            clips->play(animClip->name);
            clips->playQueued(activeAnimClip->name);
        }
    }
    curRandomTime = Random::range(minRandomTime, maxRandomTime);
}

void ObstacleComponent::hideTotemsAniModel() {
    if (type != ObstacleType::积木动画) return;
    Animation* clips = anim.get();
    if (!clips) return;
    // Everything under the clips goes dark except the collider of this totem's id, so the totem
    // can be touched before its model appears.
    for (SceneObject* c : clips->object().children()) c->setActive(false);
    if (SceneObject* collider = clips->object().findChild("Collider_" + std::to_string(totemsAniID)))
        collider->setActive(true);
}

void ObstacleComponent::showTotemsAniModel() {
    if (type != ObstacleType::积木动画) return;
    Animation* clips = anim.get();
    if (!clips) return;
    // The id indexes the seven model names as id - 1, hence the range check. The collider below is
    // looked up by a built name and needs none.
    if (totemsAniID >= 1 && totemsAniID <= 7) {
        if (SceneObject* model = clips->object().findChild(totemsModelNames[totemsAniID - 1]))
            model->setActive(true);
    }
    if (SceneObject* collider = clips->object().findChild("Collider_" + std::to_string(totemsAniID)))
        collider->setActive(true);
}

void ObstacleComponent::PlayEffect(SceneObject& effect) {
    effect.setActive(true);
    for (ParticleSystem* system : effect.getComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        // A system already running is emptied first, so the effect starts anew without particles
        // left from the last time.
        if (system->isPlaying()) {
            system->stop();
            system->clear();
        }
        system->play();
    }
}

// ---------------------------------------------------------------- LegoMessage

void LegoMessage::describe(Type<LegoMessage>& type) {
    type.field("showTrans", &LegoMessage::showTrans);
    type.method("onAnimationOver", &LegoMessage::onAnimationOver);
}
RIPPLE_TYPE(LegoMessage);

void LegoMessage::onAnimationOver() {
    SorvikLog::Log("onLegoAnimationOver");
    SceneObject* parent = object().parent();
    ObstacleComponent* totem = parent ? parent->getComponent<ObstacleComponent>() : nullptr;
    // Only the totem with id 7 reveals `showTrans`; the other totems end their clip without it.
    if (totem && totem->totemsAniID == 7)
        if (SceneObject* show = showTrans.get()) show->setActive(true);
}

void LegoMessage::hide() {
    if (SceneObject* show = showTrans.get()) show->setActive(false);
}

// The splash at a scene change clears as the player comes close.
void ObstacleComponent::fadeSplash() {
    MeshRenderer* splash = splashRender.get();
    PlayerControl* player = PlayerControl::Instance();
    if (!splash || !obstacleStart || !player) return;
    const float a = splash->object().localPosition().z - obstacleStart->localPosition().z;
    const float d = glm::distance(player->object().position(), splash->object().position());
    // The tint's alpha falls in a straight line over the stretch `a`. With `a` = 20 it is 1 at
    // distance 30, 0.5 at 20 and 0 at 10. The test on `a` also keeps the division away from zero.
    // Between this zone and 40 units the tint stays as it was last set.
    if (a > 0 && d > 0 && d < a + kSplashNear) {
        if (Material* m = splash->material())
            m->setColor("_TintColor", glm::vec4(1, 1, 1, (d - kSplashNear) / a));
    } else if (d > kSplashFar) {
        if (Material* m = splash->material()) m->setColor("_TintColor", glm::vec4(1));
    }
}
