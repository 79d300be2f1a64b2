// The race buffs' effects on racers, where they overlap: holds and hits, two
// shields, and buff objects whose racer has left the road.
#include <memory>
#include <string>
#include <vector>

#include "../core/run_fixture.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/text/text_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/game_data_manager.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/master.h"
#include "run/core/runner/character.h"
#include "run/core/runner/player_control.h"
#include "run/obstacles/race/big_pop_obj.h"
#include "run/obstacles/race/buff_prop_info.h"
#include "run/rivals/character_manager.h"
#include "run/rivals/npc_control.h"
#include "run/rivals/npc_level_info.h"
#include "run/rivals/reward_item.h"
#include "run/rivals/telephone_fare.h"
#include "run/track/ground/asset_manager.h"
#include "run/track/ground/ground_manager.h"

namespace {

// Fixture for buffs that act on the player. The world is stepped once before the speed is read,
// and that speed is the undisturbed value to which later checks compare.
struct RaceBuffTest : RunTest {
    RaceBuffTest() {
        world.step();
        speed = control->currentSpeed();
    }
    // The receiver is always the player. The user may be left null for a buff that nobody threw.
    std::shared_ptr<BuffPropInfo> buff(BuffPropType type, float seconds, CharacterControl* user = nullptr) {
        auto info = std::make_shared<BuffPropInfo>();
        info->type = type;
        info->buffKeepDuration = seconds;
        info->buffCatser = user;
        info->buffReciever = control;
        return info;
    }
    CharacterManager& rivals = SceneObject::create("CharacterManager").addComponent<CharacterManager>();
    float speed = 0;
};

TEST_F(RaceBuffTest, RacersRunThroughOneAnother) {
    // Two bodies pressed together in one lane used to push one of them down through the road.
    const std::string body =
        R"(<CharacterController center="0 1 0" radius="0.4" height="2"/><Character/><Running/>)"
        R"(<NPCControl/>)";
    // Init takes pointers to these settings; the components belong to their scene objects, not to
    // the vector.
    std::vector<NpcLevelInfo*> settings;
    for (int n : {2, 3}) {
        // The template is stored under "NPC/" and the rival's npcName, and has to be there before
        // Init builds the rivals from it.
        putTemplate("NPC/NPC小人" + std::to_string(n), body);
        NpcLevelInfo& info = SceneObject::create("NPC小人" + std::to_string(n)).addComponent<NpcLevelInfo>();
        info.npcName = "NPC小人" + std::to_string(n);
        settings.push_back(&info);
    }
    rivals.Init(settings);
    world.step();
    ASSERT_EQ(rivals.characters.size(), 3u) << "two rivals and the player";
    // Both are checked not to be the player, since the test needs two rivals and the list holds
    // the player too.
    CharacterControl& ahead = *rivals.characters[0];
    CharacterControl& behind = *rivals.characters[1];
    ASSERT_FALSE(ahead.IsPlayer());
    ASSERT_FALSE(behind.IsPlayer());
    // 1.5 behind and a move of 3 should end 1.5 ahead. With radii of 0.4 each, bodies that blocked
    // one another would stop it about 0.8 short of the racer ahead.
    behind.object().setPosition(ahead.object().position() - glm::vec3(0, 0, 1.5f));
    behind.getComponent<CharacterController>()->move({0, 0, 3});
    EXPECT_NEAR(behind.object().position().z, ahead.object().position().z + 1.5f, 0.01f)
        << "not stopped by the racer ahead";
}

TEST_F(RaceBuffTest, HoldsAndHitsThatOverlapEndAtTheSpeedFromBeforeTheFirst) {
    // The checks below compare halves and wholes of this speed, which would prove nothing if it
    // were zero.
    ASSERT_GT(speed, 20);
    EXPECT_TRUE(control->onHitedByUFO(nullptr));
    EXPECT_TRUE(control->onHitedByUFO(nullptr)) << "a second UFO holds too";
    EXPECT_FLOAT_EQ(control->currentSpeed(), speed / 2) << "but halves nothing again";
    // The hit lasts 0.5 s and begins and ends while the holds are still on, so its end must not
    // bring back the full speed.
    control->onHited(0.5f, 1);  // a missile during the hold
    // Holds are counted: two began, so the first end leaves one in force and the speed halved.
    control->onUFOBuffOver();
    EXPECT_TRUE(control->isHeldByUFO) << "the second UFO still holds";
    play(0.6f);  // the hit ends under the hold
    EXPECT_FLOAT_EQ(control->currentSpeed(), speed / 2);
    control->onUFOBuffOver();
    EXPECT_FALSE(control->isHeldByUFO);
    // The speed comes back only with the last hold, and to the value from before the first one,
    // not to one read during the hold.
    EXPECT_FLOAT_EQ(control->currentSpeed(), speed);
}

TEST_F(RaceBuffTest, AShieldedRacerIsNotHeldAndItsUFOGivesNoSpeedBack) {
    control->characterData.isBuffProtect = true;
    // False tells the caller that no hold began, so there is no halved speed to undo later.
    EXPECT_FALSE(control->onHitedByUFO(nullptr));
    EXPECT_FLOAT_EQ(control->currentSpeed(), speed);
    control->onTriggeredByBanana(buff(BuffPropType::香蕉皮, 1));
    control->onTriggeredByBigPop(buff(BuffPropType::大水泡, 1));
    // hitedDuration stays zero as long as no hit is running, so it shows that neither buff took
    // effect.
    EXPECT_EQ(control->hitedDuration, 0) << "nor slowed by a peel or a bubble";
}

TEST_F(RaceBuffTest, ProtectionLastsUntilTheLastShieldEnds) {
    // The first shield runs from 0 to 2 s and the second from 1 to 3 s. The checks fall at 2.5 s,
    // between the two ends, and at 3.5 s, after both. A plain flag cleared by the first end would
    // fail the earlier one.
    rivals.useBuffShild(buff(BuffPropType::护盾, 2, control));
    play(1);
    rivals.useBuffShild(buff(BuffPropType::护盾, 2, control));
    play(1.5f);
    EXPECT_TRUE(control->characterData.isBuffProtect) << "the first has ended, the second runs";
    play(1);
    EXPECT_FALSE(control->characterData.isBuffProtect);
}

TEST_F(RaceBuffTest, ABubbleWhoseThrowerIsGoneStopsWhereItIs) {
    SceneObject& thrower = SceneObject::create("Npc");
    CharacterControl& rival = thrower.addComponent<CharacterControl>();
    rival.setCurrentSpeed(30);
    BigPopObj& bubble = SceneObject::create("BigPop").addComponent<BigPopObj>();
    // A Ref becomes empty when its object is destroyed, so it can still be asked at the end, when
    // the plain reference `bubble` no longer may be used.
    const Ref<BigPopObj> held(bubble);
    bubble.setBuffInfo(buff(BuffPropType::大水泡, 1, &rival));
    play(0.1f);
    destroy(thrower);
    // Time for the destruction to take effect before the resting place is read; from here on the
    // bubble has no thrower to take its movement from.
    play(0.1f);
    const glm::vec3 at = bubble.object().position();
    play(0.5f);
    EXPECT_EQ(bubble.object().position(), at);
    play(3);
    EXPECT_FALSE(held) << "and goes after its time as ever";
}

TEST_F(RaceBuffTest, ABubbleBurstsIntoItsZoneAndCatchesAnotherRacerRunningIn) {
    putTemplate("Race/TestBurst", R"(<SphereCollider isTrigger="true" center="0 1 0" radius="3"/>)");
    putTemplate("Race/TestSuds", "");
    rivals.buffPropPophhitedPrefab = TemplateRef("Race/TestSuds");
    // The racer's trigger as its template gives it, beside its body.
    CapsuleCollider& touch = player->addComponent<CapsuleCollider>();
    // A trigger beside the controller gives the racer two shapes that can enter the zone, which is
    // what the count of one hit below is about.
    touch.isTrigger = true;
    touch.center = {0, 1, 0};
    SceneObject& thrower = SceneObject::create("Npc");
    CharacterControl& user = thrower.addComponent<CharacterControl>();
    SceneObject& root = SceneObject::create("BigPop");
    SceneObject& ball = SceneObject::create("Ball");
    ball.setParent(&root);
    BigPopObj& bubble = root.addComponent<BigPopObj>();
    bubble.popPrefab = TemplateRef("Race/TestBurst");
    // The info is assigned directly and obomb called by hand, so the bubble bursts at once where
    // its root stands, without a flight first.
    bubble.info = buff(BuffPropType::大水泡, 1, &user);
    bubble.obomb();
    EXPECT_FALSE(ball.activeSelf()) << "the ball has become the burst";
    // The burst's collider has to be found on the root itself, with the trigger flag and the
    // radius that the burst template gives.
    const SphereCollider* zone = root.getComponent<SphereCollider>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->isTrigger);
    EXPECT_FLOAT_EQ(zone->radius, 3);
    // Another racer comes into the zone half a lane aside.
    player->setPosition(root.position() + glm::vec3(1.5f, 0, -12));
    world.step();
    ASSERT_EQ(control->hitedDuration, 0);
    player->setPosition(root.position() + glm::vec3(1.5f, 0, 0));
    world.step();
    EXPECT_GT(control->hitedDuration, 0) << "caught as it came in";
    EXPECT_EQ(rivals.popHits.size(), 1u) << "once, though its body and its trigger both came in";
    // The hit lasts 1 s, so it has run out while the racer still stands in the zone. Staying
    // inside must not count as a new entry.
    play(1.1f);
    EXPECT_EQ(control->hitedDuration, 0)
        << "let go where it stopped, still in the zone, and not caught again";
    EXPECT_EQ(rivals.popHits.size(), 1u);
    // A step outside comes first, so that the zone sees the racer leave; only then is coming back
    // a new entry that catches it.
    player->setPosition(root.position() + glm::vec3(1.5f, 0, 12));
    world.step();
    player->setPosition(root.position() + glm::vec3(1.5f, 0, 0));
    world.step();
    EXPECT_GT(control->hitedDuration, 0) << "caught again on coming back in";
}

