/*
 * Keeps the scene's road runners in a list indexed by runner number and settles their dealings
 * with pickups and the player. ShowPleb fills a slot on first use and wakes the same runner later;
 * HidePleb puts it to sleep, or destroys it in the editor. HitItem offers a pickup to the runners
 * in slot order, and UpdateHitPlayer, run every frame, turns contact with the player into a flight
 * and a payout. Both pass over runners that are inactive or already flying.
 */
#include "run/rivals/pleb_manager.h"

#include <string>

#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/game_data_manager.h"
#include "road/editing/editing.h"
#include "run/core/runner/player_control.h"
#include "run/rivals/pleb_control.h"
#include "ui/hud/effects/game_run_tips_ui.h"
#include "ui/hud/game_run_ui.h"

void PlebManager::describe(Type<PlebManager>& type) {
    type.field("prefab", &PlebManager::prefab);
    type.field("isShowLog", &PlebManager::isShowLog);
}
RIPPLE_TYPE(PlebManager);

// May return null. The live count spares the search by name when no manager exists; a search that
// finds nothing is tried again on the next call.
PlebManager* PlebManager::Instance() {
    // Every pickup asks each step, on roads that bring in no runner too.
    if (!instance_ && LiveCount<PlebManager>::count() > 0)
        if (SceneObject* found = SceneObject::find("Managers/PlebManager"))
            instance_ = found->getComponent<PlebManager>();
    return instance_.get();
}

PlebManager* PlebManager::InstanceForRoad() {
    if (PlebManager* found = Instance()) return found;
    SceneObject* managers = SceneObject::find("Managers");
    PlebManager& made = SceneObject::create("PlebManager", managers).addComponent<PlebManager>();
    made.prefab = TemplateRef(kDefaultPrefab);
    // Stored directly, so later calls find this manager without the path search, which would miss
    // it if there were no "Managers" object to hang it under.
    instance_ = &made;
    return &made;
}

// A new runner is made at the origin with no rotation, so the caller has to place it. A woken one
// keeps its former position and settings until the caller sets new ones.
PlebControl* PlebManager::ShowPleb(int plebId) {
    if (plebId < 0) {
        CheckPleb(plebId);
        return nullptr;
    }
    // Number 4 on a list of two grows it to five, leaving slots 2 and 3 empty; the other methods
    // must therefore expect empty slots.
    if (plebId >= int(plebList.size())) plebList.resize(size_t(plebId) + 1);
    // A reference into plebList, so nothing may resize the list before the slot is filled below.
    Ref<PlebControl>& slot = plebList[size_t(plebId)];
    if (PlebControl* pleb = slot.get()) {
        pleb->object().setActive(true);
        return pleb;
    }
    if (!prefab) {
        Log::e("PlebManager: no road-runner template");
        return nullptr;
    }
    SceneObject& created = prefab.instantiate(glm::vec3(0), glm::quat(1, 0, 0, 0));
    PlebControl* pleb = created.getComponent<PlebControl>();
    if (!pleb) {
        Log::e("PlebManager: the road-runner template has no PlebControl");
        // Removes the useless copy; otherwise each failed try would leave another object in the
        // scene.
        destroy(created);
        return nullptr;
    }
    pleb->plebId = plebId;
    // Set up now, so that what the placement sets next is not undone at its start.
    pleb->Init();
    slot = pleb;
    return pleb;
}

// The range tests come first because the last test indexes the list.
bool PlebManager::CheckPleb(int plebId) const {
    if (plebId < 0) {
        SorvikLog::Error(std::to_string(plebId) + "NPCid 必须大于等于0");
        return false;
    }
    if (plebId >= int(plebList.size())) {
        SorvikLog::Error(std::to_string(plebId) + "NPC 超出长度");
        return false;
    }
    if (!plebList[size_t(plebId)]) {
        SorvikLog::Error(std::to_string(plebId) + "NPC 不能为空");
        return false;
    }
    return true;
}

