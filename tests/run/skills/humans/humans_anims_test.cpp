// Legacy human clips: a one-shot clip hands back to an idle once played through, a held death clip
// hides the model for good, and a ride plays its idle with variations.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "run/skills/humans/humans_anims.h"

namespace {

constexpr int kClampForever = 8;

class HumansAnimsTest : public ::testing::Test {
protected:
    // Every clip lasts 0.5 s, so the waits in the tests can be read as loops: 0.7 s is past one
    // play, 1.2 s is past two.
    HumansAnimsTest() {
        SceneObject& model = SceneObject::create("Human");
        anim = &model.addComponent<Animation>();
        for (const char* name : {"idle1", "idle2", "jump", "die", "ride", "ride2", "ride3"}) {
            auto clip = std::make_shared<AnimationClip>();
            clip->name = name;
            clip->length = 0.5f;
            anim->addClip(clip, name);
        }
        humans = &model.addComponent<HumansAnims>();
        humans->Anim.Idle_01 = "idle1";
        humans->Anim.Idle_02 = humans->Anim.Idle_03 = humans->Anim.Idle_04 = "idle2";
        humans->Anim.Jump = "jump";
        humans->Anim.JumpValue.wrapMode = kClampForever;
        humans->Anim.Die = "die";
        humans->Anim.DieValue.wrapMode = kClampForever;
        humans->RideAnim = {"ride", "ride2", "ride3", {}, {1, kClampForever}, {1, kClampForever}};
        humans->HumansState = humansState::Game;
    }
    void seconds(float s) {
        // Rounds to the nearest whole step, since a float quotient such as 0.7 / 0.02 can come out
        // just under 35 and plain truncation would then lose a step.
        for (int i = 0; i < int(s / float(Time::kStep) + 0.5f); ++i) world.step();
    }
    World world;
    Animation* anim = nullptr;
    HumansAnims* humans = nullptr;
};

TEST_F(HumansAnimsTest, AJumpHandsBackToTheFirstIdleAndAnUnknownCodePlaysNothing) {
    humans->PlayID = HumansAnims::kJump;
    seconds(0.7f);
    EXPECT_EQ(humans->PlayID, HumansAnims::kIdle1);
    // A code without a clip is left as it stands: unlike a finished jump, it has not turned into
    // kIdle1 even after 2 s.
    humans->PlayID = 0;
    seconds(2);
    EXPECT_EQ(humans->PlayID, 0);
}

TEST_F(HumansAnimsTest, AHeldDeathClipHidesTheModelAndStopsTheGameClips) {
    humans->PlayID = HumansAnims::kDie;
    seconds(0.7f);
    EXPECT_TRUE(humans->HasDie);
    EXPECT_FALSE(humans->object().activeSelf());
    // The id is back at the first idle although the model is now inactive, so HasDie, not PlayID,
    // tells that the death took place.
    EXPECT_EQ(humans->PlayID, HumansAnims::kIdle1);
}

TEST_F(HumansAnimsTest, ARideTurnsToAVariationAfterTwoIdlesAndBack) {
    humans->HumansState = humansState::RideShark;
    // The waits add up to 0.4, 1.2 and 2 s. The two idle loops end at about 1 s and the variation
    // at about 1.5 s; the next variation would not be due until about 2.5 s, so the last check
    // falls between them.
    seconds(0.4f);
    EXPECT_TRUE(anim->isPlaying("ride"));
    seconds(0.8f);
    EXPECT_NE(humans->RideAnimID, 0) << "past two loops of the ride idle";
    seconds(0.8f);
    EXPECT_EQ(humans->RideAnimID, 0) << "the variation played through";
}

}  // namespace
