// A world with a fresh save, an inventory from a packed item table, an
// interface root with a panel manager, and the game's own templates (the run
// display and its parts).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/data/templates.h"
#include "engine/platform/input.h"
#include "engine/platform/input_queue.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/storage/save_store.h"
#include "engine/storage/temp_folder.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/framework/sprites/image_util.h"
#include "ui/rewards/treasure_box_manager.h"

// Builds a small complete game for each test in temporary folders: the templates are copied from
// the tree RIPPLE_SOURCE names, sounds and animations from RIPPLE_CONTENT when it is set, and a
// short item table is written beside them. The content root is then pointed there, and the item
// manager and the interface canvas are created on top. Tests move time with steps and seconds and
// replace tables with packTable. The destructor puts the process-wide state back and fails a test
// that recorded a fault.
class HudTest : public ::testing::Test {
protected:
    // The old root is read before the body replaces it, so the destructor can hand it back.
    HudTest() : before_(content::root()) {
        Faults::reset();
        Input::reset();
        ImageUtil::Clear();
        Canvas::setScreenPixels({720, 1280});
        save = SaveStore::open({.folder = dataDir.path()});
        // The game's templates, with a table folder of the test's own beside them.
        const char* source = std::getenv("RIPPLE_SOURCE");
        const std::string game = std::string(source ? source : ".") + "/content";
        files::makeFolders(contentDir / "tables");
        std::filesystem::copy(game + "/templates", contentDir / "templates",
                              std::filesystem::copy_options::recursive);
        // The effects the display plays, as the build makes them (the sources are recipes).
        if (const char* built = std::getenv("RIPPLE_CONTENT")) {
            const std::filesystem::path sounds = std::filesystem::path(built) / "sounds";
            if (std::filesystem::is_directory(sounds)) {
                files::makeFolders(contentDir / "sounds");
                // Sounds whose stem ends in _theme stay behind: click.wav would be copied,
                // run_theme.wav would not.
                for (const auto& sound : std::filesystem::directory_iterator(sounds))
                    if (!sound.path().stem().string().ends_with("_theme"))
                        std::filesystem::copy(sound.path(), contentDir / "sounds" / sound.path().filename());
            }
            // And the screens' clips and controllers.
            const std::filesystem::path animation = std::filesystem::path(built) / "animation";
            if (std::filesystem::is_directory(animation)) {
                files::makeFolders(contentDir / "animation");
                for (const auto& file : std::filesystem::directory_iterator(animation))
                    if (file.path().extension() == ".json")
                        std::filesystem::copy(file.path(), contentDir / "animation" / file.path().filename());
            }
        }
        packItems();
        content::setRoot(contentDir.path());
        // Cached content may still come from the previous test's root, so it is dropped before any
        // manager is created.
        content::clearCache();
        // Hands the fixture's queue to Input in the Input phase of a step, so queued input takes
        // effect when the world is stepped.
        world.addSystem(StepPhase::Input, "input", [this] { Input::beginStep(queue); });
        items = &SceneObject::create("Items").addComponent<ItemManager>();
        SceneObject& canvas = SceneObject::create("Interface");
        canvas.addComponent<RectTransform>();
        canvas.addComponent<Canvas>();
        SceneObject& root = SceneObject::create("UIRoot", &canvas);
        root.addComponent<RectTransform>().stretch();
        manager = &canvas.addComponent<UIManager>();
        manager->UIRoot = &root;
        manager->AlertTip = TemplateRef("UI/AlertTip");
        // Alerts share the root with the panels, so a test looks for them among the root's
        // children.
        manager->AlertTipPanel = &root;
        // Run values and game counters are static and would carry over from an earlier test.
        DynamicData::Clear();
        GameDataManager::Reset();
    }
    ~HudTest() override {
        // A HUD shown makes the box manager; one left to the world's end would read as the
        // game quitting to every later test.
        TreasureBoxManager::DestorySingleton();
        EXPECT_EQ(Faults::count(), 0);
        Time::setScale(1);
        // The temporary folders go after this body has run, so the root must stop pointing at them
        // here.
        content::setRoot(before_);
        content::clearCache();
        ImageUtil::Clear();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
    // Adding 0.5 rounds to the nearest step; a quotient of 99.9999 would otherwise be cut to 99.
    void seconds(double s) { steps(static_cast<int>(s / Time::kStep + 0.5)); }
    /// A packaged table, as tables/NAME.xml.
    void packTable(const std::string& name, const std::string& bytes) {
        // A failed write leaves just this helper, and the test goes on with the failure recorded.
        // Callers replacing a table must have its owner load it again.
        ASSERT_TRUE(files::writeAtomic(contentDir.path() + "/tables/" + name + ".xml", bytes));
    }

    // Members are destroyed in reverse order, so both folders outlast the save store and the world
    // declared after them.
    TempFolder dataDir;
    TempFolder contentDir;
    std::unique_ptr<SaveStore> save;
    World world;
    InputQueue queue;
    ItemManager* items = nullptr;
    UIManager* manager = nullptr;

private:
    void packItems() {
        const std::string path = contentDir.path() + "/tables/items.xml";
        // Tests use these ids directly: 1 is diamonds, 2 coins, 30 the pet, 850 a weapon and 201
        // to 204 the cards.
        files::writeAtomic(path, R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfItem>
  <Item><itemId>1</itemId><name>钻石</name></Item>
  <Item><itemId>2</itemId><name>金币</name></Item>
  <Item><itemId>30</itemId><name>豆豆</name><tag>pet</tag></Item>
  <Item><itemId>150</itemId><name>护盾</name><price>70150</price><tag>prop</tag></Item>
  <Item><itemId>850</itemId><name>水枪</name><tag>equipment</tag></Item>
  <Item><itemId>201</itemId><name>海星卡</name><tag>card</tag></Item>
  <Item><itemId>202</itemId><name>海马卡</name><tag>card</tag></Item>
  <Item><itemId>203</itemId><name>海龟卡</name><tag>card</tag></Item>
  <Item><itemId>204</itemId><name>海豚卡</name><tag>card</tag></Item>
</ArrayOfItem>)");
    }
    std::string before_;
};
