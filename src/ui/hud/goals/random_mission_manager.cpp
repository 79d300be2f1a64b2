/*
 * Keeps one distance goal at a time, compares the run's distance with it and announces the win.
 * Initialize sets the pet goal while the pet is not owned, GetRandomMission draws a new goal when
 * the slot allows it, and UpdateDistance finishes a goal through CompleteMission. They share
 * curMissionType and targetDistance; the type None switches the distance check off.
 */
#include "ui/hud/goals/random_mission_manager.h"

#include "engine/core/random.h"
#include "engine/data/type.h"
#include "foundation/items/item_id.h"
#include "foundation/items/item_manager.h"
#include "foundation/values/game_data_manager.h"
#include "ui/framework/panels/ui_manager.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/front/ui_interface.h"
#include "ui/hud/game_run_ui.h"

namespace {
constexpr int kPet = static_cast<int>(ItemID::PetDoudou);
constexpr int kRandomMinDistance = 200;
constexpr int kRandomMaxDistance = 500;  ///< Exclusive.

int runDistance() { return static_cast<int>(GameDataManager::getValf(G_DataType::Distance_Game)); }
}  // namespace

void describe(Enum<RandomMissionType>& e) {
    e.sequence({"None", "Doudou", "TresureBox", "CoinBag", "PropItem", "PlayerRank"});
}

void RandomMissionManager::describe(Type<RandomMissionManager>& type) {
    type.field("doudouDistance", &RandomMissionManager::doudouDistance);
}
RIPPLE_TYPE(RandomMissionManager);

void RandomMissionManager::onCreated() {
    instance = this;
    if (!object().parent()) object().keepAcrossLoads();
}

void RandomMissionManager::onDestroyed() {
    // A newer manager may already hold the slot, so only the current holder clears it.
    if (instance == this) instance = nullptr;
}

// The pet in the inventory is the only record of the win. With no item manager it counts as not
// won, so the pet goal gets armed.
bool RandomMissionManager::IsCompletedDoudou() const {
    const ItemManager* items = ItemManager::instance.get();
    return items && items->GetItem(kPet).Count() > 0;
}

void RandomMissionManager::Initialize() {
    if (IsCompletedDoudou()) {
        curMissionType = RandomMissionType::None;
        return;
    }
    curMissionType = RandomMissionType::Doudou;
    // The goal counts from where the run stands: at distance 120, a doudouDistance of 3000 gives
    // 3120.
    targetDistance = doudouDistance + runDistance();
}

void RandomMissionManager::UpdateDistance(float distance) {
    if (curMissionType == RandomMissionType::None || distance < float(targetDistance)) return;
    if (curMissionType == RandomMissionType::Doudou) {
        if (ItemManager* items = ItemManager::instance.get()) items->AddItem(kPet, 1);
        if (KqUIInterface* facade = KqUIInterface::instance.get()) facade->inf().addPet();
        if (UIManager* manager = UIManager::instance.get()) manager->showAlertTip("获得豆豆");
    }
    CompleteMission();
}

void RandomMissionManager::CompleteMission() {
    // The display gets the type before it is reset below; after the reset, further distance
    // updates return early and the award comes once.
    if (GameRunUI* run = GameRunUI::instance.get())
        run->ShowRandomMissionAward(static_cast<int>(curMissionType));
    curMissionType = RandomMissionType::None;
}

void RandomMissionManager::GetRandomMission() {
    if (curMissionType != RandomMissionType::None && curMissionType != RandomMissionType::PlayerRank) return;
    if (IsCompletedDoudou()) {
        // The upper bound is exclusive, so the draw gives 2 to 5, TresureBox to PlayerRank. At
        // distance 1000 the goal then lies between 1200 and 1499.
        curMissionType = static_cast<RandomMissionType>(Random::range(2, 6));
        targetDistance = Random::range(kRandomMinDistance, kRandomMaxDistance) + runDistance();
    } else {
        curMissionType = RandomMissionType::Doudou;
        targetDistance = doudouDistance;
    }
}
