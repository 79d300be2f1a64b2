#include "run/enemies/bosses/carrot_boss.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "../core/run_fixture.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/data/templates.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/scene_object.h"
#include "run/core/game/master.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/boss_data_manager.h"
#include "run/enemies/bosses/cat_boss.h"
#include "run/enemies/bullet_manager.h"
#include "run/paths/bezier_util.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/bars/game_equipment_property.h"
#include "ui/hud/game_run_ui.h"

namespace {

// A carrot or cat boss 40 ahead of a running player, without tables unless a test gives them.
struct BossFightTest : RunTest {
    CarrotBoss& carrot(std::vector<BossAttackData> schedule, int hp) {
        SceneObject& boss = SceneObject::create("Carrot");
        boss.setPosition(player->position() + glm::vec3(0, 0, 40));
        CarrotBoss& c = boss.addComponent<CarrotBoss>();
        c.fallTime = 0.1f;
        c.Init({}, std::move(schedule), {}, 0, hp, {});
        return c;
    }
    CatBoss& cat(int hp) {
        SceneObject& boss = SceneObject::create("Cat");
        boss.setPosition(player->position() + glm::vec3(0, 0, 40));
        boss.addComponent<BoxCollider>().isTrigger = true;
        CatBoss& c = boss.addComponent<CatBoss>();
        c.fallTime = 0.1f;
        c.Init({}, 0, hp, {});
        return c;
    }
    Ground& road() { return *manager->curGround.get(); }
    static BossAttackData entry(BossAttackType type, float interval) {
        BossAttackData e;
        e.attackType = type;
        e.interval = interval;
        return e;
    }
};

}  // namespace

TEST_F(BossFightTest, TheCarrotIsHurtOnlyWhileItRestsAndTurnsAngryOnceBelowItsShare) {
    Game_EquipmentProperty& gun = GameRunUI::s_equipmentProperty();
    gun.attack = 1;
    gun.critAdd = 0;
    CarrotBoss& c = carrot({entry(BossAttackType::抛出小怪, 0.2f), entry(BossAttackType::休息, 3)}, 10);
    c.angryProbability = 50;
    play(0.15f);
    ASSERT_FALSE(c.CheckRest());
    c.OnHurt();
    EXPECT_EQ(c.curHP, 10) << "a throw entry: the shot does nothing";
    play(0.6f);  // the throw entry has no throws and no minions: it ends, the rest begins
    ASSERT_TRUE(c.CheckRest());
    for (int hit = 0; hit < 5; ++hit) c.OnHurt();
    EXPECT_EQ(c.curHP, 5);
    EXPECT_EQ(c.curState, CarrotBoss::State_Attack) << "at half its health it is not yet below it";
    c.OnHurt();
    EXPECT_EQ(c.curState, CarrotBoss::State_Angry);
    EXPECT_EQ(c.attackData.size(), c.angryData.size()) << "without an angry schedule it keeps its own";
}

