/*
 * Builds scene objects from the XML fixtures and checks the result: names, parents, field values,
 * references and method bindings. The tests go from path to template to live objects with
 * content::instantiate or content::loadScene, then look at the probe components on them. Every
 * test runs in the fixture's own World, with the content root set first, as paths such as
 * "Kit/Dialog" are looked up below it. The broken fixtures check the opposite case: an error with
 * file, line and a suggested name, and no object left behind.
 */
#include <gtest/gtest.h>

#include "engine/data/content_errors.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "probe_components.h"

namespace {

// GoogleTest makes a new fixture object for each test, so each one gets a fresh World, and SetUp
// points the content at the fixtures before the test body runs.
class Templates : public testing::Test {
protected:
    void SetUp() override { content::setRoot(fixtureFolder()); }
    World world;
};

// Passes null through, so a missing child gives a null label instead of a crash inside the helper.
// Callers that go on to read the label still need it to be there.
ProbeLabel* labelOf(SceneObject* object) { return object ? object->getComponent<ProbeLabel>() : nullptr; }

}  // namespace

TEST_F(Templates, UseWithParametersOverridesAndReferencesBuildsTheWholePanel) {
    SceneObject& panel = content::instantiate("PausePanel_new");
    EXPECT_EQ(panel.name(), "PausePanel_new(Clone)");
    std::vector<std::string> children;
    for (SceneObject* c : panel.children()) children.push_back(c->name());
    // Order matters: the checks below fetch the number and the two buttons by their index in this
    // list.
    EXPECT_EQ(children,
              (std::vector<std::string>{"Title", "Body", "BigNumber", "GreenButton", "GreenButton"}));

    ProbeLabel* title = labelOf(panel.findChild("Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "暂停") << "a parameter passes through the template that uses another";
    EXPECT_EQ(title->size, 48) << "an override reaches inside the used template";
    EXPECT_EQ(panel.findChild("Title")->localPosition(), glm::vec3(0, 500, 0));
    // Body exists but is switched off, so findChild has to find inactive children too.
    EXPECT_FALSE(panel.findChild("Body")->activeSelf());

    auto* script = panel.getComponent<ProbePausePanel>();
    ASSERT_NE(script, nullptr);
    // Taken by index because both buttons have the same name, GreenButton; indices 2, 3 and 4 are
    // the number and the two buttons.
    SceneObject* number = panel.child(2);
    // The reference holds the label component itself, not the object that carries it.
    EXPECT_EQ(script->scoreText.get(), labelOf(number));
    // The flag is set in onCreated from whether scoreText was filled, so it would be false if that
    // hook ran before the references were resolved.
    EXPECT_TRUE(script->scoreSetWhenCreated) << "created runs after the fields are set";
    EXPECT_EQ(number->localPosition(), glm::vec3(0, 120, 0));
    EXPECT_EQ(labelOf(number)->size, 64);

    SceneObject* resume = panel.child(3);
    EXPECT_EQ(labelOf(resume->findChild("Caption"))->text, "继续");
    EXPECT_EQ(labelOf(resume->findChild("Caption"))->colour, glm::vec4(0, 1, 0, 1));
    auto* button = resume->getComponent<ProbeButton>();
    ASSERT_TRUE(button->click);
    // The button names just a method. The search climbs from the button to the panel, whose script
    // has OnClickResume.
    EXPECT_EQ(button->click.target(), script) << "the nearest component up the tree with that method";
    button->click.invoke();
    EXPECT_EQ(script->resumed, 1);

    SceneObject* other = panel.child(4);
    // The caption mixes the title parameter with fixed text, which shows that parameters are
    // replaced inside a longer value.
    EXPECT_EQ(labelOf(other->findChild("Caption"))->text, "暂停: 3");
    other->getComponent<ProbeButton>()->click.invoke();
    // This click calls a method on an object named by its id and passes an argument, so the
    // number's label now reads "3".
    EXPECT_EQ(labelOf(number)->text, "3") << "@id.Method(argument)";

    // A message by name reaches the same method as the first button, taking resumed from 1 to 2.
    panel.sendMessage("OnClickResume");
    EXPECT_EQ(script->resumed, 2);
}

TEST_F(Templates, ElementFormReferencesPointIntoEveryCopy) {
    // The second copy is built from the compiled template alone, which reads the element again.
    for (int copy = 0; copy < 2; ++copy) {
        SceneObject& marks = content::instantiate("Marks");
        auto* panel = marks.getComponent<ProbePausePanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->marks.size(), 2u) << "copy " << copy;
        // Compared with this copy's own children: a reference that still pointed into the first
        // copy would fail on the second pass.
        EXPECT_EQ(panel->marks[0].get(), marks.findChild("First")) << "copy " << copy;
        EXPECT_EQ(panel->marks[1].get(), marks.findChild("Second")) << "copy " << copy;
    }
}

TEST_F(Templates, FieldsSetAgainWhereATemplateIsUsedReplaceItsOwn) {
    SceneObject& watching = content::instantiate("Watching");
    auto* panel = watching.child(0)->getComponent<ProbePausePanel>();
    ASSERT_NE(panel, nullptr);
    // The value comes from the place where the template is used and wins over the template's own.
    EXPECT_EQ(panel->count, 5);
    ASSERT_TRUE(panel->scoreText);
    EXPECT_EQ(panel->scoreText->text, "outer") << "the reference resolves in the file that wrote it";
    // Setting fields again changes the component that the template already has and adds no second
    // one.
    EXPECT_EQ(watching.child(0)->getComponents<ProbePausePanel>().size(), 1u);

    // Written twice in one element, a type makes two components, each with its own fields.
    const auto twice = watching.findChild("Twice")->getComponents<ProbeLabel>();
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[0]->text, "first");
    EXPECT_EQ(twice[1]->text, "second");
    EXPECT_EQ(twice[1]->size, 7);
    // The size written on the second label must not leak into the first.
    EXPECT_NE(twice[0]->size, 7);
}

