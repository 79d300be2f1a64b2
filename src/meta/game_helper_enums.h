// The enumerations and constant names that screens, payments and model
// loaders share. The numbers are stored and compared: never renumber them.
#pragma once

#include <string_view>

#include "foundation/items/item_id.h"

template <class E>
class Enum;

/// Why a payment is made. `Intelligent` is resolved to `Unlock` or `Upgrade`
/// before anything is paid.
enum class DealReason : int { Unlock = 0, Upgrade = 1, QuickUpgrade = 2, Other = 3, Intelligent = 4 };
void describe(Enum<DealReason>& e);

enum class PayReason : int { Buy = 1, Unlock_Level = 2, Upgrade_Weapon = 3, Upgrade_Role = 4 };
void describe(Enum<PayReason>& e);

/// The screens 2 to 24 that both lists of pay positions hold, with the same numbers.
#define RIPPLE_PAY_SCREENS(X) \
    X(UnDefine, -2)           \
    X(None, -1)               \
    X(AD, 1)                  \
    X(选人界面, 2)            \
    X(武器界面, 3)            \
    X(宠物界面, 4)            \
    X(坐骑界面, 5)            \
    X(换肤界面, 6)            \
    X(选关界面, 7)            \
    X(关前推送界面, 8)        \
    X(结算推送界面, 9)        \
    X(升级界面, 10)           \
    X(游戏中升级界面, 11)     \
    X(商店界面, 12)           \
    X(十连抽界面, 13)         \
    X(大转盘界面, 14)         \
    X(VIP界面, 15)            \
    X(运行界面, 16)           \
    X(死亡复活界面, 17)       \
    X(提升能力界面, 18)       \
    X(账号升级界面, 19)       \
    X(掉落礼包, 20)           \
    X(大礼包界面, 21)         \
    X(关卡结算界面, 22)       \
    X(翻牌界面, 23)           \
    X(结束重新开始游戏界面, 24)
#define RIPPLE_ENUMERATOR(name, number) name = number,

/// The screen a payment or an offer starts from.
enum class PayPosCustom : int {
    RIPPLE_PAY_SCREENS(RIPPLE_ENUMERATOR) 装备界面 = 30,
    试衣间 = 31,
    在线奖励界面 = 32,
    热气球界面 = 33,
    船界面 = 34,
    全明星赛入口 = 35,
    导演的礼物界面 = 36,
    重走世界尽头入口 = 37,
    学习技能界面 = 38,
    实物转盘界面 = 39,
    重新录制 = 40,
    购买红包炸弹 = 41,
    装扮界面 = 42,
    帽子界面 = 43,
    背包界面 = 44,
    鱼界面 = 45,
    伙伴队界面 = 46,
    伙伴队升级界面 = 47,
    船升级界面 = 48,
    伙伴队主界面 = 49,
    提升战力界面 = 50,
    提示界面 = 51,
    活动界面 = 52,
    捕鱼争霸赛详情界面 = 53,
    道具购买界面 = 54,
    继续追击界面 = 55,
    主界面 = 56,
    关卡详情界面 = 57,
    体力界面 = 58,
    推送封面到选人 = 100,
    推送选人到伙伴 = 101,
    推送选人到背包 = 102,
    推送选人到豆豆 = 103,
    推送选人到武器 = 104,
    推送游戏到主菜单 = 105,
    推送大地图到主菜单 = 106,
};
void describe(Enum<PayPosCustom>& e);

/// The older list of pay positions: the screens 2 to 24 with the same numbers.
enum class PayPos : int {
    RIPPLE_PAY_SCREENS(RIPPLE_ENUMERATOR) 游戏自定义开始 = 30,
};
void describe(Enum<PayPos>& e);

/// The screens' and the models' name of the item ids: one enumeration serves all.
using ItemIDCustom = ItemID;

enum class TypeSkill : int {
    None = 0,
    防护盾 = 1,
    鼻涕虫 = 2,
    点石成金 = 3,
    小兔子 = 4,
    光波弹 = 5,
    拾取或咬怪 = 6
};
void describe(Enum<TypeSkill>& e);

/// The values of the game value `Game_Mode`.
enum class GameModel : int {
    None = 0,
    冒险模式 = 1,
    多人模式 = 2,
    竞技场模式 = 3,
    捕鱼模式 = 4,
    射击模式 = 5
};
void describe(Enum<GameModel>& e);

