/*
 * Gives the shared enumerations their texts: each `describe` overload hands `Enum<E>` one pair of
 * text and value per enumerator, the text spelled like the identifier. The argument type picks the
 * overload, and the functions share no state, so they can run in any order. Values are taken from
 * the enumerators in the header and so cannot drift from it, but a new enumerator stays without a
 * name until a line is added here.
 */
#include "meta/game_helper_enums.h"

#include "engine/data/type.h"

// Needs a local `e` and `E` where it is expanded. `X(AD, 1)` becomes `e.value("AD", E::AD);`: the
// number is dropped because the enumerator carries it, and the semicolon is included, so the list
// is used without one.
#define RIPPLE_SCREEN_NAME(name, number) e.value(#name, E::name);

void describe(Enum<DealReason>& e) {
    using E = DealReason;
    e.value("Unlock", E::Unlock);
    e.value("Upgrade", E::Upgrade);
    e.value("QuickUpgrade", E::QuickUpgrade);
    e.value("Other", E::Other);
    e.value("Intelligent", E::Intelligent);
}

void describe(Enum<PayReason>& e) {
    using E = PayReason;
    e.value("Buy", E::Buy);
    e.value("Unlock_Level", E::Unlock_Level);
    e.value("Upgrade_Weapon", E::Upgrade_Weapon);
    e.value("Upgrade_Role", E::Upgrade_Role);
}

// No enumerator has the number 0 (`None` is -1), so the zero that `PendingPayment` starts with
// matches none of these names.
void describe(Enum<PayPosCustom>& e) {
    using E = PayPosCustom;
    RIPPLE_PAY_SCREENS(RIPPLE_SCREEN_NAME)
    e.value("装备界面", E::装备界面);
    e.value("试衣间", E::试衣间);
    e.value("在线奖励界面", E::在线奖励界面);
    e.value("热气球界面", E::热气球界面);
    e.value("船界面", E::船界面);
    e.value("全明星赛入口", E::全明星赛入口);
    e.value("导演的礼物界面", E::导演的礼物界面);
    e.value("重走世界尽头入口", E::重走世界尽头入口);
    e.value("学习技能界面", E::学习技能界面);
    e.value("实物转盘界面", E::实物转盘界面);
    e.value("重新录制", E::重新录制);
    e.value("购买红包炸弹", E::购买红包炸弹);
    e.value("装扮界面", E::装扮界面);
    e.value("帽子界面", E::帽子界面);
    e.value("背包界面", E::背包界面);
    e.value("鱼界面", E::鱼界面);
    e.value("伙伴队界面", E::伙伴队界面);
    e.value("伙伴队升级界面", E::伙伴队升级界面);
    e.value("船升级界面", E::船升级界面);
    e.value("伙伴队主界面", E::伙伴队主界面);
    e.value("提升战力界面", E::提升战力界面);
    e.value("提示界面", E::提示界面);
    e.value("活动界面", E::活动界面);
    e.value("捕鱼争霸赛详情界面", E::捕鱼争霸赛详情界面);
    e.value("道具购买界面", E::道具购买界面);
    e.value("继续追击界面", E::继续追击界面);
    e.value("主界面", E::主界面);
    e.value("关卡详情界面", E::关卡详情界面);
    e.value("体力界面", E::体力界面);
    e.value("推送封面到选人", E::推送封面到选人);
    e.value("推送选人到伙伴", E::推送选人到伙伴);
    e.value("推送选人到背包", E::推送选人到背包);
    e.value("推送选人到豆豆", E::推送选人到豆豆);
    e.value("推送选人到武器", E::推送选人到武器);
    e.value("推送游戏到主菜单", E::推送游戏到主菜单);
    e.value("推送大地图到主菜单", E::推送大地图到主菜单);
}

void describe(Enum<PayPos>& e) {
    using E = PayPos;
    // Beyond the common list the numbers part ways: 30 is 游戏自定义开始 here but 装备界面 in `PayPosCustom`,
    // so a cast between the two holds only for the common names.
    RIPPLE_PAY_SCREENS(RIPPLE_SCREEN_NAME)
    e.value("游戏自定义开始", E::游戏自定义开始);
}

void describe(Enum<TypeSkill>& e) {
    using E = TypeSkill;
    e.value("None", E::None);
    e.value("防护盾", E::防护盾);
    e.value("鼻涕虫", E::鼻涕虫);
    e.value("点石成金", E::点石成金);
    e.value("小兔子", E::小兔子);
    e.value("光波弹", E::光波弹);
    e.value("拾取或咬怪", E::拾取或咬怪);
}

void describe(Enum<GameModel>& e) {
    using E = GameModel;
    e.value("None", E::None);
    e.value("冒险模式", E::冒险模式);
    e.value("多人模式", E::多人模式);
    e.value("竞技场模式", E::竞技场模式);
    e.value("捕鱼模式", E::捕鱼模式);
    e.value("射击模式", E::射击模式);
}

void describe(Enum<TypeModelSpecial>& e) {
    using E = TypeModelSpecial;
    e.value("竞技场", E::竞技场);
    e.value("Boss争霸", E::Boss争霸);
}

void describe(Enum<FishRewardType>& e) {
    using E = FishRewardType;
    e.value("鱼群", E::鱼群);
    e.value("鲨鱼", E::鲨鱼);
    e.value("鱼群2", E::鱼群2);
}

void describe(Enum<NOTE_FROM>& e) {
    using E = NOTE_FROM;
    e.value("GET_CD_KEY", E::GET_CD_KEY);
    e.value("OPEN_RANK", E::OPEN_RANK);
    e.value("GET_RANK_DATA", E::GET_RANK_DATA);
    e.value("OPEN_GAME_CENTER", E::OPEN_GAME_CENTER);
}

void describe(Enum<NOTE_REASON>& e) {
    using E = NOTE_REASON;
    e.value("NO_NET", E::NO_NET);
}

void describe(Enum<TypeButtonPay>& e) {
    using E = TypeButtonPay;
    // These numbers differ from `DealReason`, where `Upgrade` is 1 and `QuickUpgrade` 2; convert
    // between the two by name, not by cast.
    e.value("None", E::None);
    e.value("Unlock", E::Unlock);
    e.value("Upgrade", E::Upgrade);
    e.value("Reborn", E::Reborn);
    e.value("QuickUpgrade", E::QuickUpgrade);
    e.value("QuickReborn", E::QuickReborn);
}

void describe(Enum<TypeLoad>& e) {
    using E = TypeLoad;
    e.value("Intelligent", E::Intelligent);
    e.value("Manually", E::Manually);
}