TEST_F(Templates, DerivedComponentsTakeTheirBasesFieldsMethodsAndReferences) {
    SceneObject& fancy = content::instantiate("Kit/Fancy");
    auto* label = fancy.getComponent<ProbeFancyLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "hi");
    EXPECT_EQ(label->glow, 2.5f);
    // Other is a child with its own ProbeFancyLabel; the Watcher's reference below has to find
    // this one and not the one on the root.
    auto* other = fancy.findChild("Other")->getComponent<ProbeFancyLabel>();
    EXPECT_EQ(other->colour, glm::vec4(1, 0, 0, 1)) << "an alias of an inherited field";
    EXPECT_EQ(fancy.findChild("Watcher")->getComponent<ProbePausePanel>()->scoreText.get(), other)
        << "a reference to the base class takes the derived one";
    // The argument is a std::string because setText takes one; the method is found through the
    // base type's description.
    fancy.sendMessage("SetText", std::string("inherited"));
    EXPECT_EQ(label->text, "inherited");
    // The text was changed after loading, so the clone must copy the live values and not build the
    // template again.
    SceneObject& copy = clone(fancy);
    EXPECT_EQ(copy.getComponent<ProbeFancyLabel>()->glow, 2.5f);
    EXPECT_EQ(copy.getComponent<ProbeFancyLabel>()->text, "inherited");
}

TEST_F(Templates, AMethodReturningARoutineStartsItUnderItsName) {
    SceneObject& object = SceneObject::create("Blinker");
    auto& label = object.addComponent<ProbeLabel>();
    // The routine runs up to its first wait inside this call, so "on" is visible before the world
    // steps.
    object.sendMessage("Blink");
    EXPECT_EQ(label.text, "on");
    world.step();
    EXPECT_EQ(label.text, "off");
    object.sendMessage("Blink");
    // Stopping comes before the step; otherwise the step would resume the routine and write "off".
    label.stop("Blink");
    world.step();
    EXPECT_EQ(label.text, "on") << "stopped by the method's name";
}

