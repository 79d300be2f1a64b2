/*
 * Checks how enemies, treasure boxes, flying enemies, shots and the rabbit skill change state,
 * from pure rules up to whole lives in a stepped world. The first tests call static rule functions
 * with plain numbers and need no scene. The others build scene objects by hand, start them through
 * their Init calls or by activating them, and then step the world until a phase ends or a step
 * limit is reached. The outcome is read from public fields such as the move type, hit points and
 * list sizes. Some tests touch state shared beyond their own objects, namely the game state, the
 * equipment values and the editor marks, and set or clear it themselves.
 */
#include <gtest/gtest.h>

#include "../track/track_fixture.h"
#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/scene_object.h"
#include "road/editing/editing.h"
#include "run/core/game/master.h"
#include "run/enemies/bullet_manager.h"
#include "run/enemies/enemy.h"
#include "run/enemies/enemy_control.h"
#include "run/enemies/enemy_manager.h"
#include "run/enemies/enemy_parts.h"
#include "run/enemies/fly_enemy.h"
#include "run/enemies/tresure_box_enemy.h"
#include "run/skills/objects/skill_rabbit.h"
#include "run/track/ground/ground.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/bars/game_equipment_property.h"
#include "ui/hud/fights/ui_slider_blood.h"
#include "ui/hud/game_run_ui.h"

namespace {

// Tolerance for positions reached by adding up many float steps, where an exact comparison would
// be too strict.
constexpr float kEps = 1e-3f;

// Supplies one straight road and two helpers: enemyAt builds an enemy, start sets it going. They
// are separate so that a test can set fields such as the appearance delay in between.
class EnemyTest : public TrackTest {
protected:
    // The road is made before the test body runs, and the reference stays bound to it for the
    // whole test.
    EnemyTest() : piece(straightPiece("Road", 400, false)) {}

    // Builds the smallest enemy that can run: a root with the Enemy component and a child with the
    // Animation, linked by hand because no template does it here. The position is set before the
    // component is added, and start does not move it, so this is the point from which a fall or
    // slide is measured.
    Enemy& enemyAt(glm::vec3 at) {
        SceneObject& obj = SceneObject::create("Rat");
        obj.setPosition(at);
        SceneObject& body = SceneObject::create("Body", &obj);
        Enemy& enemy = obj.addComponent<Enemy>();
        enemy.enemyAni = body.addComponent<Animation>();
        return enemy;
    }

    /// Starts `enemy` without a curve, falling `height`, entering over `distance` in lane 0.
    void start(Enemy& enemy, float height, float distance, float cross = 0) {
        // The null first argument means no entry curve, so the enemy begins with its fall, or with
        // the next phase if height is 0. The 3 near the end is its hit points, which later tests
        // read back as curHP.
        enemy.Init(nullptr, 1, 20, 0, 0, EnemyDirType::与主角反向, cross, 10, 0, height, distance, 1, 3, true,
                   nullptr);
        // Called after Init, as in the tests that start an enemy with a curve. Both pieces passed
        // are the same straight road, so the entry does not depend on how two pieces join.
        enemy.SetEnemyControlPos({1, 0}, {1, 10}, &piece, &piece);
    }

    Ground& piece;
};

}  // namespace

// The rows fix the rounding. 7 x 1.1 is 7.7 and gives 7, not 8; a crit on 7 gives 14. An attack of
// 1 at 0.95 would truncate to 0 and is raised to 1, and a crit on it still gives 1. An attack of 0
// also deals 1, so a hit is never without effect.
TEST(EnemyRules, AHitDealsTheTruncatedAttackDoubledOnACritAndAtLeastOne) {
    struct Case {
        float attack, factor;
        bool crit;
        int damage;
    } cases[] = {{1, 0.95f, false, 1}, {1, 0.95f, true, 1},    {7, 1, true, 14},
                 {7, 1.1f, false, 7},  {100, 0.9f, false, 90}, {0, 1, false, 1}};
    // The row with 100 and 0.9f depends on float arithmetic: 0.9f lies just under 0.9, but the
    // float product rounds to 90. The same product in double would stay just below 90 and truncate
    // to 89.
    for (const Case& c : cases)
        EXPECT_EQ(Enemy::Damage(c.attack, c.factor, c.crit), c.damage) << c.attack << " x " << c.factor;
}

