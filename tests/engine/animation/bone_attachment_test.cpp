// Things hung on bones: a mallet follows the hand it is hung on.
#include "engine/animation/bone_attachment.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace {

TEST(BoneAttachments, HangOnTheNamedBoneBelowTheirParentKeepingTheirLocalPose) {
    World world;
    SceneObject& figure = SceneObject::create("Figure");
    SceneObject& model = SceneObject::create("Model", &figure);
    SceneObject& arm = SceneObject::create("Arm.R", &model);
    SceneObject& hand = SceneObject::create("Hand.R", &arm);
    hand.setLocalPosition({0, -0.5f, 0});
    // The hammer starts beside the model, not under it, so the name has to be found further down
    // the tree of their shared parent: Figure, Model, Arm.R, Hand.R.
    SceneObject& hammer = SceneObject::create("Hammer", &figure);
    hammer.setLocalPosition({0, 0.1f, 0});
    hammer.addComponent<BoneAttachment>().bone = "Hand.R";
    world.step();
    EXPECT_EQ(hammer.parent(), &hand);
    // Only the parent changes. The 0.1 offset now counts from the hand, which is what makes the
    // hammer follow it.
    EXPECT_EQ(hammer.localPosition(), glm::vec3(0, 0.1f, 0));
    SceneObject& lost = SceneObject::create("Lost", &figure);
    lost.addComponent<BoneAttachment>().bone = "Tail9";
    world.step();
    // An unknown bone name leaves the object under its old parent.
    EXPECT_EQ(lost.parent(), &figure) << "no such bone: it stays";
}

}  // namespace
