/*
 * Loads the pet rows, foods and buffs and turns each accepted row into a PetAttribute, the object
 * through which a pet's state is read and changed. Item counts and levels are not kept here but
 * read from and written to the inventory. Initialize comes first, since it sets the interface and
 * runs the load, which also starts the egg module. The carried pet lives in the player's stored
 * values, and a change of it is sent out as an event. Spending goes through PayPath, while adding
 * goes straight to the inventory.
 */
#include "meta/pets/pet_manager.h"

#include "engine/core/text.h"
#include "engine/data/templates.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/collectible_table.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/sorvik/sorvik_log.h"
#include "foundation/tables/file_util.h"
#include "foundation/values/player_utils.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_path.h"
#include "meta/pay/pay_screens.h"
#include "meta/pets/pet_attribute.h"
#include "meta/pets/pet_inf.h"
#include "meta/pets/pet_reward_manager.h"

void PetManager::describe(Type<PetManager>&) {}
RIPPLE_TYPE(PetManager);

void PetManager::onCreated() {
    if (instance && instance.get() != this) {
        destroy(object());  // the first one, kept across loads, holds the pets
        return;
    }
    instance = this;
    if (!object().parent()) object().keepAcrossLoads();
}

void PetManager::onDestroyed() {
    // A second manager destroyed by onCreated must not clear the pointer to the first one.
    if (instance.get() == this) instance = nullptr;
}

void PetManager::Initialize(std::shared_ptr<PetInf> inf) {
    if (!inf) {
        SorvikLog::Error("需要提供一个实现接口(PetInf)来完成必要的特殊操作");
        inf = std::make_shared<DefaultPetInfImpl>();
    }
    mPetInf = std::move(inf);
    LoadData();
}

PetInf& PetManager::mInf() {
    if (!mPetInf) mPetInf = std::make_shared<DefaultPetInfImpl>();
    return *mPetInf;
}

void PetManager::LoadData() {
    SorvikLog::Log("LoadPetData");
    isPetAtlasLoaded = text::parseInt(PlayerUtils::GetString(kAtlasKey, "-1")).value_or(-1) == 1;
    // The packaged document only: foods and buffs are not updated.
    PetConfigs document;
    FileUtil::loadConfig(kDocument, document, nullptr, true);
    // This must come before LoadPetConfigList: the document can bring pet rows of its own, which
    // that call clears and replaces. In the other order the document would overwrite the loaded
    // list.
    m_PetConfigs = std::move(document);
    LoadPetConfigList();
    // The egg module loads its tables once the pets are there.
    if (PetRewardManager* eggs = PetRewardManager::SharedPetRewardManager()) eggs->Initialize();
}

void PetManager::LoadPetConfigList() {
    std::vector<PetConfig> rows;
    FileUtil::loadConfig(kConfigList, rows);
    if (rows.empty()) Log::w("petConfigList: no rows; there are no pets");
    // Cleared even when no row came, so an empty table leaves no pets. The attributes are made
    // anew, so m_EvoLevel, m_Exp and m_Age start at 0 again, while the boat flag is read back from
    // the stored values.
    m_PetConfigs.m_PetConfigArr.clear();
    m_PetAttributeArr.clear();
    for (PetConfig& row : rows) {
        if (!collectible::isKey(row.m_PetId)) {
            collectible::logMissingKey(kConfigList, row.m_PetId);
            continue;
        }
        if (!collectible::levelsInRange(kConfigList, row.m_PetId, row.minLevel, row.maxLevel,
                                        row.maxEvolution, row.index))
            continue;
        // The result is not used, so a row is kept whatever the bonus check finds. The stage
        // before the first rebirth makes the + 1: maxEvolution 2 asks for 3 groups, each of 2 ×
        // maxLevel ids.
        collectible::checkBonusList(kConfigList, row.m_PetId, "additionId", row.additionId,
                                    row.maxEvolution + 1, 2, row.maxLevel);
        // Compares with accepted rows only, so a row dropped above does not block a later good row
        // with the same id.
        bool repeated = false;
        for (const PetConfig& held : m_PetConfigs.m_PetConfigArr)
            repeated = repeated || held.m_PetId == row.m_PetId;
        if (repeated) {
            Log::w("petConfigList: " + std::to_string(row.m_PetId) + " repeated; the first row is kept");
            continue;
        }
        row.Init();
        m_PetConfigs.m_PetConfigArr.push_back(row);
        m_PetAttributeArr.push_back(std::make_shared<PetAttribute>(row));
    }
}

