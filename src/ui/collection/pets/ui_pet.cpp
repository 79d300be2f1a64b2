/*
 * Drives the pet screen from a single piece of state, the page index `m_index`. `m_petAtt` turns
 * it into the shown pet, and the refresh methods read that pet to fill texts, groups, buttons and
 * the model stage. Clicks either change the index and refresh, or start a deal; a deal's outcome
 * comes back through the level and count events, which refresh again. A null pet stands for the
 * package page, so each method that uses the pet has to handle null.
 */
#include "ui/collection/pets/ui_pet.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/collection/collectible_row.h"
#include "meta/game_helper.h"
#include "meta/pay/calls_manager.h"
#include "meta/pay/vip_manager.h"
#include "meta/pets/pet_attribute.h"
#include "meta/pets/pet_manager.h"
#include "ui/collection/gear/gear_page.h"
#include "ui/collection/gear/ui_collocation_button.h"
#include "ui/collection/role_stage/ui_model_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/effects/tween_position.h"
#include "ui/framework/widgets/ui_level_star.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/main/ui_main.h"
#include "ui/shop/packages/ui_package_offer.h"

namespace {
// Looked up afresh on each call and possibly null, so callers test it before use.
PetManager* pets() { return PetManager::instance.get(); }
}  // namespace

void UIPet::describe(Type<UIPet>& type) {
    type.field("m_listObjectUnlock", &UIPet::m_listObjectUnlock);
    type.field("m_listObjectUpgrade", &UIPet::m_listObjectUpgrade);
    type.field("m_labelName", &UIPet::m_labelName);
    type.field("m_listLabelUpgradeInformation", &UIPet::m_listLabelUpgradeInformation);
    type.field("m_spriteGrade", &UIPet::m_spriteGrade);
    type.field("m_buttonUnlock", &UIPet::m_buttonUnlock);
    type.field("m_stringUnlock", &UIPet::m_stringUnlock);
    type.field("m_stringUnlockMax", &UIPet::m_stringUnlockMax);
    type.field("m_buttonUpgrade", &UIPet::m_buttonUpgrade);
    type.field("m_stringUpgrade", &UIPet::m_stringUpgrade);
    type.field("m_stringUpgradeReborn", &UIPet::m_stringUpgradeReborn);
    type.field("m_stringUpgradeMax", &UIPet::m_stringUpgradeMax);
    type.field("m_buttonQuickUpgrade", &UIPet::m_buttonQuickUpgrade);
    type.field("m_stringQuickUpgrade", &UIPet::m_stringQuickUpgrade);
    type.field("m_stringQuickUpgradeMax", &UIPet::m_stringQuickUpgradeMax);
    type.field("m_buttonEvolution", &UIPet::m_buttonEvolution);
    type.field("m_stringEvolution", &UIPet::m_stringEvolution);
    type.field("m_stringEvolutionMax", &UIPet::m_stringEvolutionMax);
    type.field("m_objectUnlockMax", &UIPet::m_objectUnlockMax);
    type.field("m_objectUnlockVIP", &UIPet::m_objectUnlockVIP);
    type.field("m_objectUpgrade", &UIPet::m_objectUpgrade);
    type.field("m_objectVIP", &UIPet::m_objectVIP);
    type.field("m_objectCarry", &UIPet::m_objectCarry);
    type.field("m_spriteSkill", &UIPet::m_spriteSkill);
    type.field("m_textSkill", &UIPet::m_textSkill);
    type.field("m_labelSkillInfo", &UIPet::m_labelSkillInfo);
    type.field("m_listLevelStar", &UIPet::m_listLevelStar);
    type.field("m_modelPetButton", &UIPet::m_modelPetButton);
    type.field("m_collocationButton", &UIPet::m_collocationButton);
    type.field("m_listPosition", &UIPet::m_listPosition);
    type.field("m_objectMax", &UIPet::m_objectMax);
    type.field("m_objectInfoUnlock", &UIPet::m_objectInfoUnlock);
    type.field("m_objectInfoUpgrade", &UIPet::m_objectInfoUpgrade);
    type.field("m_stringBefore", &UIPet::m_stringBefore);
    type.field("m_stringAfter", &UIPet::m_stringAfter);
    type.field("m_listObjectReborn", &UIPet::m_listObjectReborn);
    type.method("RefreshPage", &UIPet::RefreshPage);
    type.method("OnClickUnlockPet", &UIPet::OnClickUnlockPet);
    type.method("OnClickUpgradePet", &UIPet::OnClickUpgradePet);
    type.method("OnClickQuickUpgrade", &UIPet::OnClickQuickUpgrade);
    type.method("OnClickReborn", &UIPet::OnClickReborn);
    type.method("OnClickCarry", &UIPet::OnClickCarry);
    type.method("OnClickPackage", &UIPet::OnClickPackage);
    type.method("OnClickPreviousPet", &UIPet::OnClickPreviousPet);
    type.method("OnClickNextpet", &UIPet::OnClickNextpet);
    type.method("OnClose", &UIPet::OnClose);
}
RIPPLE_TYPE(UIPet);

