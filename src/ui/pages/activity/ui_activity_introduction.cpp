/*
 * Presents one activity and decides whether its start may go ahead. Show() opens the pooled
 * screen, init() stores the type and the launch callback and fills the widgets, and OnEnablef()
 * sets up the pop tween and the fishing helper. A click on start applies the condition of the
 * current type, and finish() then closes the screen and runs the stored launch. The used free
 * fishing starts live in a counter per day, which both the display and the start click read.
 */
#include "ui/pages/activity/ui_activity_introduction.h"

#include "engine/core/text_format.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_id.h"
#include "foundation/items/item_manager.h"
#include "meta/collection/backpack_manager.h"
#include "meta/collection/companion_manager.h"
#include "meta/collection/equipment_manage.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_config_table.h"
#include "meta/pay/pay_path.h"
#include "meta/pay/vip_manager.h"
#include "meta/roles/role_manager.h"
#include "ui/collection/ui_push_helper.h"
#include "ui/framework/dialogs/pooled_panels.h"
#include "ui/framework/effects/tween_pop.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/framework/widgets/reward_item_ui.h"
#include "ui/framework/widgets/reward_row.h"
#include "ui/front/button_pay_config.h"
#include "ui/front/data_controller.h"
#include "ui/meta/boss_system.h"
#include "ui/shop/rank/ui_rank.h"
#include "ui/shop/vip/ui_vip.h"

void UIActivityIntroduction::describe(Type<UIActivityIntroduction>& type) {
    type.field("m_type", &UIActivityIntroduction::m_type);
    type.field("m_tweenPop", &UIActivityIntroduction::m_tweenPop);
    type.field("m_listObjectActivity", &UIActivityIntroduction::m_listObjectActivity);
    type.field("m_objectHelper", &UIActivityIntroduction::m_objectHelper);
    // The fields marked required() are used further down without a null check; the other single
    // references are tested first or have a fallback.
    type.field("m_textName", &UIActivityIntroduction::m_textName).required();
    type.field("m_stringFish", &UIActivityIntroduction::m_stringFish);
    type.field("m_stringShoot", &UIActivityIntroduction::m_stringShoot);
    type.field("m_stringRun", &UIActivityIntroduction::m_stringRun);
    type.field("m_textFishCount", &UIActivityIntroduction::m_textFishCount).required();
    type.field("m_stringFishFormat", &UIActivityIntroduction::m_stringFishFormat);
    type.field("m_buttonFish", &UIActivityIntroduction::m_buttonFish).required();
    type.field("m_listRewardItem0", &UIActivityIntroduction::m_listRewardItem0);
    type.field("m_listRewardItem1", &UIActivityIntroduction::m_listRewardItem1);
    type.field("m_listRewardItem2", &UIActivityIntroduction::m_listRewardItem2);
    type.field("m_listRewardItem3", &UIActivityIntroduction::m_listRewardItem3);
    type.field("m_FOffset", &UIActivityIntroduction::m_FOffset);
    type.field("m_objectFishGame", &UIActivityIntroduction::m_objectFishGame).required();
    type.field("m_vec3One", &UIActivityIntroduction::m_vec3One);
    type.field("m_vec3Two", &UIActivityIntroduction::m_vec3Two);
    type.field("m_objectFishVIP", &UIActivityIntroduction::m_objectFishVIP).required();
    type.field("m_imageBackground", &UIActivityIntroduction::m_imageBackground);
    type.field("m_imageBackgroundRank", &UIActivityIntroduction::m_imageBackgroundRank);
    type.field("m_listObjectActivityDefault", &UIActivityIntroduction::m_listObjectActivityDefault);
    type.method("OnClose", &UIActivityIntroduction::OnClose);
    type.method("OnClickStartGame", &UIActivityIntroduction::OnClickStartGame);
    type.method("OnClickStartGameVIPFish", &UIActivityIntroduction::OnClickStartGameVIPFish);
    type.method("OnClickBossLog", &UIActivityIntroduction::OnClickBossLog);
}
RIPPLE_TYPE(UIActivityIntroduction);

void UIActivityIntroduction::onCreated() { instance = this; }

void UIActivityIntroduction::onDestroyed() {
    if (instance == this) instance = nullptr;
}

int UIActivityIntroduction::m_IFishCountMax() { return DataController::GetFishCount(); }

// Counts up: the free starts used today, not the ones left.
int UIActivityIntroduction::m_IFishCount() { return GameHelper::getCountToday(kFreeCountKey, 0); }

// Takes the new total, not a step; OnClickStartGame() passes the old count plus 1.
void UIActivityIntroduction::setFishCount(int used) { GameHelper::saveCountToday(kFreeCountKey, used); }