void PetManager::setIsPetAtlasLoad(bool loaded) {
    isPetAtlasLoaded = loaded;
    PlayerUtils::Save(kAtlasKey, loaded ? "1" : "0");
}

// ---------------------------------------------------------------- the carried pet

int PetManager::m_OnBoatPetId() const {
    return text::parseInt(PlayerUtils::GetString(kCarriedKey, "-1")).value_or(-1);
}

void PetManager::setOnBoatPetId(int value) {
    const int stored = m_OnBoatPetId();
    if (value == stored) return;
    mEquipChangeEvent.curPetId = value;
    mEquipChangeEvent.prePetId = stored;
    // Saved before the event goes out, so a listener that asks m_OnBoatPetId gets the new pet. The
    // old id was read first: going from 31 to 33 sends prePetId 31 and curPetId 33, and setting 33
    // again sends nothing.
    PlayerUtils::Save(kCarriedKey, std::to_string(value));
    GameEventDispatcher::dispatcherEvent(this, mEquipChangeEvent);
}

// ---------------------------------------------------------------- lookups

const PetConfig* PetManager::GetPetConfig(int petId) const {
    const int id = normalise(petId);
    // The pointer handed out points into m_PetConfigArr and is good only until the next
    // LoadPetConfigList.
    for (const PetConfig& row : m_PetConfigs.m_PetConfigArr)
        if (row.m_PetId == id) return &row;
    return nullptr;
}

std::shared_ptr<PetAttribute> PetManager::GetPetAttribute(int id) const {
    const int itemId = normalise(id);
    for (const auto& pet : m_PetAttributeArr)
        if (pet->m_Config.m_PetId == itemId) return pet;
    return nullptr;
}

std::shared_ptr<PetAttribute> PetManager::getPetAttributeByIndex(int index) const {
    for (const auto& pet : m_PetAttributeArr)
        if (pet->m_Config.index == index) return pet;
    return nullptr;
}

int PetManager::GetPetItemId(const PetAttribute& pet) const { return pet.m_Config.m_PetId; }

Item PetManager::GetPetItem(int petId) const { return CollectibleRow::inventoryItem(normalise(petId)); }

Item PetManager::GetPetItem(const PetAttribute& pet) const { return GetPetItem(GetPetItemId(pet)); }

int PetManager::TryConvertToPetId(int itemId) {
    // kFirstPet gives 0 and kFirstPet + kMaxPets already gives −1. The range is a fixed limit, so
    // a number does not prove that the pet has a row.
    const int number = itemId - kFirstPet;
    return number >= 0 && number < kMaxPets ? number : -1;
}

std::vector<int> PetManager::getNotBuyList() const {
    std::vector<int> ids;
    for (const auto& pet : m_PetAttributeArr)
        if (!pet->isGet()) ids.push_back(pet->m_Config.m_PetId);
    return ids;
}

bool PetManager::IsAllPetGot() const {
    // Walks ids and not rows, so pet ids have to follow each other from kFirstPet without a gap.
    // With a PetCount of 0 the answer is true.
    for (int id = kFirstPet; id < kFirstPet + PetCount(); ++id)
        if (CollectibleRow::inventoryItem(id).Count() < 1) return false;
    return true;
}

bool PetManager::isAllMaxGrade() const {
    for (int id = kFirstPet; id < kFirstPet + PetCount(); ++id) {
        auto pet = GetPetAttribute(id);
        // A pet not owned, or an id without a row, does not count against the answer, so a player
        // with no pets gets true.
        if (pet && pet->isGet() && !GameHelper::isMaxLevel(*pet)) return false;
    }
    return true;
}

void PetManager::UnlockAllPet() {
    ItemManager* items = ItemManager::instance.get();
    if (!items) return;
    for (int id = kFirstPet; id < kFirstPet + PetCount(); ++id) {
        const PetConfig* row = GetPetConfig(id);
        if (items->GetItem(id).Count() < 1) items->AddItem(id, 1);
        // The level is read after the item was added and is only raised: a pet at level 5 with
        // minLevel 1 stays at 5.
        if (row && items->GetItem(id).Level() < row->minLevel) items->UpgradeItemTo(id, row->minLevel);
    }
}

// ---------------------------------------------------------------- levels and evolution

int PetManager::PetLevelUpTo(int petId, int level) {
    const int id = normalise(petId);
    ItemManager* items = ItemManager::instance.get();
    auto pet = GetPetAttribute(id);
    if (!items || !pet) return 0;
    const int current = items->GetItem(id).Level();
    // One stage's top at most, and never below where the pet already stands.
    const int target = std::min(level, pet->m_Config.maxLevel);
    // With maxLevel 10, a pet at 4 asked for 15 goes to 10; a pet at 12 asked for 15 stays at 12
    // and keeps its m_Exp.
    if (current < target) {
        items->UpgradeItemTo(id, target);
        pet->m_Exp = 0;
        pet->Save();
    }
    return items->GetItem(id).Level();
}

