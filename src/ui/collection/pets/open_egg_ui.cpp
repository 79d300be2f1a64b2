/*
 * Runs the egg draws and shows what came out of them. A click on `OpenEggUI` settles whether the
 * draw is free or goes through `dealPay`, then `openEgg` picks the rewards, credits them and hands
 * copies to `EggRewardUI`, which displays them and, after a ten-draw, tries to exchange fragments
 * for the pet. The reward panel's own draw buttons lead back to `OpenEggUI`, so payment and free
 * time are handled in one place. Each panel publishes itself in a static reference when created;
 * the static `Show` functions need that before they can pass data on.
 */
#include "ui/collection/pets/open_egg_ui.h"

#include <algorithm>

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/random.h"
#include "engine/core/text_format.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_path.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/button_pay_config.h"
#include "ui/pages/reward_strip.h"

namespace {

constexpr int kEggItem = 1160;
constexpr auto kTenDrawPage = static_cast<PayPosCustom>(13);
constexpr int64_t kHour = 3600;

PetRewardManager* eggs() { return PetRewardManager::SharedPetRewardManager(); }

}  // namespace

// ---------------------------------------------------------------- the draw panel

void OpenEggUI::describe(Type<OpenEggUI>& type) {
    type.field("m_buttonOne", &OpenEggUI::m_buttonOne);
    type.field("m_buttonTen", &OpenEggUI::m_buttonTen);
    type.field("m_stringOneFree", &OpenEggUI::m_stringOneFree);
    type.field("m_stringOneBuy", &OpenEggUI::m_stringOneBuy);
    type.field("m_stringTenFree", &OpenEggUI::m_stringTenFree);
    type.field("m_stringTenBuy", &OpenEggUI::m_stringTenBuy);
    type.field("m_hours", &OpenEggUI::m_hours);
    type.field("m_labelTime", &OpenEggUI::m_labelTime);
    type.field("m_stringTime", &OpenEggUI::m_stringTime);
    type.method("OnClickLotteryOne", &OpenEggUI::OnClickLotteryOne);
    type.method("OnClickLotteryTen", &OpenEggUI::OnClickLotteryTen);
    type.method("OnClose", &OpenEggUI::OnClose);
}
RIPPLE_TYPE(OpenEggUI);

void OpenEggUI::onCreated() {
    s_instance = this;
    const int64_t now = Time::calendarSeconds();
    // The time passed along with the key lies `m_hours` hours back, a moment from which
    // `isNormalFree` already holds.
    m_timeFree = Time::toSeconds(
        GameHelper::getTimeByKey(std::string(c_keyTime), Time::fromSeconds(now - m_hours * kHour)));
}

void OpenEggUI::onDestroyed() {
    // A newer panel may have taken the reference by now, so only this panel's own entry is
    // cleared.
    if (s_instance.get() == this) s_instance = nullptr;
}

void OpenEggUI::onEnabled() {
    tick();
    every(
        1, 1, [this] { tick(); }, "countdown");
}

void OpenEggUI::onDisabled() { cancelInvoke("countdown"); }

int64_t OpenEggUI::freeAt() {
    // A clock set back would otherwise hold the free draw back by as long.
    const int64_t latest = Time::calendarSeconds() + m_hours * kHour;
    // With 24 hours to wait and a clock at 100000, `latest` is 186400; a stored 200000 is cut to
    // that. The cut value is saved too, so a panel created later starts from it.
    if (m_timeFree > latest) {
        Log::w("open_egg_ui_time_free lies beyond the wait; the clock was set back");
        m_timeFree = latest;
        GameHelper::saveTimeByKey(std::string(c_keyTime), Time::fromSeconds(latest));
    }
    return m_timeFree;
}

// The comparison is strict: in the very second of `freeAt` the draw still costs, and the countdown
// reads zero.
bool OpenEggUI::isNormalFree() { return Time::calendarSeconds() > freeAt(); }

void OpenEggUI::tick() {
    // While the draw is free this refreshes the button every second, which is how it changes over
    // when the countdown runs out with the panel open.
    if (isNormalFree()) {
        RefreshButton();
        if (m_labelTime) m_labelTime->setText("");
        return;
    }
    const int64_t left = freeAt() - Time::calendarSeconds();
    // With 3725 seconds left the three numbers are 1, 2 and 5, which the default format writes as
    // 01:02:05.
    if (m_labelTime)
        m_labelTime->setText(text::format(m_stringTime, left / kHour, left % kHour / 60, left % 60));
}