// From its full health a boss takes as many hits as that health holds, and the last one beats
// it: a resting carrot each shot of the gun at the gun's damage (at least one a hit, twice on a
// crit), the cat one point for each bell the runner sends back to it and for each shot that
// reaches it, whatever the gun.
TEST_F(BossFightTest, EachBossIsBeatenByTheHitsThatItsFullHealthHolds) {
    enum class Kind { Carrot, CatBell, CatShot };
    struct Case {
        Kind kind;
        int hp;
        float attack, crit;
        int hits;
    } cases[] = {
        {Kind::Carrot, 10, 1, 0, 10},   {Kind::Carrot, 10, 3, 0, 4},
        {Kind::Carrot, 9, 3, 0, 3},     {Kind::Carrot, 10, 10, 0, 1},
        {Kind::Carrot, 10, 40, 0, 1},   {Kind::Carrot, 6, 0.4f, 0, 6},  // a weak gun still takes one a hit
        {Kind::Carrot, 10, 3, 1, 2},                                    // every hit a crit: six a hit
        {Kind::Carrot, 13, 3, 1, 3},                                    // six, not nine
        {Kind::Carrot, 9, 2.5f, 1, 3},  // whole before it is doubled: four a hit, not five
        {Kind::CatBell, 3, 1, 0, 3},    {Kind::CatBell, 3, 40, 1, 3},
        {Kind::CatBell, 1, 1, 0, 1},    {Kind::CatShot, 3, 40, 1, 3},
        {Kind::CatShot, 2, 0.4f, 0, 2},
    };
    SphereCollider& runner = player->addComponent<SphereCollider>();
    runner.isTrigger = true;
    // A bell the cat threw, touched by the runner: it flies back and strikes the cat.
    auto sendBellBack = [&](CatBoss& target) {
        SceneObject& bell = SceneObject::create("Bell");
        bell.setPosition(player->position() + glm::vec3(0, 1, 2));
        EnemyAttackBoss& thrown = bell.addComponent<EnemyAttackBoss>();
        thrown.attackBoss = true;
        thrown.Init(target, target.trackInfo, 0, 0, 1, 0, bell.position());
        bell.notifyTrigger(Contact::Enter, runner);
        ASSERT_EQ(thrown.curState, EnemyAttackBoss::State_Attack);
        const Ref<EnemyAttackBoss> flying = thrown;
        for (int step = 0; step < 250 && flying && flying->curState == EnemyAttackBoss::State_Attack &&
                           flying->object().activeInHierarchy();
             ++step)
            play(0.02f);
    };
    Game_EquipmentProperty& gun = GameRunUI::s_equipmentProperty();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.kind == Kind::Carrot    ? "carrot"
                         : c.kind == Kind::CatBell ? "cat, bells"
                                                   : "cat, shots")
                     << ", " << c.hp << " health, attack " << c.attack << ", crit " << c.crit);
        gun.attack = c.attack;
        gun.critAdd = c.crit;
        std::function<void()> hit;
        std::function<bool()> beaten;
        SceneObject* boss = nullptr;
        if (c.kind == Kind::Carrot) {
            CarrotBoss& carrotBoss = carrot({entry(BossAttackType::休息, 60)}, c.hp);
            carrotBoss.angryProbability = 0;  // it stays in its schedule, resting
            play(0.15f);
            ASSERT_TRUE(carrotBoss.CheckRest());
            ASSERT_EQ(carrotBoss.curHP, c.hp) << "it starts at its full health";
            boss = &carrotBoss.object();
            hit = [&] { EXPECT_TRUE(BulletManager::HurtTarget(*boss)); };
            beaten = [&] { return carrotBoss.CheckDead(); };
        } else {
            CatBoss& catBoss = cat(c.hp);
            play(0.15f);
            ASSERT_EQ(catBoss.HP, c.hp) << "it starts at its full health";
            boss = &catBoss.object();
            if (c.kind == Kind::CatBell)
                hit = [&] { sendBellBack(catBoss); };
            else
                hit = [&] { EXPECT_TRUE(BulletManager::HurtTarget(*boss)); };
            beaten = [&] { return catBoss.curState == CatBoss::State_Dead; };
        }
        const Ref<SceneObject> held = *boss;
        for (int struck = 1; struck < c.hits; ++struck) {
            hit();
            ASSERT_FALSE(beaten()) << "beaten by hit " << struck;
        }
        hit();
        EXPECT_TRUE(beaten()) << "not beaten by hit " << c.hits;
        // A beaten cat may already have gone back to the pool.
        if (held) destroyImmediate(*held);
    }
}

TEST_F(BossFightTest, ACarrotTakenFromThePoolAgainIsASkillTargetAgain) {
    CarrotBoss& c = carrot({entry(BossAttackType::休息, 3)}, 4);
    c.isSkillShoot = true;
    c.object().setActive(false);
    c.object().setActive(true);
    EXPECT_FALSE(c.isSkillShoot);
}

TEST_F(BossFightTest, TheCatTakesAPointAHitAndAMissingScheduleThrowsNothing) {
    CatBoss& c = cat(3);
    play(1);
    EXPECT_EQ(c.curState, CatBoss::State_Throw);
    c.OnHurt();
    c.OnHurt();
    EXPECT_EQ(c.HP, 1);
    EXPECT_EQ(c.curState, CatBoss::State_Throw);
    c.OnHurt();
    EXPECT_EQ(c.curState, CatBoss::State_Dead);
    c.OnHurt();
    EXPECT_EQ(c.HP, 0);
}

