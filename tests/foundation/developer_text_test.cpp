/*
 * Pushes developer text through one or two steps and checks the scene objects that come out.
 * Pushed entries wait in a list until `DeveloperTextLayer::EndStep` turns them into children of
 * one layer and empties the list. The mode switch and the layer are shared by the whole program,
 * so the fixture turns the mode on before a test and clears both after it.
 */
#include "foundation/developer_text.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/developer_mode.h"

namespace {

class DeveloperTextTest : public testing::Test {
protected:
    DeveloperTextTest() {
        Canvas::setScreenPixels({720, 1280});
        developer_mode::setEnabled(true);
    }
    ~DeveloperTextTest() override {
        DeveloperTextLayer::EndStep();  // nothing left for the next test
        developer_mode::setEnabled(false);
    }
    // Reads through the layer's instance, so a step that drew something must have ended first.
    static std::vector<Text*> texts() {
        return DeveloperTextLayer::instance->object().getComponentsInChildren<Text>();
    }
    World world;
};

TEST_F(DeveloperTextTest, WhatAStepPushesIsDrawnAtItsPixelsUntilAStepPushesNothing) {
    developer_text::box({10, 10, 300, 40}, "当前地图名称: A\n下张地图名称: B");
    developer_text::label({0, 0, 800, 100}, "R1_03_7", {.fontSize = 35});
    ASSERT_EQ(developer_text::pushed().size(), 2u);
    DeveloperTextLayer::EndStep();
    EXPECT_TRUE(developer_text::pushed().empty()) << "the next step starts a new list";
    ASSERT_TRUE(DeveloperTextLayer::instance);
    SceneObject& layer = DeveloperTextLayer::instance->object();
    ASSERT_EQ(layer.childCount(), 2);
    // Boxes are given in screen pixels but laid out in design units; this factor turns one into
    // the other.
    const float perPixel = 1 / Canvas::scaleFactor();
    const RectTransform* box = layer.child(0)->getComponent<RectTransform>();
    EXPECT_EQ(box->size, glm::vec2(300, 40) * perPixel);
    // Pixel y grows downwards and local y upwards, so 10 pixels down becomes -10.
    EXPECT_EQ(layer.child(0)->localPosition(), glm::vec3(10, -10, 0) * perPixel);
    EXPECT_TRUE(layer.child(0)->getComponent<UiImage>()) << "a box has a backing";
    EXPECT_FALSE(layer.child(1)->getComponent<UiImage>()) << "a label has none";
    std::vector<Text*> shown = texts();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->text, "R1_03_7");
    EXPECT_FLOAT_EQ(shown[1]->size, 35 * perPixel);

    Canvas::layoutAll();
    // Pixel (100, 20) lies inside the box, which spans x 10 to 310 and y 10 to 50.
    EXPECT_EQ(Canvas::raycast(Canvas::pixelsToDesign({100, 20})), nullptr) << "it never takes the pointer";

    developer_text::label({0, 0, 800, 100}, "R1_03_7", {.fontSize = 35});
    developer_text::box({10, 10, 300, 40}, "当前地图名称: A\n下张地图名称: B");
    DeveloperTextLayer::EndStep();
    EXPECT_EQ(texts()[0]->text, "R1_03_7") << "drawn in the order pushed";
    DeveloperTextLayer::EndStep();
    // The layer itself outlives an empty step; only its children go.
    EXPECT_EQ(layer.childCount(), 0);
}

TEST_F(DeveloperTextTest, OutsideDeveloperModeNothingIsPushedOrMade) {
    developer_mode::setEnabled(false);
    developer_text::label({0, 0, 100, 20}, "米数:3");
    developer_text::button({20, 20, 200, 20}, "LifeTotal");
    EXPECT_TRUE(developer_text::pushed().empty());
    DeveloperTextLayer::EndStep();
    EXPECT_FALSE(DeveloperTextLayer::instance);
}

}  // namespace
