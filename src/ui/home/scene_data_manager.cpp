/*
 * Keeps the list of homes, the build progress of their groups and the score bonus, and carries out
 * builds. At creation it loads the homes, drops invalid ones, grants the first and reads the saved
 * counts, so later queries work on memory while ownership is asked of `ItemManager`. `SetBuide` is
 * the path for a change: it checks, takes payment, advances the group's count, saves, refreshes
 * the building screen and lets `UpdateSceneBulid` grant what a finished home unlocks. The result
 * of that last step is left in `unlockScreenID` for the screen to read.
 */
#include "ui/home/scene_data_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/data/type.h"
#include "engine/storage/save_store.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/tables/file_util.h"
#include "ui/home/scene_build_panel.h"
#include "ui/shop/host/iap_request.h"
#include "ui/shop/prices/payment_manager.h"

void BuildData::describe(Type<BuildData>& type) {
    type.field("buildEnum", &BuildData::buildEnum);
    type.field("buildCost", &BuildData::buildCost);
    // The data name has no underscore while the member has one; tables must use "buildIcon".
    type.field("buildIcon", &BuildData::_buildIcon);
    type.field("waitBuildIcon", &BuildData::waitBuildIcon);
    type.field("canBuildIcon", &BuildData::canBuildIcon);
    type.field("hasBuildIcon", &BuildData::hasBuildIcon);
}
RIPPLE_TYPE(BuildData);

void SceneBuildData::describe(Type<SceneBuildData>& type) {
    // `buildIndex` is deliberately absent from the data fields: it is progress and comes from the
    // save through `ReadData`.
    type.field("buildDataList", &SceneBuildData::buildDataList);
}
RIPPLE_TYPE(SceneBuildData);

void SceneAttr::describe(Type<SceneAttr>& type) {
    type.field("sceneName", &SceneAttr::sceneName);
    type.field("sceneID", &SceneAttr::sceneID);
    type.field("roleIcon", &SceneAttr::roleIcon);
    type.field("screenIcon", &SceneAttr::screenIcon);
    type.field("unlockTyRoleID", &SceneAttr::unlockTyRoleID);
    type.field("unlockTySceneID", &SceneAttr::unlockTySceneID);
    type.field("LinkRoleID", &SceneAttr::LinkRoleID);
    type.field("sceneBuildList", &SceneAttr::sceneBuildList);
}
RIPPLE_TYPE(SceneAttr);

void SceneDataManager::describe(Type<SceneDataManager>& type) {
    type.field("sceneAttrs", &SceneDataManager::sceneAttrs);
    type.field("hasBuildBGSprite", &SceneDataManager::hasBuildBGSprite);
    type.field("canBuildingBGSprite", &SceneDataManager::canBuildingBGSprite);
    type.field("waitBuildBGSprite", &SceneDataManager::waitBuildBGSprite);
}
RIPPLE_TYPE(SceneDataManager);

namespace {

SaveStore& store() { return SaveStore::current(); }

int countOf(int id) {
    ItemManager* items = ItemManager::instance.get();
    // An id unknown to the item list counts as 0 held, without asking for its count.
    return items && items->find(id) ? items->GetItem(id).Count() : 0;
}

}  // namespace

// A scene id of 0 fails, while 0 passes for the linked ids and for a cost's item. One bad price,
// such as -5, rejects the whole home.
bool SceneAttr::inRange() const {
    // The rooms step to the homes beside by id, and a negative price would pay the player.
    auto isItem = [](int id, int least) { return id >= least && id <= kMostItemId; };
    if (!isItem(sceneID, 1) || !isItem(unlockTyRoleID, 0) || !isItem(unlockTySceneID, 0) ||
        !isItem(LinkRoleID, 0))
        return false;
    for (const SceneBuildData& group : sceneBuildList)
        for (const BuildData& build : group.buildDataList)
            if (!isItem(build.buildCost.itemID, 0) || build.buildCost.count < 0) return false;
    return true;
}

// A home without groups counts as complete, as does a group without items, since 0 built of 0 is
// enough.
bool SceneAttr::complete() const {
    for (const SceneBuildData& group : sceneBuildList)
        if (!group.complete()) return false;
    return true;
}

// ---------------------------------------------------------------- setup and progress

void SceneDataManager::onCreated() {
    Instance = Ref<SceneDataManager>(*this);
    // The table is read only when the component brings no homes of its own; the two sources are
    // never merged.
    if (sceneAttrs.empty()) FileUtil::loadConfig(kTable, sceneAttrs);
    std::erase_if(sceneAttrs, [](const SceneAttr& attr) {
        if (attr.inRange()) return false;
        Log::w(fmt::format("SceneAttrs: home {} names an id or a price out of range; it is left out",
                           attr.sceneID));
        return true;
    });
    if (sceneAttrs.empty()) {
        Log::w("SceneAttrs: no home scenes");
        // Leaving here keeps the `front()` calls below from touching an empty list.
        return;
    }
    ItemManager* items = ItemManager::instance.get();
    // Done after the filtering, so the first remaining home is the one given. The count test keeps
    // later starts from adding it again.
    if (items && countOf(sceneAttrs.front().sceneID) < 1) items->AddItem(sceneAttrs.front().sceneID, 1);
    ReadData();
}

// Home 12, group 0 gives "SceneDataSave12_0_BuildIndex". The group's position is part of the key,
// so reordering groups in the table would attach saved counts to different groups.
std::string SceneDataManager::buildKey(int sceneId, int group) {
    return fmt::format("SceneDataSave{}_{}_BuildIndex", sceneId, group);
}