TEST_F(Templates, UnsoundTemplatesNameFileLineAndTheNearestName) {
    struct Case {
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {"Broken/UnknownType",
         "templates/Broken/UnknownType.xml:2: no component type ProbeLabl (did you mean ProbeLabel?)"},
        {"Broken/UnknownField",
         "templates/Broken/UnknownField.xml:3: no field txet on ProbeLabel (did you mean text?)"},
        {"Broken/UnknownMethod",
         "templates/Broken/UnknownMethod.xml:5: no method OnClickResum on ProbePausePanel (did you mean "
         "OnClickResume?)"},
        {"Broken/UnknownAsset",
         "templates/Broken/UnknownAsset.xml:2: ProbeLabel.font: no asset fonts/smiley.tff (did you mean "
         "fonts/smiley.ttf?)"},
        {"Broken/UnknownTemplate",
         "templates/Broken/UnknownTemplate.xml:2: no template Kit/Dialgo (did you mean Kit/Dialog?)"},
        {"Broken/UnknownReference",
         "templates/Broken/UnknownReference.xml:2: no object with id scroe (did you mean @score?)"},
        {"Broken/MissingField", "templates/Broken/MissingField.xml:2: ProbePausePanel needs scoreText"},
        {"Broken/UnknownParameter",
         "templates/Broken/UnknownParameter.xml:2: no parameter titel on Kit/Dialog (did you mean title?)"},
        {"Broken/LeavesContent",
         "templates/Broken/LeavesContent.xml:2: template path ../../secret leaves the content"},
        {"Broken/BadValue", "templates/Broken/BadValue.xml:2: ProbeLabel.size is no int: \"12x\""},
        {"Kit/Nothing", "no template Kit/Nothing"},
        {"Broken/InnerId", "templates/Broken/InnerId.xml:2: no object with id inner"},
        {"Broken/Loop", "templates/Broken/Loop.xml:2: template Broken/Loop uses itself"},
        {"Broken/UnknownAttribute",
         "templates/Broken/UnknownAttribute.xml:2: no attribute nmae on Object (did you mean name?)"},
        {"Broken/UnknownChild",
         "templates/Broken/UnknownChild.xml:2: no child Titel under @dialog (did you mean Title?)"},
        {"Broken/UnknownOverride", "templates/Broken/UnknownOverride.xml:2: no child Label under Title"},
        {"Broken/UnknownOverride",
         "templates/Broken/UnknownOverride.xml:3: no child Bdy under Dialog (did you mean Body?)"},
    };
    for (const Case& c : cases) {
        // Counted for each case, so objects left over from an earlier one cannot hide a new leak.
        size_t before = SceneObject::roots().size();
        try {
            content::instantiate(c.path);
            // Reached when instantiate returns without throwing, which would otherwise let the
            // case pass unnoticed.
            ADD_FAILURE() << c.path << " loaded";
        } catch (const ContentError& e) {
            // Matches a part of the text, as an error may hold more than one message.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(SceneObject::roots().size(), before) << "nothing is built from an unsound template";
    }
}

TEST_F(Templates, ScenesBuildRootsWithIdsAcrossThem) {
    content::loadScene("Front");
    SceneObject* managers = SceneObject::find("Managers");
    SceneObject* hud = SceneObject::find("Hud");
    ASSERT_TRUE(managers && hud);
    auto* panel = managers->getComponent<ProbePausePanel>();
    // Managers and Hud are separate roots, so ids have to resolve across the whole scene and not
    // within one root alone.
    EXPECT_EQ(panel->scoreText.get(), labelOf(hud));
    EXPECT_EQ(panel->count, 2);
    EXPECT_EQ(hud->layer(), 5);
    EXPECT_TRUE(hud->hasTag("Interface"));
    // Instantiated templates get "(Clone)" added to their names; objects of a scene keep the name
    // as written.
    EXPECT_EQ(managers->name(), "Managers") << "scene objects are no copies";

    // The list gives "Front" the index 0, which the load below uses.
    content::setSceneList({"Front"});
    SceneLoad load = Scenes::load(0);
    // Loading moves on as the world steps. The limit of 10 steps makes a load that hangs fail at
    // the check below instead of looping for ever.
    for (int i = 0; i < 10 && !load.done(); ++i) world.step();
    ASSERT_TRUE(load.done());
    EXPECT_EQ(load.progress(), 1.0f);
    EXPECT_NE(SceneObject::find("Hud"), hud) << "loading by index built the scene again";
    EXPECT_NE(SceneObject::find("Hud"), nullptr);
}

TEST_F(Templates, ParametersFromCodeAndTemplateFields) {
    // The braces hold parameters by name; null stands for no parent.
    SceneObject& dialog = content::instantiate("Kit/Dialog", nullptr, {{"title", "设置"}});
    EXPECT_EQ(labelOf(dialog.findChild("Title"))->text, "设置");
    SceneObject& panel = content::instantiate("PausePanel_new", nullptr, {{"title", "暂停一下"}});
    // PausePanel_new uses another template for its title, so the value passes through two levels.
    EXPECT_EQ(labelOf(panel.findChild("Title"))->text, "暂停一下") << "passed on with its new value";
    TemplateRef ref("Kit/BigNumber");
    // The quaternion takes w first, so 1, 0, 0, 0 means no rotation.
    SceneObject& copy = ref.instantiate(glm::vec3(0, 1000, 0), glm::quat(1, 0, 0, 0), &dialog);
    EXPECT_EQ(copy.parent(), &dialog);
    EXPECT_EQ(copy.position(), glm::vec3(0, 1000, 0));
    // The name comes from the last part of the path, without "Kit/".
    EXPECT_EQ(copy.name(), "BigNumber(Clone)");
    EXPECT_EQ(ref.name(), "BigNumber");
    TemplateRef escape;
    // A path that climbs out of the content is refused when it is parsed, before anything is
    // loaded.
    EXPECT_FALSE(parseValue("../x", escape));
    EXPECT_TRUE(parseValue("Kit/Label", escape));
}

TEST_F(Templates, TheContentCheckReportsEveryProblemOfAFile) {
    // One list collects the errors of all three checks, so the final size of 1 also shows that the
    // two sound files added nothing.
    ContentErrors errors;
    EXPECT_TRUE(content::check("templates/PausePanel_new.xml", errors)) << errors.text();
    EXPECT_TRUE(content::check("scenes/Front.xml", errors)) << errors.text();
    EXPECT_FALSE(content::check("templates/Broken/UnknownMethod.xml", errors));
    EXPECT_EQ(errors.size(), 1u) << errors.text();
}