void OpenEggUI::Show(const OpenEggParam& param, int depth) {
    UIManager* panels = UIManager::instance.get();
    if (!panels) return;
    const int z = depth < 0 ? panels->GetTopPanelZ() + 1000 : depth;
    GameHelper::ShowPanelPoor(*panels, std::string(c_name), z);
    // `s_instance` is filled by `onCreated`, so the panel has to be shown first; with no instance
    // the parameters go nowhere.
    if (OpenEggUI* panel = s_instance.get()) panel->init(param);
}

void OpenEggUI::init(const OpenEggParam& param) {
    m_eggParam = param;
    // Info from an earlier opening must not survive, since its prices would be offered for another
    // source. Only `Role_Fragment` fills it again; for the others a click never reaches `dealPay`,
    // though a free single draw still works.
    m_eggInfo.reset();
    if (param.from == OpenEggFrom::Role_Fragment && eggs()) m_eggInfo = eggs()->GetOpenEggData().mRole;
    RefreshButton();
}

void OpenEggUI::RefreshButton() {
    if (!m_eggInfo) return;
    // The function passed in is true while the single draw has to be paid for; the ten-draw's is
    // constantly true, so it is never free.
    if (ButtonPayConfig* one = m_buttonOne.get())
        one->init(
            m_eggInfo->configNormalId, [this] { return !isNormalFree(); }, m_stringOneBuy, m_stringOneFree,
            TypeButtonPay::None, 0);
    if (ButtonPayConfig* ten = m_buttonTen.get())
        ten->init(
            m_eggInfo->configSuperId, [] { return true; }, m_stringTenBuy, m_stringTenFree,
            TypeButtonPay::None, 0);
}

// With `advance` false the index stays 0 and the manager's index functions are not called, so the
// caller learns only whether a pack exists. The result points into the manager's own list and is
// not a copy.
EggRewardPack* OpenEggUI::nextPack(bool advance) {
    PetRewardManager* manager = eggs();
    if (!manager) return nullptr;
    OpenEggData& data = manager->GetOpenEggData();
    std::vector<EggRewardPack>* packs = nullptr;
    int index = 0;
    switch (m_eggParam.from) {
        case OpenEggFrom::Role_Fragment:
        case OpenEggFrom::Role_Upgrade_Fragment:
            packs = &data.m_roleEggRewardPacks;
            if (packs->empty()) return nullptr;
            if (advance) index = PetRewardManager::CurrentRoleEggRewardPackIndex();
            break;
        case OpenEggFrom::Exchange_Pet: {
            auto found = data.m_eggRewardPacks.find(m_eggParam.requireItemId);
            if (found == data.m_eggRewardPacks.end() || found->second.empty()) return nullptr;
            packs = &found->second;
            if (advance) index = PetRewardManager::GetNextEggRewardPackIndex(m_eggParam.requireItemId);
            break;
        }
        default:
            return nullptr;
    }
    // The remainder keeps a growing index inside the list: index 7 with 5 packs gives pack 2.
    // Empty lists have returned above, so the divisor is not zero.
    return &(*packs)[static_cast<size_t>(index) % packs->size()];
}

bool OpenEggUI::openEgg(EggType type) {
    std::vector<Item> rewards;
    if (type == EggType::Normal) {
        std::optional<Item> drawn = eggs() ? eggs()->GetEggReward(m_eggParam.from) : std::nullopt;
        if (!drawn) return false;
        rewards = GenerateRewards({*drawn});
    } else if (type == EggType::Advanced) {
        EggRewardPack* pack = nextPack(true);
        if (!pack) {
            Log::w("egg packs: no pack for this ten-draw");
            return false;
        }
        rewards = GenerateRewards(pack->getItems());
    } else {
        return false;
    }
    // The rewards are already in the inventory, so the reward panel only displays them. Its
    // callback refreshes these buttons when it is disabled.
    EggRewardUI::Show(m_eggParam, m_eggInfo, std::move(rewards), type, [this] { Refresh(); });
    return true;
}