TEST_F(RaceBuffTest, LabelsStandOverEveryRacerAndShowItsPlaceOrARivalsMoney) {
    put("templates/Race/Rank.xml",
        R"(<Object name="Rank"><Object name="Text"><TextRenderer/></Object></Object>)");
    put("templates/Race/Money.xml",
        R"(<Object name="Money"><Object name="Text"><TextRenderer/></Object></Object>)");
    AssetManager& assets = SceneObject::create("Assets").addComponent<AssetManager>();
    // Two different templates, so that the name of the created label tells which kind was chosen.
    assets.rankLablePreafab = TemplateRef("Race/Rank");
    assets.rewardItemPrefab = TemplateRef("Race/Money");
    SceneObject& level = SceneObject::create("Level");
    LevelModelManager& goal = level.addComponent<LevelModelManager>();
    goal.type = LevelType::BuffPropMatch;
    LevelModelManager::Instance = &goal;
    SceneObject& body = SceneObject::create("Npc");
    CharacterControl& rival = body.addComponent<CharacterControl>();
    rival.rewardId = 2;
    // The list and the player are set directly, so no rival has to be built from a template.
    rivals.playerCtl = control;
    rivals.characters = {control, &rival};
    // The text sits on a child of the label object, hence the search among the children. The label
    // must exist, as nothing here guards against an empty one.
    auto text = [](const CharacterControl& racer) {
        return racer.rankLabel->getComponentInChildren<TextRenderer>()->text;
    };
    // Without a prize: rank labels over both, whoever leads, even the rival close behind.
    GameDataManager::setVal(G_DataType::红包, 2, 5);
    // The rival is close behind and has money, and neither may change which kind of label it gets.
    body.setPosition(player->position() + glm::vec3(3, 0, -2));
    rivals.createCharacterRankLabel();
    ASSERT_TRUE(control->rankLabel && rival.rankLabel);
    for (const CharacterControl* racer : std::vector<const CharacterControl*>{control, &rival}) {
        EXPECT_EQ(racer->rankLabel->name(), "Rank(Clone)");
        EXPECT_EQ(racer->rankLabel->parent(), &racer->object());
        EXPECT_EQ(racer->rankLabel->localPosition(), glm::vec3(0, 3.4f, 0));
        EXPECT_TRUE(racer->rankLabel->activeInHierarchy());
    }
    EXPECT_EQ(control->rankLabel->getComponentInChildren<TextRenderer>()->color.y, 1)
        << "green over the player";
    EXPECT_EQ(rival.rankLabel->getComponentInChildren<TextRenderer>()->color.x, 1) << "red over a rival";
    rivals.updateRankStep = 1;
    rivals.checkCharacterRank();
    // The player is 2 ahead along z, so it is first and the rival second.
    EXPECT_EQ(text(*control), "第1名");
    EXPECT_EQ(text(rival), "第2名");

    // A red-packet race: the money label over each rival only, "+0" too.
    manager->rewardItem = &level.addComponent<RewardItem>();
    // Destroyed at once, so that both references are empty before the second call. A leftover rank
    // label would otherwise pass for a new one in the checks.
    destroyImmediate(*control->rankLabel);
    destroyImmediate(*rival.rankLabel);
    rivals.createCharacterRankLabel();
    EXPECT_FALSE(control->rankLabel);
    ASSERT_TRUE(rival.rankLabel);
    EXPECT_EQ(rival.rankLabel->name(), "Money(Clone)");
    for (int money : {0, 12}) {
        // Money is read when the labels are refreshed, so each new amount is stored before the
        // check is run.
        GameDataManager::setVal(G_DataType::红包, 2, money);
        rivals.updateRankStep = 1;
        rivals.checkCharacterRank();
        EXPECT_EQ(text(rival), "+" + std::to_string(money));
        EXPECT_TRUE(rival.rankLabel->activeInHierarchy());
    }
    // The reward item is taken off, and the money and the level instance, which outlive the test,
    // are cleared for the tests that follow.
    destroyImmediate(*manager->rewardItem);
    GameDataManager::setVal(G_DataType::红包, 2, 0);
    LevelModelManager::Instance.reset();
}

