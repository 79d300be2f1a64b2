// Enemies beside a running player. A placement wakes once the player is within
// its distance on the same or a neighbouring piece, never for a piece the
// distance cannot be measured to, and never when its node index lies off its
// piece (it is dropped). A curve id the scene lacks means no curve. A boss
// placement whose schedule id the tables lack gives its boss the first
// schedule. The rabbits' scan and the lightning's next bolt pass over a target
// that is no enemy.
#include "run/enemies/enemy_control.h"

#include <gtest/gtest.h>

#include "../core/run_fixture.h"
#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/data/templates.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/scene_object.h"
#include "run/core/runner/player_control.h"
#include "run/enemies/bosses/boss_data_manager.h"
#include "run/enemies/bosses/carrot_boss.h"
#include "run/enemies/bullet_manager.h"
#include "run/enemies/enemy.h"
#include "run/enemies/fly_enemy.h"
#include "run/paths/bezier_util.h"
#include "run/skills/objects/skill_rabbit_manager.h"
#include "run/track/ground/ground.h"
#include "run/track/ground/ground_manager.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/bars/game_equipment_property.h"
#include "ui/hud/game_run_ui.h"

namespace {

struct EnemyPlacementTest : RunTest {
    /// A minion placement on `piece` at node `node`, waking at `distance`.
    EnemyControl& placement(Ground& piece, int node, float distance) {
        SceneObject& obj = SceneObject::create("Enemy", &piece.object());
        EnemyControl& p = obj.addComponent<EnemyControl>();
        p.enemyId = 1;
        p.distance = distance;
        p.trackPointIn = {node, 0};
        p.trackPointOut = {node, 0};
        p.Init();
        return p;
    }
    Ground& road() { return *manager->curGround.get(); }
};

}  // namespace

TEST_F(EnemyPlacementTest, APlacementWakesOnlyWhenItsDistanceIsANumberBelowItsWakeUpDistance) {
    ASSERT_TRUE(control->hasTrackInfo);
    // Node 1 of the road lies 40 along it, 35 ahead of the player.
    EnemyControl& near = placement(road(), 1, 50);
    EnemyControl& later = placement(road(), 1, 20);
    // A piece that is not next to the player's: no distance can be measured to it.
    Ground& apart = straightPiece("Apart", 200);
    EnemyControl& elsewhere = placement(apart, 1, 1e6f);
    play(0.1f);
    EXPECT_TRUE(near.isCreated);
    EXPECT_FALSE(later.isCreated);
    EXPECT_FALSE(elsewhere.isCreated) << "a piece out of reach waits";
    play(1);
    EXPECT_TRUE(later.isCreated) << "the player ran within 20";
    EXPECT_FALSE(elsewhere.isCreated);
}

TEST_F(EnemyPlacementTest, ANodeIndexOffItsPieceDropsThePlacementWithOneWarning) {
    LogCapture log;
    EnemyControl& off = placement(road(), 999, 1e6f);
    EnemyControl& negative = placement(road(), -3, 1e6f);
    for (EnemyControl* p : {&off, &negative}) {
        EXPECT_TRUE(p->isCreated) << "it never wakes";
        EXPECT_FALSE(p->enemyTrackIn);
    }
    off.Init();
    size_t warned = 0;
    for (const LogCapture::Entry& e : log.entries())
        if (e.text.find("lies off its piece") != std::string::npos) ++warned;
    EXPECT_EQ(warned, 2u) << "once for each placement, however often it is shown";
    play(0.5f);
    EXPECT_FALSE(off.enemyTrackIn);
}