void UIActivityIntroduction::Show(TypeActivity type, CallBack_Void callback) {
    pooled_panels::show(c_name, 0);
    // Read only after the panel is shown, since onCreated() is what sets it. Without a screen the
    // callback is dropped and nothing launches.
    UIActivityIntroduction* screen = instance.get();
    if (!screen) return;
    screen->init(type, std::move(callback));
    // Has to follow init(), because it reads m_type to decide whether the helper is shown.
    screen->OnEnablef();
}

void UIActivityIntroduction::init(TypeActivity type, CallBack_Void callback) {
    m_type = type;
    m_callback = std::move(callback);
    // The paid start's price is the pay point's; without that row a paid start cannot be taken.
    const PayConfigItem* price = PayConfigTable::find(kFishPayPoint);
    // A copy, so the screen keeps no pointer into the pay table; an empty value makes
    // payFishStart() refuse.
    m_fishPayConfig = price ? std::optional<PayConfigItem>(*price) : std::nullopt;
    Refresh();
}

// The boss rewards are touched only for Shoot and the fish count only for Fish; for other types
// those widgets stay as they were.
void UIActivityIntroduction::Refresh() {
    RefreshName();
    RefreshIntroduction();
    RefreshBossRewards();
    RefreshFishCount();
    RefreshButton();
    RefreshBackGround();
}

void UIActivityIntroduction::RefreshName() {
    switch (m_type) {
        case TypeActivity::Fish:
            m_textName->setText(m_stringFish);
            break;
        case TypeActivity::Shoot:
            m_textName->setText(m_stringShoot);
            break;
        case TypeActivity::Run:
            m_textName->setText(m_stringRun);
            break;
    }
}

void UIActivityIntroduction::RefreshIntroduction() {
    // The position in the list must equal the enum value: entry 1 belongs to Shoot. An empty entry
    // is skipped but still takes up its position.
    for (size_t i = 0; i < m_listObjectActivity.size(); ++i)
        if (SceneObject* o = m_listObjectActivity[i].get())
            o->setActive(static_cast<int>(i) == static_cast<int>(m_type));
}

// Any number other than 0, 1 or 2 gets the last list, so there is always a list to return.
std::vector<Ref<RewardItemUI>>& UIActivityIntroduction::rewardRow(int row) {
    switch (row) {
        case 0:
            return m_listRewardItem0;
        case 1:
            return m_listRewardItem1;
        case 2:
            return m_listRewardItem2;
        default:
            return m_listRewardItem3;
    }
}

void UIActivityIntroduction::RefreshBossRewards() {
    if (m_type != TypeActivity::Shoot) return;
    const BossSystem& bosses = BossSystem::instance();
    // With 2 boss slots, rows 0 and 1 are filled and the others hidden, so nothing is left over
    // from an earlier showing; slots beyond kRewardRows are not shown. As r stays below the slot
    // count, the wrap-round in getRewardItem() never repeats a slot here.
    const int rows = std::min(bosses.getRewardCount(), kRewardRows);
    for (int r = 0; r < kRewardRows; ++r) {
        if (r < rows)
            reward_row::fill(rewardRow(r), bosses.getRewardItem(r), m_FOffset, "X{0}");
        else
            reward_row::hide(rewardRow(r));
    }
}

void UIActivityIntroduction::RefreshFishCount() {
    if (m_type != TypeActivity::Fish) return;
    const int max = m_IFishCountMax();
    const int used = m_IFishCount();
    // With a maximum of 3 and 1 used, the start is free and the text is given 2 and 3. At 3 used,
    // the text goes blank, the button gets the pay point instead of -1, the start object moves to
    // m_vec3Two and the VIP object appears. Comparing with < also covers a maximum that drops
    // below the used count.
    const bool free = used < max;
    m_textFishCount->setText(free ? text::format(m_stringFishFormat, max - used, max) : "");
    m_buttonFish->init(
        free ? -1 : kFishPayPoint, [] { return true; }, "捕鱼", "捕鱼", TypeButtonPay::None, 0);
    m_objectFishGame->setLocalPosition(free ? m_vec3One : m_vec3Two);
    m_objectFishVIP->setActive(!free);
}

void UIActivityIntroduction::RefreshButton() {}

