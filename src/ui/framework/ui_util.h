// Stateless helpers of the screens: button texts, set-if-changed, and the
// analytics hooks with their button and page identifiers (the hooks send nothing).
#pragma once

#include <string>

#include <glm/glm.hpp>

class UiImage;
class Button;

namespace UIUtil {
inline std::string getPushBuyBtnText() { return {}; }
inline std::string getUnlockBtnText() { return {}; }
inline std::string getBuyBtnText() { return {}; }
inline void SetButtonSprite(Button*, UiImage*, const std::string&) {}
}  // namespace UIUtil

namespace SetPropertyUtilityExt {
/// False when all four components are equal; else assigns and answers true.
inline bool SetColor(glm::vec4& currentValue, const glm::vec4& newValue) {
    if (currentValue == newValue) return false;
    currentValue = newValue;
    return true;
}
/// False when both are empty or equal; else assigns and answers true.
template <class T>
bool SetClass(T& currentValue, const T& newValue) {
    if ((!currentValue && !newValue) || currentValue == newValue) return false;
    currentValue = newValue;
    return true;
}
}  // namespace SetPropertyUtilityExt

namespace DebugLog {
// clang-format off
enum class ButtonID : int {
    关卡模式按钮, 无尽模式按钮, 选人界面大礼包按钮, 选人界面升级按钮, 选人界面开始游戏按钮, 选人界面解锁按钮,
    选人界面一健升级按钮, 装扮界面解锁按钮, 装扮界面升级按钮, 变身界面升级按钮, 宠物界面升级按钮, 宠物界面冒险按钮,
    宠物界面一健升级按钮, 宠物界面解锁按钮, 坐骑界面升级按钮, 坐骑界面冒险按钮, 升级界面升级按钮, 升级界面一键满级按钮,
    商店界面按钮, 选关界面无尽按钮, 星级奖励按钮, 选关界面十连抽按钮, 关前推送购买按钮, 关卡描述领取VIP按钮,
    关卡描述我要变强按钮, VIP领取按钮, 结算推送购买按钮, 复活购买按钮, 复活按钮, 游戏中升级, 游戏中一键满级,
    十连抽单次按钮, 十连抽十次按钮, 十连抽再来一次按钮, 关卡结算领取VIP按钮, 关卡结算升级按钮, 运行界面坐骑图标按钮,
    运行界面护盾道具按钮, 运行界面吸铁石道具按钮, 运行界面双倍金币按钮, 升级技能按钮, 升级人物按钮, 升级宠物按钮,
    升级坐骑按钮, 升级装备按钮, 开始游戏, VIP卡牌, 领取全部按钮, 帽子升级按钮, 帽子一键升级按钮, 帽子解锁按钮,
    背包升级按钮, 背包一健升级按钮, 背包解锁按钮, 装备升级按钮, 装备一健升级按钮, 装备解锁按钮,
};
enum class PageID : int {
    选人界面 = 2, 宠物界面 = 4, 坐骑界面, 变身界面, 选关界面, 关前推送界面, 结算推送界面, 升级界面, 游戏中升级界面,
    商店界面, 十连抽界面 = 13, VIP界面 = 15, 运行界面, 死亡复活界面, 提升能力界面, 待机界面, 关卡描述界面,
    关卡结算界面, 翻牌界面, PK赛界面,
};
// clang-format on
inline void SendButtonLog(ButtonID /*btnId*/, const std::string& /*param*/) {}
inline void SendPageLog(PageID /*pageId*/) {}
}  // namespace DebugLog
