// Level mode's central service: loads the level table, holds the level
// being entered or played, decides whether a level may be started, turns a
// finished run's result value into stars and their rewards, and builds the
// result record. It reaches the screens and the run only through the
// level-mode interface.
//
// A component of the first scene, kept across loads; `instance()` finds it
// on first use. The interface-side root calls `Initialize` once at start-up.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/live_count.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/items/item.h"
#include "meta/levels/model_level_records.h"

class ModelLevelMessage;
template <class T>
class Type;

/// The answer of `CheckCanGame`. Lock_Star is never given.
enum class EnterGameResult : int {
    Success = 0,
    Last_Level_Not_Complete = 1,
    Lock_Physical = 2,
    Lock_Star = 3
};

class ModelLevelManager : public Component {
public:
    static void describe(Type<ModelLevelManager>& type);
    static constexpr std::string_view FILE_NAME = "ModelLevelData";
    /// The count of item 1150 is the number of passed levels; 240 is stamina; 803 the VIP level.
    static constexpr int kPassedLevelItem = 1150, kStaminaItem = 240, kVipItem = 803;

    /// The one in the loaded scenes, cached; null when there is none.
    static ModelLevelManager* instance();

    int costPhyForLevel = 8;  ///< stamina a level costs in `CheckCanGame`

    void Initialize() { LoadConfig(); }
    void LoadConfig();
    void OnCfgUpdateResult(const std::string& cfgName);

    int CurLevelID() const { return curLevelID; }
    void setCurLevelID(int id) { curLevelID = id; }
    /// The scene id of the current level run; the run starts in this id + 1.
    int SceneID() const { return curSceneID; }
    void setSceneID(int id) { curSceneID = id; }

    /// The row of `level`; null when the table has none.
    std::shared_ptr<ModelLevelMessage> getModelLevelMessage(int level) const;
    /// The row of the current level; null when the table has none.
    std::shared_ptr<ModelLevelMessage> getModelLevelMessage() const {
        return getModelLevelMessage(curLevelID);
    }
    int getLevelNumber() const { return int(m_dictMessages.size()); }
    /// Whether the map shows level `id`: the map's places run from 1 to the number of rows, and a
    /// place whose id has no row (one kept for a level still to come) is hidden.
    bool isMapLevel(int id) const { return id >= 1 && id <= getLevelNumber() && getModelLevelMessage(id); }
    /// Rows minus 2: the levels the completion manager opens and sums.
    int getLevelCount() const { return getLevelNumber() - 2; }
    ModelLevelShowMessage getLevelShowMessage() const;
    ModelLevelGameMessage getModelLevelGameMessage() const;
    int getLevelStarNumer(int level) const;
    static int getPlayerVipLevel();
    /// The passed-level count (item 1150): the index of the next level to play.
    static int passedLevels();
    /// A hub run has ended: the first one opens level 2 (one item 1150), as the hub's run, level 1,
    /// has no end line of its own to pass. Later ones change nothing.
    static void OnHubRunEnded();
    int getAllStarNumbers() const;
    int getNextChanllegeLevel() const;

    EnterGameResult CheckCanGame(bool usePhysic);
    ChallengeFailedResultMessage challengeFailed(int resultNum) const;
    bool isChallegeFail(int resultNum) const;
    /// Stars, star rewards above the stored best and, for a normal success, the stored progress.
    GameOverMessage gameOverAndGetReward(int resultNum, bool isNormal, bool isSuccess, bool isGetReward);
    /// Grants every item with the reward bonus, then plays the reward sound once.
    void getRewardByItems(const std::vector<Item>& items);
    void getVIPModelLevelReward();

    // Stamina, fronting `PhysicalSystem`: every read first credits the time passed.
    int getPhysicalNumber() const;
    int getMaxPhysicalNumber() const;
    int getRemainTimeForRecoverPhysicalInt() const;
    /// "5:00", "0:07".
    std::string getRemainTimeForRecoverPhysicalString() const;
    /// False when stamina is permanent; else adds `point`.
    bool buyPhysical(int point);
    bool buyPermanent();
    bool isPermanent() const;

    void Test() { isDebug = true; }
    void ShowAllLevel() { OPEN_MORE_LEVEL = getLevelNumber(); }

    /// Rows by level id.
    const std::map<int, std::shared_ptr<ModelLevelMessage>>& messages() const { return m_dictMessages; }

private:
    void onCreated() override;
    void onDestroyed() override;

    static inline Ref<ModelLevelManager> instance_;
    LiveCount<ModelLevelManager> live_;  ///< none alive: `instance()` need not search
    bool isDebug = false;
    int OPEN_MORE_LEVEL = 3;
    std::map<int, std::shared_ptr<ModelLevelMessage>> m_dictMessages;
    int curLevelID = 0;
    int curSceneID = 0;
};