std::vector<Item> OpenEggUI::GenerateRewards(const std::vector<Item>& drawn) {
    std::vector<Item> rewards;
    ItemManager* items = ItemManager::instance.get();
    for (const Item& item : drawn) {
        // With a `fragmentId` of 1203, a drawn item of id −1 and count 5 becomes five of item
        // 1203, so one pack can serve different pets.
        const int id = item.itemId < 0 ? m_eggParam.fragmentId : item.itemId;
        rewards.push_back(ItemManager::CloneItem(id, item.Level(), item.Count()));
        if (items) items->AddItem(id, item.Count());
        SorvikLog::Log("  GenerateRewards     itemID: ", id, " Count: ", item.Count());
    }
    return rewards;
}

// A free draw restarts the wait; a paid one leaves `m_timeFree` alone and draws only when the
// callback gets true. Without egg info and before the free time, a click draws nothing.
void OpenEggUI::OnClickLotteryOne() {
    if (isNormalFree()) {
        // The next free time is kept before anything is drawn or shown.
        m_timeFree = Time::calendarSeconds() + m_hours * kHour;
        GameHelper::saveTimeByKey(std::string(c_keyTime), Time::fromSeconds(m_timeFree));
        openEgg(EggType::Normal);
    } else if (m_eggInfo) {
        GameHelper::dealPay(
            kEggItem, m_eggInfo->configNormalId, kTenDrawPage,
            [this](bool ok) {
                if (ok) openEgg(EggType::Normal);
            },
            1, m_eggParam.requireItemId);
    }
    RefreshButton();
}

void OpenEggUI::OnClickLotteryTen() {
    // Without a pack nothing is asked for, charged or counted.
    if (!nextPack(false)) {
        Log::w("egg packs: no pack for this ten-draw; nothing is charged");
        return;
    }
    // The pack seen above is not held across the payment; `openEgg` picks its own when the
    // callback gets true.
    if (m_eggInfo)
        GameHelper::dealPay(
            kEggItem, m_eggInfo->configSuperId, kTenDrawPage,
            [this](bool ok) {
                if (ok) openEgg(EggType::Advanced);
            },
            2, m_eggParam.requireItemId);
    RefreshButton();
}

void OpenEggUI::OnClose() {
    if (UIManager* panels = UIManager::instance.get())
        GameHelper::HidePanelPoor(*panels, std::string(c_name), false);
}

// ---------------------------------------------------------------- a reward slot

void EggRewardItem::describe(Type<EggRewardItem>& type) {
    type.field("spBg", &EggRewardItem::spBg);
    type.field("spLogo", &EggRewardItem::spLogo);
    type.field("labNum", &EggRewardItem::labNum);
}
RIPPLE_TYPE(EggRewardItem);

void EggRewardItem::BindData(const Item& reward) {
    item = reward;
    if (UiImage* logo = spLogo.get()) {
        reward_strip::setIcon(*logo, item.itemId);
        GameHelper::setScaleBySize(*logo, glm::vec2(85, 85));
    }
    if (labNum) labNum->setText("x" + std::to_string(item.Count()));
    // The slot leaves here hidden twice over, scaled to nothing and inactive; `showTen` has to
    // undo both before it appears.
    object().setLocalScale(glm::vec3(0));
    object().setActive(false);
}

// The slot is put at its end position at once; start, speed, acceleration and delay are ignored.
void EggRewardItem::ShowAnima(glm::vec3, glm::vec3 to, float, float, float) { object().setLocalPosition(to); }

// ---------------------------------------------------------------- the reward panel