UIPet::UIPet() : GearScreen(&UIPet::OnClickPreviousPet, &UIPet::OnClickNextpet) {}

void UIPet::init(int index, bool animated) {
    // The index must be set before the refresh, because every refresh step finds its pet through
    // it.
    m_index = index;
    Refresh(animated, true);
}

int UIPet::getCount() const { return pets() ? pets()->getPetAttributeCount() : 0; }

bool UIPet::packageOwned() const { return CallsManager::instance().isZXJPackage(); }

// Keeps the last pet found and returns it as long as its config index equals `m_index`, so
// changing the page needs no explicit reset. A lookup that found nothing is repeated on the next
// call. The manager is tested first: without it the answer is null even when a pet is still held.
std::shared_ptr<PetAttribute> UIPet::m_petAtt() {
    if (m_index == 0 || !pets()) return nullptr;
    if (_petAtt && _petAtt->m_Config.index == m_index) return _petAtt;
    _petAtt = pets()->getPetAttributeByIndex(m_index);
    return _petAtt;
}

void UIPet::Refresh(bool isAnimation, bool) {
    // Without animation `slideIn` is not called at all, and the page is written directly.
    const bool sliding = isAnimation && gear_page::slideIn(m_listPosition);
    // The slide-in's start writes the new page; without one it is written now.
    if (!sliding) RefreshPage();
    // These four run at once even when a slide-in has started, so the buttons already belong to
    // the new index while the texts wait for the slide.
    RefreshCarry();
    RefreshButtons();
    RefreshCollection();
    RefreshReborn();
}

void UIPet::RefreshPage() {
    RefreshUnlockUpgrade();
    RefreshItem();
    RefreshModel();
}

void UIPet::RefreshModel() {
    auto pet = m_petAtt();
    // Without a pet the stage shows the gift package's item instead.
    if (UIModelHelper* stage = m_modelPetButton.get())
        stage->init(
            pet ? pet->Iitem() : CollectibleRow::inventoryItem(CallsManager::instance().getZXJPackage()),
            true);
}