// The result is an index into the list, not the schedule's own number: the entries carry 5 and 9,
// the answers are 0 and 1. The comparison is strict, so a draw of 29 is below 30 and takes the
// first entry, while 30 already belongs to the second.
TEST(EnemyRules, AWeightedChoiceTakesTheFirstThresholdAboveTheDrawAndTheLastWhenNoneIs) {
    const std::vector<BossAttackRandom> rising{{5, 30}, {9, 100}};
    EXPECT_EQ(EnemyControl::PickWeighted(rising, 29), 0);
    EXPECT_EQ(EnemyControl::PickWeighted(rising, 30), 1);
    EXPECT_EQ(EnemyControl::PickWeighted(rising, 99), 1);
    // Thresholds that stop short of 100 still give a schedule; an empty list gives none.
    EXPECT_EQ(EnemyControl::PickWeighted({{5, 30}, {9, 60}}, 80), 1);
    // Callers have to test for -1 before they index the list with the result.
    EXPECT_EQ(EnemyControl::PickWeighted({}, 10), -1);
}

// Both limits are inclusive: an offset of 3 on a width of 3 counts as sideways, 2.99 does not, and
// 10 degrees does while 9.9 does not. The sign of the input gives the side, and 0 means straight
// ahead.
TEST(EnemyRules, AShotGoesToTheSideOnlyFromOneRoadWidthOrTenDegrees) {
    EXPECT_EQ(BulletManager::SideOfOffset(3, 3), 1);
    EXPECT_EQ(BulletManager::SideOfOffset(2.99f, 3), 0);
    EXPECT_EQ(BulletManager::SideOfOffset(-3, 3), -1);
    EXPECT_EQ(BulletManager::SideOfAngle(10), 1);
    EXPECT_EQ(BulletManager::SideOfAngle(9.9f), 0);
    EXPECT_EQ(BulletManager::SideOfAngle(-10), -1);
}

// The lookup needs an exact match on the first number of an entry. Level 2 lies between the
// entries for 1 and 3 and gets nothing, rather than falling back to the lower one.
TEST(EnemyRules, ALevelWithoutALostCoinEntryDropsNothing) {
    const std::vector<EnemyLostCoin> table{{1, 2, 3}, {3, 5, 5}};
    // Asserted rather than expected, because the next line reads through the result.
    ASSERT_TRUE(EnemyBase::LostCoinFor(table, 3));
    EXPECT_EQ(EnemyBase::LostCoinFor(table, 3)->minCount, 5);
    EXPECT_FALSE(EnemyBase::LostCoinFor(table, 2));
}

// The start height of 10 equals the fall, so the landing has to be at y 0 without overshoot from
// the last step. A distance of 0 is the edge case of the enter phase: it has nothing to cover, so
// a single step must move on to running without dividing the way by zero or shifting x.
TEST_F(EnemyTest, AFallLandsExactlyItsHeightBelowAndTheEnterPhaseWithoutDistanceEndsAtOnce) {
    Enemy& enemy = enemyAt({0, 10, 40});
    start(enemy, 10, 0);
    ASSERT_EQ(enemy.type, EnemyMoveType::Type_Fall);
    // The step limit turns a fall that never ends into a failed check instead of a test that
    // hangs.
    for (int i = 0; i < 200 && enemy.type == EnemyMoveType::Type_Fall; ++i) world.step();
    EXPECT_EQ(enemy.type, EnemyMoveType::Type_Enter);
    EXPECT_NEAR(enemy.object().position().y, 0, kEps);
    world.step();
    EXPECT_EQ(enemy.type, EnemyMoveType::Type_Run);
    EXPECT_NEAR(enemy.object().position().x, 0, kEps) << "no sideways slide without a distance";
}

