/*
 * Drives the activity page's highlight and hands each activity's launch to the introduction
 * screen. Show() raises the page and restarts the highlight, a looping routine that is stopped and
 * started under one name. A click on an activity passes a launch callback along; once called, it
 * closes the page if there is one, then sets the mode and level values and enters the game. These
 * launches are static and reach the page through `instance`, which may be null.
 */
#include "ui/pages/activity/ui_activity.h"

#include "engine/animation/tween.h"
#include "engine/animation/tween_player.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_id.h"
#include "foundation/values/game_data_manager.h"
#include "meta/fishing/fish_manager.h"
#include "meta/fishing/ship_manager.h"
#include "meta/game_helper_enums.h"
#include "meta/levels/model_level_interface.h"
#include "meta/levels/model_level_manager.h"
#include "ui/collection/ui_strenthen.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/front/data_controller.h"
#include "ui/front/main/ui_main.h"
#include "ui/lucky/ui_broad_cast.h"
#include "ui/pages/activity/ui_activity_introduction.h"
#include "ui/shop/packages/ui_package_offer.h"

// The names carry no numbers, so their order has to match the enum's: Fish 0, Shoot 1, Run 2.
void describe(Enum<TypeActivity>& e) { e.sequence({"Fish", "Shoot", "Run"}); }

void UIActivity::describe(Type<UIActivity>& type) {
    type.field("m_listObjectAniamtionHide", &UIActivity::m_listObjectAniamtionHide);
    type.field("m_listObjectAnimationNotHide", &UIActivity::m_listObjectAnimationNotHide);
    type.field("m_FDuration", &UIActivity::m_FDuration);
    type.method("OnClickFish", &UIActivity::OnClickFish);
    type.method("OnClickShoot", &UIActivity::OnClickShoot);
    type.method("OnClickRun", &UIActivity::OnClickRun);
    type.method("OnClickStrenthen", &UIActivity::OnClickStrenthen);
    type.method("OnClickCompanionPackage", &UIActivity::OnClickCompanionPackage);
    type.method("OnClickRolePackage", &UIActivity::OnClickRolePackage);
    type.method("OnClickRolePackageLog", &UIActivity::OnClickRolePackageLog);
    type.method("OnClose", &UIActivity::OnClose);
    type.method("Show", &UIActivity::Show);
}
RIPPLE_TYPE(UIActivity);

namespace {
constexpr PayPosCustom kPayPos = PayPosCustom::活动界面;

/// Every template tween on `root` and below, inactive ones included.
std::vector<TweenPlayer*> tweensUnder(SceneObject& root) {
    // highlight() switches objects off before it rewinds them, so without the inactive ones their
    // tweens would be missed.
    return root.getComponentsInChildren<TweenPlayer>(Inactive::Include);
}

void restartTweens(SceneObject& root) {
    for (TweenPlayer* t : tweensUnder(root)) tween::restart(*t);
}

void rewindTweens(SceneObject& root) {
    for (TweenPlayer* t : tweensUnder(root)) tween::rewind(*t);
}
}  // namespace

void UIActivity::onDestroyed() {
    // Only the registered page clears the pointer; if a newer page has already taken it, that one
    // stays registered.
    if (instance == this) instance = nullptr;
}

void UIActivity::onEnabled() {
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &UIActivity::onItemUpgrade));
}

void UIActivity::onDisabled() {
    // Must name the same object and method as onEnabled(), since the listener is identified by
    // them.
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &UIActivity::onItemUpgrade));
}

void UIActivity::onItemUpgrade(const EventSender&, const ItemUpgradeEvent&) { RefreshAnimation(); }

void UIActivity::Show() {
    UIBroadCast::Show(-1);
    pooled_panels::show(c_name, 0);
    // The bar is shown before the page, so it has to be raised again to lie above it.
    if (UIBroadCast* bar = UIBroadCast::instance.get()) bar->setToTop();
    if (UIActivity* page = instance.get()) page->RefreshAnimation();
}

void UIActivity::RefreshAnimation() {
    // Two loops at once would undo each other's choice on the same objects, so the old one ends
    // before the new one starts.
    stop("highlight");
    start(highlight(), "highlight");
}

