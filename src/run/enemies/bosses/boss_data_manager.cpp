/*
 * Gives the bosses guarded access to the scene's tables and tracks which road pieces are using
 * their boss. The manager registers itself on creation and can also be found by its path before
 * that. The row getters share one lookup that turns a bad index into null, so callers must test
 * what they get.
 */
#include "run/enemies/bosses/boss_data_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void BossDataManager::describe(Type<BossDataManager>& type) {
    type.field("enemyHP", &BossDataManager::enemyHP);
    type.field("throwData", &BossDataManager::throwData);
    type.field("callData", &BossDataManager::callData);
    type.field("commonThrowData", &BossDataManager::commonThrowData);
    type.field("attackDataList", &BossDataManager::attackDataList);
    type.field("angryDataList", &BossDataManager::angryDataList);
    type.field("commonAttackList", &BossDataManager::commonAttackList);
}
RIPPLE_TYPE(BossDataManager);

// A failed search is not remembered, so it is repeated on the next call.
BossDataManager* BossDataManager::Instance() {
    if (BossDataManager* known = instance_.get()) return known;
    SceneObject* holder = SceneObject::find("Managers/BossDataManager");
    BossDataManager* found = holder ? holder->getComponent<BossDataManager>() : nullptr;
    if (found) instance_ = found;
    return found;
}

void BossDataManager::onCreated() { instance_ = this; }

void BossDataManager::onDestroyed() {
    // The check keeps an old manager's end from clearing a newer one that has already registered.
    if (instance_.get() == this) instance_.reset();
}

// Takes out one entry a call; a list added twice stays in use until the second.
void BossDataManager::RemoveBossUsed(const std::shared_ptr<std::vector<int>>& data) {
    auto same = std::find(bossUsed.begin(), bossUsed.end(), data);
    if (same != bossUsed.end()) bossUsed.erase(same);
}

// Values after the second are ignored: {3, 7, 1} matches {3, 7}.
bool BossDataManager::CheckBossUsed(const std::vector<int>& data) const {
    if (data.size() < 2) return false;
    return std::any_of(bossUsed.begin(), bossUsed.end(), [&](const auto& used) {
        return used && used->size() >= 2 && (*used)[0] == data[0] && (*used)[1] == data[1];
    });
}

namespace {

// An empty reference counts as a missing row. The log key is the table's name, so a second bad
// index in the same table stays silent.
template <class T>
const T* rowAt(const std::vector<Ref<T>>& table, int index, const char* name) {
    if (index >= 0 && size_t(index) < table.size())
        if (const T* row = table[size_t(index)].get()) return row;
    if (Console::once(fmt::format("boss table {}", name)))
        Console::error("BossDataManager: {} has no row {}", name, index);
    return nullptr;
}

}  // namespace

const BossThrowData* BossDataManager::throwAt(int index) const {
    return rowAt(throwData, index, "throwData");
}
const BossCallData* BossDataManager::callAt(int index) const { return rowAt(callData, index, "callData"); }
const CommonBossThrowData* BossDataManager::commonThrowAt(int index) const {
    return rowAt(commonThrowData, index, "commonThrowData");
}