// With no height and no distance, the fall and the entry have nothing to do, and one step is
// enough to reach the crossing.
TEST_F(EnemyTest, AnEnemyWithACrossingSlidesOverAndIsPutAwayAtItsEnd) {
    Enemy& enemy = enemyAt({0, 0, 40});
    start(enemy, 0, 0, 3);
    world.step();
    EXPECT_EQ(enemy.type, EnemyMoveType::Type_Line);
    // Without a pool a removed enemy is destroyed.
    Ref<Enemy> held(&enemy);
    // The loop looks at the Ref and not at the enemy, since the plain reference is no longer valid
    // once the enemy has been destroyed.
    for (int i = 0; i < 100 && held; ++i) world.step();
    EXPECT_FALSE(held) << "the crossing's end removes it";
}

// The enemy goes through a normal start first, so that InitThrow has old values to clear: a cursor
// from that start and a tutorial flag set by hand. Without the clearing, a reused enemy would
// carry them into its next life.
TEST_F(EnemyTest, AThrownEnemyLandsOnItsPointAfterItsTimeAndAPooledOneForgetsItsOldStart) {
    Enemy& enemy = enemyAt({0, 0, 40});
    start(enemy, 0, 0);
    enemy.isTutorial = true;
    EnemyTrackInfo in;
    // The throw needs a valid cursor on the road, so a failed placement ends the test here instead
    // of showing up later as a wrong landing.
    ASSERT_TRUE(EnemyBase::PlaceCursor(in, &piece, {1, 5}));
    // The throw begins where the object stands, 5 up and at z 60, and must end at the given point
    // (2, 0, 50), so all three coordinates change on the way.
    enemy.object().setPosition({0, 5, 60});
    enemy.InitThrow(in, 1, 0, 8, 0.95f, 0, {2, 0, 50}, 1, 1, 3, nullptr);
    EXPECT_FALSE(enemy.enemyTrackOut) << "the last start's appearance cursor is gone";
    EXPECT_FALSE(enemy.isTutorial);
    EXPECT_FALSE(enemy.isChangeRoad);
    for (int i = 0; i < 100 && enemy.type == EnemyMoveType::Type_Throw; ++i) world.step();
    EXPECT_EQ(enemy.type, EnemyMoveType::Type_Run);
    EXPECT_NEAR(glm::distance(enemy.object().position(), glm::vec3(2, 0, 50)), 0, 0.01f);
}

// OnDead and OnHurt are called directly, past any aiming check, so the two methods themselves have
// to refuse while showDelay is set. The hit points stay at the full 3.
TEST_F(EnemyTest, AnEnemyStillAppearingCannotBeHurtOrKilled) {
    Enemy& enemy = enemyAt({0, 0, 40});
    SceneObject& effect = SceneObject::create("Effect", &enemy.object());
    enemy.effectObj = effect;
    // The effect and the delay have to be in place before start, because starting is what turns
    // them into showDelay.
    enemy.delay = 1;
    start(enemy, 0, 0);
    ASSERT_TRUE(enemy.showDelay);
    EXPECT_FALSE(enemy.CanShoot());
    enemy.OnDead();
    EXPECT_NE(enemy.type, EnemyMoveType::Type_Dead);
    enemy.OnHurt();
    EXPECT_EQ(enemy.curHP, 3);
}

// One wave of two enemies is set up as already complete. Removing the first must leave the wave
// open, and removing the last moves tutorialIndex from 0 to 1, past the single wave, which is what
// CheckTutorialEnd reports.
TEST_F(EnemyTest, ATutorialEnemyPutAwayAnyWayLeavesTheTutorialListOnce) {
    SceneObject& managerObject = SceneObject::create("EnemyManager");
    EnemyManager& manager = managerObject.addComponent<EnemyManager>();
    manager.enemyTutorialCount = {2};
    manager.isEnemyTutorialFull = {true};
    Enemy& a = enemyAt({0, 0, 40});
    Enemy& b = enemyAt({3, 0, 40});
    for (Enemy* e : {&a, &b}) {
        start(*e, 0, 0);
        e->isTutorial = true;
        manager.AddTutorialEnemy(*e);
    }
    a.Recycle();
    // The repeated call must change nothing. If it counted as a second removal, the wave would end
    // while b is still on the road.
    a.Recycle();
    EXPECT_EQ(manager.enemyTutorialList.size(), 1u);
    EXPECT_EQ(manager.tutorialIndex, 0);
    b.Recycle();
    EXPECT_TRUE(manager.enemyTutorialList.empty());
    EXPECT_EQ(manager.tutorialIndex, 1) << "the wave is over once its last enemy is gone";
    EXPECT_TRUE(manager.CheckTutorialEnd());
}

