/*
 * Checks references that notice when their target is destroyed. An object's id pairs a slot with a
 * generation; slots are used again, and the generation keeps an old reference from matching the
 * newcomer.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace {
struct Target : Component {
    int value = 4;
};
/// Lives in a static, as game code keeps some references.
Ref<Target> kept;
}  // namespace

TEST(Ref, TestsFalseOnceItsTargetIsDestroyedEvenAfterTheSlotIsReused) {
    World world;
    SceneObject& o = SceneObject::create("o");
    kept = o.addComponent<Target>();
    std::vector<Ref<Component>> list{kept.get()};
    Ref<SceneObject> object = o;
    EXPECT_EQ(kept->value, 4);
    EXPECT_EQ(list[0], kept.get()) << "converts to a base";

    // Copied now, because the object can't be asked for its id once the step has destroyed it.
    const ObjectId old = object.id();
    destroy(o);
    world.step();
    EXPECT_FALSE(kept);
    EXPECT_FALSE(list[0]);
    EXPECT_FALSE(object);

    SceneObject& reuse = SceneObject::create("reuse");
    EXPECT_EQ(reuse.id().slot, old.slot) << "freed slots are reused";
    EXPECT_NE(reuse.id(), old);
    EXPECT_FALSE(object) << "a new object in the same slot is another generation";
    EXPECT_EQ(object.get(), nullptr);
}

TEST(Ref, UsingAnEmptyOneThrowsNamingTheType) {
    Ref<SceneObject> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty, nullptr);
    try {
        // Access through an empty reference throws an exception that can be caught, where a raw
        // null pointer would be undefined behaviour.
        empty->name();
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "empty Ref<SceneObject>: its target was never set or is destroyed");
    }
}
