// Push offers: records per level of what may be offered at a moment of a run
// ("pushCfg") and the notice texts for an item and level ("pushNoticeCfg").
// Both tables may be empty; a reload that brings an empty or unreadable
// table keeps what is held.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "ui/shop/offers/push_ui.h"

/// When a push record applies.
enum class PushTime : int { None = 0, Game_Win = 1, Game_Lose = 2, Resurrect = 3, Game_Over = 4 };

/// One record of "pushCfg"; every field is 0 when not given.
struct PushMessage {
    static void describe(Type<PushMessage>& type);

    int id = 0;
    int levelId = 0;
    int roleId = 0;
    int equipId = 0;
    int petId = 0;
    int skinId = 0;
    int riderId = 0;
    int isRoleGift = 0, isPetGift = 0, isRiderGift = 0, isPropGift = 0;
    int isRandomRole = 0, isRandomPet = 0, isRandomRider = 0, isRandomSkin = 0;
    int pushTime = 0;    ///< a PushTime
    float pushRate = 0;  ///< percent; 0 or below: never

    void Init() {}
    /// The kind of offer this record makes now; may set its id fields to the item chosen.
    PushType calcType();
};

/// One record of "pushNoticeCfg".
struct PushNotice {
    static void describe(Type<PushNotice>& type);

    std::string message;
    int itemId = 31;
    int level = -1;  ///< −1: any level
    int type = 1;    ///< a PushType

    /// What the lookup answers when nothing matches.
    static const PushNotice& Empty();
};

class PushManager {
public:
    static constexpr std::string_view Push_Cfg_Name = "pushCfg";
    static constexpr std::string_view PUSh_NOTICE_CFG_NAME = "pushNoticeCfg";

    static inline std::map<int, std::vector<PushMessage>> pushItemsForLevel;
    static inline std::map<PushType, std::vector<PushNotice>> pushNotices;

    static void Initialize();
    static void LoadPushItemConfig();
    static void LoadPushNoticeCfg();
    static void OnCfgUpdateResult(const std::string& cfgName);
    /// A record of the level for that moment, by its chance; null for none.
    static const PushMessage* getPushItem(int levelId, bool isWin, bool isResurrect);
    /// A notice about the item at that level (`type` is not read); never absent.
    static const PushNotice& getPushNotice(PushType type, int itemId, int level);
    static const PushMessage* getRandomPushItem() { return nullptr; }
    static int getPushItemID() { return -1; }
};