TEST_F(BossFightTest, AThrownBellLandsExactlyWhereItWasAimed) {
    CatBoss& c = cat(3);
    SceneObject& bell = SceneObject::create("Bell");
    bell.setPosition(player->position() + glm::vec3(0, 1, 30));
    EnemyAttackBoss& thrown = bell.addComponent<EnemyAttackBoss>();
    const glm::vec3 landing = player->position() + glm::vec3(3, 0, 20);
    thrown.Init(c, c.trackInfo, 0, 5, 1, 1, landing);
    EXPECT_NEAR(thrown.throwGravity, -12, 1e-3f);
    play(1.1f);
    EXPECT_EQ(thrown.curState, EnemyAttackBoss::State_Move);
    EXPECT_NEAR(bell.position().y, landing.y, 1e-3f);
    EXPECT_NEAR(bell.position().x, landing.x, 1e-3f);
    EXPECT_NEAR(bell.position().z, landing.z, 1e-3f);
}

// Through its death effect the beaten cat still keeps pace with the player, so that its chest is
// laid as far ahead as the cat ran; then it goes back to the pool and the road is plain again.
TEST_F(BossFightTest, ABeatenCatKeepsPaceThroughItsDeathEffectThenGoesBackToThePool) {
    CatBoss& c = cat(1);
    ASSERT_TRUE(c.SetEnemyControlPos({1, 0}, &road()));
    play(0.2f);
    c.OnHurt();
    ASSERT_EQ(c.curState, CatBoss::State_Dead);
    c.curDeadTime = 0.5f;
    const Ref<CatBoss> kept = c;
    const float catFrom = c.object().position().z, playerFrom = player->position().z;
    EnemyTrackInfo cursorFrom;
    cursorFrom.Clone(c.trackInfo);
    play(0.3f);
    ASSERT_TRUE(kept);
    const float ran = player->position().z - playerFrom;
    ASSERT_GT(ran, 1);
    EXPECT_NEAR(c.object().position().z - catFrom, ran, 0.05f);
    EXPECT_NEAR(c.trackInfo - cursorFrom, ran, 0.05f);
    play(0.4f);
    EXPECT_FALSE(kept && kept->object().activeInHierarchy()) << "the death effect has run out";
}

// The escorts stand a road width left and right of the player, and each showing swings them in
// along their curves once: every curve's end stops it, the second showing's as well.
TEST_F(BossFightTest, EachShowingOfTheEscortsSwingsThemInOnceAndTheyStandALaneWidthAside) {
    SceneObject& holder = SceneObject::create("EscortCats");
    holder.setActive(false);
    SceneObject& left = SceneObject::create("Cat", &holder);
    SceneObject& right = SceneObject::create("Cat", &holder);
    BezierUtil& curveLeft = SceneObject::create("CurveLeft", &holder).addComponent<BezierUtil>();
    BezierUtil& curveRight = SceneObject::create("CurveRight", &holder).addComponent<BezierUtil>();
    for (BezierUtil* curve : {&curveLeft, &curveRight}) {
        curve->points_pos = {{0, 0, 0}, {0.5f, 0, 0.2f}, {0, 0, 0}};
        curve->duration = 0.3f;
    }
    CatFollowManager& escorts = holder.addComponent<CatFollowManager>();
    escorts.cat1 = left;
    escorts.cat2 = right;
    escorts.curveLeft = curveLeft;
    escorts.curveRight = curveRight;
    holder.setActive(true);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(testing::Message() << "showing " << showing);
        CatFollowManager::ShowEscorts(true);
        ASSERT_TRUE(escorts.showCurveLfet && escorts.showCurveRight);
        for (int frame = 0; frame < 30 && (escorts.showCurveLfet || escorts.showCurveRight); ++frame) {
            play(1.0f / 60);
            escorts.Logic();
        }
        EXPECT_FALSE(escorts.showCurveLfet || escorts.showCurveRight) << "a swing-in that never stops";
    }
    play(1.0f / 60);
    EnemyTrackInfo before;
    before.Clone(control->playerTrackInfo);
    escorts.distance = 0;
    escorts.Logic();
    const float width = control->roadWidth;
    EXPECT_NEAR(glm::distance(left.position(), player->position() - glm::vec3(width, 0, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(right.position(), player->position() + glm::vec3(width, 0, 0)), 0, 1e-3f);
    EXPECT_EQ(control->playerTrackInfo - before, 0) << "the player's cursor is its own";
    CatFollowManager::instance.reset();
}

// While it waits for its next entry, a carrot whose clip has ended flies on rather than freezing.
TEST_F(BossFightTest, ACarrotWaitingForItsNextEntryGoesBackToItsFlight) {
    CarrotBoss& c = carrot({entry(BossAttackType::抛出小怪, 3)}, 10);
    Animation& body = c.object().addComponent<Animation>();
    for (const char* name : {CarrotBoss::Ani_Fly, CarrotBoss::Ani_Hurt1}) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = 0.5f;
        body.addClip(clip, name);
    }
    c.bossAni = body;
    play(0.3f);
    ASSERT_EQ(c.curState, CarrotBoss::State_Attack);
    ASSERT_LT(c.curTime, 3) << "still waiting";
    body.stop();
    play(0.05f);
    EXPECT_TRUE(body.isPlaying(CarrotBoss::Ani_Fly));
}

