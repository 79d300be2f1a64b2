/*
 * Builds the six pets and three mounts from the real content folder and checks that each comes up
 * fully wired. A model is placed under its holder and renamed, then the holder is sent Init with
 * an index, and only after that are the controller's links read. Pets are also put through a
 * change of dress and an animation, which needs the world to step. Faults logged on the way are
 * counted at the end, so a model that loads with errors fails even if its links are set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/fault.h"
#include "engine/data/content_check.h"
#include "engine/data/templates.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "run/core/runner/animator_control.h"
#include "run/skills/bodies/driver_model_controller.h"
#include "run/skills/bodies/pet_model_controller.h"
#include "ui/collection/pets/pet_anims_ctrl.h"
#include "ui/collection/pets/pet_model_ctrl.h"

namespace {

/// The shipped pets and mounts, built the way the model loader builds them.
class CompanionContentTest : public testing::Test {
protected:
    CompanionContentTest() {
        const char* env = std::getenv("RIPPLE_CONTENT");
        // An environment variable that is set but empty counts as not set and falls back to the
        // local folder.
        root = env && *env ? env : "content";
        content::setRoot(root);
        // Templates cached from another root would otherwise be used in place of the shipped ones.
        content::clearCache();
        Faults::reset();
    }
    // Returns the holder, not the model. The model takes the given name and keeps its local pose
    // under the holder, both before the caller sends Init.
    SceneObject& wrap(const std::string& holder, const std::string& model, const char* name) {
        SceneObject& made = content::instantiate(model);
        made.setName(name);
        SceneObject& wrapper = content::instantiate(holder);
        made.setParent(&wrapper, false);
        return wrapper;
    }
    std::string root;
    World world;
};

}  // namespace

TEST_F(CompanionContentTest, EveryPetWearsItsDressesAndEveryMountHasASeatAndTrails) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        SceneObject& holder = wrap("Pets/PetHolder", "Pets/Model/Pet_" + std::to_string(n), "Pet");
        // Model files count from 1 and Init from 0: Pet_1 is set up with index 0.
        holder.sendMessage("Init", n - 1);
        auto* pet = holder.getComponent<PetModelController>();
        ASSERT_TRUE(pet);
        ASSERT_EQ(pet->petDress.size(), 3u);
        for (const Ref<SceneObject>& dress : pet->petDress) EXPECT_TRUE(dress);
        pet->UpdateSkin(2);
        EXPECT_TRUE(pet->petDress[2]->activeSelf());
        EXPECT_FALSE(pet->petDress[0]->activeSelf());
        ASSERT_TRUE(pet->aniControl && pet->aniControl->animator);
        EXPECT_TRUE(pet->aniControl->animator->runtimeController());
        // The model's own animation driver reaches the same animator, whose controller knows its kinds.
        auto* anims = holder.getComponentInChildren<PetAnimsCtrl>();
        ASSERT_TRUE(anims);
        EXPECT_EQ(anims->petAnimator.get(), pet->aniControl->animator.get());
        EXPECT_TRUE(holder.getComponentInChildren<PetModelCtrl>());
        anims->PlayLevelUp();
        EXPECT_EQ(pet->aniControl->animator->getInteger("AnimaState"), 6);
        // Setting AnimaState to 6 only asks for the change. The controller needs some frames to
        // move into the LevelUp state.
        for (int i = 0; i < 10; ++i) world.step();
        EXPECT_EQ(pet->aniControl->animator->currentState().name, "LevelUp");
    }
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        SceneObject& holder =
            wrap("Drivers/DriverHolder", "Drivers/Model/Driver_" + std::to_string(n), "Driver");
        holder.sendMessage("Init", n - 1);
        auto* mount = holder.getComponent<DriverModelController>();
        ASSERT_TRUE(mount);
        EXPECT_EQ(mount->driverId, n - 1);
        EXPECT_TRUE(mount->playerDriverBoneTrans);
        EXPECT_TRUE(mount->normalParticle);
        EXPECT_TRUE(mount->skillParticle);
        ASSERT_TRUE(mount->aniControl && mount->aniControl->animator);
        EXPECT_TRUE(mount->aniControl->animator->runtimeController());
    }
    world.step();
    EXPECT_EQ(Faults::count(), 0);
}