void EggRewardUI::describe(Type<EggRewardUI>& type) {
    type.field("m_listObjectOne", &EggRewardUI::m_listObjectOne);
    type.field("m_listObjectTen", &EggRewardUI::m_listObjectTen);
    type.field("m_buttonOne", &EggRewardUI::m_buttonOne);
    type.field("m_buttonTen", &EggRewardUI::m_buttonTen);
    type.field("m_stringOneBuy", &EggRewardUI::m_stringOneBuy);
    type.field("m_stringOneFree", &EggRewardUI::m_stringOneFree);
    type.field("m_stringTenBuy", &EggRewardUI::m_stringTenBuy);
    type.field("m_stringTenFree", &EggRewardUI::m_stringTenFree);
    type.field("m_listEggRewards", &EggRewardUI::m_listEggRewards);
    type.field("m_listRewardsEndPosition", &EggRewardUI::m_listRewardsEndPosition);
    type.field("m_spriteOne", &EggRewardUI::m_spriteOne);
    type.field("m_labelOne", &EggRewardUI::m_labelOne);
    type.field("m_objectFinalShow", &EggRewardUI::m_objectFinalShow);
    type.field("m_model", &EggRewardUI::m_model);
    type.field("m_stringLack", &EggRewardUI::m_stringLack);
    type.field("m_listGet", &EggRewardUI::m_listGet);
    type.field("m_listGetNot", &EggRewardUI::m_listGetNot);
    type.field("m_labelLack", &EggRewardUI::m_labelLack);
    type.method("OnClickOne", &EggRewardUI::OnClickOne);
    type.method("OnClickTen", &EggRewardUI::OnClickTen);
    type.method("OnClose", &EggRewardUI::OnClose);
}
RIPPLE_TYPE(EggRewardUI);

void EggRewardUI::onCreated() { instance = this; }

void EggRewardUI::onDestroyed() {
    if (instance.get() == this) instance = nullptr;
}

void EggRewardUI::onDisabled() {
    // A hidden panel must not go on filling slots. Stopping before the routine's end also means
    // `addItem` has not run, so the fragments stay in the inventory.
    stop("showTen");
    // The callback runs from a local copy, so it may replace `m_callback` without destroying the
    // function being run.
    if (CallBack_Void done = m_callback) done();
}

namespace {

void showAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& object : objects)
        if (object) object->setActive(shown);
}

}  // namespace

void EggRewardUI::Show(const OpenEggParam& param, const std::optional<OpenEggInfo>& info,
                       std::vector<Item> rewards, EggType type, CallBack_Void callback) {
    UIManager* panels = UIManager::instance.get();
    if (!panels) return;
    GameHelper::ShowPanelPoor(*panels, std::string(c_name), 0);
    // Showing comes first, as `onCreated` is what sets `instance`. A draw made from this panel's
    // own buttons comes through here too and fills the panel anew.
    if (EggRewardUI* panel = instance.get())
        panel->init(param, info, std::move(rewards), type, std::move(callback));
}

void EggRewardUI::init(const OpenEggParam& param, const std::optional<OpenEggInfo>& info,
                       std::vector<Item> rewards, EggType type, CallBack_Void callback) {
    m_eggParam = param;
    m_eggInfo = info;
    m_eggRewards = std::move(rewards);
    m_eggType = type;
    m_callback = std::move(callback);
    initPanel();
    RefreshButton();
}

void EggRewardUI::initPanel() {
    // A second draw can arrive while the last ten-draw is still being shown; two routines would
    // write to the same slots.
    stop("showTen");
    if (m_eggType == EggType::Advanced) {
        showAll(m_listObjectOne, false);
        showAll(m_objectFinalShow, false);
        showAll(m_listObjectTen, true);
        for (const Ref<EggRewardItem>& slot : m_listEggRewards)
            if (slot) slot->object().setActive(false);
        start(showTen(), "showTen");
    } else if (m_eggType == EggType::Normal) {
        showAll(m_listObjectOne, true);
        showAll(m_objectFinalShow, false);
        showAll(m_listObjectTen, false);
        // Slots of an earlier ten-draw would stand beside the single reward.
        for (const Ref<EggRewardItem>& slot : m_listEggRewards)
            if (slot) slot->object().setActive(false);
        if (!m_eggRewards.empty()) {
            if (m_spriteOne) reward_strip::setIcon(*m_spriteOne, m_eggRewards[0].itemId);
            if (m_labelOne) m_labelOne->setText(m_eggRewards[0].name);
        }
    }
}