// Fills the bonus lines and stars of an owned pet, and the skill block for either kind of page.
// `lines` follows the label order: entries 0 and 1 are the bonuses at the current level, entries 2
// and 3 those at the next level.
void UIPet::RefreshUnlockUpgrade() {
    auto pet = m_petAtt();
    const bool owned = pet && gear_page::owned(*pet);
    gear_page::showAll(m_listObjectUnlock, !owned);
    gear_page::showAll(m_listObjectUpgrade, owned);
    if (owned) {
        const int level = GameHelper::getLevel(*pet);
        // Levels count on through the rebirths, while the stars show the progress within one
        // stage. With a stage of 5 levels, one rebirth and level 7, `stage` is 5, so the first
        // star row gets 2 and the second gets 3.
        const int stage = GameHelper::getRebornCount(*pet) * pet->getMaxLevel();
        std::vector<std::string> lines;
        for (int i = 0; i < 2; ++i)
            lines.push_back(
                gear_page::line(m_stringBefore, gear_page::bonus(pet->getPropertyDataByLevel(level, i))));
        if (m_listLevelStar.size() > 0 && m_listLevelStar[0]) m_listLevelStar[0]->init(level - stage);
        // The block to hide at the top level has no field of its own; it is reached as the parent
        // of the third label, so moving that label in the layout changes what gets hidden.
        SceneObject* after = m_listLabelUpgradeInformation.size() > 2 && m_listLabelUpgradeInformation[2]
                                 ? m_listLabelUpgradeInformation[2]->object().parent()
                                 : nullptr;
        if (GameHelper::isMaxLevel(*pet)) {
            gear_page::show(m_objectMax, true);
            if (after) after->setActive(false);
        } else {
            for (int i = 0; i < 2; ++i)
                lines.push_back(gear_page::line(m_stringAfter,
                                                gear_page::bonus(pet->getPropertyDataByLevel(level + 1, i))));
            if (m_listLevelStar.size() > 1 && m_listLevelStar[1]) m_listLevelStar[1]->init(level - stage + 1);
            if (after) after->setActive(true);
            gear_page::show(m_objectMax, false);
        }
        // At the top level there are only two lines, so the later labels keep their old text while
        // their block is hidden. The second bound allows for a layout with fewer labels.
        for (size_t i = 0; i < lines.size() && i < m_listLabelUpgradeInformation.size(); ++i)
            gear_page::setText(m_listLabelUpgradeInformation[i], lines[i]);
    }
    const Item item =
        pet ? pet->Iitem() : CollectibleRow::inventoryItem(CallsManager::instance().getZXJPackage());
    gear_page::setSprite(m_spriteSkill, item.spriteName);
    gear_page::setText(m_textSkill, item.name);
    gear_page::setText(m_labelSkillInfo, item.description);
}

void UIPet::RefreshItem() {
    auto pet = m_petAtt();
    // A pet page ends at the `return` below; what follows it serves the package page, as well as
    // an index for which no pet is found.
    if (m_index != 0 && pet) {
        const bool owned = gear_page::owned(*pet);
        gear_page::setSprite(m_spriteGrade, pet->m_Config.gradeSpriteName);
        gear_page::setText(m_labelName, pet->Iitem().name);
        gear_page::show(m_objectInfoUnlock, !owned);
        gear_page::show(m_objectInfoUpgrade, owned);
        return;
    }
    gear_page::setText(m_labelName,
                       CollectibleRow::inventoryItem(CallsManager::instance().getZXJPackage()).name);
    // The package has no grade to show, so the image is switched off rather than given a sprite.
    if (UiImage* grade = m_spriteGrade.get()) grade->setEnabled(false);
    gear_page::show(m_objectInfoUnlock, true);
    gear_page::show(m_objectInfoUpgrade, false);
}

void UIPet::RefreshCarry() {
    auto pet = m_petAtt();
    // Offered only for an owned pet that is not the one carried now.
    gear_page::show(m_objectCarry,
                    pet && gear_page::owned(*pet) && pets() && pets()->getCurPetItemID() != pet->rowItemId());
}

void UIPet::RefreshCollection() {
    auto pet = m_petAtt();
    // -1 tells the set button that no pet is shown.
    if (UICollocationButton* set = m_collocationButton.get()) set->init(pet ? pet->rowItemId() : -1);
}

void UIPet::RefreshReborn() {
    auto pet = m_petAtt();
    // Visible only for an owned pet that has not been through a rebirth yet.
    gear_page::showAll(m_listObjectReborn,
                       pet && gear_page::owned(*pet) && GameHelper::getRebornCount(*pet) == 0);
}

// True when the current offer is bound to the shown pet and would still bring something: the pet
// is not owned, or its level is below the offer's. With an offer for level 10, a pet at level 9
// gets the badge and one at level 10 does not.
bool UIPet::vipBadge() {
    auto pet = m_petAtt();
    const VipMessage* offer = VIPManager::getBuyMessage();
    if (!pet || !offer || offer->bindItemId != pet->rowItemId()) return false;
    return !gear_page::owned(*pet) || GameHelper::getLevel(*pet) < offer->bindItemLevel;
}

