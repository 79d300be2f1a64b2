/*
 * Shows the gift page for one kind of gift and holds the handler that hands out its items. Show
 * opens the pooled page and passes the kind to ShowPage, which stores it, sets the finger hint and
 * the caption, and lets RefreshPage request the picture. The stored mType later decides what
 * OnBuyResult grants, so it must be set before a result arrives. OnBuyResult answers true on
 * success, OnClose answers false, and both hide the page.
 */
#include "ui/shop/gifts/gift_ui.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/tables/file_util.h"
#include "meta/pay/calls_manager.h"
#include "meta/pets/pet_manager.h"
#include "meta/roles/rider.h"
#include "meta/roles/rider_manager.h"
#include "meta/roles/role_attr.h"
#include "meta/roles/role_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/ui_util.h"
#include "ui/front/data_controller.h"

namespace {
// Item ids run on from these numbers by index: pet index 2 is item 33, role index 7 is item 107.
constexpr int kFirstPet = 31, kFirstRole = 100;
// Must match the name under which describe registers the method.
constexpr const char* kShowCloseBtn = "ShowCloseBtn";

/// Owns the item, at its first level at least.
void grantAtLeast(ItemManager& items, int itemId, int minLevel) {
    // An item already held is not added a second time, so repeating the grant does not raise the
    // count.
    if (items.GetItem(itemId).Count() < 1) items.AddItem(itemId, 1);
    // The item is asked for again, so the test sees its level after the add. Levels only go up:
    // with minLevel 1, an item at level 3 stays at 3.
    if (items.GetItem(itemId).Level() < minLevel) items.UpgradeItemTo(itemId, minLevel);
}
}  // namespace

void describe(Enum<GiftType>& e) {
    e.value("Pet", GiftType::Pet)
        .value("Role", GiftType::Role)
        .value("Rider", GiftType::Rider)
        .value("Prop", GiftType::Prop)
        .value("ZJGift", GiftType::ZJGift);
}

void GiftUI::describe(Type<GiftUI>& type) {
    type.field("texture", &GiftUI::texture);
    type.field("rlClose", &GiftUI::rlClose);
    type.field("rlFinger", &GiftUI::rlFinger);
    type.field("labBtn", &GiftUI::labBtn);
    type.method("OnBuy", &GiftUI::OnBuy);
    type.method("OnClose", &GiftUI::OnClose);
    type.method("ShowCloseBtn", &GiftUI::ShowCloseBtn);
}
RIPPLE_TYPE(GiftUI);

void GiftUI::onCreated() { instance = this; }

void GiftUI::onDestroyed() {
    if (instance == this) instance = nullptr;
}

void GiftUI::Show(GiftType giftType, CallBack_Void_B call, bool finger) {
    pooled_panels::show(std::string(Name), 0);
    if (GiftUI* page = instance.get()) page->ShowPage(giftType, std::move(call), finger);
}

void GiftUI::ShowPage(GiftType type, CallBack_Void_B call, bool finger) {
    mType = type;
    callback = std::move(call);
    // Either source is enough: the caller's wish or the DataController's setting.
    if (SceneObject* hint = rlFinger.get())
        hint->setActive(finger || DataController::GetShowFingerInButton(false));
    // The general caption goes in before RefreshPage, which replaces it on the ZJGift page; the
    // other way round that page would lose its own text.
    if (Text* caption = labBtn.get()) caption->setText(UIUtil::getPushBuyBtnText());
    RefreshPage();
}

const char* GiftUI::textureName(GiftType type) {
    switch (type) {
        case GiftType::Pet:
            return "petgift";
        case GiftType::Role:
            return "rolegift";
        case GiftType::Rider:
            return "ridergift";
        case GiftType::Prop:
            return "propgift";
        case GiftType::ZJGift:
            // Differs from the Rider kind's name only in the capital G, so the case matters.
            return "riderGift";
    }
    return "";
}

void GiftUI::RefreshPage() {
    FillTexture(textureName(mType));
    if (mType != GiftType::ZJGift) return;
    // Reads "already claimed" when isZXJPackage is true, otherwise "open now".
    if (Text* caption = labBtn.get())
        caption->setText(CallsManager::instance().isZXJPackage() ? "已领取" : "立即拆开");
}

void GiftUI::FillTexture(const std::string& name) {
    // The picture may arrive after the page is destroyed; the Ref lets the callback notice that
    // and do nothing.
    Ref<GiftUI> self = this;
    FileUtil::getImg(name, [self](std::shared_ptr<Texture> ret, bool dirty) {
        if (GiftUI* page = self.get()) page->OnLoadResResult(std::move(ret), dirty);
    });
}

void GiftUI::OnBuyResult(bool result, int, int) {
    // A failed purchase leaves the page open and the callback unanswered, so the player can still
    // close it.
    if (!result) return;
    if (ItemManager* items = ItemManager::instance.get()) {
        // Prop and ZJGift match no branch: they grant nothing here and go straight to the answer.
        if (mType == GiftType::Rider) {
            RiderManager& riders = RiderManager::instance();
            // Ids are tried one after another from kFirstRider, and an id without a rider entry is
            // skipped. Each rider brings its own minLevel, so one call can raise different riders
            // to different levels.
            for (int i = 0; i < riders.getRiderCount(); ++i)
                if (auto rider = riders.getRider(RiderManager::kFirstRider + i))
                    grantAtLeast(*items, RiderManager::kFirstRider + i, rider->minLevel);
        } else if (mType == GiftType::Role) {
            RoleManager& roles = RoleManager::instance();
            for (int i = 0; i < roles.getRoleCount(); ++i)
                if (auto role = roles.getRoleAttr(kFirstRole + i))
                    grantAtLeast(*items, kFirstRole + i, role->minLevel);
        } else if (mType == GiftType::Pet) {
            if (const PetManager* pets = PetManager::instance.get())
                for (int i = 0; i < pets->PetCount(); ++i)
                    if (const PetConfig* pet = pets->getPetConfigByItemID(kFirstPet + i))
                        grantAtLeast(*items, kFirstPet + i, pet->minLevel);
        }
    }
    if (callback) callback(true);
    pooled_panels::hide(std::string(Name), false);
}

void GiftUI::OnClose() {
    // Drops a delayed ShowCloseBtn call that is still waiting, so it cannot turn the close button
    // on after the page has gone.
    cancelInvoke(kShowCloseBtn);
    // Moved out and emptied before the call, so a second close finds nothing to answer.
    CallBack_Void_B call = std::move(callback);
    callback = nullptr;
    if (call) call(false);
    pooled_panels::hide(std::string(Name), false);
}

void GiftUI::ShowCloseBtn() {
    if (SceneObject* close = rlClose.get()) close->setActive(true);
}