TEST_F(EnemyPlacementTest, TheRabbitsAndTheLightningPassOverATargetThatIsNoEnemy) {
    putTemplate("Bullet/Bullet_1", "<Bullet/>");
    content::clearCache();
    BulletManager& shots = SceneObject::create("BulletManager").addComponent<BulletManager>();
    shots.minShootDistance = 0;
    shots.SetBulletPrefab(1, 3);
    // The gun's reach, which a run display made by an earlier test may have taken from its inventory.
    GameRunUI::s_equipmentProperty().attackDistance = 100;
    // A shot-at object without an enemy on it, nearest, then a rat behind it.
    SceneObject& stray = SceneObject::create("Stray");
    stray.setPosition(player->position() + glm::vec3(0, 0, 10));
    stray.addComponent<BoxCollider>();
    SceneObject& ratObject = SceneObject::create("Rat");
    ratObject.setPosition(player->position() + glm::vec3(0, 0, 30));
    Enemy& rat = ratObject.addComponent<Enemy>();
    rat.enemyAni = SceneObject::create("Body", &ratObject).addComponent<Animation>();
    ratObject.addComponent<BoxCollider>();
    rat.Init(nullptr, 1, 20, 0, 0, EnemyDirType::与主角反向, 0, 10, 0, 0, 0, 1, 3, true, nullptr);
    rat.SetEnemyControlPos({1, 0}, {1, 10}, &road(), &road());
    play(0.1f);
    ASSERT_TRUE(rat.CanShoot());
    shots.enemyList = {Ref<SceneObject>(&stray), Ref<SceneObject>(&ratObject)};
    // The lightning's next bolt, from a bolt at the player.
    BulletShootRepeat chain;
    chain.curBullet = shots.CreateBullet(player->position());
    ASSERT_TRUE(chain.curBullet);
    EXPECT_TRUE(shots.CreateRepeatBullet(chain));
    ASSERT_EQ(chain.closeList.size(), 1u);
    EXPECT_EQ(chain.closeList[0].get(), &rat);
    // The rabbits' scan.
    SkillRabbitManager& rabbits = SceneObject::create("Rabbits").addComponent<SkillRabbitManager>();
    rabbits.SetDistance(100);
    EXPECT_TRUE(rabbits.CheckRabbitCanUse());
    EXPECT_TRUE(rat.isSkillShoot) << "the rat is the rabbit's target";
}

TEST_F(EnemyPlacementTest, ABossWhoseScheduleIdTheTablesLackTakesTheFirstSchedule) {
    putTemplate("Boss/Carrot", "<CarrotBoss/>");
    content::clearCache();
    SceneObject::create("SpawnManager").addComponent<SpawnManager>().bossPrefabs = {
        TemplateRef("Boss/Carrot")};
    BossDataManager& tables = SceneObject::create("BossDataManager").addComponent<BossDataManager>();
    BossAttackData rest;
    rest.attackType = BossAttackType::休息;
    tables.attackDataList = {{.attackData = {rest, rest}}, {.attackData = {rest, rest, rest}}};
    EnemyControl& p = placement(road(), 1, 1e6f);
    p.enemyType = EnemyControl::EnemyType::Boss;
    // Schedule 9 does not exist, and the thresholds stop short of 100.
    p.bossAttackRandom = {{.id = 9, .probability = 10}};
    p.Init();
    play(0.1f);
    SceneObject* boss = SceneObject::find("Carrot(Clone)");
    ASSERT_TRUE(boss);
    CarrotBoss* carrot = boss->getComponent<CarrotBoss>();
    ASSERT_TRUE(carrot);
    EXPECT_EQ(carrot->attackData.size(), 2u) << "the first schedule";
}

TEST_F(EnemyPlacementTest, ACurveIdTheSceneLacksMeansNoCurve) {
    BezierCurveManager& curves = SceneObject::create("BezierCurveManager").addComponent<BezierCurveManager>();
    BezierUtil& one = SceneObject::create("Curve").addComponent<BezierUtil>();
    curves.bezier = {Ref<BezierUtil>(&one)};
    SceneObject& obj = SceneObject::create("Enemy", &road().object());
    EnemyControl& p = obj.addComponent<EnemyControl>();
    p.trackPointIn = p.trackPointOut = {1, 0};
    // No curve, the scene's only curve, and two ids past or before its list.
    p.curveIds = {-1, 0, 1, -5};
    p.Init();
    ASSERT_EQ(p.curCurve.size(), 4u);
    EXPECT_FALSE(p.curCurve[0]);
    EXPECT_TRUE(p.curCurve[1]);
    EXPECT_FALSE(p.curCurve[2]);
    EXPECT_FALSE(p.curCurve[3]);
}

