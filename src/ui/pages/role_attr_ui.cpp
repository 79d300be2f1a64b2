/*
 * Shows one skill with its price and raises its level, either for items or for a watched advert.
 * Refresh binds the line to a RoleSkillInfo and a callback; until then skillInfo is null and a
 * press changes no level. nextPrice is the common gate: where it yields nothing, the line offers
 * no upgrade, takes no payment and starts no advert. Both click handlers end in levelUp, which
 * raises the level and then calls back with the line's index so that the owner can redraw.
 */
#include "ui/pages/role_attr_ui.h"

#include <fmt/format.h>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "meta/collection/skill_config_manager.h"
#include "meta/collection/skill_v2.h"
#include "meta/roles/role_attr.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/pages/page_sounds.h"
#include "ui/pages/reward_strip.h"
#include "ui/shop/adverts/ad_manager.h"
#include "ui/shop/adverts/ad_tip_panel.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/host/send_log_manager.h"
#include "ui/shop/prices/payment_manager.h"
#include "ui/teach/teach_panel.h"

namespace {
void show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.get()) o->setActive(shown);
}

// Without an item manager the count is 0, so a positive price then reads as not affordable.
int countOf(int itemId) {
    ItemManager* items = ItemManager::instance.get();
    return items ? items->GetItem(itemId).Count() : 0;
}

/// The price reads as what is owned over what the next level costs, "300/250", whether or not it
/// is affordable: the button's colour tells the two apart.
void showPrice(SceneObject* block, const ItemData& price) {
    if (!block) return;
    cost_view::show(block, price);
    if (SceneObject* text = block->findChild("Price"))
        if (Text* label = text->getComponent<Text>())
            label->setText(fmt::format("{}/{}", countOf(price.itemID), price.count));
}
}  // namespace

void RoleAttrUI::describe(Type<RoleAttrUI>& type) {
    type.field("contextTF", &RoleAttrUI::contextTF);
    type.field("attrName", &RoleAttrUI::attrName);
    type.field("attrIcon", &RoleAttrUI::attrIcon);
    type.field("attrLVList", &RoleAttrUI::attrLVList);
    type.field("btnUPLV", &RoleAttrUI::btnUPLV);
    type.field("upLVCost", &RoleAttrUI::upLVCost);
    type.field("btnUPLVByLost", &RoleAttrUI::btnUPLVByLost);
    type.field("upLVCostByLost", &RoleAttrUI::upLVCostByLost);
    type.field("maxLV", &RoleAttrUI::maxLV);
    type.field("btnVideo", &RoleAttrUI::btnVideo);
    type.method("OnClickToUpLV", &RoleAttrUI::OnClickToUpLV);
    type.method("OnClickToWatchVideo", &RoleAttrUI::OnClickToWatchVideo);
}
RIPPLE_TYPE(RoleAttrUI);

// The current level is the index into the price list: at level 2, entry 2 is the cost of reaching
// level 3. With MaxLevel 5 and three prices, levels 0 to 2 have a price and level 3 has none, so
// the upgrades stop there.
std::optional<ItemData> RoleAttrUI::nextPrice() const {
    if (!skillInfo || skillInfo->level >= skillInfo->MaxLevel) return std::nullopt;
    std::shared_ptr<SkillV2> skill = SkillConfigManager::getSkill(skillInfo->skillID);
    if (!skill || skillInfo->level < 0 || skillInfo->level >= static_cast<int>(skill->upLVCost().size()))
        return std::nullopt;
    return skill->upLVCost()[skillInfo->level];
}

