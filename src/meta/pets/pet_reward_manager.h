// The egg lottery's data: the single-draw kinds of "openEggConfig" (a price
// "SINGLE,TEN" of pay points and entries "ITEM_COUNT_WEIGHT", weights in
// percent; an item below 0 is the draw's fragment) and the fixed packs of a
// ten-draw ("petEggRewardPackConfig" by pet, "roleEggRewardPackConfig",
// "evolveEggRewardPackConfig", "weaponEggRewardPackConfig"), taken in turn.
//
// The turn of each pack list is stored through `PlayerUtils` as the next
// index plus a fixed offset. A scene component of the first scene; the pet
// manager initialises it once the pets are loaded.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"
#include "foundation/items/item.h"

enum class OpenEggFrom {
    Normal = 0,
    Exchange_Pet = 1,
    Evolue_Pet = 2,
    Role_Fragment = 3,
    Role_Upgrade_Fragment = 4,
    Weapon_Page = 5
};
enum class EggType { Normal = 1, Advanced = 2 };

/// What the panels are opened for: the item the player is after and the fragments that build it.
struct OpenEggParam {
    OpenEggFrom from = OpenEggFrom::Normal;
    int requireItemId = -1;
    int fragmentId = -1;
    int fragmentCout = 0;
    int mFromPage = 0;
};

struct OpenEggConfig {
    static void describe(Type<OpenEggConfig>& type);

    std::string roleEggPrice = "20_2000,21_10";
    std::string roleEggItems = "20_100_25,101_1_25,102_1_25,103_1_25";
    std::string petEggPrice = "20_2000,21_10";
    std::string petEggItems = "21_10_25,101_1_25,102_1_25,103_1_25";
    std::string evolveEggPrice = "20_2000,21_10";
    std::string evolveEggItems = "21_10_25,101_1_25,102_1_25,103_1_25";
    std::string weaponEggPrice = "20_2000,21_10";
    std::string weaponEggItems = "21_10_25,101_1_25,102_1_25,103_1_25";
};

/// One kind of single draw. A price part that is not a whole number gives pay point −1.
struct OpenEggInfo {
    int configNormalId = -1;
    int configSuperId = -1;
    std::vector<Item> EggItems;
    std::vector<int> EggRate;
};

/// The rewards of one ten-draw: `content` "ITEM_COUNT_LEVEL,…".
struct EggRewardPack {
    static void describe(Type<EggRewardPack>& type);

    int itemId = 0;
    std::string content;
    std::vector<Item> items;

    /// Entries whose item is not a whole number of at least 1 are left out.
    void Parse();
    /// The items after ten random swaps (none for an empty pack).
    std::vector<Item>& getItems();
};

struct OpenEggData {
    std::map<int, std::vector<EggRewardPack>> m_eggRewardPacks;
    std::vector<EggRewardPack> m_roleEggRewardPacks;
    std::vector<EggRewardPack> m_evolveEggRewardPacks;
    std::map<int, std::vector<EggRewardPack>> m_WeaponRewardPacks;
    OpenEggInfo mRole, mPet, mEvolveInfo, mWeapon;
};

class PetRewardManager : public Component {
public:
    static void describe(Type<PetRewardManager>& type);

    static constexpr std::string_view kConfig = "openEggConfig";
    static constexpr std::string_view kPetPacks = "petEggRewardPackConfig";
    static constexpr std::string_view kRolePacks = "roleEggRewardPackConfig";
    static constexpr std::string_view kEvolvePacks = "evolveEggRewardPackConfig";
    static constexpr std::string_view kWeaponPacks = "weaponEggRewardPackConfig";
    static constexpr std::string_view kPetPackKey = "c_egg_reward_pack_id_";
    static constexpr std::string_view kRolePackKey = "c_role_egg_reward_pack_id";
    static constexpr std::string_view kEvolvePackKey = "c_evolve_egg_reward_pack_id";
    static constexpr int kPackOffset = 1000;
    static constexpr int kEvolveOffset = 2000;

    static inline Ref<PetRewardManager> m_Instance;
    static PetRewardManager* SharedPetRewardManager() { return m_Instance.get(); }

    void Initialize();
    OpenEggData& GetOpenEggData() { return m_OpenEggData; }
    const Item& GetMostRecentRewardItem() const { return m_MostRecentRewardItem; }
    /// One reward by weight from the kind of `from`; an empty kind gives none.
    std::optional<Item> GetEggReward(OpenEggFrom from);
    const OpenEggInfo& infoOf(OpenEggFrom from) const;

    /// Each read moves the turn on by one.
    static int GetNextEggRewardPackIndex(int petId);
    static int CurrentRoleEggRewardPackIndex();
    static void setCurrentRoleEggRewardPackIndex(int value);
    static int CurrentEvolveEggRewardPackIndex();
    static void setCurrentEvolveEggRewardPackIndex(int value);

    /// Logs and leaves out what does not read; start-up goes on.
    static void ParseOpenEggInfo(const std::string& priceStr, const std::string& items, OpenEggInfo& info);
    void callback_loadConfig(const std::string&) {}
    /// Developer tool: writes a default pack and the default egg settings to the downloaded tables.
    static void CreateDefaultEggRewardPack();

private:
    void onCreated() override;
    void onDestroyed() override;

    OpenEggData m_OpenEggData;
    Item m_MostRecentRewardItem;
};
