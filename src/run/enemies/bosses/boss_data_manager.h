// The run scene's boss tables ("Managers/BossDataManager"): the throws,
// summons and cat throws the schedules point at, the schedules themselves,
// and two pieces of state: which road pieces are showing their boss now, and
// whether a carrot boss is on the road. Indexes from the road file are
// checked here once, so a bad one costs a log line and no fault.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "run/enemies/bosses/boss_tables.h"
#include "run/enemies/enemy_base.h"

template <class T>
class Type;

class BossDataManager : public Component {
public:
    static void describe(Type<BossDataManager>& type);

    /// The scene's; looked up at "Managers/BossDataManager" when not yet known. May be null.
    static BossDataManager* Instance();

    /// Minion level and health tiers; the carrot boss goes one up each pass over its schedule.
    std::vector<EnemyAttributeBase> enemyHP;
    std::vector<Ref<BossThrowData>> throwData;
    std::vector<Ref<BossCallData>> callData;
    std::vector<Ref<CommonBossThrowData>> commonThrowData;
    std::vector<BossAttackDataList> attackDataList;     ///< the carrot boss's normal schedules
    std::vector<BossAttackDataList> angryDataList;      ///< its angry schedules
    std::vector<CommonBossThrowList> commonAttackList;  ///< the cat boss's schedules
    /// (scene id, map id) of each road piece whose boss placement is in use.
    std::vector<std::shared_ptr<std::vector<int>>> bossUsed;

    bool IsBossAppear() const { return isBossAppear; }
    void SetBossAppear(bool value) { isBossAppear = value; }
    void AddBossUsed(const std::shared_ptr<std::vector<int>>& data) { bossUsed.push_back(data); }
    /// Removes that very list, not an equal one.
    void RemoveBossUsed(const std::shared_ptr<std::vector<int>>& data);
    /// Whether a list in use has the same first two values.
    bool CheckBossUsed(const std::vector<int>& data) const;

    /// Table rows by index; null (logged once a table) for an index the table lacks.
    const BossThrowData* throwAt(int index) const;
    const BossCallData* callAt(int index) const;
    const CommonBossThrowData* commonThrowAt(int index) const;

private:
    void onCreated() override;
    void onDestroyed() override;

    bool isBossAppear = false;
    static inline Ref<BossDataManager> instance_;
};