TEST_F(RaceBuffTest, AMissileWithoutALiveShooterMovesNoMoneyInARedPacketRace) {
    manager->rewardItem = &SceneObject::create("Level").addComponent<RewardItem>();
    GameDataManager::setVal(G_DataType::红包, 0, 10);
    SceneObject& shooter = SceneObject::create("Npc");
    CharacterControl& rival = shooter.addComponent<CharacterControl>();
    std::shared_ptr<BuffPropInfo> missile = buff(BuffPropType::跟踪导弹, 1, &rival);
    // The missile still names its user, but after the step that racer is gone. The hit has to work
    // without it, while money has nobody to go to.
    destroy(shooter);
    world.step();
    rivals.seekerBombHitCharacter(missile);
    EXPECT_GT(control->hitedDuration, 0) << "the target is still hit";
    // moneyOf reads the player's entry under key 0, which must still hold the 10 stored above.
    EXPECT_EQ(CharacterManager::moneyOf(*control), 10);
    GameDataManager::setVal(G_DataType::红包, 0, 0);
}

}  // namespace

TEST_F(RaceBuffTest, APhonePrizeSetByDistanceCountsRoadPiecesAndKeepsTheMoneyInPlay) {
    TelephoneFare& phone = SceneObject::create("Phone").addComponent<TelephoneFare>();
    // 5 is already in play for phones before the prize is set, so the 8 of the new prize must be
    // added to it, not replace it: 13.
    GameDataManager::setVal(G_DataType::红包, TelephoneFare::kPhoneInPlay, 5);
    phone.SetDistance(250, 8);
    // 250 holds two whole pieces of 100. Counting the piece on which the prize lies makes three,
    // so 300 is reported instead of 250.
    EXPECT_EQ(phone.GetDistance(), 300) << "two pieces of 100 to go, and the one it lies on";
    EXPECT_EQ(GameDataManager::getVali(G_DataType::红包, TelephoneFare::kInPlay), 13);
    // Each call stands for one road piece laid; the count of three runs out on the third.
    EXPECT_FALSE(phone.OnCreated());
    EXPECT_FALSE(phone.OnCreated());
    EXPECT_TRUE(phone.OnCreated());
    EXPECT_TRUE(phone.OnCreated()) << "due until the next prize is drawn";
    // A negative amount lowers both totals by the same 3: 13 to 10 in all and 5 to 2 for phones.
    phone.AddTelephoneFare(-3);  // a token missed
    EXPECT_EQ(GameDataManager::getVali(G_DataType::红包, TelephoneFare::kInPlay), 10);
    EXPECT_EQ(GameDataManager::getVali(G_DataType::红包, TelephoneFare::kPhoneInPlay), 2);
    // A negative distance or an amount of zero means no prize. The distance then reads -1 and no
    // piece is ever due, although the prize before was due already.
    for (auto [count, amount] : {std::pair{-1, 8}, {250, 0}}) {
        phone.SetDistance(count, amount);
        EXPECT_EQ(phone.GetDistance(), -1) << count << " " << amount;
        EXPECT_FALSE(phone.OnCreated());
    }
}