// The 0 before the final true is the hit points. A box that starts at 0 is not dead on arrival; it
// needs a hit, and that first hit is enough.
TEST_F(EnemyTest, ABoxPlacedWithoutHitPointsDiesAtItsFirstHit) {
    SceneObject& obj = SceneObject::create("Box");
    SceneObject& fly = SceneObject::create("Fly", &obj);
    SceneObject& run = SceneObject::create("Run", &obj);
    TresureBoxEnemy& box = obj.addComponent<TresureBoxEnemy>();
    box.boxFly = fly;
    box.boxRun = run;
    box.Init(nullptr, 20, 0, 0, EnemyDirType::与主角同向, 0, 10, 0, 0, 0, 1, 0, true);
    box.OnHurt();
    EXPECT_TRUE(box.CheckDead());
    // The box dies still showing its flying look, so the running child must stay hidden.
    EXPECT_TRUE(fly.activeSelf());
    EXPECT_FALSE(run.activeSelf());
}

// A pellet is listed twice, in the manager's bulletList and in its volley. RecycleBullet has to
// take it out of the volley and into the pool, and drop the volley when its last pellet goes;
// otherwise a reused pellet would still be found in an old volley.
TEST_F(EnemyTest, ARecycledPelletLeavesItsVolleyAndAnEmptyVolleyGoes) {
    SceneObject& holder = SceneObject::create("BulletManager");
    BulletManager& shots = holder.addComponent<BulletManager>();
    std::vector<Bullet*> pellets;
    for (const char* name : {"a", "b"}) {
        SceneObject& obj = SceneObject::create(name);
        pellets.push_back(&obj.addComponent<Bullet>());
        shots.bulletList.emplace_back(pellets.back());
    }
    // The test keeps its own share of the volley, so its list can still be read whatever the
    // manager does with its entry.
    auto volley = std::make_shared<BulletShootScattered>();
    for (Bullet* b : pellets) volley->bulletList.emplace_back(b);
    shots.scatteredBulletList.push_back(volley);
    shots.RecycleBullet(*pellets[0]);
    ASSERT_EQ(shots.scatteredBulletList.size(), 1u);
    EXPECT_EQ(volley->bulletList.size(), 1u);
    EXPECT_EQ(shots.GetCurrentScatteredBullet(*pellets[0]), nullptr)
        << "a pooled pellet belongs to no volley";
    shots.RecycleBullet(*pellets[1]);
    EXPECT_TRUE(shots.scatteredBulletList.empty());
    EXPECT_EQ(shots.bulletPool.size(), 2u);
    // With -1 as the kind there is no prefab to look up. The call must still store both values:
    // the repeat count of 4 and the -1 itself.
    shots.SetBulletPrefab(-1, 4);
    EXPECT_EQ(shots.maxRepeatBulletCount, 4) << "no kind to arm, the count still changes";
    EXPECT_EQ(shots.bulletID, -1);
}

// The target is switched off after the rabbit has taken aim, so the rabbit must go on with the
// last known place. It has to reach an end there, or it would run on without a target, and the
// enemy that left must not be killed by it.
TEST_F(EnemyTest, ARabbitWhoseTargetWentEndsWhereItWasWithoutAHit) {
    Enemy& enemy = enemyAt({0, 0, 30});
    start(enemy, 0, 0);
    SceneObject& rabbitObject = SceneObject::create("Rabbit");
    SkillRabbit& rabbit = rabbitObject.addComponent<SkillRabbit>();
    Collider& body = enemy.object().addComponent<BoxCollider>();
    rabbit.Init(body);
    enemy.object().setActive(false);
    Ref<SkillRabbit> held(&rabbit);
    for (int i = 0; i < 100 && held; ++i) world.step();
    EXPECT_FALSE(held) << "it reached the last place and ended";
    EXPECT_NE(enemy.type, EnemyMoveType::Type_Dead);
}

