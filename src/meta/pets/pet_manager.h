// The pets: their rows ("petConfigList"), one state per pet, the pet carried
// into a run, and lookups by pet number (item id − 31), item id and screen
// page. A lookup's argument below 31 is a pet number, else an item id.
//
// The carried pet is stored through `PlayerUtils` under "showPetId" (−1 for
// none; a text that is no number reads as none). A scene component of the
// first scene, kept across loads; the front end calls `Initialize` once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/pets/pet_config.h"
#include "meta/pets/pet_types.h"

class PetAttribute;
struct FoodPack;
struct PetEvolutionData;
struct EvolveInfo;
class PetInf;

class PetManager : public Component, public IManager {
public:
    static void describe(Type<PetManager>& type);

    static constexpr std::string_view PET_LEVEL_CONFIG_FILE_NAME = "petLevelCfg";
    static constexpr std::string_view kConfigList = "petConfigList";
    static constexpr std::string_view kDocument = "petUrlConfig";
    static constexpr std::string_view kCarriedKey = "showPetId";
    static constexpr std::string_view kAtlasKey = "qzmisloadpet";
    static constexpr int kFirstPet = static_cast<int>(PetItemID::Pet1);
    static constexpr int kMaxPets = 18;
    static constexpr int kFirstFood = static_cast<int>(PetItemID::Fish1);

    static inline Ref<PetManager> instance;
    static PetManager* SharedPetManager() { return instance.get(); }

    /// Keeps `inf` (the default stand-in when null, logged) and loads the pets.
    void Initialize(std::shared_ptr<PetInf> inf);
    PetInf& mInf();
    void LoadData();
    void LoadPetConfigList();
    void OnCfgUpgradeResult(const std::string&) {}
    bool IsPetAtlasLoad() const { return isPetAtlasLoaded; }
    void setIsPetAtlasLoad(bool loaded);

    // ---------------------------------------------------------------- the carried pet

    int m_OnBoatPetId() const;
    /// Stores and announces a change; the stored value again does nothing.
    void setOnBoatPetId(int value);
    int getCurPetItemID() const { return m_OnBoatPetId(); }
    void setCurPetItemID(int itemID) { setOnBoatPetId(itemID); }

    // ---------------------------------------------------------------- lookups (null: no such pet)

    const PetConfig* GetPetConfig(int petId) const;
    const PetConfig* getPetConfigByItemID(int petId) const { return GetPetConfig(petId); }
    std::shared_ptr<PetAttribute> GetPetAttribute(int id) const;
    std::shared_ptr<PetAttribute> getPetAttributeByItemID(int id) const { return GetPetAttribute(id); }
    std::shared_ptr<PetAttribute> getPetAttributeByIndex(int index) const;
    int getPetAttributeCount() const { return static_cast<int>(m_PetAttributeArr.size()); }
    int PetCount() const { return m_PetConfigs.m_TotalPetCount(); }
    static int GetPetItemId(int petID) { return normalise(petID); }
    int GetPetItemId(const PetAttribute& pet) const;
    Item GetPetItem(int petId) const;
    Item GetPetItem(const PetAttribute& pet) const;
    /// Pet number of an item id; −1 outside the 18 pets.
    static int TryConvertToPetId(int itemId);
    int GetSelectedPetId() const { return m_SelectedPetId; }
    std::vector<int> getNotBuyList() const;
    bool IsAllPetGot() const;
    bool isAllMaxGrade() const;
    bool isBuyVailable() const { return false; }
    void UnlockAllPet();

    // ---------------------------------------------------------------- levels and evolution

    void CurPetLevelUpTo(int level) { PetLevelUpTo(m_SelectedPetId, level); }
    /// Raises the pet towards `level`, at most to one stage's top; never lowers
    /// it. The pet's level afterwards.
    int PetLevelUpTo(int petId, int level);
    bool IsPetEvolvable(int petId) const;
    EvoResult PetEvolve(int petId, EvoMode mode);
    /// Raises the pet to one stage's top when below it; never lowers it.
    EvoResult PetEvolveToMax(int petId);
    void UpdatePetAge(PetAttribute& pet);
    /// No evolution table exists: no next stage, no description.
    const PetEvolutionData* GetNextPetEvoData(int /*petId*/, int /*curEvoLevel*/) const { return nullptr; }
    const EvolveInfo* GetPetEvoDescription(int, int) const { return nullptr; }

    // ---------------------------------------------------------------- feeding (switched off)

    FeedResult FeedCurrentPet() { return FeedResult::EvoLimited; }
    FeedResult FeedPet(int) { return FeedResult::EvoLimited; }
    /// No food pack exists for any level.
    const FoodPack* GetPetFoodPack(int, int) const { return nullptr; }
    const PetFood* GetPetFoodByItemId(int foodItemId) const;
    const PetFood* GetPetFoodByFoodId(int foodId) const { return GetPetFoodByItemId(foodId + kFirstFood); }
    Item GetPetFoodItem(const PetFood& food) const;
    /// The inventory entry of food number `foodId` (item id − 71).
    Item GetPetFoodItem(int foodId) const;

    // ---------------------------------------------------------------- the inventory, unchanged

    static Item GetItemById(ItemID id);
    static Item GetItemById(int id);
    static void AddItem(const Item& item, int num);
    static void AddItem(int id, int num);
    static void AddItem(ItemID id, int num);
    /// Takes `num` of the item when the inventory holds that many; false otherwise (nothing taken).
    static bool UseItem(const Item& item, int num);
    static bool UseItem(ItemID id, int num);
    static bool UseItem(int id, int num);
    /// A new item of that id and count, not in the inventory.
    static Item CloneItem(int itemId, int num);

    // ---------------------------------------------------------------- tools

    /// Reads "petFoodList" into the document's foods.
    void loadPetFootList();
    /// Reads "petBuffList" into the document's buffs.
    void LoadPetBuffList();
    /// Writes the whole pet document as XML to "petConfig.xml" in the package folder.
    bool SerializerPetConfigs() const;
    static constexpr std::string_view kFoodList = "petFoodList";
    static constexpr std::string_view kBuffList = "petBuffList";
    static constexpr std::string_view kSerializedDocument = "/petConfig.xml";

    // ---------------------------------------------------------------- IManager

    std::vector<PayDataPtr> IData() override;
    int ICurrentID() override { return m_OnBoatPetId(); }
    void setICurrentID(int id) override { setOnBoatPetId(id); }
    std::string toString() const override { return "PetManager"; }

    const PetConfigs& configs() const { return m_PetConfigs; }

private:
    void onCreated() override;
    void onDestroyed() override;
    static int normalise(int id) { return id < kFirstPet ? id + kFirstPet : id; }

    PetConfigs m_PetConfigs;
    std::vector<std::shared_ptr<PetAttribute>> m_PetAttributeArr;
    OnPetEquipChangeEvent mEquipChangeEvent{-1, -1};
    bool isPetAtlasLoaded = false;
    int m_SelectedPetId = 0;
    std::shared_ptr<PetInf> mPetInf;
    std::vector<PayDataPtr> _IData;
};
