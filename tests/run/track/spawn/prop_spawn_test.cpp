/*
 * Checks the life of a prop on the road: an obstacle group lays it from its placement records, a
 * runner takes it directly or by contact, and the copy returns to the pool. Most tests fill
 * propSpawnInfos, call ShowObstacles and look the result up through `laid`, whose index matches
 * the placement's. Taking is observed through the raised event, which a listener copies into the
 * fixture, or through its effects: a spent shield, a level's count. Other tests cover records
 * going to and from a prop, and the ride shared between a prop and its elevator.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/values/game_data_manager.h"
#include "road/format/records/vehicle_data.h"
#include "run/core/game/game_control.h"
#include "run/core/game/level_model_manager.h"
#include "run/core/game/run_events.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/character_event_receiver.h"
#include "run/core/runner/healthy.h"
#include "run/obstacles/obstacle_component.h"
#include "run/obstacles/obstacle_fixture.h"
#include "run/skills/control/skill_control.h"
#include "run/track/obstacle_groups/obstacle_group.h"
#include "run/track/spawn/elevator_item.h"
#include "run/track/spawn/prop_spawn.h"
#include "run/track/spawn/spawn_manager.h"

namespace {

// A copy of the event's fields, because the event itself is only a reference during the callback.
struct Taken {
    CharacterControl* runner;
    int propType, itemID;
    float duration;
};
// The listener is a plain function without access to the fixture, so it reaches the current test's
// list through this pointer. It is null between tests.
std::vector<Taken>* taken = nullptr;
// The cast relies on this listener being registered for CharacterGetPropEvent alone.
void onTaken(const EventSender&, GameEvent& evt) {
    auto& e = static_cast<CharacterGetPropEvent&>(evt);
    taken->push_back({e.characterCtrl, e.propType, e.itemID, e.duration});
}

/// The prop pool of three templates (magnet, pistol, vehicle) and a scheme that lays them.
class PropTest : public ObstacleTest {
protected:
    PropTest() {
        prop("Magnet", "Magnet", 1);
        prop("Pistol", "手枪", 2);
        prop("Vehicle", "载具", 3);
        prop("PetItem", "PetItem", 4);
        pool->props = {TemplateRef("Prop/Magnet"), TemplateRef("Prop/Pistol"), TemplateRef("Prop/Vehicle"),
                       TemplateRef("Prop/PetItem")};
        // Set before the listener is added, since onTaken writes through it unchecked; the
        // destructor undoes the two in reverse order.
        taken = &events_;
        GameEventDispatcher::addListener(gameEventTag<CharacterGetPropEvent>(), OnGameEvent(&onTaken));
        scheme = &SceneObject::create("障碍方案1").addComponent<ObstacleGroup>();
    }
    ~PropTest() override {
        GameEventDispatcher::removeListener(gameEventTag<CharacterGetPropEvent>(), OnGameEvent(&onTaken));
        taken = nullptr;
    }
    /// A prop template, number `id` of the pool.
    void prop(const std::string& name, const std::string& kind, int id) {
        put("templates/Prop/" + name + ".xml",
            "<Object name=\"" + name + "\" tag=\"Prop\"><PropSpawn propType=\"" + kind + "\" spawnID=\"" +
                std::to_string(id) + "\" type=\"道具\"/><SphereCollider isTrigger=\"true\"/>" +
                "<Object name=\"Body\"><MeshRenderer/></Object></Object>");
    }
    // The spawnID is the prop's place in pool->props, counted from 1: the Shield and Rescue
    // templates further down carry no number and are still found this way. The duration of 7 is
    // what later tests expect to see in the event and on the shield.
    PropSpawnInfo at(int spawnID, glm::vec3 where) {
        PropSpawnInfo info;
        info.spawnID = spawnID;
        info.localPosition = where;
        info.localScale = glm::vec3(1);
        info.duration = 7;
        return info;
    }
    /// The prop laid for placement `i`, or null.
    PropSpawn* laid(int i) const {
        SceneObject* o = i < int(scheme->props.size()) ? scheme->props[i].get() : nullptr;
        return o ? o->getComponent<PropSpawn>() : nullptr;
    }
    ObstacleGroup* scheme = nullptr;
    // Props taken in this test, separate from `events`, in which the shield test finds the hit on
    // the rock.
    std::vector<Taken> events_;
};

}  // namespace

TEST_F(PropTest, AVisitLaysItsPropsByChanceAndPutsBackWhatWasNotTaken) {
    scheme->propSpawnInfos = {at(1, {0, 1, 40}), at(1, {3, 1, 50}), at(9, {0, 1, 60}), at(1, {-3, 1, 70})};
    scheme->propSpawnInfos[1].showRate = 0;
    scheme->propSpawnInfos[3].colliderRadius = 2.5f;
    scheme->ShowObstacles();
    // Skipped placements keep an empty slot, so props stays in step with propSpawnInfos.
    ASSERT_EQ(scheme->props.size(), 4u);
    ASSERT_TRUE(laid(0));
    EXPECT_FALSE(laid(1));  // never shown
    EXPECT_FALSE(laid(2));  // no such template
    ASSERT_TRUE(laid(3));
    EXPECT_EQ(laid(0)->object().parent(), &scheme->object());
    EXPECT_EQ(laid(0)->object().position(), glm::vec3(0, 1, 40));
    EXPECT_TRUE(laid(0)->object().activeSelf());
    EXPECT_EQ(laid(3)->getComponent<SphereCollider>()->radius, 2.5f);
    EXPECT_EQ(laid(0)->duration, 7);

    CharacterControl& runner = player();
    laid(0)->GetProp(&runner);  // taken: back in the pool already
    EXPECT_EQ(pool->idleCount("Magnet"), 1);
    scheme->PutbackObstacles();
    // Two magnets were laid and one was already back. The total is 2 and not 3, so the taken one
    // is not returned a second time.
    EXPECT_EQ(pool->idleCount("Magnet"), 2);
}

TEST_F(PropTest, APropIsTakenOnceAndRaisesItsEvent) {
    scheme->propSpawnInfos = {at(1, {0, 1, 40})};
    scheme->ShowObstacles();
    // This pointer stays usable after the taking, because the copy is only deactivated and pooled,
    // not destroyed.
    PropSpawn* magnet = laid(0);
    CharacterControl& runner = player();
    magnet->GetProp(&runner);
    magnet->GetProp(&runner);  // a second collider in the same step
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].runner, &runner);
    EXPECT_EQ(events_[0].propType, int(PropSpawnType::Magnet));
    EXPECT_EQ(events_[0].duration, 7);
    EXPECT_FALSE(magnet->object().activeSelf());
    EXPECT_EQ(pool->idleCount("Magnet"), 1);
}

TEST_F(PropTest, PistolsAndVehiclesAreOnlyForThePlayer) {
    for (int id : {2, 3}) {
        events_.clear();
        scheme->propSpawnInfos = {at(id, {0, 1, 40})};
        scheme->ShowObstacles();
        PropSpawn* prop = laid(0);
        CharacterControl& other = rival();
        prop->GetProp(&other);
        prop->GetProp(nullptr);
        EXPECT_TRUE(events_.empty()) << id;
        // A refused attempt must not mark the prop as triggered, or the player could no longer
        // take it below.
        EXPECT_FALSE(prop->isTriggered) << id;
        EXPECT_TRUE(prop->object().activeSelf()) << id;
        CharacterControl& me = player();
        prop->GetProp(&me);
        ASSERT_EQ(events_.size(), 1u) << id;
        EXPECT_EQ(events_[0].runner, &me) << id;
        // The runners are removed at once so that the next pass starts without them.
        destroyImmediate(me.object());
        destroyImmediate(other.object());
    }
}

TEST_F(PropTest, EveryPlacementSetsWhetherThePropIsDrawn) {
    scheme->propSpawnInfos = {at(1, {0, 1, 40})};
    scheme->propSpawnInfos[0].isShow = false;
    scheme->ShowObstacles();
    world.step();
    // Kept across both visits: its parent proves later that the pool handed out the same copy.
    SceneObject& body = *laid(0)->object().findChild("Body");
    EXPECT_FALSE(body.getComponent<MeshRenderer>()->enabled());
    CharacterControl& runner = player();
    laid(0)->GetProp(&runner);  // an invisible prop is taken like any other
    EXPECT_EQ(events_.size(), 1u);

    scheme->propSpawnInfos[0].isShow = true;  // the same copy, laid again
    scheme->ShowObstacles();
    world.step();
    ASSERT_EQ(&laid(0)->object(), body.parent());
    // A reused copy comes back with its renderer switched off, so laying it must set the state
    // both ways and not only hide.
    EXPECT_TRUE(body.getComponent<MeshRenderer>()->enabled());
}

TEST_F(PropTest, APetItemGoesAwayWhenThePlayerHasAPet) {
    scheme->propSpawnInfos = {at(4, {0, 1, 40})};
    // A Pet_ID of -1 means no pet.
    GameDataManager::setVal(G_DataType::Pet_ID, -1);
    scheme->ShowObstacles();
    EXPECT_TRUE(laid(0)->object().activeSelf());
    scheme->PutbackObstacles();
    GameDataManager::setVal(G_DataType::Pet_ID, 2);
    scheme->ShowObstacles();
    // The slot is still filled here; the prop is laid but inactive, unlike a placement skipped by
    // chance.
    EXPECT_FALSE(laid(0)->object().activeSelf());
    // The value is kept outside the fixture, so it is put back for the tests that follow.
    GameDataManager::setVal(G_DataType::Pet_ID, -1);
}

TEST_F(PropTest, APlacementRecordRoundTrips) {
    scheme->propSpawnInfos = {at(1, {1, 2, 3})};
    scheme->propSpawnInfos[0].showRate = 0.5f;
    scheme->propSpawnInfos[0].colliderCenter = {0, 1, 0};
    Random::seed(1);
    // At a show rate of 0.5 a visit may lay nothing, so visits repeat until one does. Fifty misses
    // in a row are practically impossible, and the fixed seed makes the run repeatable.
    for (int tries = 0; tries < 50 && !laid(0); ++tries) scheme->ShowObstacles();
    ASSERT_TRUE(laid(0));
    const PropSpawnInfo back = laid(0)->Serialize();
    EXPECT_EQ(back.localPosition, glm::vec3(1, 2, 3));
    EXPECT_EQ(back.spawnID, 1);
    EXPECT_EQ(back.showRate, 0.5f);
    // The template's collider names no centre, so this value can only have come from the
    // placement.
    EXPECT_EQ(back.colliderCenter, glm::vec3(0, 1, 0));
    EXPECT_EQ(back.duration, 7);
}

// The player runs through a shield prop into a rock: the prop is taken by
// contact, the shield takes the hit and the player keeps every life.
TEST_F(PropTest, AShieldTakenOnTheRoadSpendsItselfOnTheNextHit) {
    // Here the effect of a taken prop on the runner matters and not just its event, so the
    // receiver and the skills are part of the scene.
    SceneObject::create("Receiver").addComponent<CharacterEventReceiver>();
    put("templates/Prop/Shield.xml", R"(<Object name="Shield" tag="Prop"><PropSpawn propType="Shield"/>
        <SphereCollider isTrigger="true" center="0 1 0" radius="1"/></Object>)");
    pool->props = {TemplateRef("Prop/Shield")};
    CharacterControl& me = player();
    auto& body = me.object().addComponent<CharacterController>();
    // Raises the body to the height of the shield's collider and of the rock, both centred at 1.
    body.center = {0, 1, 0};
    SkillControl& skills = me.object().addComponent<SkillControl>();
    me.setEnabled(true);  // as the runner's assembly does once the body is built
    scheme->propSpawnInfos = {at(1, {0, 0, 3})};
    scheme->ShowObstacles();
    SceneObject& rock = SceneObject::create("Rock");
    rock.setPosition({0, 1, 9});
    rock.setTag("Obstacle");
    BoxCollider& box = rock.addComponent<BoxCollider>();
    box.size = {3, 3, 1};
    // As a trigger the rock reports contact without stopping the body, which can then move on
    // through it.
    box.isTrigger = true;
    rock.addComponent<ObstacleComponent>().Init();

    world.step();
    body.move({0, 0, 4});
    world.step();
    ASSERT_TRUE(me.character->isShield);
    // The 7 is the placement's duration, carried from the record to the skill.
    EXPECT_EQ(skills.shieldDuration, 7);
    // Three moves of 2 on top of the earlier 4 make 10, which takes the body past the rock's span
    // from 8.5 to 9.5. A world step follows each move so that contact is noticed on the way.
    for (int i = 0; i < 3; ++i) {
        body.move({0, 0, 2});
        world.step();
    }
    // One hit was reported, so the full health below is due to the shield and not to a missed
    // rock.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(me.character->isShield);
    EXPECT_EQ(me.character->healthy->HealthyValue(), 3);
}

// A rescue prop is left alone while the runner surfs; other props are taken.
TEST_F(PropTest, ARescuePropIsIgnoredWhileSurfing) {
    put("templates/Prop/Rescue.xml", R"(<Object name="Rescue" tag="Prop"><PropSpawn propType="救援"/>
        <SphereCollider isTrigger="true" center="0 1 0"/></Object>)");
    pool->props = {TemplateRef("Prop/Magnet"), TemplateRef("Prop/Rescue")};
    CharacterControl& me = player();
    // Stays set for the whole test, so the magnet is also taken while surfing.
    me.character->isSurf = true;
    auto& body = me.object().addComponent<CharacterController>();
    body.center = {0, 1, 0};
    // Number 2 is the rescue prop, laid first at 3; the magnet waits at 9. The moves of 4 and then
    // 6 pass them in that order.
    scheme->propSpawnInfos = {at(2, {0, 0, 3}), at(1, {0, 0, 9})};
    scheme->ShowObstacles();
    world.step();
    body.move({0, 0, 4});
    world.step();
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(laid(0)->object().activeSelf());
    body.move({0, 0, 6});
    world.step();
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].propType, int(PropSpawnType::Magnet));
}

TEST_F(PropTest, AnElevatorsRideComesFromItsTemplateAndFollowsItsRecord) {
    put("templates/Prop/Bell.xml", R"(<Object name="Bell" tag="Prop">
  <PropSpawn type="道具" spawnID="5" propType="载具"/>
  <ElevatorItem><data><Item type="电梯" start="false" maxLevel="2" perLevelHeight="3"/></data></ElevatorItem>
</Object>)");
    SceneObject& one = TemplateRef("Prop/Bell").instantiate();
    SceneObject& two = TemplateRef("Prop/Bell").instantiate();
    // Holding the pointer keeps the template's ride alive after DeSerialize has replaced it on the
    // elevator.
    const std::shared_ptr<VehicleData> ride = one.getComponent<ElevatorItem>()->data;
    ASSERT_TRUE(ride);
    EXPECT_EQ(ride->type, VehicleType::电梯);
    EXPECT_FALSE(ride->start);
    EXPECT_EQ(ride->maxLevel, 2);
    EXPECT_FLOAT_EQ(ride->perLevelHeight, 3);
    EXPECT_NE(two.getComponent<ElevatorItem>()->data, ride) << "each copy holds its own";
    PropSpawn& prop = *one.getComponent<PropSpawn>();
    // Shared pointers compare by address, so the record refers to the elevator's own ride and not
    // to a copy; a change made through one is seen through the other.
    EXPECT_EQ(prop.Serialize().vehicleData, ride) << "stored from it";
    PropSpawnInfo info = at(1, {0, 0, 0});
    info.vehicleData = std::make_shared<VehicleData>();
    prop.DeSerialize(info);
    EXPECT_EQ(one.getComponent<ElevatorItem>()->data, info.vehicleData) << "and loaded onto it";
    EXPECT_EQ(prop.vehicleData, info.vehicleData);

    SceneObject& bare = SceneObject::create("Bare");
    PropSpawn& plain = bare.addComponent<PropSpawn>();
    const ElevatorItem& none = bare.addComponent<ElevatorItem>();
    plain.DeSerialize(info);
    // The record's ride replaces an existing one but does not fill an empty elevator; the prop
    // itself keeps it in either case.
    EXPECT_FALSE(none.data) << "an elevator without a ride of its own is given none";
    EXPECT_EQ(plain.vehicleData, info.vehicleData);
}

// In a level that counts props of one kind, taking one counts; another kind does not.
TEST_F(PropTest, ALevelThatCountsAPropCountsItsTaking) {
    SceneObject& run = SceneObject::create("Run");
    // Has to come before the components are added. As they never start, the two static instances
    // are set by hand.
    run.setActive(false);  // their starts would set up a whole run
    GameControl::instance = &run.addComponent<GameControl>();
    GameControl::instance->isLevelMode = true;
    LevelModelManager::Instance = &run.addComponent<LevelModelManager>();
    LevelModelManager::Instance->type = LevelType::GetProp;
    // Matches the magnet at 9 and not the pistol at 3, so the first contact must leave the count
    // alone.
    LevelModelManager::Instance->targetID = 1;
    // The count is stored outside the scene and may hold a value from elsewhere, so it starts from
    // a known 0.
    GameDataManager::setVal(G_DataType::Collect_Item, 0);
    CharacterControl& me = player();
    auto& body = me.object().addComponent<CharacterController>();
    body.center = {0, 1, 0};
    scheme->propSpawnInfos = {at(2, {0, 0, 3}), at(1, {0, 0, 9})};
    scheme->ShowObstacles();
    world.step();
    body.move({0, 0, 4});
    world.step();
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Collect_Item), 0);  // the pistol is not the target
    body.move({0, 0, 6});
    world.step();
    EXPECT_EQ(GameDataManager::getVali(G_DataType::Collect_Item), 1);
    // Both statics would otherwise outlast this test and leave level mode visible to the next one.
    GameControl::instance.reset();
    LevelModelManager::Instance.reset();
}
