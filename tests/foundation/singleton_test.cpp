/*
 * Checks when the singleton templates create an instance, when they adopt one already in the scene
 * and when they refuse to make another. Instance() creates on demand, so the tests compare
 * addresses and count root objects to show that nothing was made twice. Destruction has two
 * outcomes: after DestorySingleton a new instance can follow, while destroying the object itself
 * makes Instance() return null. The Sorvik variants add an OnInstance hook, whose calls are
 * counted.
 */
#include "foundation/singleton.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundation/sorvik/sorvik_instance.h"

namespace {

class Switches : public Singleton<Switches> {};
class Timers : public DSingleton<Timers> {};
class Found : public Singleton<Found> {};
// Has a type of its own because Instance() keeps returning null once its object is destroyed,
// which would spoil any test that shared it.
class Quitting : public Singleton<Quitting> {};

TEST(Singleton, MadeOnceOnDemandAndKeptAcrossLoads) {
    World world;
    Switches* first = Singleton<Switches>::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->object().name(), "[Singleton] Switches");
    EXPECT_TRUE(first->object().keptAcrossLoads());
    EXPECT_EQ(Singleton<Switches>::Instance(), first);
    EXPECT_EQ(SceneObject::roots().size(), 1u);

    Timers* timers = DSingleton<Timers>::Instance();
    EXPECT_EQ(timers->object().name(), "(singleton) Timers");

    Ref<Switches> firstRef(first);
    Singleton<Switches>::DestorySingleton();
    // The step lets a deferred destruction finish before the reference is checked.
    world.step();
    EXPECT_FALSE(firstRef);
    Switches* second = Singleton<Switches>::Instance();
    ASSERT_NE(second, nullptr) << "destroying through DestorySingleton is no shutdown";
    Singleton<Switches>::DestorySingleton();
    DSingleton<Timers>::DestorySingleton();
    world.step();
}

TEST(Singleton, AComponentInTheSceneIsFoundAndItsDestructionIsShutdown) {
    World world;
    Found& placed = SceneObject::create("Placed").addComponent<Found>();
    EXPECT_EQ(Singleton<Found>::Instance(), &placed);
    EXPECT_FALSE(placed.object().keptAcrossLoads());
    EXPECT_EQ(SceneObject::roots().size(), 1u);

    Quitting* quitting = Singleton<Quitting>::Instance();
    destroyImmediate(quitting->object());
    EXPECT_EQ(Singleton<Quitting>::Instance(), nullptr);
    // Asked a second time because the refusal must last beyond the first call.
    EXPECT_EQ(Singleton<Quitting>::Instance(), nullptr);
}

struct Counter : SorvikInstanceEasy<Counter> {
    int instanced = 0;
    void OnInstance() override { ++instanced; }
};

class Fade : public SorvikInstanceMono<Fade> {
public:
    int instanced = 0;

protected:
    void OnInstance() override { ++instanced; }
};

TEST(SorvikInstance, PlainAndComponentSingletons) {
    // No world exists yet: this variant is a plain object and needs no scene.
    EXPECT_EQ(Counter::Instance().instanced, 1);
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
    EXPECT_EQ(Counter::Instance().instanced, 1);

    World world;
    EXPECT_FALSE(Fade::HasInstance());
    Fade* fade = Fade::Instance();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->object().name(), "Fade");
    EXPECT_EQ(fade->instanced, 2) << "once when created, once from the accessor";
    EXPECT_TRUE(Fade::HasInstance());
    auto& extra = SceneObject::create().addComponent<Fade>();
    // Adding a component by hand does not run the hook, and the next check shows that it does not
    // replace the instance either.
    EXPECT_EQ(extra.instanced, 0);
    EXPECT_EQ(Fade::Instance(), fade);
    destroyImmediate(fade->object());
    EXPECT_FALSE(Fade::HasInstance());
}

TEST(SorvikGameObjectUtil, GetsOrAddsOne) {
    World world;
    SceneObject& object = SceneObject::create();
    Fade& added = SorvikGameObjectUtil::GetComponent<Fade>(object);
    EXPECT_EQ(&SorvikGameObjectUtil::GetComponent<Fade>(object), &added);
    EXPECT_EQ(object.getComponents<Fade>().size(), 1u);
}

}  // namespace
