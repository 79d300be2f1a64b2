// The roles: the rows of "roleAttrs" by item id and by display position, the
// current role, the video trial of a role, and what the run and the bonus
// calculator ask of the current role.
//
// Settings (plain keys, plain ints): "SaveCurRoleID" the current role (100),
// "TryRoleIdNow" the role on trial (0 for none), "TryRoleIdLast" the role
// current before the trial (0 for none). A stored role the table lacks reads
// as 100.
//
// Made on first use of `instance()`; `Initialize` loads the table and ends a
// trial left from the last launch. An empty or unreadable table keeps the
// rows held.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/ordered_map.h"
#include "meta/collection/collectible_contracts.h"

class RoleAttr;
class SceneObject;

class RoleManager : public IManager {
public:
    static constexpr std::string_view Role_Att_File_Name = "roleAttrs";
    /// The per-level role table; the levels live in the role rows, so it is not read.
    static constexpr std::string_view Role_Level_Attr_File_Name = "roleLevelAttrs";
    static constexpr std::string_view Role_Skin_File_Name = "skinAttrs";
    static constexpr std::string_view kCurRoleKey = "SaveCurRoleID";
    static constexpr std::string_view kTryNowKey = "TryRoleIdNow";
    static constexpr std::string_view kTryLastKey = "TryRoleIdLast";
    static constexpr int kFirstRole = 100;
    static constexpr int kFirstSkin = 900;

    static RoleManager& instance();

    void Initialize();
    void LoadRoleAttrCfg();
    void OnCfgUpdateResult(const std::string& cfgName);

    /// Ids up to 99 are role numbers (100 added). Null, logged, without a row.
    std::shared_ptr<RoleAttr> getRoleAttr(int id) const;
    std::shared_ptr<RoleAttr> getRoleAttrsByItemID(int itemID) const;
    std::shared_ptr<RoleAttr> getRoleAttrsByItemIDByIndex(int index) const;
    /// The inventory entry of the role at display position `index`; an empty
    /// item (id 0) for a position the table lacks.
    Item getRolebyShowIndex(int index) const;
    /// Every row in table order.
    std::vector<std::shared_ptr<RoleAttr>> GetRoleAttrs() const;
    int getRoleCount() const { return static_cast<int>(mRoleAttrs.size()); }

    int curRoleID() const;
    /// Stored and saved at once.
    void setCurRoleID(int itemID);
    int getCurRoleItemID() const { return curRoleID(); }
    void setCurRoleItemID(int itemID) { setCurRoleID(itemID); }
    std::shared_ptr<RoleAttr> curRoleAttr() const;

    /// Role number (item id − 100) of `id`; ids below 100 are numbers already.
    int getOldRoleID(int id) const;
    bool isAllRoleGot() const;
    /// A random role not owned, else a random owned one other than the current;
    /// the current role when there is neither.
    int getUnlockRoleID() const;
    int getAllStarCount() const;
    bool isAllStarPackage() const;
    bool isAllSkinGot(int roleId) const;
    /// The first role (from 100 up) listing skin item `skinId`, with its
    /// position in `index`; −1 when none does.
    int findSkinOwner(int skinId, int& index) const;
    void UnlockAllRole();
    int getSkinIDWithRoleID(int) const { return 0; }
    int getNewSkinID() const { return 0; }
    /// A new copy of "Players/Player_gift"; null when content has none.
    SceneObject* getRoleGiftModel() const;

    // ---------------------------------------------------------------- run values of the current role

    /// The current role's level × 5: the money a money bomb takes from a rival.
    int getRedPaperAbility() const;
    /// Share added to the shark-ride time: 0.3 for role 101, else 0.
    float PlayerRideSharkTimeAdd();
    /// Whether the bonuses grant resurrection number `resurrectCount` for free.
    bool PlayerResurrectAdd(int resurrectCount) const;
    float PlayerScoreAdd() const { return 0; }
    float PlayerItemDropAdd() const { return 0; }
    float PlayerSingleRoundCoinAdd() const { return 0; }
    float PlayerUserPropTimeAdd() const { return 0; }

    // ---------------------------------------------------------------- video trial

    int TryRoleId() const;
    void setTryRoleId(int roleId);
    int TryLastRoleId() const;
    void setTryLastRoleId(int roleId);
    /// Remembers the current role and makes `roleID` current for the trial.
    void SetTryRoleID(int roleID);
    bool CheckHasTryRole() const;
    /// Ends a trial: the role before it (100 when none) becomes current again.
    void ResetTryRole();

    // ---------------------------------------------------------------- IManager

    std::vector<PayDataPtr> IData() override;
    int ICurrentID() override { return curRoleID(); }
    void setICurrentID(int id) override { setCurRoleID(id); }
    std::string toString() const override { return "RoleManager"; }

private:
    RoleManager() = default;

    OrderedMap<int, std::shared_ptr<RoleAttr>> mRoleAttrs;
    OrderedMap<int, int> m_dicShowRole;  ///< display position → role item id
    std::vector<PayDataPtr> _IData;
};