enum class TypeModelSpecial : int { 竞技场 = 501, Boss争霸 = 502 };
void describe(Enum<TypeModelSpecial>& e);
enum class FishRewardType : int { 鱼群 = 3, 鲨鱼 = 4, 鱼群2 = 5 };
void describe(Enum<FishRewardType>& e);

enum class NOTE_FROM : int { GET_CD_KEY = 0, OPEN_RANK = 1, GET_RANK_DATA = 2, OPEN_GAME_CENTER = 3 };
void describe(Enum<NOTE_FROM>& e);
enum class NOTE_REASON : int { NO_NET = 0 };
void describe(Enum<NOTE_REASON>& e);

/// The action of a price button, for its free captions.
enum class TypeButtonPay : int {
    None = 0,
    Unlock = 1,
    Upgrade = 2,
    Reborn = 3,
    QuickUpgrade = 4,
    QuickReborn = 5
};
void describe(Enum<TypeButtonPay>& e);

/// How a model loader loads when it starts.
enum class TypeLoad : int {
    Intelligent = 0,  ///< loads the models
    Manually = 1,     ///< only fills the download cache
};
void describe(Enum<TypeLoad>& e);

/// The item tags of the inventory.
namespace TagString {
inline constexpr std::string_view Role = "role";
inline constexpr std::string_view Package = "package";
inline constexpr std::string_view Equipment = "equipment";
inline constexpr std::string_view Hat = "hat";
inline constexpr std::string_view Backpack = "backpack";
inline constexpr std::string_view Skin = "skin";
inline constexpr std::string_view Pet = "pet";
inline constexpr std::string_view Collocation = "collocation";
inline constexpr std::string_view Fish = "fish";
inline constexpr std::string_view Ship = "ship";
inline constexpr std::string_view Rider = "rider";
inline constexpr std::string_view Companion = "companion";
inline constexpr std::string_view Fragment = "fragment";
inline constexpr std::string_view Prop = "prop";
}  // namespace TagString

/// Panels by the name they are opened with.
namespace PanelNames {
inline constexpr std::string_view MainPanel = "MainPanel";
inline constexpr std::string_view ShopPanel = "ShopPanel";
inline constexpr std::string_view UpgradeMaxPanel = "UpgradeMaxPanel";
inline constexpr std::string_view UnlockRole = "UnlockRolePanel";
inline constexpr std::string_view LoadGameScene = "GetLoadingPanel_new";
inline constexpr std::string_view ChargePanel = "ChargePanel";
inline constexpr std::string_view ExitGame = "ExitGamePanel";
inline constexpr std::string_view TutorialPanel = "TutorialPanel";
inline constexpr std::string_view UseGamePropsPanel = "UseGamePropsPanel";
inline constexpr std::string_view NoNetworkAlertView = "NoNetworkAlertView";
inline constexpr std::string_view ExchangePanel = "ExchangePanel";
inline constexpr std::string_view ActivityPanel = "ActivityPanel";
inline constexpr std::string_view LotteryPanel = "LotteryPanel";
inline constexpr std::string_view PopAdPanel = "PopAdPanel";
inline constexpr std::string_view GifPanel = "GifPanel";
inline constexpr std::string_view SkipCGPanel = "SkipCGPanel";
inline constexpr std::string_view UpdateNicknamePanel = "UpdateNicknamePanel";
inline constexpr std::string_view BuyDiamondTipOnResurrection6 = "BuyDiamondTipOnResurrection6Panel";
inline constexpr std::string_view BuyDiamondTipOnResurrection12 = "BuyDiamondTipOnResurrection12Panel";
inline constexpr std::string_view ToyExchangePanel = "ToyExchangePanel";
inline constexpr std::string_view RideChoosePanel = "RideChoosePanel";
inline constexpr std::string_view PetChoosePanel = "PetChoosePanel";
inline constexpr std::string_view RoleChoosePanel = "RolesPanel";
inline constexpr std::string_view LoadingAllPetAssetPanel = "LoadingAllPetAssetPanel";
inline constexpr std::string_view TaskPanel = "BearTaskPanel";
inline constexpr std::string_view Name = "BearPetAtlasPanel";
inline constexpr std::string_view RetreatPanel = "GameRetreatPanel";
}  // namespace PanelNames
