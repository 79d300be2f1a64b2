/*
 * Takes one singleton component type through registration, a duplicate, destruction, rediscovery
 * and disposal inside a single World. The counters are static and keep adding up, so each
 * expectation depends on the steps before it and their order can't be changed. Captured log lines
 * show when a missing or second instance is reported.
 */
#include "road/format/scene_component_singleton.h"

#include <gtest/gtest.h>

#include "engine/data/type.h"
#include "engine/scene/world.h"
#include "road/format/road_log_capture.h"

namespace {

/// Counts its initialisations and tear-downs.
class Lighthouse : public SceneComponentSingleton<Lighthouse> {
public:
    static void describe(Type<Lighthouse>&) {}
    static inline int initialized = 0;
    static inline int torn = 0;

protected:
    void Initialize() override { ++initialized; }
    void Destroy() override { ++torn; }
};

TEST(SceneComponentSingleton, RegistersTheFirstReportsASecondAndFindsTheNextAfterOneGoes) {
    World world;
    RoadLogCapture log;
    EXPECT_EQ(Lighthouse::Instance(), nullptr);
    EXPECT_TRUE(log.hasError("Missing Singleton 'Lighthouse'"));
    EXPECT_TRUE(Lighthouse::Destroyed());
    EXPECT_FALSE(Lighthouse::IsAvailable());

    SceneObject& dark = SceneObject::create("Dark");
    dark.setActive(false);
    SceneObject& first = SceneObject::create("First", &dark);
    Lighthouse& a = first.addComponent<Lighthouse>();
    EXPECT_EQ(Lighthouse::initialized, 0) << "created under an inactive parent: not yet";
    // Activating the parent is what registers the component, so its initialisation waits for this
    // line.
    dark.setActive(true);
    EXPECT_EQ(Lighthouse::instance.get(), &a);
    EXPECT_EQ(Lighthouse::initialized, 1);

    Lighthouse& b = SceneObject::create("Second").addComponent<Lighthouse>();
    EXPECT_TRUE(log.hasError("Two instances of the same singleton 'Second'"));
    EXPECT_EQ(Lighthouse::Instance(), &a);
    EXPECT_EQ(Lighthouse::initialized, 1) << "once per registration";

    // Removes the object within the call, so the tear-down count can be read with no world step
    // between.
    destroyImmediate(first);
    EXPECT_EQ(Lighthouse::torn, 1);
    EXPECT_TRUE(Lighthouse::Destroyed());
    EXPECT_FALSE(Lighthouse::IsInitialized());
    EXPECT_TRUE(Lighthouse::IsAvailable()) << "the second stands in the scene";
    EXPECT_EQ(Lighthouse::Instance(), &b) << "found on first use";
    EXPECT_EQ(Lighthouse::initialized, 2);
    EXPECT_FALSE(Lighthouse::Destroyed());

    // Drops the errors logged earlier, so the final check sees only what follows the disposal.
    log.errors.clear();
    Lighthouse::Dispose();
    EXPECT_EQ(Lighthouse::instance.get(), nullptr);
    // Dispose empties the instance pointer at once, but the tear-down count is checked only after
    // the world has stepped.
    world.step();
    EXPECT_EQ(Lighthouse::torn, 2);
    EXPECT_EQ(Lighthouse::Instance(), nullptr);
    EXPECT_TRUE(log.errors.empty()) << "no longer missing once one was initialised";
}

}  // namespace

RIPPLE_TYPE(Lighthouse);