void SceneDataManager::ReadData() {
    for (SceneAttr& attr : sceneAttrs) {
        for (size_t g = 0; g < attr.sceneBuildList.size(); ++g) {
            SceneBuildData& group = attr.sceneBuildList[g];
            const int stored = store().getInt(buildKey(attr.sceneID, static_cast<int>(g)), 0);
            // A garbled or outdated count stays within the group.
            group.buildIndex = std::clamp(stored, 0, static_cast<int>(group.buildDataList.size()));
            if (stored != group.buildIndex)
                Log::w(fmt::format("{} = {} lies outside the group; read as {}",
                                   buildKey(attr.sceneID, static_cast<int>(g)), stored, group.buildIndex));
        }
    }
}

void SceneDataManager::SaveSceneData(const SceneAttr& attr) {
    for (size_t g = 0; g < attr.sceneBuildList.size(); ++g)
        store().setInt(buildKey(attr.sceneID, static_cast<int>(g)), attr.sceneBuildList[g].buildIndex);
}

// Writes every home, then redraws the building screen if one exists, so the counts must already be
// updated when this is called.
void SceneDataManager::SaveData() {
    for (const SceneAttr& attr : sceneAttrs) SaveSceneData(attr);
    if (SceneBuildPanel* panel = SceneBuildPanel::Instance.get()) panel->Refresh();
}

// The clamp also keeps the `+ 1` in `SetBuide` from overflowing on a huge stored value.
int SceneDataManager::ScoreAddRate() {
    return std::clamp(store().getInt(kScoreAddRateKey, 0), 0, kMostScoreAddRate);
}

// ---------------------------------------------------------------- queries

SceneAttr* SceneDataManager::GetScreenAttr(int id) {
    // The pointer stays usable only as long as `sceneAttrs` is not resized.
    for (SceneAttr& attr : sceneAttrs)
        if (attr.sceneID == id) return &attr;
    return nullptr;
}

int SceneDataManager::CurScreenID() const { return store().getInt(kCurScreenKey, 0); }

void SceneDataManager::setCurScreenID(int id) { store().setInt(kCurScreenKey, id); }

int SceneDataManager::CurSceneIndex() const {
    const int current = CurScreenID();
    for (size_t i = 0; i < sceneAttrs.size(); ++i)
        if (sceneAttrs[i].sceneID == current) return static_cast<int>(i);
    return 0;
}

std::vector<int> SceneDataManager::GetUnlockSceneIDIndex() const {
    std::vector<int> owned;
    for (size_t i = 0; i < sceneAttrs.size(); ++i)
        if (countOf(sceneAttrs[i].sceneID) >= 1) owned.push_back(static_cast<int>(i));
    return owned;
}

// The id must both be listed as a home and be held as an item; holding some other item with that
// id is not enough.
bool SceneDataManager::CheckHasScreen(int id) const {
    for (const SceneAttr& attr : sceneAttrs)
        if (attr.sceneID == id) return countOf(id) >= 1;
    return false;
}

int SceneDataManager::GetSelectScene(int sceneID) const {
    for (size_t i = 0; i < sceneAttrs.size(); ++i)
        if (sceneAttrs[i].sceneID == sceneID) return static_cast<int>(i) + 1;
    return 1;
}

// ---------------------------------------------------------------- building

bool SceneDataManager::SetBuide(int sceneId, int index, int, bool beFree) {
    // Cleared before any early return, so a failed build cannot leave an earlier unlock behind.
    unlockScreenID = 0;
    SceneAttr* attr = GetScreenAttr(sceneId);
    if (!attr || index < 0 || index >= static_cast<int>(attr->sceneBuildList.size())) {
        Log::w(fmt::format("no build group {} in home {}", index, sceneId));
        return false;
    }
    SceneBuildData& group = attr->sceneBuildList[static_cast<size_t>(index)];
    // This must come before the item is fetched: in a finished group `buildIndex` equals the
    // list's size and would index past its end.
    if (group.complete()) return false;
    const BuildData& item = group.buildDataList[static_cast<size_t>(group.buildIndex)];
    if (!beFree) {
        // Check first, then pay: the payment layer shows its own prompt on a shortfall.
        PaymentManager* payments = PaymentManager::Instance.get();
        // Nothing has changed yet at this point, so an unpaid cost leaves count, bonus and save
        // untouched.
        if (!payments || !payments->UseItemsCount(item.buildCost)) return false;
    }
    group.buildIndex += 1;
    // A rate of 7 becomes 8, and 10,000 stays at 10,000.
    store().setInt(kScoreAddRateKey, std::min(ScoreAddRate() + 1, kMostScoreAddRate));
    SaveData();
    // Runs after the count has risen, since `complete` must see the item just built.
    UpdateSceneBulid();
    const ItemData& cost = item.buildCost;
    if (cost.itemID == 2 || cost.itemID == 1)
        IAPRequest::SendCoinConsume(cost.itemID == 1, -cost.count, CoinChangeReason::CoinCost_Build);
    return true;
}

void SceneDataManager::UpdateSceneBulid() {
    unlockScreenID = 0;
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    for (const SceneAttr& attr : sceneAttrs) {
        // Holding the listed target home marks the grant as done, so a finished home does not hand
        // out its role and scene again on later builds.
        if (!attr.complete() || CheckHasScreen(attr.unlockTySceneID)) continue;
        items->AddItem(attr.unlockTyRoleID, 1);
        items->AddItem(attr.unlockTySceneID, 1);
        // If several homes grant in one pass, the last one in menu order is the one announced.
        unlockScreenID = attr.unlockTySceneID;
    }
}
