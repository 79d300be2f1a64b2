/*
 * Lays out one page of the store's items in a grid of reused cells and turns the pages in a ring.
 * Show brings the panel up and init goes back to the first page, while the arrows change m_index;
 * each of these ends in Refresh, which rebuilds the page from StoreManager and m_index. While the
 * panel is enabled, item events run Refresh as well, without changing the page. Cells are cloned
 * on demand from the first one and then kept.
 */
#include "ui/shop/store/store_ui.h"

#include <algorithm>

#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/framework/widgets/ui_position_point.h"
#include "ui/front/store_manager.h"
#include "ui/shop/store/store_item_ui.h"

void StoreUI::describe(Type<StoreUI>& type) {
    type.field("m_listStoreItem", &StoreUI::m_listStoreItem);
    type.field("m_positonPoint", &StoreUI::m_positonPoint);
    type.field("m_listObjectLeftRight", &StoreUI::m_listObjectLeftRight);
    type.field("m_width", &StoreUI::m_width);
    type.field("m_height", &StoreUI::m_height);
    type.field("m_intervalX", &StoreUI::m_intervalX);
    type.field("m_intervalY", &StoreUI::m_intervalY);
    type.field("m_storeRewardItemDelay", &StoreUI::m_storeRewardItemDelay);
    type.field("m_tweenPop", &StoreUI::m_tweenPop);
    type.method("OnClickPrevious", &StoreUI::OnClickPrevious);
    type.method("OnClickNext", &StoreUI::OnClickNext);
    type.method("OnClose", &StoreUI::OnClose);
}
RIPPLE_TYPE(StoreUI);

void StoreUI::onCreated() {
    instance = this;
    GameEventDispatcher::addListener<ItemUpgradeEvent>(OnGameEvent(this, &StoreUI::onItemUpgrade));
    GameEventDispatcher::addListener<ItemCountChangeEvent>(OnGameEvent(this, &StoreUI::onItemCountChange));
}

void StoreUI::onDestroyed() {
    GameEventDispatcher::removeListener<ItemUpgradeEvent>(OnGameEvent(this, &StoreUI::onItemUpgrade));
    GameEventDispatcher::removeListener<ItemCountChangeEvent>(OnGameEvent(this, &StoreUI::onItemCountChange));
    if (instance == this) instance = nullptr;
}

void StoreUI::onItemUpgrade(const EventSender&, const ItemUpgradeEvent&) {
    if (GameHelper::isOnEnable(*this)) Refresh();
}

void StoreUI::onItemCountChange(const EventSender&, const ItemCountChangeEvent& evt) {
    // BindItem looks at owned counts for packages alone, so the counts of other items leave the
    // page as it is.
    if (GameHelper::isOnEnable(*this) && ItemManager::CloneItem(evt.itemId, 0).tag == "package") Refresh();
}

void StoreUI::onEnabled() {
    // Opened by name too, not only through `Show`: lay out the page it was left on.
    Refresh();
}

void StoreUI::Show() {
    // Above every panel shown, not only the top one: opened from the role main panel, the model
    // stage's figures stand some 400 in front of their own depth and would cover the store.
    pooled_panels::showAbove(c_name);
    // onCreated sets instance, so the panel has to be shown before it can be asked for here.
    if (StoreUI* store = instance.get()) store->init();
}

void StoreUI::init() {
    if (TweenPop* pop = m_tweenPop.get()) pop->init();
    m_index = 0;
    Refresh();
}

int StoreUI::pageCount() const {
    // Never below 1, so the division holds for a zero width or height. Five items on a 2 × 2 page
    // give 1 + 1 = 2 pages; an empty store gives 0.
    const int size = std::max(1, m_width * m_height);
    const int count = StoreManager::instance().getCount();
    return count / size + (count % size != 0 ? 1 : 0);
}

StoreItemUI* StoreUI::cell(size_t index) {
    if (m_listStoreItem.empty() || !m_listStoreItem.front()) return nullptr;
    const SceneObject& first = m_listStoreItem.front()->object();
    // The template's place is read once, before Refresh moves any cell, and stays the origin of
    // every later layout.
    if (!firstTaken_) {
        m_vec3First = first.localPosition();
        firstTaken_ = true;
    }
    // first refers to the scene object, not to its slot in the list, so it stays valid while the
    // list grows.
    while (m_listStoreItem.size() <= index) {
        SceneObject& copy = clone(first, first.parent());
        copy.setLocalScale(first.localScale());
        copy.setLocalRotation(first.localRotation());
        m_listStoreItem.emplace_back(copy.getComponent<StoreItemUI>());
    }
    return m_listStoreItem[index].get();
}

void StoreUI::Refresh() {
    const StoreManager& store = StoreManager::instance();
    const int size = std::max(1, m_width * m_height);
    const int width = std::max(1, m_width);
    const int from = m_index * size;
    const int to = std::min(store.getCount(), (m_index + 1) * size);
    int k = 0;
    for (int i = from; i < to; ++i, ++k) {
        StoreItemUI* item = cell(static_cast<size_t>(k));
        if (!item) break;
        // With width 2 and the default intervals, k = 3 lands in column 1, row 1, at the origin
        // plus (300, -300).
        item->object().setLocalPosition(m_vec3First + glm::vec3(m_intervalX * static_cast<float>(k % width),
                                                                m_intervalY * static_cast<float>(k / width),
                                                                0));
        item->BindItem(store.getStoreItemByIndex(i));
        // The delay grows with the index in the whole store: at 0.05 s, item 0 waits 0.1 s and
        // item 3 waits 0.25 s.
        if (TweenPop* pop = item->tweenPop.get())
            pop->delay = m_storeRewardItemDelay * static_cast<float>(i + 2);
    }
    for (size_t j = static_cast<size_t>(std::max(k, 0)); j < m_listStoreItem.size(); ++j)
        if (StoreItemUI* item = m_listStoreItem[j].get()) item->object().setActive(false);
    if (UIPositionPoint* dots = m_positonPoint.get()) dots->init(m_index, pageCount());
    for (const Ref<SceneObject>& arrow : m_listObjectLeftRight)
        if (SceneObject* a = arrow.get()) a->setActive(store.getCount() > size);
}

void StoreUI::OnClickPrevious() {
    const int pages = pageCount();
    // With no pages, stepping back from 0 would set m_index to -1, and Refresh would ask for items
    // from a negative index.
    if (pages == 0) return;
    m_index = m_index == 0 ? pages - 1 : m_index - 1;
    Refresh();
}

void StoreUI::OnClickNext() {
    const int pages = pageCount();
    if (pages == 0) return;
    m_index = m_index >= pages - 1 ? 0 : m_index + 1;
    Refresh();
}

void StoreUI::OnClose() { pooled_panels::hide(c_name, false); }