bool PetManager::IsPetEvolvable(int petId) const {
    auto pet = GetPetAttribute(petId);
    return pet && pet->m_EvoLevel < pet->m_Config.maxLevel;
}

EvoResult PetManager::PetEvolve(int petId, EvoMode mode) {
    if (!IsPetEvolvable(petId)) return EvoResult::NonQualified;
    // Only Advanced goes through; for another mode an evolvable pet gets InsufficientPet and
    // nothing changes.
    if (mode != EvoMode::Advanced) return EvoResult::InsufficientPet;
    auto pet = GetPetAttribute(petId);
    pet->m_EvoLevel += 1;
    pet->Save();
    PayScreens::petEvolved();
    return EvoResult::Success;
}

EvoResult PetManager::PetEvolveToMax(int petId) {
    const int id = normalise(petId);
    ItemManager* items = ItemManager::instance.get();
    auto pet = GetPetAttribute(id);
    if (!items || !pet) return EvoResult::NonQualified;
    if (items->GetItem(id).Level() < pet->m_Config.maxLevel) items->UpgradeItemTo(id, pet->m_Config.maxLevel);
    pet->Save();
    return EvoResult::Success;
}

void PetManager::UpdatePetAge(PetAttribute& pet) {
    pet.m_Age = 1;
    pet.Save();
}

const PetFood* PetManager::GetPetFoodByItemId(int foodItemId) const {
    for (const PetFood& food : m_PetConfigs.m_PetFoodArr)
        if (food.m_ItemId == foodItemId) return &food;
    return nullptr;
}

Item PetManager::GetPetFoodItem(const PetFood& food) const { return GetItemById(food.m_ItemId); }

Item PetManager::GetPetFoodItem(int foodId) const { return GetItemById(foodId + kFirstFood); }

Item PetManager::GetItemById(ItemID id) { return GetItemById(static_cast<int>(id)); }

Item PetManager::GetItemById(int id) {
    ItemManager* items = ItemManager::instance.get();
    // Without an inventory the caller still gets an item of that id, with count 0.
    return items ? items->GetItem(id) : ItemManager::CloneItem(id, 0);
}

void PetManager::AddItem(const Item& item, int num) { AddItem(item.itemId, num); }

void PetManager::AddItem(ItemID id, int num) { AddItem(static_cast<int>(id), num); }

void PetManager::AddItem(int id, int num) {
    if (ItemManager* items = ItemManager::instance.get()) items->AddItem(id, num);
}

// The pet module's spends go the one way the game takes a price: whole or not at all.
bool PetManager::UseItem(const Item& item, int num) { return PayPath::pay({{item.itemId, num}}); }

bool PetManager::UseItem(ItemID id, int num) { return PayPath::pay({{id, num}}); }

bool PetManager::UseItem(int id, int num) { return PayPath::pay({{id, num}}); }

Item PetManager::CloneItem(int itemId, int num) { return ItemManager::CloneItem(itemId, num); }

void PetManager::loadPetFootList() {
    std::vector<PetFood> foods;
    FileUtil::loadConfig(kFoodList, foods);
    // Replaces the packaged document's foods, even with an empty list, and ends the pointers
    // GetPetFoodByItemId gave out. The next LoadData brings the document's foods back.
    m_PetConfigs.m_PetFoodArr = std::move(foods);
    SorvikLog::Log("petFood list count " + std::to_string(m_PetConfigs.m_PetFoodArr.size()));
}

void PetManager::LoadPetBuffList() {
    std::vector<PetBuff> buffs;
    FileUtil::loadConfig(kBuffList, buffs);
    m_PetConfigs.m_PetBuffArr = std::move(buffs);
    SorvikLog::Log("petBuff list count " + std::to_string(m_PetConfigs.m_PetBuffArr.size()));
}

bool PetManager::SerializerPetConfigs() const {
    // The pet rows written are those LoadPetConfigList accepted, not the ones the packaged
    // document came with.
    return FileUtil::writeConfigToPath(content::root() + std::string(kSerializedDocument), m_PetConfigs,
                                       false);
}

std::vector<PayDataPtr> PetManager::IData() {
    if (_IData.size() != m_PetAttributeArr.size()) {
        _IData.clear();
        for (const auto& pet : m_PetAttributeArr) _IData.push_back(pet);
    }
    return _IData;
}