TEST_F(RaceBuffTest, ARivalLeftBehindOrFallenOffTheRoadComesBackOnTheRoadTwentyBehind) {
    putTemplate("NPC/NPC小人2",
                R"(<CharacterController center="0 1 0" radius="0.4" height="2"/><Character/><Running/>)"
                R"(<NPCControl/>)");
    NpcLevelInfo& info = SceneObject::create("NPC小人2").addComponent<NpcLevelInfo>();
    info.npcName = "NPC小人2";
    rivals.Init(std::vector<NpcLevelInfo*>{&info});
    // The race is set running before the first step, so that the rivals are driven in the steps
    // that follow.
    Master::SetState(GameState::Running);
    world.step();
    ASSERT_EQ(rivals.characters.size(), 2u);
    // The order in the list depends on the ranks, so the rival is found by asking which of the two
    // is the player.
    CharacterControl& rival = *rivals.characters[rivals.characters[0]->IsPlayer() ? 1 : 0];
    // The height on the road is read after the first step, before the rival is moved, and serves
    // as the measure for both cases.
    const float road = rival.object().position().y;
    // A gap it did not jump drops a rival under the road: it raced on there, placed by its z.
    struct Case {
        const char* name;
        // The second case lies ahead of the player, so its distance along z alone would not call
        // for a return; only its height gives it away.
        glm::vec3 offset;  ///< from the player
    } cases[] = {{"left 25 behind", {0, 0, -25}}, {"fallen 40 under the road, 10 ahead", {0, -40, 10}}};
    for (const Case& c : cases) {
        rival.object().setPosition(player->position() + c.offset);
        // One step has to be enough to bring the rival back. The player and the rival may also run
        // on during it, which the tolerance of 2 along z allows for.
        world.step();
        EXPECT_NEAR(rival.object().position().z, player->position().z - NPCControl::kMostBehind, 2) << c.name;
        EXPECT_NEAR(rival.object().position().y, road, 0.5f) << c.name;
    }
}
