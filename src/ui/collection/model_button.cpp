/*
 * Offers one item picked at random. `init` pools the candidates of all kinds, keeps one in
 * `m_data` and calls `Refresh`, which only draws. An upgrade event runs `init` again if it
 * concerns the item on offer; upgrades of other items leave the offer alone. A click hands the
 * same `m_data` to the popup, so both speak of the same item.
 */
#include "ui/collection/model_button.h"

#include <vector>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/collection/equipment_manage.h"
#include "meta/game_helper.h"
#include "meta/pets/pet_manager.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/collection/ui_strenthen.h"

void ModelButton::describe(Type<ModelButton>& type) {
    type.field("m_imageIcon", &ModelButton::m_imageIcon);
    type.field("m_textDescription", &ModelButton::m_textDescription);
    type.field("m_textName", &ModelButton::m_textName);
    type.field("m_textButton", &ModelButton::m_textButton);
    type.field("m_stringUnlock", &ModelButton::m_stringUnlock);
    type.field("m_stringUpgrade", &ModelButton::m_stringUpgrade);
    type.field("m_stringUpgradeMax", &ModelButton::m_stringUpgradeMax);
    type.field("m_payPos", &ModelButton::m_payPos);
    type.method("init", &ModelButton::init);
    type.method("Refresh", &ModelButton::Refresh);
    type.method("OnClickUnlockRebornUpgrade", &ModelButton::OnClickUnlockRebornUpgrade);
}
RIPPLE_TYPE(ModelButton);

void ModelButton::onEnabled() {
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &ModelButton::onItemUpgrade));
    init();
}

void ModelButton::onDisabled() {
    // Has to name the same object and method as `onEnabled` for the removal to match.
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &ModelButton::onItemUpgrade));
}

void ModelButton::init() {
    std::vector<IManager*> kinds{&EquipmentManage::instance()};
    // The pet manager may be absent; pets are then left out of both the pool and the fallback.
    if (PetManager* pets = PetManager::instance.get()) kinds.push_back(pets);
    kinds.push_back(&BackpackManager::instance());
    std::vector<PayDataPtr> candidates;
    for (IManager* kind : kinds) {
        for (PayDataPtr& data : GameHelper::getListAvailableUnlock(*kind))
            candidates.push_back(std::move(data));
        for (PayDataPtr& data : GameHelper::getListAvailableUpgrade(*kind))
            candidates.push_back(std::move(data));
    }
    // With everything at its top the button still offers one of them.
    if (candidates.empty())
        for (IManager* kind : kinds)
            for (PayDataPtr& data : kind->IData())
                if (data) candidates.push_back(std::move(data));
    // One draw over the merged pool, so a kind with more entries has more chances. With 8
    // candidates the index has to lie in 0 to 7, which relies on the upper bound of
    // `Random::range` being exclusive. With none, `m_data` becomes null.
    m_data = candidates.empty() ? nullptr : candidates[size_t(Random::range(0, int(candidates.size())))];
    Refresh();
}

void ModelButton::Refresh() {
    // Without an offer the widgets keep what they last showed.
    if (!m_data) return;
    const Item item = m_data->Iitem();
    gear_page::setSprite(m_imageIcon, item.spriteName);
    gear_page::setText(m_textDescription, item.description);
    gear_page::setText(m_textName, item.name);
    if (!m_textButton) return;
    const bool owned = gear_page::owned(*m_data);
    // Ownership is tested first, so an item not yet owned gets the unlock text whatever its level;
    // the top-level test only divides owned items.
    gear_page::setText(m_textButton, !owned                            ? m_stringUnlock
                                     : GameHelper::isMaxLevel(*m_data) ? m_stringUpgradeMax
                                                                       : m_stringUpgrade);
}

void ModelButton::OnClickUnlockRebornUpgrade() {
    UIStrenthen::Show(m_payPos, m_data, nullptr, nullptr, false);
}

void ModelButton::onItemUpgrade(const EventSender&, const ItemUpgradeEvent& evt) {
    if (m_data && evt.itemId == m_data->Iitem().itemId) init();
}
