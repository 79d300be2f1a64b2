/*
 * Checks copying a scene object with its children and components. References and method bindings
 * that point inside the copied tree must lead to the matching parts of the copy, while those
 * pointing outside keep their target. The tests wire up both kinds, copy the root, then invoke the
 * copy's bindings and see which panel changed. The copied objects come from code in one test and
 * from a template in the other.
 */
#include <gtest/gtest.h>

#include "engine/data/templates.h"
#include "engine/scene/world.h"
#include "probe_components.h"

namespace {

class Clone : public testing::Test {
protected:
    // Templates are looked up by name under the content root, so it must be set before any is
    // instantiated.
    void SetUp() override { content::setRoot(fixtureFolder()); }
    World world;
};

}  // namespace

TEST_F(Clone, InnerReferencesAndBindingsPointAtTheCopyOuterOnesAreKept) {
    SceneObject& outside = SceneObject::create("Outside");
    auto& outsideLabel = outside.addComponent<ProbeLabel>();
    SceneObject& root = SceneObject::create("Panel");
    root.setLocalPosition({5, 0, 0});
    auto& panel = root.addComponent<ProbePausePanel>();
    SceneObject& score = SceneObject::create("Score", &root);
    auto& label = score.addComponent<ProbeLabel>();
    label.text = "12";
    SceneObject& hidden = SceneObject::create("Hidden", &root);
    hidden.setActive(false);
    SceneObject& ok = SceneObject::create("Ok", &score);
    auto& button = ok.addComponent<ProbeButton>();
    button.click = MethodBinding(panel, "OnClickResume");
    // One binding leads out of the tree and one back into it, each with its argument given as
    // text.
    button.extra = {MethodBinding(outsideLabel, "SetText", "pressed"), MethodBinding(panel, "Add", "2")};
    panel.scoreText = label;
    panel.outside = outside;
    // Mixes inner and outer targets in one list, so each element must be decided on its own and
    // the order kept.
    panel.marks = {score, outside, hidden};
    panel.count = 7;
    label.setEnabled(false);

    SceneObject& copy = clone(root);
    EXPECT_EQ(copy.name(), "Panel(Clone)");
    EXPECT_EQ(copy.position(), glm::vec3(5, 0, 0));
    // Score and Hidden; Ok sits one level lower, under Score. The inactive child is copied too.
    ASSERT_EQ(copy.childCount(), 2);
    SceneObject* copyScore = copy.child(0);
    SceneObject* copyHidden = copy.child(1);
    EXPECT_EQ(copyScore->name(), "Score") << "only the root is renamed";
    EXPECT_FALSE(copyHidden->activeSelf());

    auto* copyPanel = copy.getComponent<ProbePausePanel>();
    auto* copyLabel = copyScore->getComponent<ProbeLabel>();
    ASSERT_TRUE(copyPanel && copyLabel);
    // The checks that follow mean something only if the copy has a panel of its own.
    EXPECT_NE(copyPanel, &panel);
    EXPECT_EQ(copyPanel->count, 7);
    EXPECT_EQ(copyLabel->text, "12");
    EXPECT_FALSE(copyLabel->enabled());
    EXPECT_EQ(copyPanel->scoreText.get(), copyLabel) << "inner reference remapped";
    EXPECT_EQ(copyPanel->outside.get(), &outside) << "outer reference kept";
    ASSERT_EQ(copyPanel->marks.size(), 3u);
    EXPECT_EQ(copyPanel->marks[0].get(), copyScore);
    EXPECT_EQ(copyPanel->marks[1].get(), &outside);
    EXPECT_EQ(copyPanel->marks[2].get(), copyHidden);
    EXPECT_TRUE(copyPanel->scoreSetWhenCreated);

    auto* copyButton = copyScore->child(0)->getComponent<ProbeButton>();
    copyButton->click.invoke();
    EXPECT_EQ(copyPanel->resumed, 1) << "inner binding remapped";
    EXPECT_EQ(panel.resumed, 0);
    for (const MethodBinding& b : copyButton->extra) b.invoke();
    EXPECT_EQ(outsideLabel.text, "pressed") << "outer binding kept";
    // The copy started with the original's 7 and its own binding added 2; the original stays at 7.
    EXPECT_EQ(copyPanel->count, 9);
    EXPECT_EQ(panel.count, 7);

    // The original goes on unchanged, and so does the copy once it is gone.
    destroyImmediate(root);
    EXPECT_EQ(copyPanel->scoreText.get(), copyLabel);
    EXPECT_FALSE(panel.scoreText);
}

TEST_F(Clone, CopiesOfTemplatesAndOfCopiesUnderAParentKeepTheirLocalPose) {
    SceneObject& holder = SceneObject::create("Holder");
    holder.setLocalPosition({0, 10, 0});
    SceneObject& panel = content::instantiate("PausePanel_new", &holder);
    SceneObject& again = clone(panel, &holder);
    // Instantiating the template adds one suffix and cloning the result adds another.
    EXPECT_EQ(again.name(), "PausePanel_new(Clone)(Clone)");
    // The holder stands at height 10. Comparing local positions shows that the parent's offset
    // isn't worked into the copy.
    EXPECT_EQ(again.localPosition(), panel.localPosition());
    auto* script = again.getComponent<ProbePausePanel>();
    EXPECT_EQ(script->scoreText->object().parent(), &again);
    again.child(3)->getComponent<ProbeButton>()->click.invoke();
    // The button's binding came from the template, went through two copies, and still reaches only
    // the panel it was copied with.
    EXPECT_EQ(script->resumed, 1);
    EXPECT_EQ(panel.getComponent<ProbePausePanel>()->resumed, 0);
}