// Where the cat's throws land, by throw mode and the player's lane at the moment of the throw: the
// given lane, the player's own, or one of the two others (never the player's).
TEST_F(BossFightTest, TheCatThrowsIntoTheLaneItsThrowModeNames) {
    putTemplate("Enemy/Bell", "<EnemyAttackBoss attackBoss=\"true\"/>");
    content::clearCache();
    SpawnManager& pool = SceneObject::create("SpawnManager").addComponent<SpawnManager>();
    pool.enemys = {TemplateRef("Enemy/Bell")};
    BossDataManager& tables = SceneObject::create("BossDataManager").addComponent<BossDataManager>();
    CommonBossThrowData& row = SceneObject::create("Throws").addComponent<CommonBossThrowData>();
    tables.commonThrowData = {row};
    struct Case {
        ThrowMode mode;
        int given, playerLane;
        std::set<int> lanes;  // every lane a throw may land in
    } cases[] = {
        {ThrowMode::指定, 1, 0, {1}},
        {ThrowMode::与主角同道, 1, -1, {-1}},
        {ThrowMode::与主角同道, 1, 1, {1}},
        {ThrowMode::与主角不同道, 0, -1, {0, 1}},
        {ThrowMode::与主角不同道, 0, 0, {-1, 1}},
        {ThrowMode::与主角不同道, 0, 1, {-1, 0}},
        {ThrowMode::随机, 0, 0, {-1, 0, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(k.mode) << ", player lane " << k.playerLane);
        CommonBossThrowTrackData d;
        d.throwMode = k.mode;
        d.trackType = k.given;
        d.throwType = CommonBossThrowType::铃铛;
        row.trackData.assign(16, d);
        CatBoss& c = cat(3);
        c.bellID = 1;
        c.Init({{.id = 0, .interval = 0}}, 0, 3, {});
        character->trackId = k.playerLane;
        play(0.2f);
        std::set<int> landed;
        for (SceneObject* root : SceneObject::roots()) {
            for (EnemyAttackBoss* bell : root->getComponentsInChildren<EnemyAttackBoss>()) {
                if (bell->catBoss.get() != &c) continue;
                landed.insert(bell->trackId);
                SpawnManager::PutbackSpawnObject(&bell->object());
            }
        }
        ASSERT_FALSE(landed.empty()) << "nothing thrown";
        for (int lane : landed) EXPECT_TRUE(k.lanes.count(lane)) << "landed in lane " << lane;
        if (k.lanes.size() > 1 && k.mode != ThrowMode::随机) {
            EXPECT_EQ(landed.size(), k.lanes.size()) << "both other lanes are drawn";
        }
        destroyImmediate(c.object());
    }
}
