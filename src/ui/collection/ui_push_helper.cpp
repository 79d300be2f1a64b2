/*
 * Picks one collectible at random and keeps its model, bonus lines and button in step with its
 * state. `init` draws the pick through `getData` and `Refresh` redraws it, so a refresh alone
 * keeps the same collectible. The click tests the model's state again and starts the matching
 * deal. The resulting `ItemUpgradeEvent` closes the loop in `onLevelEvent`, which also draws a new
 * pick when the current one is at its maximum.
 */
#include "ui/collection/ui_push_helper.h"

#include <algorithm>

#include "engine/canvas/graphics/text.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/game_helper.h"
#include "meta/pets/pet_manager.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/front/button_pay_config.h"

void UIPushHelper::describe(Type<UIPushHelper>& type) {
    type.field("m_listTextProperty4", &UIPushHelper::m_listTextProperty4);
    type.field("m_objectProperty4", &UIPushHelper::m_objectProperty4);
    type.field("m_listTextProperty2", &UIPushHelper::m_listTextProperty2);
    type.field("m_objectProperty2", &UIPushHelper::m_objectProperty2);
    type.field("m_star4", &UIPushHelper::m_star4);
    type.field("m_star2", &UIPushHelper::m_star2);
    type.field("m_model", &UIPushHelper::m_model);
    type.field("m_buttonUnlockAndQuickUpgrade", &UIPushHelper::m_buttonUnlockAndQuickUpgrade);
    type.field("m_stringUnlock", &UIPushHelper::m_stringUnlock);
    type.field("m_stringReborn", &UIPushHelper::m_stringReborn);
    type.field("m_stringQuickUpgrade", &UIPushHelper::m_stringQuickUpgrade);
    type.field("m_stringUpgrade", &UIPushHelper::m_stringUpgrade);
    type.field("m_stringMax", &UIPushHelper::m_stringMax);
    type.field("m_behaviour", &UIPushHelper::m_behaviour);
    type.method("OnClickUnlockAndQuickUpgrade", &UIPushHelper::OnClickUnlockAndQuickUpgrade);
}
RIPPLE_TYPE(UIPushHelper);

void UIPushHelper::onEnabled() {
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &UIPushHelper::onLevelEvent));
}

void UIPushHelper::onDisabled() {
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &UIPushHelper::onLevelEvent));
}

// Unlocks and upgrades go into one pool, and each entry has the same chance: with 2 unlocks and 6
// upgrades, an unlock comes up one time in four. The fallback is the current role, and callers
// still test the result for null.
std::shared_ptr<IPayData> UIPushHelper::getData() {
    std::vector<IManager*> unlockOrder{&RoleManager::instance(), &EquipmentManage::instance(),
                                       &BackpackManager::instance(), &CompanionManager::instance()};
    std::vector<IManager*> upgradeOrder{&RoleManager::instance(), &BackpackManager::instance(),
                                        &EquipmentManage::instance(), &CompanionManager::instance()};
    // Pets are reached through a pointer that may be null, unlike the other managers; without it
    // the pool simply holds no pets.
    if (PetManager* pets = PetManager::instance.get()) {
        unlockOrder.push_back(pets);
        upgradeOrder.push_back(pets);
    }
    std::vector<PayDataPtr> candidates;
    for (IManager* manager : unlockOrder)
        for (PayDataPtr& row : GameHelper::getListAvailableUnlock(*manager))
            candidates.push_back(std::move(row));
    for (IManager* manager : upgradeOrder)
        for (PayDataPtr& row : GameHelper::getListAvailableUpgrade(*manager))
            candidates.push_back(std::move(row));
    if (candidates.empty()) return GameHelper::getDataCurrent(RoleManager::instance());
    // The result is used directly as an index, so this relies on `Random::range` leaving out its
    // upper bound.
    return candidates[static_cast<size_t>(Random::range(0, static_cast<int>(candidates.size())))];
}

void UIPushHelper::init() {
    m_data = getData();
    Refresh();
}

void UIPushHelper::Refresh() {
    // The three steps below dereference `m_data` without a test of their own, so they must be
    // called only from behind this check.
    if (!m_data) return;
    RefreshModel();
    RefreshProperty();
    RefreshButton();
}

void UIPushHelper::RefreshModel() {
    if (UIModelHelper* stage = m_model.get()) stage->init(m_data->Iitem(), false);
}

bool UIPushHelper::companionOrBackpack() const {
    const std::string tag = m_data->Iitem().tag;
    return tag == CompanionConfig::c_tag || tag == BackpackConfig::c_tag;
}