TEST_F(EnemyTest, AFlyingEnemyGlidesDownToItsHeightAtRestThenDiesInTwoStagesWhenItsBarRunsOut) {
    auto clip = [](const char* name, float length) {
        auto c = std::make_shared<AnimationClip>();
        c->name = name;
        c->length = length;
        return std::shared_ptr<const AnimationClip>(c);
    };
    SceneObject& obj = SceneObject::create("Gull");
    // Kept inactive while the clips, names, heights and bar are filled in. Activation is what
    // starts the gull: right after it, before any step, the gull already stands at maxHeight, 10.
    obj.setActive(false);
    SceneObject& alive = SceneObject::create("Alive", &obj);
    SceneObject& dead = SceneObject::create("Dead", &obj);
    FlyEnemy& gull = obj.addComponent<FlyEnemy>();
    gull.animation = alive.addComponent<Animation>();
    gull.deadAnimation = dead.addComponent<Animation>();
    for (auto [name, length] : {std::pair{"Glide", 2.0f}, {"Fly", 1.0f}, {"Die", 0.5f}})
        gull.animation->addClip(clip(name, length));
    // The dead look has an Animation of its own with one clip, set as its default. The living
    // child's clips cover gliding, flying and dying.
    gull.deadAnimation->addClip(clip("Fall", 0.5f));
    gull.deadAnimation->clip = "Fall";
    gull.actionName = "Glide", gull.flyName = "Fly", gull.deadName = "Die";
    gull.maxHeight = 10, gull.fallHeight = 2;
    EnemyBlood& bar = obj.addComponent<EnemyBlood>();
    bar.MaxValue = 2;
    // The manager exists before the gull is activated, because the gull is expected in its
    // enemyList and has to leave that list again when it dies.
    BulletManager& shots = SceneObject::create("Shots").addComponent<BulletManager>();
    Master::SetState(GameState::Running);
    obj.setActive(true);
    EXPECT_NEAR(obj.position().y, 10, 1e-4);
    double lowest = 10;
    int steps = 0;
    // CanShoot turning true marks the end of the glide. The step count times the step length must
    // match the 2 seconds of the Glide clip, give or take two steps, so the clip's length sets the
    // pace of the descent.
    for (; steps < 200 && !gull.CanShoot(); ++steps) {
        world.step();
        // The lowest point is followed at each step, since a dip below the flying height that is
        // corrected later would not show in the final position.
        lowest = std::min<double>(lowest, obj.position().y);
    }
    EXPECT_NEAR(steps * Time::kStep, 2, 2 * Time::kStep);
    EXPECT_NEAR(obj.position().y, 2, 1e-3) << "8 units down in the clip's 2 seconds";
    EXPECT_NEAR(lowest, 2, 1e-3) << "never below its flying height";
    EXPECT_TRUE(gull.CanShoot());
    EXPECT_EQ(shots.enemyList.size(), 1u);

    // The bar holds 2 and OnColliderResult takes 1. The second call empties it, and the gull must
    // leave the target list at once, before its dying clip has played.
    gull.OnColliderResult();
    EXPECT_TRUE(gull.CanShoot()) << "one of two";
    gull.OnColliderResult();
    EXPECT_FALSE(gull.CanShoot());
    EXPECT_TRUE(shots.enemyList.empty());
    // The step counts are tied to Time::kStep: 20 steps have to be shorter than the 0.5 second Die
    // clip, and 10 more have to complete it. A different step length or clip length needs new
    // counts.
    for (int i = 0; i < 20; ++i) world.step();
    EXPECT_TRUE(alive.activeSelf()) << "the dying clip plays first";
    for (int i = 0; i < 10; ++i) world.step();
    EXPECT_FALSE(alive.activeSelf()) << "the dying clip ended: the dead look shows";
    EXPECT_TRUE(dead.activeSelf());
    // The fall ends and the gull puts itself away (with no pool, for good) in the same step:
    // nothing of it may be read once it is gone.
    Ref<FlyEnemy> held(&gull);
    for (int i = 0; i < 31 && held; ++i) world.step();
    EXPECT_FALSE(held) << "put away within a second of its fall";
    // The game state is static and outlasts the test, so it is put back here.
    Master::SetState(GameState::None);
}