// Handles four cases in turn, the first three ending in a `return`: no pet, a pet not owned, a pet
// at its top level, and an owned pet that can still rise. The unlock buttons are set up in all
// four, with a different meaning in each.
void UIPet::RefreshButtons() {
    auto pet = m_petAtt();
    const bool vip = vipBadge();
    gear_page::show(m_objectVIP, vip);
    if (!pet) {
        for (const auto& b : m_buttonUnlock)
            gear_page::free(b, gear_page::always(), "免费开启", "", TypeButtonPay::None, 0);
        gear_page::hide(m_buttonQuickUpgrade);
        gear_page::hide(m_buttonUpgrade);
        gear_page::hide(m_buttonEvolution);
        gear_page::show(m_objectVIP, false);
        return;
    }
    if (!gear_page::owned(*pet)) {
        for (const auto& b : m_buttonUnlock)
            gear_page::pay(b, pet->getPayConfigIDUnlock(), gear_page::always(), m_stringUnlock, "",
                           TypeButtonPay::None, 0);
        gear_page::hide(m_buttonQuickUpgrade);
        gear_page::hide(m_buttonUpgrade);
        gear_page::hide(m_buttonEvolution);
        gear_page::show(m_objectUpgrade, false);
        gear_page::show(m_objectUnlockVIP, vip);
        gear_page::show(m_objectUnlockMax, !vip);
        return;
    }
    PetAttribute& p = *pet;
    const int level = GameHelper::getLevel(p);
    const bool top = GameHelper::isMaxLevel(p);
    // A rebirth counts as due only below the top level, so `due` and `top` are never both true.
    const bool due = GameHelper::isReborn(p) && !top;
    const bool spent = GameHelper::isRebornMax(p);
    // The floor of 1 keeps the remainder taken below from dividing by zero.
    const int maxLevel = std::max(1, p.getMaxLevel());
    // The conditions capture their flags by value, so they do not depend on these locals after the
    // method ends. They also keep the state of this moment: a change of level shows only after
    // `RefreshButtons` runs again.
    gear_page::pay(
        m_buttonQuickUpgrade, p.getPayConfigIDQuickUpgrade(), [top, due] { return !top && !due; },
        m_stringQuickUpgrade, m_stringQuickUpgradeMax, TypeButtonPay::None, 0);
    gear_page::pay(
        m_buttonEvolution, p.getPayConfigIDQuickReborn(), [spent, due] { return !spent && !due; },
        m_stringEvolution, m_stringEvolutionMax, TypeButtonPay::QuickReborn, 0);
    // The last argument is 1 when a rebirth is due, otherwise the number of levels up to the end
    // of the stage. With stages of 5 and level 7 it is 5 - 2 = 3, which leads to level 10.
    gear_page::pay(
        m_buttonUpgrade, p.getPayConfigIDUpgradeByLevel(p.Iitem().Level()), [top] { return !top; },
        due ? m_stringUpgradeReborn : m_stringUpgrade, m_stringUpgradeMax, TypeButtonPay::Upgrade,
        due ? 1 : maxLevel - level % maxLevel);
    if (top) {
        for (const auto& b : m_buttonUnlock)
            gear_page::free(b, gear_page::always(), m_stringUnlockMax, "", TypeButtonPay::None, 0);
        gear_page::show(m_objectUpgrade, false);
        gear_page::show(m_objectUnlockVIP, false);
        gear_page::show(m_objectUnlockMax, true);
        return;
    }
    // Here the unlock buttons stand in for the rebirth: they are enabled only when one is due. The
    // groups below switch on the same flag, so either the upgrade group or the unlock group is
    // visible, not both.
    for (const auto& b : m_buttonUnlock)
        gear_page::pay(
            b, p.getPayConfigIDUpgradeByLevel(level), [due] { return due; }, m_stringUpgradeReborn, "",
            TypeButtonPay::Upgrade, 0);
    gear_page::show(m_objectUpgrade, !due);
    gear_page::show(m_objectUnlockVIP, false);
    gear_page::show(m_objectUnlockMax, due);
}

void UIPet::deal(DealReason reason) {
    // Does nothing on a page without a pet.
    if (auto pet = m_petAtt()) GameHelper::dealPay(pet, reason, PayPosCustom::宠物界面, nullptr);
}