Routine UIActivity::highlight() {
    // Both lists share one draw, so a single entry is chosen for the whole page: 2 hiding and 3
    // staying objects make a pool of 5. The last choice is not excluded, so it may come up again.
    // The pool is copied once per start; a later change to the lists needs RefreshAnimation().
    std::vector<Ref<SceneObject>> pool = m_listObjectAniamtionHide;
    pool.insert(pool.end(), m_listObjectAnimationNotHide.begin(), m_listObjectAnimationNotHide.end());
    while (true) {
        const Ref<SceneObject> chosen =
            pool.empty() ? Ref<SceneObject>()
                         : pool[static_cast<size_t>(Random::range(0, static_cast<int>(pool.size())))];
        for (const Ref<SceneObject>& o : m_listObjectAnimationNotHide) {
            // An empty slot can be drawn too. Skipping empty entries keeps null from matching
            // null, and in that round nothing is highlighted.
            if (!o) continue;
            if (o == chosen)
                restartTweens(*o);
            else
                rewindTweens(*o);
        }
        for (const Ref<SceneObject>& o : m_listObjectAniamtionHide) {
            if (!o) continue;
            // Switched on before the restart below, so the tweens start on an active object.
            o->setActive(o == chosen);
            if (o == chosen)
                restartTweens(*o);
            else
                rewindTweens(*o);
        }
        // Read anew each round, so a changed duration counts from the next wait on.
        const float wait = m_FDuration;
        co_await seconds(wait);
    }
}

void UIActivity::OnClickFish() {
    UIActivityIntroduction::Show(TypeActivity::Fish, &UIActivity::callback_startGame);
}

void UIActivity::OnClickShoot() {
    // The introduction calls its callback without arguments, so the lambda supplies the level and
    // the mode.
    UIActivityIntroduction::Show(TypeActivity::Shoot, [] { callback_startNormal(kShootLevel, 5); });
}

void UIActivity::OnClickRun() {
    UIActivityIntroduction::Show(TypeActivity::Run, [] { callback_startNormal(kRunLevel, 3); });
}

void UIActivity::OnClickStrenthen() { UIStrenthen::Show(kPayPos, nullptr, nullptr, nullptr, false); }

void UIActivity::OnClickCompanionPackage() { UIPackageCompanion::Show(kPayPos); }

void UIActivity::OnClickRolePackage() { UIPackageRole::Show(kPayPos); }

void UIActivity::OnClose() {
    close([] { UIMain::Show(-1); }, true);
}

void UIActivity::close(const CallBack_Void& callback, bool isStopBroadCast) {
    if (isStopBroadCast) UIBroadCast::Hide();
    // Stopped before the panel is hidden, so the loop no longer switches objects on a closed page.
    stop("highlight");
    pooled_panels::hide(c_name, false);
    if (callback) callback();
}

void UIActivity::setFishVal() { ShipManager::instance().initFishCoin(static_cast<int>(kPayPos)); }

void UIActivity::setFishGameData() {
    ShipManager::instance().setCurrentShipByItemID(ShipConfig::kFirstShip);
    GameDataManager::setVal(G_DataType::Game_Mode, static_cast<int>(GameModel::捕鱼模式));
    GameDataManager::setVal(G_DataType::Game_Level, -1);
    if (ModelLevelManager* levels = ModelLevelManager::instance()) levels->setCurLevelID(-1);
    // Comes last, when the ship, mode and level are set. Without a DataController the values are
    // set but this save is skipped.
    if (DataController* root = DataController::instance.get()) root->SaveGameData();
}

void UIActivity::callback_startGame() {
    // Given to close(), this runs after the page is hidden; with no page it runs at once.
    const auto launch = [] {
        setFishVal();
        setFishGameData();
        if (ModelLevelInterface* levelMode = ModelLevelUIController::ModelLevelImpl())
            levelMode->EndEndless();
    };
    if (UIActivity* page = instance.get())
        page->close(launch, true);
    else
        launch();
}

void UIActivity::callback_startNormal(int level, int gm) {
    const auto launch = [level, gm] {
        FishManager::instance().clearFishData();
        // With a page, close() has already hidden the panel; this covers a start without one.
        pooled_panels::hide(c_name, false);
        GameDataManager::setVal(G_DataType::Game_Level, -1);
        if (ModelLevelManager* levels = ModelLevelManager::instance()) levels->setCurLevelID(level);
        GameDataManager::setVal(G_DataType::Game_Mode, gm);
        // EnterModelLevel() is given no arguments, so the level and mode have to be set before it.
        if (ModelLevelInterface* levelMode = ModelLevelUIController::ModelLevelImpl())
            levelMode->EnterModelLevel();
    };
    if (UIActivity* page = instance.get())
        page->close(launch, true);
    else
        launch();
}
