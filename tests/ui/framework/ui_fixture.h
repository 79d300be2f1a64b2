// A world with an interface root under a canvas, a panel manager on it and the
// content folder pointed at this folder's fixtures.
#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/core/fault.h"
#include "engine/data/templates.h"
#include "engine/platform/input.h"
#include "engine/platform/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "foundation/logs/log.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/sprites/image_util.h"

/// Every level of the filtered log on for one test, as they were afterwards.
class AllLogLevels {
public:
    AllLogLevels() : debug_(Log::isShownDebug), warning_(Log::isShownWarning), error_(Log::isShowError) {
        Log::SetPrintLogTypes(PrintLogLevel::ALL);
    }
    ~AllLogLevels() {
        Log::isShownDebug = debug_;
        Log::isShownWarning = warning_;
        Log::isShowError = error_;
    }

private:
    bool debug_, warning_, error_;
};

class UiTest : public ::testing::Test {
protected:
    UiTest() : before_(content::root()) {
        const char* source = std::getenv("RIPPLE_SOURCE");
        content::setRoot(std::string(source ? source : ".") + "/tests/ui/framework/fixtures");
        content::clearCache();
        Faults::reset();
        Input::reset();
        ImageUtil::Clear();
        Canvas::setScreenPixels({720, 1280});
        world.addSystem(StepPhase::Input, "input", [this] { Input::beginStep(queue); });
        SceneObject& canvas = SceneObject::create("Interface");
        canvas.addComponent<RectTransform>();
        canvas.addComponent<Canvas>();
        root = &SceneObject::create("UIRoot", &canvas);
        root->addComponent<RectTransform>().stretch();
        manager = &canvas.addComponent<UIManager>();
        manager->UIRoot = root;
    }
    ~UiTest() override {
        EXPECT_EQ(Faults::count(), 0);
        content::setRoot(before_);
        content::clearCache();
        ImageUtil::Clear();
    }
    /// Points the content folder at the game's own content: as the build makes it where the
    /// build says (its clips and sounds exist only there), else its sources.
    static void useGameContent() {
        const char* built = std::getenv("RIPPLE_CONTENT");
        const char* source = std::getenv("RIPPLE_SOURCE");
        content::setRoot(built ? std::string(built) : std::string(source ? source : ".") + "/content");
        content::clearCache();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }

    World world;
    InputQueue queue;
    SceneObject* root = nullptr;
    UIManager* manager = nullptr;

private:
    std::string before_;
};