// Ten rewards appear at 0, 0.5 and so on up to 4.5 seconds; with the wait after the last slot and
// the one after the loop, the result shows at 5.5 seconds.
Routine EggRewardUI::showTen() {
    for (size_t i = 0; i < m_eggRewards.size(); ++i) {
        // With 8 slots and 10 rewards, the ninth and tenth pass each add one copy of the first
        // slot. The copies stay in the list, so later draws reuse them and `initPanel` hides them
        // as well.
        if (i >= m_listEggRewards.size() && !m_listEggRewards.empty() && m_listEggRewards[0]) {
            SceneObject& first = m_listEggRewards[0]->object();
            SceneObject& copy = clone(first, first.parent());
            m_listEggRewards.push_back(copy.getComponent<EggRewardItem>());
        }
        if (i < m_listEggRewards.size() && m_listEggRewards[i]) {
            EggRewardItem& slot = *m_listEggRewards[i];
            slot.object().setLocalScale(glm::vec3(1));
            slot.BindData(m_eggRewards[i]);
            // Full size before it shows, so that its own pop-in animation grows it from nothing.
            slot.object().setLocalScale(glm::vec3(1));
            slot.object().setActive(true);
            if (i < m_listRewardsEndPosition.size())
                slot.ShowAnima(glm::vec3(0), m_listRewardsEndPosition[i], 0, 0, 0);
        }
        co_await seconds(0.5f);
    }
    co_await seconds(0.5f);
    showAll(m_listObjectTen, false);
    showAll(m_objectFinalShow, true);
    // The pet comes only once its fragments are taken; a player short of them is shown what is missing.
    if (!addItem()) {
        ItemManager* items = ItemManager::instance.get();
        // A failed payment took nothing, so this is the full holding: 42 of 50 needed fragments
        // reports 8 as lacking. Without an item manager the whole amount counts as lacking and the
        // name is empty.
        const int have = items ? items->GetItem(m_eggParam.fragmentId).Count() : 0;
        showAll(m_listGet, false);
        showAll(m_listGetNot, true);
        const std::string name = items ? items->GetItem(m_eggParam.fragmentId).name : std::string();
        if (m_labelLack)
            m_labelLack->setText(text::format(m_stringLack, m_eggParam.fragmentCout - have, name));
    } else {
        showAll(m_listGet, true);
        showAll(m_listGetNot, false);
    }
    if (m_model) m_model->sendMessage("init", std::to_string(m_eggParam.requireItemId));
}

bool EggRewardUI::addItem() {
    const int pet = m_eggParam.requireItemId;
    return PayPath::pay({{m_eggParam.fragmentId, m_eggParam.fragmentCout}}, [pet] {
        if (ItemManager* items = ItemManager::instance.get()) items->AddItem(pet, 1);
    });
}

void EggRewardUI::RefreshButton() {
    // A draw opened without an egg kind has no prices to show.
    if (m_buttonOne) m_buttonOne->object().setActive(m_eggInfo.has_value());
    if (m_buttonTen) m_buttonTen->object().setActive(m_eggInfo.has_value());
    if (!m_eggInfo) return;
    if (ButtonPayConfig* one = m_buttonOne.get())
        one->init(
            m_eggInfo->configNormalId, [] { return true; }, m_stringOneBuy, m_stringOneFree,
            TypeButtonPay::None, 0);
    if (ButtonPayConfig* ten = m_buttonTen.get())
        ten->init(
            m_eggInfo->configSuperId, [] { return true; }, m_stringTenBuy, m_stringTenFree,
            TypeButtonPay::None, 0);
}

void EggRewardUI::OnClickOne() {
    SorvikLog::Log("OnClickOne ");
    // The draw panel decides between free and paid, and a draw that succeeds calls `Show` here
    // again with new rewards. If that panel has been destroyed the click does nothing.
    if (OpenEggUI* draw = OpenEggUI::s_instance.get()) draw->OnClickLotteryOne();
}

void EggRewardUI::OnClickTen() {
    SorvikLog::Log("OnClickTen  ");
    if (OpenEggUI* draw = OpenEggUI::s_instance.get()) draw->OnClickLotteryTen();
}

void EggRewardUI::OnClose() {
    if (UIManager* panels = UIManager::instance.get())
        GameHelper::HidePanelPoor(*panels, std::string(c_name), false);
}

void EggRewardUI::playMusicDanChou() { SorvikLog::Log("playMusicDanChou"); }
