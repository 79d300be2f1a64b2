/*
 * Shows one drop on a pooled page and hands out what it holds. Show brings the panel up and passes
 * the type to the live instance, where ShowPage draws the reward before refreshing, because the
 * refresh prints the drawn itemId and rewardCount. Coins and props are paid by GetReward, while
 * results of a purchase arrive in OnGiftResult and OnPayResult. Each completed path ends in
 * OnClose, which hides the pooled panel.
 */
#include "ui/levels/drop_box_ui.h"

#include <array>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "meta/game_helper.h"
#include "meta/pets/pet_attribute.h"
#include "meta/pets/pet_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/panels/ui_manager.h"

namespace {

constexpr std::array kProps{ItemID::Shield, ItemID::DoubleCoin, ItemID::Magnet, ItemID::Grass, ItemID::Boomb};
constexpr int kLeastCoins = 90, kMostCoins = 110;
constexpr const char* kFreeText = "恭喜你，可以免费领取幸运大礼包！";

void setActive(const Ref<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}

std::string itemName(int id) {
    ItemManager* items = ItemManager::instance.get();
    return items ? items->GetItem(id).name : std::string();
}

void tip(const std::string& text) {
    if (UIManager* ui = UIManager::instance.get()) ui->showAlertTip(text);
}

}  // namespace

void DropBoxUI::describe(Type<DropBoxUI>& type) {
    type.field("rlSingle", &DropBoxUI::rlSingle);
    type.field("spSingleLogo", &DropBoxUI::spSingleLogo);
    type.field("labSingleNum", &DropBoxUI::labSingleNum);
    type.field("labDesc", &DropBoxUI::labDesc);
    type.field("rlDiamondPay", &DropBoxUI::rlDiamondPay);
    type.field("rlPetGift", &DropBoxUI::rlPetGift);
    type.method("GetReward", &DropBoxUI::GetReward);
    type.method("OnClose", &DropBoxUI::OnClose);
}
RIPPLE_TYPE(DropBoxUI);

void DropBoxUI::onDestroyed() {
    // A newer page may already have put itself into instance, so only the page still registered
    // there clears it.
    if (instance == this) instance = nullptr;
}

void DropBoxUI::Show(DropType type, PayPos pos) {
    pooled_panels::show(Name, kDepth);
    // The instance is read after the panel is shown, since a page registers itself only when it is
    // created.
    if (DropBoxUI* page = instance.get()) page->ShowPage(type, pos);
}

void DropBoxUI::ShowPage(DropType type, PayPos pos) {
    mPos = pos;
    mType = type;
    CalcReward();
    RefreshPage();
}

void DropBoxUI::CalcReward() {
    if (mType == DropType::Prop) itemId = int(kProps[size_t(Random::range(0, int(kProps.size())))]);
    // The upper bound of the integer range is exclusive, hence the + 1 that lets 110 come up. The
    // prop index above relies on the same rule: five props give 0 to 4.
    if (mType == DropType::Coin) rewardCount = Random::range(kLeastCoins, kMostCoins + 1);
}

void DropBoxUI::RefreshPage() {
    const bool single = mType == DropType::Coin || mType == DropType::Prop;
    setActive(rlSingle, single);
    setActive(rlDiamondPay, mType == DropType::Diamond_Pay);
    setActive(rlPetGift, mType == DropType::PetGift);
    ItemManager* items = ItemManager::instance.get();
    // A coin drop draws no itemId, and the field may still hold the prop of an earlier showing, so
    // the coin id is chosen here explicitly.
    const int shown = mType == DropType::Coin ? int(ItemID::Coin) : itemId;
    if (single) {
        GameHelper::SetSpriteCustom(spSingleLogo.get(), items ? items->GetItem(shown).spriteName : "");
        if (Text* count = labSingleNum.get())
            count->setText("x" + std::to_string(mType == DropType::Coin ? rewardCount : 1));
    }
    if (Text* desc = labDesc.get())
        desc->setText(single                           ? kFreeText
                      : mType == DropType::Diamond_Pay ? "点击领取即可领取钻石礼包！"
                                                       : "点击领取即可领取宠物礼包！");
}

// The amounts come from the last CalcReward, so the player gets exactly what the page displayed.
// For the two gift types nothing is granted and the page stays open.
void DropBoxUI::GetReward() {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    if (mType == DropType::Prop) {
        items->AddItem(itemId, 1);
        tip("获得1个" + itemName(itemId));
        OnClose();
    } else if (mType == DropType::Coin) {
        items->AddItem(ItemID::Coin, rewardCount);
        tip("获得" + std::to_string(rewardCount) + "金币");
        OnClose();
    }
}

void DropBoxUI::OnGiftResult(bool result, int, int) {
    if (!result) return;
    ItemManager* items = ItemManager::instance.get();
    PetManager* pets = PetManager::instance.get();
    if (!items || !pets) return;
    for (int i = 0; i < pets->getPetAttributeCount(); ++i) {
        const int id = PetManager::kFirstPet + i;
        // Pets already owned are not added a second time, so their count stays as it was.
        if (items->GetItem(id).Count() < 1) items->AddItem(id, 1);
        std::shared_ptr<PetAttribute> pet = pets->GetPetAttribute(id);
        const int least = pet ? pet->getMinLevel() : 1;
        // Levels are only raised: with a least level of 1 a pet at 0 goes to 1, while one at 4
        // keeps its 4.
        if (items->GetItem(id).Level() < least) items->UpgradeItemTo(id, least);
    }
    // A negative id means no pet is on board; a pet the player has already placed there is kept.
    if (pets->m_OnBoatPetId() < 0) pets->setOnBoatPetId(PetManager::kFirstPet);
    OnClose();
}

// A failed payment leaves the page open, so the player can try again.
void DropBoxUI::OnPayResult(bool result, int, int) {
    if (result) OnClose();
}

void DropBoxUI::OnClose() { pooled_panels::hide(Name, false); }