// The bar is followed through three kinds of hit: a direct HurtTarget takes it from 3 to 2, a
// homing bullet to 1, and, after a refill to 2, two blasts take it to 0. The gull's flags are set
// by hand, so no clips or glide are needed.
TEST_F(EnemyTest, TheShotsThatReachAFlyingEnemyTakeOneOfItsBarEachUntilItFalls) {
    SceneObject& obj = SceneObject::create("Gull");
    obj.setTag("Enemy");
    BoxCollider& body = obj.addComponent<BoxCollider>();
    body.isTrigger = true;
    FlyEnemy& gull = obj.addComponent<FlyEnemy>();
    EnemyBlood& bar = obj.addComponent<EnemyBlood>();
    bar.MaxValue = bar.curValue = 3;
    gull.enemyBlood = bar;
    SceneObject::create("Shots").addComponent<BulletManager>();
    // The test sets the tag but not the layer, so the layer must come from the objects' own setup.
    EXPECT_EQ(obj.layer(), layers::index("Enemy")) << "taps look for it among the enemies";
    // Still gliding down: nothing hits it.
    gull.isAction = true;
    EXPECT_FALSE(BulletManager::CanShootTarget(obj));
    EXPECT_FALSE(BulletManager::HurtTarget(obj));
    EXPECT_FLOAT_EQ(bar.curValue, 3);
    gull.isAction = false, gull.isFly = true;
    EXPECT_TRUE(BulletManager::CanShootTarget(obj));
    EXPECT_TRUE(BulletManager::HurtTarget(obj));
    EXPECT_FLOAT_EQ(bar.curValue, 2);

    // A homing bullet that arrives at the bird's collider is one hit.
    SceneObject& shot = SceneObject::create("Bullet");
    shot.setPosition({0, 0, -30});
    Bullet& bullet = shot.addComponent<Bullet>();
    bullet.speed = 100;
    bullet.SetForwardTarget(body, -1);
    // Logic is called by hand after each step, as the test does not add this bullet to the
    // manager's list. The loop ends on isFlyEnd, so further calls cannot add a second hit.
    for (int i = 0; i < 100 && !bullet.isFlyEnd; ++i) {
        world.step();
        bullet.Logic();
    }
    EXPECT_TRUE(bullet.isFlyEnd);
    EXPECT_FLOAT_EQ(bar.curValue, 1);

    // A blast next to it is the last hit, however many of its colliders it reaches: it falls and
    // takes no more.
    SceneObject& wing = SceneObject::create("Wing", &obj);
    // The wing puts a second collider on the Enemy layer under the same gull. If the blast counted
    // colliders instead of targets, it would take 2 and kill the bird at once.
    wing.addComponent<BoxCollider>().isTrigger = true;
    wing.setLayer(layers::index("Enemy"));
    bar.curValue = 2;
    SceneObject& blast = SceneObject::create("Blast");
    blast.setPosition(obj.position() + glm::vec3(0, 0, 1));
    Bullet& bomb = blast.addComponent<Bullet>();
    world.step();
    bomb.Explosion(3);
    EXPECT_FLOAT_EQ(bar.curValue, 1) << "one hit for the whole bird";
    bomb.Explosion(3);
    EXPECT_TRUE(gull.isDead);
    EXPECT_FALSE(BulletManager::CanShootTarget(obj));
    EXPECT_FALSE(BulletManager::HurtTarget(obj));
}