void UIPushHelper::RefreshProperty() {
    IPayData& d = *m_data;
    auto bonuses = std::dynamic_pointer_cast<IPropertyData>(m_data);
    if (!bonuses) return;
    const std::string tag = d.Iitem().tag;
    // The top level of the current stage, capped at the top of the last one. With 10 levels per
    // stage and at most 3 rebirths, 1 rebirth gives min(40, 20) = 20, and a count of 4 would still
    // give 40.
    const int stageTop = std::min(d.getMaxLevel() * (d.getRebornMaxCount() + 1),
                                  d.getMaxLevel() * (GameHelper::getRebornCount(d) + 1));
    // Line `i` shows property `i`, so the order of the labels in the list decides which bonus each
    // one carries.
    auto fill = [&](const std::vector<Ref<Text>>& lines, int level) {
        for (size_t i = 0; i < lines.size(); ++i)
            gear_page::setText(lines[i],
                               AdditionManager::instance()
                                   .GetAddition(bonuses->getPropertyDataByLevel(level, static_cast<int>(i)))
                                   .desc);
    };
    // The two values differ only for companions, whose star count comes from their config instead
    // of being the level itself.
    int level = 0;
    int stars = 0;
    // Weapons fill their own four-line block and return early; the code after the chain switches
    // to the two-line block for the other kinds.
    if (tag == EquipmentConfig::c_tag) {
        gear_page::show(m_objectProperty4, true);
        gear_page::show(m_objectProperty2, false);
        fill(m_listTextProperty4, stageTop);
        if (UILevelStar* star = m_star4.get()) star->init(stageTop);
        return;
    }
    if (tag == "role")
        level = stars = d.getMaxLevel();
    else if (tag == "pet")
        level = stars = stageTop;
    else if (tag == BackpackConfig::c_tag)
        level = stars = GameHelper::getLevel(d) + 1;
    else if (auto companion = std::dynamic_pointer_cast<CompanionConfig>(m_data)) {
        // Companions and backpacks preview the very next level, so one at level 4 shows the
        // bonuses of level 5, while roles and pets show the top of a stage.
        level = GameHelper::getLevel(d) + 1;
        stars = companion->getStarNumberByLevel(level);
    } else {
        // An unknown kind leaves both blocks as they were, since the show calls come after this
        // point.
        return;
    }
    gear_page::show(m_objectProperty4, false);
    gear_page::show(m_objectProperty2, true);
    fill(m_listTextProperty2, level);
    if (UILevelStar* star = m_star2.get()) star->init(stars);
}

void UIPushHelper::RefreshButton() {
    if (!m_buttonUnlockAndQuickUpgrade) return;
    IPayData& d = *m_data;
    const auto& button = m_buttonUnlockAndQuickUpgrade;
    auto yes = gear_page::always();
    // Ownership is tested first, because the later branches read levels that matter only for an
    // owned item. The condition handed over is the same constant one in each case, so the second
    // text stays empty.
    if (!d.isGet()) {
        gear_page::pay(button, d.getPayConfigIDUnlock(), yes, m_stringUnlock, "", TypeButtonPay::Unlock, 0);
    } else if (GameHelper::isMaxLevel(d)) {
        gear_page::free(button, yes, m_stringMax, "", TypeButtonPay::None, 0);
    } else if (GameHelper::isRebornMax(d)) {
        // Companions and backpacks are sold one level at a time here, at the price for their
        // present level; the other kinds get the quick-upgrade price.
        if (companionOrBackpack())
            gear_page::pay(button, d.getPayConfigIDUpgradeByLevel(GameHelper::getLevel(d)), yes,
                           m_stringUpgrade, "", TypeButtonPay::Upgrade, 0);
        else
            gear_page::pay(button, d.getPayConfigIDQuickUpgrade(), yes, m_stringQuickUpgrade, "",
                           TypeButtonPay::QuickUpgrade, 0);
    } else if (GameHelper::isReborn(d)) {
        // A due rebirth is paid as the upgrade from the stage's top: the button shows that price.
        gear_page::pay(button, d.getPayConfigIDUpgradeByLevel(GameHelper::getLevel(d)), yes, m_stringReborn,
                       "", TypeButtonPay::Upgrade, 0);
    } else {
        gear_page::pay(button, d.getPayConfigIDQuickReborn(), yes, m_stringReborn, "",
                       TypeButtonPay::QuickReborn, 0);
    }
}

// The state is read from `m_data` at the moment of the click, not remembered from the last button
// refresh. No callback is passed to the deals, as the redraw comes from `onLevelEvent`.
void UIPushHelper::OnClickUnlockAndQuickUpgrade() {
    if (!m_data) return;
    IPayData& d = *m_data;
    if (!d.isGet()) {
        GameHelper::dealPay(m_data, DealReason::Unlock, m_payPos, nullptr);
    } else if (GameHelper::isMaxLevel(d)) {
        return;
    } else if (GameHelper::isReborn(d)) {
        GameHelper::dealPay(m_data, DealReason::Upgrade, m_payPos, nullptr);
    } else if (!GameHelper::isRebornMax(d)) {
        // The price and target are passed explicitly so that the deal charges the quick-rebirth
        // price the button shows. If `getRebornLevel` gives 20, the deal aims at level 21.
        GameHelper::dealPay(m_data, DealReason::Upgrade, m_payPos, d.getPayConfigIDQuickReborn(),
                            GameHelper::getRebornLevel(d) + 1, nullptr);
    } else {
        GameHelper::dealPay(m_data, companionOrBackpack() ? DealReason::Upgrade : DealReason::QuickUpgrade,
                            m_payPos, nullptr);
    }
}

void UIPushHelper::onLevelEvent(const EventSender&, const ItemUpgradeEvent& evt) {
    SceneObject* host = m_behaviour.get();
    // A missing host counts as visible; only a host that is set and inactive blocks the refresh.
    if (!m_data || (host && !host->activeInHierarchy())) return;
    if (evt.itemId != m_data->Iitem().itemId) return;
    // A maxed item has nothing left to sell, so a new pick replaces it before the redraw. Other
    // upgrades keep the same item on show.
    if (GameHelper::isMaxLevel(*m_data)) m_data = getData();
    Refresh();
}