// One button serves several states, so the reason is chosen at the click: unlock for a pet not
// owned, upgrade for an owned one below its top level, nothing at the top. The upgrade branch also
// answers the button when it offers a rebirth.
void UIPet::OnClickUnlockPet() {
    auto pet = m_petAtt();
    if (m_index == 0 || !pet) {
        SorvikLog::Log("解锁宝箱");
        return;
    }
    if (!gear_page::owned(*pet))
        deal(DealReason::Unlock);
    else if (!GameHelper::isMaxLevel(*pet))
        deal(DealReason::Upgrade);
}

void UIPet::OnClickUpgradePet() {
    // Ownership and level are tested again here, independent of the state the button was last
    // given.
    if (auto pet = m_petAtt(); pet && gear_page::owned(*pet) && !GameHelper::isMaxLevel(*pet))
        deal(DealReason::Upgrade);
}

void UIPet::OnClickQuickUpgrade() {
    auto pet = m_petAtt();
    if (!pet || !gear_page::owned(*pet) || GameHelper::isMaxLevel(*pet)) return;
    // At a stage's top the quick upgrade would aim at the level it stands on:
    // the rebirth comes first.
    if (GameHelper::isReborn(*pet)) return;
    deal(DealReason::QuickUpgrade);
}

void UIPet::OnClickReborn() {
    auto pet = m_petAtt();
    if (!pet || !gear_page::owned(*pet) || GameHelper::isRebornMax(*pet)) return;
    // Calls `dealPay` directly instead of through `deal`, because this purchase brings its own pay
    // config and target level, which `deal` has no way to pass on.
    GameHelper::dealPay(pet, DealReason::Upgrade, PayPosCustom::宠物界面, pet->getPayConfigIDQuickReborn(),
                        GameHelper::getRebornLevel(*pet) + 1, nullptr);
}

void UIPet::OnClickCarry() {
    auto pet = m_petAtt();
    if (!pet || !gear_page::owned(*pet) || !pets()) return;
    pets()->setCurPetItemID(pet->rowItemId());
    // The carry button depends on the carried id just changed, so it is refreshed here and
    // disappears for this pet.
    RefreshCarry();
}

void UIPet::OnClickPackage() {
    SorvikLog::Log("OnClickPackage");
    UIPackagePet::Show(PayPosCustom::宠物界面);
}

void UIPet::OnClickPreviousPet() {
    // The lowest page is 1 once the package is owned and 0 before that, so the package page can be
    // reached only while there is something to buy on it.
    m_index = gear_page::step(m_index, -1, packageOwned() ? 1 : 0, getCount());
    Refresh(true, true);
}

void UIPet::OnClickNextpet() {
    m_index = gear_page::step(m_index, 1, packageOwned() ? 1 : 0, getCount());
    Refresh(true, true);
}

void UIPet::OnClose() {
    pooled_panels::hide(c_name, false);
    UIMain::Show(-1);
    OnDisablef();
}

void UIPet::OnDisablef() {
    // Gives the stage an item with id 0 in place of the pet when the screen closes.
    if (UIModelHelper* stage = m_modelPetButton.get()) stage->init(Item(0), false);
}

void UIPet::onLevelEvent(const EventSender&, const ItemUpgradeEvent& evt) {
    if (!GameHelper::isOnEnable(*this)) return;
    const int id = evt.itemId;
    // Upgrade events arrive for other kinds of items too; only those tagged as pets go further.
    if (CollectibleRow::inventoryItem(id).tag != "pet" || !pets()) return;
    // The pet from the event becomes the carried one, whichever page is open. `m_petAtt` below
    // still means the pet of the open page, which may be a different one.
    pets()->setCurPetItemID(id);
    auto pet = m_petAtt();
    // On the package page there is no pet to compare: the page is refreshed as it stands.
    const bool unlocked = pet && GameHelper::getLevel(*pet) == pet->getMinLevel();
    Refresh(unlocked, true);
    // Carries the shown pet if it is owned, which then takes precedence over the id set above.
    // Without a shown pet this does nothing, and the pet from the event stays carried.
    OnClickCarry();
}

void UIPet::onCountEvent(const EventSender&, const ItemCountChangeEvent&) {
    if (!GameHelper::isOnEnable(*this)) return;
    // Any item's count can matter here, so the event's content is not read. Only the set button
    // and the buttons are redone; texts and model stay as they are, and no slide starts.
    RefreshCollection();
    RefreshButtons();
}