TEST_F(EnemyPlacementTest, ABirdTheSpawnerMakesOnDemandClimbsFromWhereItAppearsAsAPooledOneDoes) {
    putTemplate("Enemy/Gull", R"(<FlyEnemy maxHeight="9" fallHeight="3"/>)");
    content::clearCache();
    SpawnManager& pool = SceneObject::create("SpawnManager").addComponent<SpawnManager>();
    pool.enemys = {TemplateRef("Enemy/Gull")};
    EnemyControl& p = placement(road(), 1, 1e6f);
    SceneObject& out = SceneObject::create("Child", &p.object());
    out.setPosition(road().object().position() + glm::vec3(0, 0, 60));
    p.Init();
    play(0.1f);
    ASSERT_TRUE(p.isCreated);
    SceneObject* bird = SceneObject::find("Gull(Clone)");
    ASSERT_TRUE(bird);
    ASSERT_TRUE(bird->getComponent<FlyEnemy>());
    // Without a glide clip it flies at once where its climb left it: up from its appearance point.
    EXPECT_NEAR(bird->position().y - out.position().y, 9, 1e-3f);
    EXPECT_NEAR(glm::distance(glm::vec2(bird->position().x, bird->position().z),
                              glm::vec2(out.position().x, out.position().z)),
                0, 5)
        << "flying on at the runner's pace from there";
}

TEST_F(EnemyPlacementTest, TargetsAreOrderedMarkedFirstThenLowerThenNearerAheadThenFurtherLeft) {
    const glm::vec3 at = player->position();
    auto target = [&](glm::vec3 offset, bool marked = false) -> SceneObject& {
        SceneObject& obj = SceneObject::create("Target");
        obj.setPosition(at + offset);
        obj.addComponent<BoxCollider>().size = {1, 1, 1};
        obj.addComponent<Enemy>().isFirstShoot = marked;
        return obj;
    };
    SceneObject& base = target({0, 0, 20});
    struct Case {
        glm::vec3 offset;
        bool marked;
        int order;  ///< of the case's target against `base`
    } cases[] = {
        {{0, 0, 40}, true, -1},                            // marked, though higher ranks would put it after
        {{0, -1, 40}, false, -1}, {{0, 1, 10}, false, 1},  // height decides first
        {{0, 0, 10}, false, -1},  {{0, 0, 30}, false, 1},  // then the distance ahead
        {{-2, 0, 20}, false, -1}, {{2, 0, 20}, false, 1},  // then the side
        {{0, 0, 20}, false, 0},
    };
    for (const Case& c : cases) {
        SceneObject& other = target(c.offset, c.marked);
        EXPECT_EQ(BulletManager::comparison(other, base), c.order)
            << c.offset.x << "," << c.offset.y << "," << c.offset.z;
        EXPECT_EQ(BulletManager::comparison(base, other), -c.order);
    }
    // The skills' order is the straight distance alone: the nearest first.
    EXPECT_EQ(BulletManager::GetComparisonDistance(target({3, 0, 5}), base), -1);
    EXPECT_EQ(BulletManager::GetComparisonDistance(target({0, 5, 25}), base), 1);
}

// A lightning chain of three bolts with two rats in range strikes the first, jumps to the other and
// ends there: no rat is struck twice in one chain.
TEST_F(EnemyPlacementTest, ALightningChainStrikesEachRatInRangeOnceAndEndsWhenNoneIsLeft) {
    putTemplate("Bullet/Bullet_1", "<Bullet/>");
    content::clearCache();
    BulletManager& shots = SceneObject::create("BulletManager").addComponent<BulletManager>();
    shots.minShootDistance = 0;
    shots.SetBulletPrefab(1, 3);
    Game_EquipmentProperty& gun = GameRunUI::s_equipmentProperty();
    gun.attackDistance = 100;
    gun.attack = 1;
    gun.critAdd = 0;
    gun.attackSpeed = 150;
    std::vector<Enemy*> rats;
    for (float ahead : {20.0f, 30.0f}) {
        SceneObject& o = SceneObject::create("Rat");
        o.setPosition(player->position() + glm::vec3(0, 0, ahead));
        Enemy& rat = o.addComponent<Enemy>();
        rat.enemyAni = SceneObject::create("Body", &o).addComponent<Animation>();
        o.addComponent<BoxCollider>().isTrigger = true;
        rat.Init(nullptr, 1, 20, 0, 0, EnemyDirType::与主角反向, 0, 10, 0, 0, 0, 1, 5, true, nullptr);
        rat.SetEnemyControlPos({1, 0}, {1, 10}, &road(), &road());
        rats.push_back(&rat);
    }
    play(0.1f);
    ASSERT_TRUE(rats[0]->CanShoot() && rats[1]->CanShoot());
    shots.enemyList = {Ref<SceneObject>(&rats[0]->object()), Ref<SceneObject>(&rats[1]->object())};
    // As a tap on the nearer rat starts it.
    auto chain = std::make_shared<BulletShootRepeat>();
    chain->maxCount = shots.maxRepeatBulletCount;
    chain->curBullet = shots.CreateBulletTarget(player->position() + glm::vec3(0, 1, 0),
                                                *rats[0]->object().getComponent<Collider>(), 100);
    ASSERT_TRUE(chain->curBullet);
    chain->closeList = {Ref<EnemyBase>(rats[0])};
    chain->CreateBulletEvent(
        [&shots](BulletShootRepeat& sender) { return shots.CreateRepeatBullet(sender); });
    shots.repeatBulletList.push_back(chain);
    // The rats run on toward the runner and are put away once past it: read them as the chain ends.
    const Ref<SceneObject> first(&rats[0]->object()), second(&rats[1]->object());
    for (int i = 0; i < 75 && !shots.repeatBulletList.empty(); ++i) play(0.02f);
    EXPECT_TRUE(shots.repeatBulletList.empty()) << "the chain is over";
    ASSERT_TRUE(first && second) << "both rats still on the road";
    EXPECT_EQ(rats[0]->curHP, 4);
    EXPECT_EQ(rats[1]->curHP, 4) << "the bolt jumped to the other rat";
    EXPECT_EQ(chain->maxCount, 1) << "two bolts fired, the third found no rat left";
}

