/*
 * Runs the animation components on real clip players and checks which clip plays, which id is
 * requested and when an object goes away. The helpers make short clips and entries that refer to
 * them by name, and the fixture hangs the clip player and its controller on one object. Tests then
 * set an id or call a request method, step the world and read the result back from both. The sound
 * test works with the static music manager and game state instead, so it has to set these before
 * it steps.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "meta/music_manager.h"
#include "run/core/game/master.h"
#include "run/track/scenery/animations.h"
#include "run/track/track_fixture.h"

namespace {

std::shared_ptr<AnimationClip> clip(const std::string& name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    return c;
}

// The name is the only link to a clip, so it must match one added to the clip player.
AnimClip entry(const std::string& name) {
    AnimClip c;
    c.clip = name;
    return c;
}

/// An object played by a clip player with two idles, a jump and a death.
class AnimationsTest : public TrackTest {
protected:
    AnimationsTest() {
        SceneObject& o = SceneObject::create("Cat");
        anim = &o.addComponent<Animation>();
        // Without automatic play a clip runs only when the controller asks for it.
        anim->playAutomatically = false;
        anim->addClip(clip("Idle", 1, false));
        anim->addClip(clip("Idle2", 1, true));
        anim->addClip(clip("Jump", 0.5f, false));
        anim->addClip(clip("Die", 1, false));
        animations = &o.addComponent<Animations>();
        animations->Idles = {entry("Idle"), entry("Idle2")};
        animations->Idles[0].wrapMode = 2;  // loops, so its time runs past 1
        animations->Other = {entry("Jump")};
        animations->Die = {entry("Die")};
        world.step();
    }

    bool playing(const char* name) const { return anim->isPlaying(name); }

    Animation* anim = nullptr;
    Animations* animations = nullptr;
};

}  // namespace

TEST_F(AnimationsTest, HitsCountByThePlayerStateAndTheLastOneIsADeath) {
    struct Case {
        int playerState, given;
        float life;
        int request;
    };
    // Each case starts from 3 lives: state 2 takes two, state 1 all three, state 0 one and state 5
    // none. In the first three the given number differs from the loss, so the two cannot be
    // confused. Request 31 comes where life reaches 0, otherwise 21.
    for (const Case& c : {Case{2, 3, 1, 21}, Case{1, 1, 0, 31}, Case{0, 2, 2, 21}, Case{5, 0, 3, 21}}) {
        animations->HealthyValue = 3;
        animations->PlayerState = c.playerState;
        animations->HasHit_Anim("hit", c.given);
        EXPECT_EQ(animations->HealthyValue, c.life) << c.playerState;
        EXPECT_EQ(animations->PlayAnimID, c.request) << c.playerState;
    }
    animations->Resurrection_Anim("back");
    EXPECT_EQ(animations->PlayAnimID, 1);
    EXPECT_EQ(animations->HealthyValue, 3);
}

TEST_F(AnimationsTest, TheStopIdsStopEveryClipAndTheFirstIdleHandsOverToTheSecond) {
    EXPECT_FALSE(anim->isPlaying());  // play id 0 is the idles' stop id
    animations->PlayAnimID = 1;
    world.run(10);
    EXPECT_TRUE(playing("Idle"));
    // At fifty steps a second the first idle lasts 50 steps; 10 + 60 = 70 steps take it past its
    // end.
    world.run(60);  // once through the first idle
    EXPECT_EQ(animations->PlayAnimID, 2);
    world.run(25);
    EXPECT_TRUE(playing("Idle2"));
    animations->Jump_Anim("jump");
    world.run(5);
    EXPECT_TRUE(playing("Jump"));
    EXPECT_EQ(animations->AnimID, 11);
    animations->PlayAnimID = -11;  // the opening's stop id
    world.step();
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationsTest, AClipThatDestroysGoesOnTheFrameItHasPlayedThrough) {
    animations->Die[0].ifDestroy = true;
    animations->Die_Anim("die");
    SceneObject& cat = animations->object();
    // The Ref turns empty when the object is destroyed, whereas the plain reference `cat` must not
    // be used after that.
    Ref<SceneObject> alive = cat;
    // The death clip lasts one second, 50 steps: the object is still there after 45 and gone by
    // 65.
    world.run(45);
    EXPECT_TRUE(alive);
    world.run(20);
    EXPECT_FALSE(alive);
}

TEST_F(TrackTest, AClipsSoundPlaysOnceALoopOnlyWhileTheRunGoesOn) {
    SceneObject& music = SceneObject::create("Music");
    music.setActive(false);
    MusicManager::instance = &music.addComponent<MusicManager>();
    SceneObject& duck = SceneObject::create("Duck");
    // Inactive until the animation and the clip name are set, so that activation finds the
    // component fully wired.
    duck.setActive(false);
    Animation& anim = duck.addComponent<Animation>();
    anim.addClip(clip("Paddle", 1, true));
    auto& source = duck.addComponent<AudioSource>();
    auto& sound = duck.addComponent<AduioWithAnimation>();
    sound.animation = anim;
    sound.ani = "Paddle";
    MusicManager::instance->isMusic = false;
    duck.setActive(true);
    EXPECT_FALSE(sound.enabled());          // the music is off...
    EXPECT_TRUE(anim.isPlaying("Paddle"));  // ...but the clip plays
    MusicManager::instance->isMusic = true;
    // The sound switched itself off on activation, and turning the music on does not bring it
    // back; it is enabled by hand.
    sound.setEnabled(true);

    int plays = 0;
    bool was = false;
    Master::gameState = GameState::Pause;
    world.run(100);
    EXPECT_FALSE(sound.isPlay);
    Master::gameState = GameState::Running;
    for (int i = 0; i < 150; ++i) {  // three seconds: three loops begun, and perhaps the end of one
        world.step();
        // Counts the changes from silent to playing, so a sound that lasts several steps counts
        // once.
        if (sound.isPlay && !was) ++plays;
        was = sound.isPlay;
    }
    EXPECT_GE(plays, 3);
    EXPECT_LE(plays, 4);
    (void)source;
    MusicManager::instance.reset();
}