// With a SpawnManager in the scene, a dead enemy is switched off and kept, where the tests without
// a pool see it destroyed. The same object can therefore appear twice, and its second life is
// compared with its first.
TEST_F(EnemyTest, APooledEnemyComesBackAsItFirstCameWithFullHealthAndItsBarWhole) {
    SceneObject::create("Pool").addComponent<SpawnManager>();
    // A gun of attack 1, whatever tests before left: the rat of 3 hit points takes three hits.
    Game_EquipmentProperty& gun = GameRunUI::s_equipmentProperty();
    // A copy, not a reference, so that the last line can restore the shared equipment values that
    // other tests also see.
    const Game_EquipmentProperty held = gun;
    gun.attack = 1;
    // A doubled hit would deal 2 of the 3 hit points and break the count of three hits.
    gun.critAdd = 0;
    Enemy& enemy = enemyAt({0, 10, 40});
    SceneObject& barObject = SceneObject::create("Bar", &enemy.object());
    SceneObject& fill = SceneObject::create("Fill", &barObject);
    UISliderBlood& bar = barObject.addComponent<UISliderBlood>();
    bar.m_transformScale = fill;
    enemy.blood = bar;
    SceneObject& rat = enemy.object();
    // One appearance from the pool: placed, started, and the steps its fall takes.
    const auto appear = [&] {
        rat.setParent(nullptr);
        rat.setPosition({0, 10, 40});
        rat.setActive(true);
        // The fall height equals the y set above, so both lives have the same distance to fall.
        start(enemy, 10, 0);
        int steps = 0;
        // The number of steps is returned as a measure: speed left over from the first life would
        // make the second fall shorter.
        for (; steps < 200 && enemy.type == EnemyMoveType::Type_Fall; ++steps) world.step();
        return steps;
    };
    const int firstFall = appear();
    ASSERT_EQ(enemy.type, EnemyMoveType::Type_Enter);
    enemy.isSkillShoot = true;  // a rabbit took aim at it
    enemy.OnHurt();
    // The bar is read after 30 steps, which leaves time for a gradual change, not straight after
    // the hit.
    for (int i = 0; i < 30; ++i) world.step();
    EXPECT_LT(fill.localScale().x, 1) << "the bar shrank with the hit";
    enemy.OnHurt();
    enemy.OnHurt();
    ASSERT_EQ(enemy.type, EnemyMoveType::Type_Dead);
    EXPECT_FALSE(barObject.activeSelf());
    for (int i = 0; i < 300 && rat.activeSelf(); ++i) world.step();
    ASSERT_FALSE(rat.activeSelf()) << "the dead rat went back to the pool";

    EXPECT_EQ(appear(), firstFall);
    EXPECT_EQ(enemy.type, EnemyMoveType::Type_Enter);
    EXPECT_EQ(enemy.curHP, 3);
    EXPECT_FALSE(enemy.isSkillShoot) << "a target again for rabbits and light bullets";
    EXPECT_TRUE(enemy.CanShoot());
    EXPECT_TRUE(barObject.activeSelf());
    EXPECT_FLOAT_EQ(fill.localScale().x, 1);
    // The check comes before the hit, so the enemy must be alive before the first, second and
    // third hit, and dead after the third.
    for (int hits = 1; hits <= 3; ++hits) {
        EXPECT_NE(enemy.type, EnemyMoveType::Type_Dead) << "before hit " << hits;
        enemy.OnHurt();
    }
    EXPECT_EQ(enemy.type, EnemyMoveType::Type_Dead) << "it takes as many hits as the first time";
    gun = held;
}

