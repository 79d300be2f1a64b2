/*
 * Shows the offer for all roles and answers its callback at most once. Show opens the screen and
 * init resets it, which also empties m_callback, so a callback has to be set after Show to
 * survive. A successful OnBuyResult answers true and OnClose answers false, and both then hide the
 * screen through OnClose1.
 */
#include "ui/shop/gifts/ui_buy_all_star.h"

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "meta/roles/role_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"

void UIBuyAllStar::describe(Type<UIBuyAllStar>& type) {
    type.method("onClickBuy", &UIBuyAllStar::onClickBuy);
    type.method("OnClose", &UIBuyAllStar::OnClose);
    type.method("Show", &UIBuyAllStar::Show);
}
RIPPLE_TYPE(UIBuyAllStar);

void UIBuyAllStar::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void UIBuyAllStar::Show() {
    pooled_panels::showAbove(c_name);
    if (UIBuyAllStar* screen = instance.get()) screen->init();
}

void UIBuyAllStar::init() {
    object().setLocalPosition({0, 0, kDepthZ});
    m_callback = nullptr;
}

void UIBuyAllStar::onClickBuy() {
    // Emptied first, so with 3 roles two presses leave 3 entries, not 6.
    m_allStarCount.clear();
    ItemManager* items = ItemManager::instance.get();
    const int roles = RoleManager::instance().getRoleCount();
    // Entry i belongs to item 100 + i, so entry 7 is item 107. Without an item manager zeros are
    // stored, which keeps one entry per role.
    for (int i = 0; i < roles; ++i)
        m_allStarCount.push_back(items ? items->GetItem(kFirstRole + i).Count() : 0);
}

void UIBuyAllStar::OnBuyResult(bool result, int, int) {
    if (!result) return;
    CallBack_Void_B callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) callback(true);
    OnClose1();
}

void UIBuyAllStar::OnClose() {
    CallBack_Void_B callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback) callback(false);
    OnClose1();
}

void UIBuyAllStar::OnClose1() { pooled_panels::hide(c_name, false); }
