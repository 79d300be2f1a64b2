/*
 * Runs the role, companion and pet package popups on one base, each with its own package, sound
 * and template name. Opening shows the panel and then calls init, which stores the opener's
 * settings, fetches the row and redraws. Whether the package is owned is asked anew at each redraw
 * and each buy click, and it decides both the texts shown and whether a payment may start.
 */
#include "ui/shop/packages/ui_package_offer.h"

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/game_helper.h"
#include "meta/music_manager.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/shop/offers/reward_time_item_button.h"
#include "ui/shop/packages/package_manager.h"
#include "ui/tasks/model_level_reward_button.h"

void UIPackageOffer::describe(Type<UIPackageOffer>& type) {
    type.field("m_objectIsNotGet", &UIPackageOffer::m_objectIsNotGet);
    type.field("m_textIsGet", &UIPackageOffer::m_textIsGet);
    type.field("m_stringGet", &UIPackageOffer::m_stringGet);
    type.field("m_stringNotGet", &UIPackageOffer::m_stringNotGet);
    type.field("m_obejctRewardItem", &UIPackageOffer::m_obejctRewardItem);
    type.field("m_objectRewardLevel", &UIPackageOffer::m_objectRewardLevel);
    type.field("m_payConfig", &UIPackageOffer::m_payConfig);
    type.field("m_textPayfig", &UIPackageOffer::m_textPayfig);
    type.field("m_stringFormat", &UIPackageOffer::m_stringFormat);
    type.method("OnClickBuy", &UIPackageOffer::OnClickBuy);
    type.method("OnClose", &UIPackageOffer::OnClose);
}

void UIPackageRole::describe(Type<UIPackageRole>& type) { type.base<UIPackageOffer>(); }
RIPPLE_TYPE(UIPackageRole);
void UIPackageCompanion::describe(Type<UIPackageCompanion>& type) { type.base<UIPackageOffer>(); }
RIPPLE_TYPE(UIPackageCompanion);
void UIPackagePet::describe(Type<UIPackagePet>& type) { type.base<UIPackageOffer>(); }
RIPPLE_TYPE(UIPackagePet);

// The popup is passed as a function, not a pointer, because it may come into being only when the
// panel is shown; `current` is therefore called after showAbove. If it gives null, the settings
// are dropped.
void UIPackageOffer::open(const char* name, UIPackageOffer* (*current)(), PayPosCustom payPos,
                          const RewardTimeItem* rewardTimeItem, ModelLevelReward* reward, int level) {
    pooled_panels::showAbove(name);
    if (UIPackageOffer* popup = current()) popup->init(payPos, rewardTimeItem, reward, level);
}

void UIPackageRole::playSound() const {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayPackageRole();
}
void UIPackageCompanion::playSound() const {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayPackageCompanon();
}
void UIPackagePet::playSound() const {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayPackagePet();
}

void UIPackageOffer::init(PayPosCustom payPos, const RewardTimeItem* rewardTimeItem, ModelLevelReward* reward,
                          int level) {
    m_payPos = payPos;
    // The row must be in place before Refresh, since owned() reads it there to choose the texts
    // and the visible objects.
    m_config = PackageManager::instance().getPackage(getItemID());
    playSound();
    m_rewardTimeItem = rewardTimeItem;
    m_levelReward = reward;
    m_level = level;
    Refresh();
}

// A package without a row counts as not owned, so the popup shows its selling state; OnClickBuy
// tests the row separately.
bool UIPackageOffer::owned() const { return m_config && m_config->isGet(); }

void UIPackageOffer::Refresh() {
    RefreshGet();
    RefreshText();
    RefreshRewardButton();
    RefreshPrice();
}

void UIPackageOffer::RefreshGet() {
    const bool notOwned = !owned();
    for (const Ref<SceneObject>& o : m_objectIsNotGet)
        if (SceneObject* s = o.get()) s->setActive(notOwned);
}

void UIPackageOffer::RefreshText() {
    Text* label = m_textIsGet.get();
    if (!label) return;
    // The two strings read the other way round from their names: m_stringNotGet is shown once the
    // package is owned, m_stringGet while it can still be bought. Only the latter is subject to
    // the special caption.
    label->setText(owned() ? m_stringNotGet : PackageConfigUI::buyCaption(m_stringGet));
}

// Each reward button appears only when the opener passed its data. With a null reward the button
// is switched off and its init is not called, so nothing is drawn from an earlier opening.
void UIPackageOffer::RefreshRewardButton() {
    if (RewardTimeItemButton* b = m_obejctRewardItem.get()) {
        b->object().setActive(m_rewardTimeItem != nullptr);
        if (m_rewardTimeItem) b->init(m_rewardTimeItem);
    }
    if (ModelLevelRewardButton* b = m_objectRewardLevel.get()) {
        b->object().setActive(m_levelReward != nullptr);
        if (m_levelReward) b->init(m_levelReward, m_level);
    }
}

// The amount comes from m_payConfig, which is bound as a template field, and not from the row's
// unlockPayID. A new price therefore has to be set in both places.
void UIPackageOffer::RefreshPrice() {
    if (Text* label = m_textPayfig.get())
        label->setText(PackageConfigUI::priceLine(m_stringFormat, m_payConfig.priceInMoney));
}

void UIPackageOffer::OnClose() { pooled_panels::hide(templateName(), false); }

void UIPackageOffer::OnClickBuy() {
    // Without a row there is nothing to sell; an owned package is not sold twice.
    if (!m_config || owned()) return;
    Ref<UIPackageOffer> self(this);
    // The result is not looked at: the popup closes after a failed payment too. The contents are
    // granted by the row's dealSuccess, not here.
    GameHelper::dealPay(m_config, DealReason::Unlock, m_payPos, [self](bool) {
        if (self) self->OnClose();
    });
}
