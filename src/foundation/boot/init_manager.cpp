/*
 * Sets up the first scene in two steps. At creation the object publishes itself through
 * `instance`, handles the save wipe and raises the loading view; at start it handles the test
 * grants, the canvas match and the advert switches. The calls through BootHooks are made only when
 * a function is set there.
 */
#include "foundation/boot/init_manager.h"

#include "foundation/boot/boot_hooks.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout/canvas_scaler.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"

namespace {
constexpr float kMatchWidthBelow = 0.65f;
constexpr float kMatchHeightAbove = 0.8f;
constexpr int kTestDiamonds = 10000;
constexpr int kTestCoins = 100000000;
}  // namespace

void InitManager::describe(Type<InitManager>& type) {
    type.field("ClearData", &InitManager::ClearData);
    type.field("beTestBtn", &InitManager::beTestBtn);
    type.field("addCoinDiamond", &InitManager::addCoinDiamond);
    type.field("beTestControlManager", &InitManager::beTestControlManager);
    type.field("_canvasScaler", &InitManager::_canvasScaler);
}
RIPPLE_TYPE(InitManager);

std::optional<float> InitManager::canvasMatchFor(int width, int height) {
    if (height <= 0) return std::nullopt;
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    // A portrait 1080 x 1920 screen has aspect 0.5625 and gives 0; 1920 x 1080 has about 1.78 and
    // gives 1. 1536 x 2048 has 0.75, between the limits, so the result is empty and the caller
    // leaves the scaler as it was.
    if (aspect < kMatchWidthBelow) return 0.0f;
    if (aspect > kMatchHeightAbove) return 1.0f;
    return std::nullopt;
}

void InitManager::onCreated() {
    instance = this;
    if (ClearData) SaveStore::current().deleteAll();
    if (BootHooks::showLoadingView) BootHooks::showLoadingView();
    // Only an object without a parent is kept across scene loads.
    if (!object().parent()) object().keepAcrossLoads();
}

void InitManager::onStart() {
    if (addCoinDiamond) {
        if (ItemManager* items = ItemManager::instance.get()) {
            items->AddItem(ItemID::Diamond, kTestDiamonds);
            items->AddItem(ItemID::Coin, kTestCoins);
        }
    }
    if (!_canvasScaler) _canvasScaler = findComponent<CanvasScaler>();
    if (CanvasScaler* scaler = _canvasScaler.get()) {
        glm::ivec2 screen = Canvas::screenPixels();
        if (std::optional<float> match = canvasMatchFor(screen.x, screen.y))
            scaler->matchWidthOrHeight = *match;
    }
    if (beTestControlManager && BootHooks::forceAdvertSwitches) BootHooks::forceAdvertSwitches();
}