TEST_F(EnemyTest, WhileItMovesTheEditorViewDrawsItsEntryCurveWhereItAppeared) {
    Enemy& enemy = enemyAt({0, 10, 40});
    // The marks are one shared list, so it is emptied before drawing. Otherwise marks drawn
    // earlier would be counted here.
    editing::Gizmos::clear();
    enemy.DrawGizmos();
    EXPECT_TRUE(editing::Gizmos::marks().empty()) << "an enemy not started draws nothing";
    // The curve runs from the origin to 6 ahead in the enemy's own space. Three samples make two
    // line pieces, and the end of the second piece is the end of the curve.
    BezierData flight{{}, {{0, 0, 0}, {0, 0, 6}}, 3, 1};
    enemy.Init(&flight, 1, 20, 0, 0, EnemyDirType::与主角反向, 0, 10, 0, 5, 0, 1, 3, true, nullptr);
    enemy.SetEnemyControlPos({1, 0}, {1, 10}, &piece, &piece);
    ASSERT_EQ(enemy.type, EnemyMoveType::Type_CurveMove);
    enemy.DrawGizmos();
    const std::vector<editing::Mark> marks = editing::Gizmos::marks();
    editing::Gizmos::clear();
    ASSERT_EQ(marks.size(), 2u) << "three samples, two pieces";
    EXPECT_EQ(marks[0].color, editing::colors::yellow);
    // The local end (0, 0, 6) is turned by the enemy's rotation and added to the place where it
    // appeared, so the expected point holds whichever way the enemy faces.
    const glm::vec3 end = enemy.object().rotation() * glm::vec3(0, 0, 6) + glm::vec3(0, 10, 40);
    EXPECT_NEAR(glm::distance(marks[1].b, end), 0, kEps);

    // A treasure box that flies in draws its curve the same way.
    SceneObject& obj = SceneObject::create("Box");
    obj.setPosition({0, 10, 60});
    TresureBoxEnemy& box = obj.addComponent<TresureBoxEnemy>();
    box.boxFly = SceneObject::create("Fly", &obj);
    box.boxRun = SceneObject::create("Run", &obj);
    // Init alone is enough for the box to draw; it has not been given any control positions yet.
    box.Init(&flight, 20, 0, 0, EnemyDirType::与主角同向, 0, 10, 0, 5, 0, 1, 3, true);
    box.DrawGizmos();
    ASSERT_EQ(editing::Gizmos::marks().size(), 2u);
    EXPECT_NEAR(glm::distance(editing::Gizmos::marks()[1].b,
                              obj.rotation() * glm::vec3(0, 0, 6) + glm::vec3(0, 10, 60)),
                0, kEps);
    editing::Gizmos::clear();
}

// The frame an entry curve runs out, the enemy or box still stands at the curve's end before it
// starts to fall from there (a flight that ends between two frames).
TEST_F(EnemyTest, TheFrameAnEntryCurveEndsLeavesTheEnemyAndTheBoxAtItsEnd) {
    // A length just under 1 makes the flight run out part way through a step. The remainder of
    // that step must not already be used for falling, or the object would stand below the curve's
    // end.
    BezierData flight{{}, {{0, 0, 0}, {0, 0, 6}}, 3, 0.99f};
    Enemy& enemy = enemyAt({0, 10, 40});
    enemy.Init(&flight, 1, 20, 0, 0, EnemyDirType::与主角反向, 0, 10, 0, 5, 0, 1, 3, true, nullptr);
    enemy.SetEnemyControlPos({1, 0}, {1, 10}, &piece, &piece);
    SceneObject& obj = SceneObject::create("Box");
    obj.setPosition({0, 10, 60});
    TresureBoxEnemy& box = obj.addComponent<TresureBoxEnemy>();
    box.boxFly = SceneObject::create("Fly", &obj);
    box.boxRun = SceneObject::create("Run", &obj);
    box.Init(&flight, 20, 0, 0, EnemyDirType::与主角同向, 0, 10, 0, 5, 0, 1, 3, true);
    box.SetEnemyControlPos({1, 0}, {1, 10}, &piece);
    ASSERT_EQ(enemy.type, EnemyMoveType::Type_CurveMove);
    // The loop stops on the very step in which the type changes. One more step would start the
    // fall and lower y, so all positions are checked without stepping again.
    for (int i = 0; i < 200 && enemy.type == EnemyMoveType::Type_CurveMove; ++i) world.step();
    ASSERT_EQ(enemy.type, EnemyMoveType::Type_Fall);
    EXPECT_NEAR(glm::distance(enemy.object().position(),
                              enemy.object().rotation() * glm::vec3(0, 0, 6) + glm::vec3(0, 10, 40)),
                0, kEps);
    // The box has flown the same curve for the same steps, so its phase is checked without a loop
    // of its own.
    ASSERT_EQ(box.type, TresureBoxEnemy::MoveType::Type_Fall) << "the box ends the same frame";
    EXPECT_NEAR(glm::distance(obj.position(), obj.rotation() * glm::vec3(0, 0, 6) + glm::vec3(0, 10, 60)), 0,
                kEps);
}
