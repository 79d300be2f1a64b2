// A world with one root canvas on a 720 × 1280 screen (one pixel per design
// unit), input fed through the real queue, and helpers to build boxes and
// press them.
#pragma once

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/core/fault.h"
#include "engine/platform/input.h"
#include "engine/platform/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() {
        Faults::reset();
        Input::reset();
        Canvas::setScreenPixels({720, 1280});
        world.addSystem(StepPhase::Input, "input", [this] { Input::beginStep(queue); });
        root = &SceneObject::create("Root");
        root->addComponent<RectTransform>();
        root->addComponent<Canvas>();
    }
    ~CanvasTest() override { EXPECT_EQ(Faults::count(), 0); }

    /// A child with a rectangle of `size` at `at` (its centre) and a plain image.
    SceneObject& box(SceneObject& parent, std::string name, glm::vec2 at, glm::vec2 size, float z = 0) {
        SceneObject& o = SceneObject::create(std::move(name), &parent);
        o.addComponent<RectTransform>().size = size;
        o.setLocalPosition({at, z});
        o.addComponent<UiImage>();
        return o;
    }

    void pointer(InputEventKind kind, glm::vec2 design) {
        queue.push({.kind = kind, .position = Canvas::designToPixels(design)});
        world.step();
    }
    void tap(glm::vec2 at) {
        pointer(InputEventKind::PointerDown, at);
        pointer(InputEventKind::PointerUp, at);
    }
    /// Down, `moves` steps of movement, up.
    void drag(glm::vec2 from, glm::vec2 to, int moves = 6) {
        pointer(InputEventKind::PointerDown, from);
        for (int i = 1; i <= moves; ++i)
            pointer(InputEventKind::PointerMove, glm::mix(from, to, float(i) / moves));
        pointer(InputEventKind::PointerUp, to);
    }

    World world;
    InputQueue queue;
    SceneObject* root = nullptr;
};