PlebControl* PlebManager::GetPleb(int plebId) {
    return CheckPleb(plebId) ? plebList[size_t(plebId)].get() : nullptr;
}

// The silent counterpart of CheckPleb, for callers to whom a missing runner is no error.
bool PlebManager::HasPleb(int plebId) const {
    return plebId >= 0 && plebId < int(plebList.size()) && plebList[size_t(plebId)];
}

void PlebManager::HidePleb(int plebId) {
    PlebControl* pleb = GetPleb(plebId);
    if (!pleb) return;
    if (editing::playing()) {
        pleb->object().setActive(false);
        return;
    }
    // In the editor a runner shown for a look goes for good: the next look makes it again.
    SceneObject& gone = pleb->object();
    // The slot is emptied before the object goes, so the list does not point at a destroyed runner
    // and ShowPleb makes a new one.
    plebList[size_t(plebId)].reset();
    destroyImmediate(gone);
}

// Only deactivates, outside play as well, unlike HidePleb; the slots stay filled.
void PlebManager::HideAllPleb() {
    for (const Ref<PlebControl>& entry : plebList)
        if (PlebControl* pleb = entry.get(); pleb && pleb->object().activeSelf())
            pleb->object().setActive(false);
}

bool PlebManager::usable(const PlebControl* pleb) const {
    return pleb && pleb->object().activeInHierarchy() && !pleb->isHitFly;
}

// The first runner in slot order that is near enough and wants the kind gets the pickup; one that
// does not want it leaves it to the next.
bool PlebManager::HitItem(glm::vec3 itemVec, int spawnID, const std::vector<PickupData>& pickupDataList) {
    for (const Ref<PlebControl>& entry : plebList) {
        PlebControl* pleb = entry.get();
        if (!usable(pleb)) continue;
        const glm::vec3 at = pleb->object().position();
        // Both limits are exclusive, so a runner exactly 2 away misses. The gap along z cannot
        // exceed the full distance, so with a reach of 2 the limit of 8 serves as a cheap first
        // test, and would narrow the result only if the reach were raised above 8.
        if (std::abs(at.z - itemVec.z) >= kSnatchAlong || glm::distance(at, itemVec) >= kSnatchReach)
            continue;
        if (!pleb->CheckHitSpawn(spawnID, pickupDataList)) continue;
        pleb->AddPickupData(spawnID, pickupDataList);
        return true;
    }
    return false;
}

void PlebManager::UpdateHitPlayer() {
    PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    const glm::vec3 playerAt = player->object().position();
    for (const Ref<PlebControl>& entry : plebList) {
        PlebControl* pleb = entry.get();
        if (!usable(pleb) || glm::distance(pleb->object().position(), playerAt) >= kPlunderReach) continue;
        pleb->HitPlayer();
        // Being in flight makes the runner unusable, which keeps the next frame from plundering it
        // again while it is still close.
        pleb->HitFly();
        std::map<PickUpType, int> taken;
        // Copied before InitPickList resets the totals to the runner's own items, or the snatched
        // amounts would be lost.
        DictionaryCopy(taken, pleb->pickList);
        pleb->InitPickList();
        GameRunUI* hud = GameRunUI::instance.get();
        if (GameRunTipsUI* tips = hud ? hud->m_tipsUI.get() : nullptr) tips->PlayNPCBoxAnimation(taken);
        // Points go to the run score, other kinds to the game data: a runner carrying 30 points
        // and 6 coins adds 30 to the score and 6 to the coins.
        for (const auto& [kind, amount] : taken) {
            if (kind == PickUpType::积分)
                DynamicData::setRunScore(DynamicData::RunScore() + float(amount));
            else
                GameDataManager::addVal(kind, amount);
        }
        // One runner per frame; a second one within reach has its turn on the next frame.
        return;
    }
}
