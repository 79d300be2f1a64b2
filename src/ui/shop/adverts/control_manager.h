// The host's remote switches and the checks asked before an advert.
// Switches live in memory only: each launch starts with them off until the
// host sends its channel message, and a switch once on stays on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "foundation/singleton.h"

/// Moments that may pop an interstitial.
enum class ADPop : int { 进入主界面 = 0, 关卡结算 = 1, 关卡暂停 = 2, 进入建造 = 3, 进入宝箱 = 4 };
/// Moments that may offer a rewarded video.
enum class ADReward : int {
    免费升级 = 0,
    在线奖励双倍 = 1,
    获得物品额外奖励 = 2,
    免费建造 = 3,
    任务视频领取 = 4,
    宝箱加速 = 5,
    特殊宝箱获取 = 6,
    视频复活 = 7,
    结算双倍奖励 = 8,
    登录双倍领取 = 9,
};

namespace COP_Key {
inline constexpr std::string_view free_mall = "free_mall";
inline constexpr std::string_view b_reward_ad = "b_reward_ad";
inline constexpr std::string_view ad_pop_interstitial_ratios = "ad_pop_interstitial_ratios";
inline constexpr std::string_view ad_reward_interstitial_ratios = "ad_reward_interstitial_ratios";
}  // namespace COP_Key

class ControlManager : public Singleton<ControlManager> {
public:
    static void describe(Type<ControlManager>& type);

    /// Turns both switches on.
    bool beTestControl = false;
    bool beFreeMall = false;
    bool beRewardADInMainMenu = false;

    bool BeFreeMall() const { return beFreeMall || beTestControl; }
    bool BeRewardADInMainMenu() const { return beRewardADInMainMenu || beTestControl; }

    /// "1" turns a switch on; the ratio texts are ";"-separated integers,
    /// read up to the first part that does not parse.
    void SetCopControl(const std::string& free_mall, const std::string& b_reward_ad,
                       const std::string& ad_pop_interstitial_ratios,
                       const std::string& ad_reward_interstitial_ratios);
    bool CheckADPopIntersitial(ADPop) const { return true; }
    /// Always, but for the extra-item reward, offered 30 times in 100.
    bool CheckADRewardIntersitial(ADReward ad) const;
    /// Grants a redeemed gift code's items; the currencies among them are shown.
    void GetCDKeyReward(const std::vector<int>& goodsid, const std::vector<int>& count);

    const std::vector<int>& adPopIntersitialRatios() const { return _adPopIntersitialRatios; }
    const std::vector<int>& adRewardInterstitalRatios() const { return _adRewardInterstitalRatios; }

private:
    std::vector<int> _adPopIntersitialRatios;
    std::vector<int> _adRewardInterstitalRatios;
};
