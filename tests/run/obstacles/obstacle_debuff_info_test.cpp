/*
 * Checks how a debuff's value and lifetime change over time, on pickup hits and between runs. The
 * fixture supplies a player and a contact record; most tests hand such a record to HitDebuff, feed
 * Update fixed steps by hand and read the public fields back. Where lane and distance matter, the
 * runners are moved between those steps.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "obstacle_fixture.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/obstacles/obstacle_debuff_info.h"

namespace {

class DebuffTest : public ObstacleTest {
protected:
    DebuffTest() { me = &player(); }

    static ObstacleComponentDebuffVO selfPoison() {
        ObstacleComponentDebuffVO vo;
        vo.debuffType = ObstacleDebuffType::自己;
        return vo;
    }
    /// Runs `seconds` of debuff in steps of 0.02 s; true while the debuff lasts.
    static bool run(ObstacleDebuffInfo& info, float seconds) {
        // Adding 0.5 rounds to the nearest step count: 0.12f / 0.02f may land just under 6, and
        // the cast alone would then give 5.
        for (int i = 0; i < int(seconds / 0.02f + 0.5f); ++i) info.Update(0.02f);
        return info.isDebuff;
    }
    CharacterControl* me = nullptr;
};

}  // namespace

TEST_F(DebuffTest, APlayersDebuffRisesForItsLifetimeAndIgnoresASecondPoison) {
    ObstacleDebuffInfo info;
    info.SetCharacterControl(me);
    info.HitDebuff(selfPoison());
    EXPECT_TRUE(info.isDebuff);
    EXPECT_FLOAT_EQ(info.debuffValueCurr, 50);
    ObstacleComponentDebuffVO other = selfPoison();
    other.debuffCurr = 90;
    info.HitDebuff(other);
    EXPECT_FLOAT_EQ(info.debuffValueCurr, 50) << "one debuff at a time";
    EXPECT_TRUE(run(info, 1.9f));
    // The first 95 steps reach 1.9 s and these 6 reach 2.02 s. At 1 unit a second the value has by
    // then grown from 50 to about 52.
    EXPECT_FALSE(run(info, 0.12f)) << "ends after 2 s";
    EXPECT_NEAR(info.debuffValueCurr, 52, 0.05f);
}

TEST_F(DebuffTest, ListedPickupsLowerAPlayersDebuffOnceEach) {
    ObstacleDebuffInfo info;
    ObstacleComponentDebuffVO vo = selfPoison();
    vo.debuffRemoveSpeed = 3;
    vo.debuffSeflLiveIdList->assign({2, 4});
    info.HitDebuff(vo);
    info.HitProp(2);
    info.HitProp(2);
    info.HitProp(1);  // not listed
    // 50 - 3 - 3 = 44: both hits with 2 take off debuffRemoveSpeed, the hit with 1 takes nothing.
    EXPECT_FLOAT_EQ(info.debuffValueCurr, 44);
    vo.debuffSeflLiveIdList->push_back(1);
    info.HitProp(1);
    EXPECT_FLOAT_EQ(info.debuffValueCurr, 44) << "the debuff holds its own copy of the list";
}

TEST_F(DebuffTest, ARoadRunnersDebuffFollowsThePlayersLaneAndDistance) {
    CharacterControl& npc = rival({0, 0, 10});
    ObstacleComponentDebuffVO vo;  // type NPC
    vo.debuffLifeTime = 100;
    vo.debuffRemoveSpeed = 10;
    vo.debuffAddSpeed = 10;
    ObstacleDebuffInfo info;
    info.SetCharacterControl(&npc);

    info.HitDebuff(vo);
    me->character->trackId = npc.character->trackId = 1;
    run(info, 1);
    EXPECT_NEAR(info.debuffValueCurr, 40, 0.01f) << "same lane, near: it falls";
    me->character->trackId = 0;
    run(info, 1);
    EXPECT_NEAR(info.debuffValueCurr, 50, 0.01f) << "another lane: it rises";
    // The lanes still differ, which made the value rise a moment ago, so it is the distance alone
    // that holds it at 50.
    npc.object().setPosition({0, 0, 48});
    run(info, 1);
    EXPECT_NEAR(info.debuffValueCurr, 50, 0.01f) << "48 or more away: unchanged";

    npc.object().setPosition({0, 0, 10});
    me->character->trackId = 1;
    // At 0.2 a step, 50 needs 250 steps to reach 0; 5.1 s gives 255, which leaves room for
    // rounding.
    EXPECT_FALSE(run(info, 5.1f)) << "cured at 0";
    EXPECT_FLOAT_EQ(info.debuffValueCurr, 0);
}

TEST_F(DebuffTest, EachRunStartsWithoutADebuff) {
    me->characterData.init(*me);
    ObstacleDebuffInfo& info = *me->characterData.debuffInfo;
    info.HitDebuff(selfPoison());
    me->characterData.updateInfo(0.5f);
    EXPECT_NEAR(info.debuffTimeCurr, 0.5f, 1e-5f) << "the run data drives it";
    // `info` still refers to the object of the first init, so the second init has to reset that
    // object in place.
    me->characterData.init(*me);
    EXPECT_FALSE(info.isDebuff);
}
