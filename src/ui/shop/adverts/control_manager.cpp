/*
 * Keeps the host's switches and ratio lists in memory, decides by chance whether a reward video is
 * offered, and pays out gift codes. SetCopControl may run repeatedly: switches only go from off to
 * on, while both ratio lists are replaced on each call.
 */
#include "ui/shop/adverts/control_manager.h"

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "meta/collection/item_data.h"
#include "ui/result/rewards/ui_get_reward_show.h"
#include "ui/shop/host/iap_request.h"

void ControlManager::describe(Type<ControlManager>& type) {
    type.field("beTestControl", &ControlManager::beTestControl);
    type.field("beFreeMall", &ControlManager::beFreeMall);
    type.field("beRewardADInMainMenu", &ControlManager::beRewardADInMainMenu);
}
RIPPLE_TYPE(ControlManager);

namespace {

// Parts before the first bad one are kept: "10;20;x;5" gives 10 and 20. An empty text leaves the
// list empty, because the old values are cleared first.
void parseRatios(const std::string& text, std::vector<int>& into) {
    into.clear();
    if (text.empty()) return;
    for (std::string_view part : text::split(text, ';')) {
        auto value = text::parseInt(part);
        if (!value) break;
        into.push_back(*value);
    }
}

}  // namespace

void ControlManager::SetCopControl(const std::string& free_mall, const std::string& b_reward_ad,
                                   const std::string& ad_pop_interstitial_ratios,
                                   const std::string& ad_reward_interstitial_ratios) {
    // Any text other than "1" leaves the switch as it was, so a later "0" doesn't turn it off.
    if (free_mall == "1") beFreeMall = true;
    Log::d("free_mall:      " + free_mall);
    if (b_reward_ad == "1") beRewardADInMainMenu = true;
    Log::d("b_reward_ad:      " + b_reward_ad);
    Log::d("ad_pop_interstitial_ratios:      " + ad_pop_interstitial_ratios);
    parseRatios(ad_pop_interstitial_ratios, _adPopIntersitialRatios);
    Log::d("ad_reward_interstitial_ratios:      " + ad_reward_interstitial_ratios);
    parseRatios(ad_reward_interstitial_ratios, _adRewardInterstitalRatios);
}

bool ControlManager::CheckADRewardIntersitial(ADReward ad) const {
    if (ad != ADReward::获得物品额外奖励) return true;
    // The draws 0 to 29 pass, and each call draws anew, so asking twice for one offer can give two
    // different answers.
    return Random::range(0, 100) < 30;
}

void ControlManager::GetCDKeyReward(const std::vector<int>& goodsid, const std::vector<int>& count) {
    ItemManager* items = ItemManager::instance.get();
    std::vector<ItemData> shown;
    // The lists are paired by position and cut to the shorter one: three ids with two counts grant
    // two items. A repeated id is handled once per pair, not summed.
    const size_t n = std::min(goodsid.size(), count.size());
    for (size_t i = 0; i < n; ++i) {
        const int id = goodsid[i];
        if (items) items->AddItem(id, count[i]);
        // Ids 1, 2 and 10 to 13 reach the popup; another id, such as 5, is added without being
        // shown.
        if (id == 1 || id == 2 || (id >= 10 && id <= 13)) shown.emplace_back(id, count[i]);
        // The first argument tells the two currencies apart: false for id 2, true for id 1.
        if (id == 2) IAPRequest::SendCoinConsume(false, count[i], "");
        if (id == 1) IAPRequest::SendCoinConsume(true, count[i], "");
    }
    UIGetRewardShow::Show(
        shown, false, 0, [] {}, true, AdType::video);
}