// The rank screen's banner and the default look exclude each other. With no rank screen, or one
// that gives an empty name, the default objects are shown and the rank image is disabled.
void UIActivityIntroduction::RefreshBackGround() {
    UIRank* rank = UIRank::instance.get();
    const std::string banner = rank ? rank->getBackground() : std::string();
    const bool ranked = !banner.empty();
    if (UiImage* back = m_imageBackground.get()) back->object().setActive(!ranked);
    for (const Ref<SceneObject>& o : m_listObjectActivityDefault)
        if (o) o->setActive(!ranked);
    if (UiImage* image = m_imageBackgroundRank.get()) {
        image->setSprite(banner);
        image->setEnabled(ranked);
    }
}

void UIActivityIntroduction::OnEnablef() {
    // An assigned tween is preferred; otherwise the children are searched, including those still
    // switched off.
    TweenPop::init(m_tweenPop ? m_tweenPop.get() : getComponentInChildren<TweenPop>(Inactive::Include));
    if (UIPushHelper* helper = m_objectHelper.get()) {
        // Set for each showing, because the pooled screen may have been opened for another
        // activity before. The helper is made active before its init() runs.
        helper->object().setActive(m_type == TypeActivity::Fish);
        if (m_type == TypeActivity::Fish) helper->init();
    }
}

void UIActivityIntroduction::OnDisablef() {
    if (UIPushHelper* helper = m_objectHelper.get()) helper->object().setActive(false);
}

void UIActivityIntroduction::OnClose() {
    pooled_panels::hide(c_name, false);
    OnDisablef();
}

bool UIActivityIntroduction::payFishStart() {
    // The && stops at a missing price, so the empty optional is not read and no payment is tried.
    return m_fishPayConfig && PayPath::pay(ItemID::Diamond, m_fishPayConfig->priceInDiamond);
}

// Each case either breaks, which leads to finish(), or returns, which leaves the screen open and
// its callback unused.
void UIActivityIntroduction::OnClickStartGame() {
    switch (m_type) {
        case TypeActivity::Shoot: {
            ItemManager* items = ItemManager::instance.get();
            // A missing item manager is treated like too few levels: the tip is shown, if there is
            // a tip manager, and nothing starts.
            if (!items || items->GetItem(ItemID::GameLevel).Count() < kShootNeedsLevels) {
                if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip(kShootLockedTip);
                return;
            }
            break;
        }
        case TypeActivity::Fish:
            // The counter is read again at the click rather than taken from the display. With a
            // maximum of 3 and 2 used, this start writes 3 and is free; the next one has to be
            // paid. A paid start leaves the counter alone, and a failed payment ends here.
            if (m_IFishCount() < m_IFishCountMax())
                setFishCount(m_IFishCount() + 1);
            else if (!payFishStart())
                return;
            break;
        case TypeActivity::Run:
            break;
    }
    finish();
}

void UIActivityIntroduction::OnClickStartGameVIPFish() {
    // A VIP start neither uses up a free start nor pays. Others are sent to the VIP screen, while
    // this one stays open and keeps its callback.
    if (!VIPManager::isVip()) {
        UIVIP::Show(PayPosCustom::捕鱼争霸赛详情界面, -1, 500);
        return;
    }
    finish();
}

void UIActivityIntroduction::finish() {
    // The launch may load a scene; it runs once the screen is closed.
    CallBack_Void launch = m_callback;
    // `launch` is a copy, so the call below does not depend on what closing does to the screen's
    // own callback. An empty callback just closes the screen.
    OnClose();
    if (launch) launch();
}

// Picks what to offer for the current activity: an available unlock of the matching kind, else an
// available upgrade, else the current role. Fish draws on the backpack, Shoot on equipment and Run
// on companions.
std::shared_ptr<IPayData> UIActivityIntroduction::callback_showItem() const {
    IManager* kind = nullptr;
    switch (m_type) {
        case TypeActivity::Fish:
            kind = &BackpackManager::instance();
            break;
        case TypeActivity::Shoot:
            kind = &EquipmentManage::instance();
            break;
        case TypeActivity::Run:
            kind = &CompanionManager::instance();
            break;
    }
    // Still null only when m_type holds none of the three values.
    if (!kind) return GameHelper::getDataCurrent(RoleManager::instance());
    std::vector<PayDataPtr> list = GameHelper::getListAvailableUnlock(*kind);
    // Upgrades are considered only when nothing can be unlocked, so the two kinds are never mixed
    // in one draw.
    if (list.empty()) list = GameHelper::getListAvailableUpgrade(*kind);
    if (list.empty()) return GameHelper::getDataCurrent(RoleManager::instance());
    // The list has at least one entry here. With 4 entries the index must lie in 0 to 3, so this
    // relies on range() leaving out its upper bound.
    return list[static_cast<size_t>(Random::range(0, static_cast<int>(list.size())))];
}
