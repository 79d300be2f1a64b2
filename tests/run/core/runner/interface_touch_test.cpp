// Which touches belong to the interface: those over an element with a button on itself or a
// parent, even one another element covers. A picture or a label alone lets the touch through.
#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/canvas/widgets/button.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "run/core/runner/character_control.h"

namespace {

SceneObject& element(SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                     bool picture = true) {
    SceneObject& o = SceneObject::create(name, &parent);
    o.addComponent<RectTransform>().size = size;
    o.setLocalPosition({at, 0});
    if (picture) o.addComponent<UiImage>();
    return o;
}

TEST(InterfaceTouchTest, OnlyAButtonUnderTheTouchKeepsIt) {
    World world;
    Canvas::setScreenPixels({720, 1280});
    SceneObject& root = SceneObject::create("Root");
    root.addComponent<RectTransform>();
    root.addComponent<Canvas>();
    element(root, "Backdrop", {0, 0}, {720, 1280});
    SceneObject& pause = element(root, "Pause", {-200, 400}, {100, 100});
    pause.addComponent<Button>();
    element(pause, "Icon", {0, 0}, {60, 60});
    // A button drawn under a picture still owns the touches on it.
    SceneObject& skill = element(root, "Skill", {200, -400}, {100, 100});
    skill.addComponent<Button>();
    element(root, "Glow", {200, -400}, {160, 160});
    // A button with no picture of its own, under the label it carries.
    SceneObject& bare = element(root, "Bare", {200, 400}, {100, 100}, false);
    bare.addComponent<Button>();
    element(bare, "Caption", {0, 0}, {80, 40});

    struct Case {
        const char* what;
        glm::vec2 design;  ///< design units from the centre, y up
        bool kept;
    } cases[] = {
        {"a plain picture", {0, 0}, false},
        {"a button's icon", {-200, 400}, true},
        {"the button's own edge", {-240, 440}, true},
        {"a picture over a button", {200, -400}, true},
        {"a picture beside the button", {270, -400}, false},
        {"a button's caption", {200, 400}, true},
    };
    for (const Case& c : cases) {
        const glm::vec2 pixels = Canvas::designToPixels(c.design);
        const glm::vec3 screen{pixels.x, 1280 - pixels.y, 0};  // y up
        EXPECT_EQ(CharacterControl::CheckUIEventSystem(screen, 0), c.kept) << c.what;
    }
    destroyImmediate(root);
    EXPECT_FALSE(CharacterControl::CheckUIEventSystem({360, 640, 0}, 0)) << "no interface at all";
}

}  // namespace