// A scatter pellet hurts every rat it passes through and flies on; once it reaches its range, the
// other pellets of its volley end with it, however far they still had to go.
TEST_F(EnemyPlacementTest, AScatterPelletHurtsEachRatItTouchesAndItsRangeEndsTheVolley) {
    putTemplate("Bullet/Bullet_1",
                R"(<Bullet shootType="散弹"/><SphereCollider isTrigger="true" radius="0.3"/>
        <FreeBody useGravity="false"/>)");
    content::clearCache();
    BulletManager& shots = SceneObject::create("BulletManager").addComponent<BulletManager>();
    shots.SetBulletPrefab(1, 2);
    ASSERT_TRUE(shots.CheckScatteredBulletType());
    Game_EquipmentProperty& gun = GameRunUI::s_equipmentProperty();
    gun.attack = 1;
    gun.critAdd = 0;
    gun.attackSpeed = 60;
    std::vector<Enemy*> rats;
    for (float ahead : {10.0f, 20.0f}) {
        SceneObject& o = SceneObject::create("Rat");
        o.setTag("Enemy");
        o.setPosition(player->position() + glm::vec3(0, 0, ahead));
        Enemy& rat = o.addComponent<Enemy>();
        rat.enemyAni = SceneObject::create("Body", &o).addComponent<Animation>();
        o.addComponent<BoxCollider>().isTrigger = true;
        rat.Init(nullptr, 1, 20, 0, 0, EnemyDirType::与主角反向, 0, 10, 0, 0, 0, 1, 5, true, nullptr);
        rat.SetEnemyControlPos({1, 0}, {1, 10}, &road(), &road());
        rats.push_back(&rat);
    }
    play(0.1f);
    ASSERT_TRUE(rats[0]->CanShoot() && rats[1]->CanShoot());
    // A volley of two as a tap fires it: one pellet straight through both rats, the other aside
    // with a longer range.
    const glm::vec3 from = rats[0]->object().position() - glm::vec3(0, 0, 6);
    auto volley = std::make_shared<BulletShootScattered>();
    Bullet* through = shots.CreateBulletDirection(from, {0, 0, 1}, 25);
    Bullet* aside = shots.CreateBulletDirection(from, glm::normalize(glm::vec3(1, 0, 1)), 100);
    ASSERT_TRUE(through && aside);
    volley->bulletList = {Ref<Bullet>(through), Ref<Bullet>(aside)};
    shots.scatteredBulletList.push_back(volley);
    for (int i = 0; i < 200 && !through->isEffectHit; ++i) play(1.0f / 60);
    ASSERT_TRUE(through->isEffectHit);
    EXPECT_EQ(rats[0]->curHP, 4);
    EXPECT_EQ(rats[1]->curHP, 4) << "the pellet flew on through the first rat";
    EXPECT_TRUE(aside->isEffectHit) << "the volley ends with it";
    EXPECT_LT(aside->curDistance, 50);
}
