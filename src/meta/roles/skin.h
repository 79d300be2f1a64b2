// Role skins: the row of the skin table "skinAttrs" (skin n is item 900 + n),
// the small record of a role's skin, and the skin and download events. Skins
// are carried as numbers in the role rows; the role manager does not load the
// skin table, so a `Skin` row lives only where a table is read into it.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/type_fwd.h"
#include "foundation/events/game_event.h"

class Skin {
public:
    static void describe(Type<Skin>& type);
    static constexpr int kFirstSkinItem = 900;

    int id = 0;
    int skinIndexForRole = 0;
    int unlockPayItemId = 0;
    std::string gradeSpriteName = "grade_A";
    std::string smallLogo;
    int skillId = 0;
    int isDefault = 0;  ///< 1 or more: every player owns the skin
    int additionId = 0;

    /// A default skin is logged and granted (item 900 + id) unless owned.
    void Init();
};

struct RoleSkin {
    static void describe(Type<RoleSkin>& type);
    int id = 0;
    int itemId = 0;
};

/// A role's worn skin changed (skin numbers, −1 for none).
struct OnRoleSkinChangeEvent : GameEvent {
    static constexpr std::string_view EVT_TAG = "OnRoleSkinChangeEvent";
    OnRoleSkinChangeEvent(int role = -1, int pre = -1, int cur = -1)
        : GameEvent(std::string(EVT_TAG)), roleId(role), preSkinId(pre), curSkinId(cur) {}
    int roleId;
    int preSkinId;
    int curSkinId;
};

/// A role's model finished downloading.
struct OnRoleModelDownloadedEvent : GameEvent {
    static constexpr std::string_view EVT_TAG = "OnRoleModelDownloadedEvent";
    explicit OnRoleModelDownloadedEvent(int role = -1) : GameEvent(std::string(EVT_TAG)), roleId(role) {}
    int roleId;
};
