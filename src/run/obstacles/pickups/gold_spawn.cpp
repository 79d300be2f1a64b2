/*
 * Lays a stored line of coins during a run and converts it to and from scene objects for editing.
 * Showing the line starts a routine that fills one slot a frame, with one slot possibly given to a
 * drop. Hiding stops that routine and empties the slots. Slot numbers are shared: entry i of
 * `coins` belongs to point i.
 */
#include "run/obstacles/pickups/gold_spawn.h"

#include "engine/core/log.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "run/obstacles/pickups/pickup_spawn.h"
#include "run/obstacles/pickups/road_drops.h"
#include "run/obstacles/pickups/tresure_box.h"
#include "run/track/spawn/spawn_manager.h"
#include "ui/hud/item_drop_mgr.h"

namespace {
constexpr std::string_view kLayRoutine = "InitCoin";
/// Everything a coin line lays stands upright.
constexpr glm::vec3 kCoinEuler{90, 0, 0};
}  // namespace

void GoldSpawn::describe(Type<GoldSpawn>& type) {
    type.field("goldPosition", &GoldSpawn::goldPosition);
    type.method("ShowCoin", &GoldSpawn::ShowCoin);
    type.method("HideGold", &GoldSpawn::HideGold);
    type.method("Serialize", &GoldSpawn::Serialize);
    type.method("Deserialize", &GoldSpawn::Deserialize);
}
RIPPLE_TYPE(GoldSpawn);

void GoldSpawn::ShowCoin() {
    // Forgets whatever the slots held, so a line already laid has to go through `HideGold` first.
    coins.assign(goldPosition.size(), nullptr);
    isDropBox = false;
    boxPosId = dropPropId = -1;
    // A routine still laying would otherwise fill the same slots alongside the new one.
    stop(kLayRoutine);
    start(InitCoin(), std::string(kLayRoutine));
}

bool GoldSpawn::CanGeneratePropAndBox() const { return road_drops::allowed(); }

Routine GoldSpawn::InitCoin() {
    DropDecision drop;
    if (CanGeneratePropAndBox()) drop = ItemDropMgr::Decide(int(goldPosition.size()));
    boxPosId = drop.slot;
    isDropBox = drop.box;
    dropPropId = drop.prop;
    for (int i = 0; i < int(goldPosition.size()); ++i) {
        SpawnManager* pool = SpawnManager::Instance();
        // Asked for again at each point, because frames pass between them and the pool may be
        // gone.
        if (!pool) co_return;
        if (i == boxPosId) {
            // If nothing can be made, the slot stays empty and gets no coin instead.
            if (SceneObject* dropped = road_drops::make(drop)) {
                dropped->setParent(&object(), false);
                dropped->setLocalPosition(goldPosition[i]);
                dropped->setEulerAngles(kCoinEuler);
                dropped->setActive(true);
                if (TresureBox* box = drop.box && !drop.card ? dropped->getComponent<TresureBox>() : nullptr)
                    box->Init();
                coins[i] = dropped;
            }
        } else {
            if (SceneObject* coin = pool->GetSpawnObject(SpawnType::Gold)) {
                coin->setParent(&object(), false);
                coin->setLocalPosition(goldPosition[i]);
                coin->setEulerAngles(kCoinEuler);
                coin->setActive(true);
                if (PickupSpawn* pickup = coin->getComponent<PickupSpawn>()) pickup->Init(true, nullptr);
                coins[i] = coin;
            }
        }
        // Spreads the work: a line of 30 points takes 30 frames.
        co_await nextFrame();
    }
}

void GoldSpawn::HideGold() {
    // Must come first, or the routine would go on laying coins into the emptied slots.
    stop(kLayRoutine);
    for (int i = 0; i < int(coins.size()); ++i) {
        SceneObject* coin = coins[i].get();
        if (!coin) continue;
        if (i == boxPosId) {
            destroy(*coin);
        } else if (coin->parent() == &object()) {
            // A coin under another parent has left this line, so only its reference is dropped.
            SpawnManager::PutbackSpawnObject(coin);
        }
        coins[i] = nullptr;
    }
    boxPosId = -1;
}

void GoldSpawn::Serialize() {
    if (object().childCount() > 0 && object().child(0)->name().starts_with("point")) {
        Console::info("CreateGolds");
        // Coins first, since hiding destroys the points they are laid from. After both calls the
        // points are gone, and the loop below records coins alone.
        object().sendMessage("CreateGolds");
        object().sendMessage("HideSplineController");
    }
    goldPosition.clear();
    for (SceneObject* child : object().children()) goldPosition.push_back(child->localPosition());
    while (object().childCount() > 0) destroyImmediate(*object().child(0));
}

void GoldSpawn::Deserialize() {
    // A line that already has children is left as it is, so a second call does not double the
    // coins.
    if (object().childCount() > 0) return;
    SpawnManager* pool = SpawnManager::Instance();
    if (!pool) return;
    for (const glm::vec3& point : goldPosition) {
        if (SceneObject* coin = pool->GetSpawnObjectInEdit(SpawnType::Gold)) {
            coin->setParent(&object(), false);
            coin->setLocalPosition(point);
            coin->setLocalRotation(glm::quat(1, 0, 0, 0));
        }
    }
}