// Keeps the address of `info`, which must stay valid until the next Refresh binds another one.
// `owned` has to be set beforehand, because the choice of button below reads it.
void RoleAttrUI::Refresh(int index, RoleSkillInfo& info, bool watchVideo, std::function<void(int)> call) {
    _index = index;
    skillInfo = &info;
    upCall = std::move(call);
    std::shared_ptr<SkillV2> skill = SkillConfigManager::getSkill(info.skillID);
    if (skill) {
        const Item item = ItemManager::CloneItem(skill->itemID, 0);
        if (Text* name = attrName.get()) name->setText(item.name);
        if (UiImage* icon = attrIcon.get()) reward_strip::setIcon(*icon, skill->itemID);
    }
    const std::optional<ItemData> price = nextPrice();
    // Past its price list a skill is at its top, whatever the role's row allows.
    const int top = price ? info.MaxLevel : std::min(info.MaxLevel, std::max(info.level, 0));
    const bool atTop = !price;
    const bool affordable = price && countOf(price->itemID) >= price->count;
    show(maxLV, atTop);
    const bool video = watchVideo && !atTop;
    show(btnVideo, video);
    // The video button takes precedence over both paid forms, so at most one of the three shows.
    // At a price of 250, holding 300 shows btnUPLV and holding 200 shows btnUPLVByLost; a role
    // that is not owned gets neither.
    show(btnUPLV, !video && !atTop && owned && affordable);
    show(btnUPLVByLost, !video && !atTop && owned && !affordable);
    if (price && affordable) {
        showPrice(upLVCost.get(), *price);
        Log::d(fmt::format("RefreshOther -> {}", ItemManager::CloneItem(price->itemID, 0).name));
    }
    if (price && !affordable) showPrice(upLVCostByLost.get(), *price);

    if (attrLVList.empty() || !attrLVList.front()) return;
    const int pips = std::max(top, info.MaxLevel);
    // The list only grows; pips a later skill does not need are hidden below. `pattern` refers to
    // the scene object and not to the list element, so it stays valid when the vector reallocates.
    while (static_cast<int>(attrLVList.size()) < pips) {
        SceneObject& pattern = *attrLVList.front();
        attrLVList.emplace_back(&clone(pattern, pattern.parent()));
    }
    for (size_t i = 0; i < attrLVList.size(); ++i) {
        SceneObject* pip = attrLVList[i].get();
        if (!pip) continue;
        // With MaxLevel 5, level 2 and seven pips in the list, pips 0 to 4 show, 0 and 1 are
        // filled, and 5 and 6 are hidden.
        pip->setActive(static_cast<int>(i) < info.MaxLevel);
        if (SceneObject* fill = pip->findChild("Fill")) fill->setActive(static_cast<int>(i) < info.level);
    }
}

// Has to follow Refresh, which writes the kind's name again each time. A skill without a name of
// its own keeps that one.
void RoleAttrUI::NameBySkill() {
    if (!skillInfo) return;
    if (std::shared_ptr<SkillV2> skill = SkillConfigManager::getSkill(skillInfo->skillID);
        skill && !skill->skillName.empty())
        if (Text* name = attrName.get()) name->setText(skill->skillName);
}

int RoleAttrUI::kindItem(const RoleSkillInfo& info) {
    std::shared_ptr<SkillV2> skill = SkillConfigManager::getSkill(info.skillID);
    return skill ? skill->itemID : -1;
}

// Checks neither price nor payment: the caller must have settled both. The level is raised before
// the callback runs, so a redraw from there already sees the new level.
void RoleAttrUI::levelUp() {
    if (!skillInfo) return;
    skillInfo->UpLV(1);  // stores the level and announces it
    if (upCall) upCall(_index);
    if (SendLogManager* logs = SendLogManager::Instance.get()) logs->SendConsumeLog();
    page_sounds::roleBuy();
}

void RoleAttrUI::OnClickToUpLV() {
    // Any press ends the teaching, even one that cannot pay.
    TeachPanel::SetEndTeach(TeachType::头盔升级);
    page_sounds::click();
    const std::optional<ItemData> price = nextPrice();
    if (!price || !owned) return;
    PaymentManager* payments = PaymentManager::Instance.get();
    // Payment comes before the level: when it is refused, the level stays as it was.
    if (!payments || !payments->UseItemsCount(*price)) return;
    levelUp();
}

void RoleAttrUI::OnClickToWatchVideo() {
    page_sounds::click();
    // Asks for no advert when there is no level left to gain.
    if (!nextPrice()) return;
    // The answer and the end of the video come later, when the line may be gone; the Ref is tested
    // before use.
    Ref<RoleAttrUI> self = this;
    ADTipPanel::Show("是否观看广告免费升级技能？", [self](bool yes) {
        ADManager* adverts = ADManager::Instance.get();
        if (!yes || !adverts) return;
        IAPRequest::SendActionLog("广告_激励_角色技能免费升级");
        adverts->SetShowWatchVideo(VideoSite::FreeRoleUpgradeVideo, false, [self] {
            RoleAttrUI* line = self.get();
            // Looked up again, since the level may have reached its top while the video ran.
            if (!line || !line->nextPrice()) return;
            line->levelUp();
            if (GameTipManager* tips = GameTipManager::Instance.get())
                tips->ShowTip("观看视频成功，技能免费升级！");
        });
    });
}
