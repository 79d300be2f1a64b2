// The game's blackboard: 151 numbered game values through which the run, the
// screens and the managers share the mode, level, loadout, run counters,
// collected amounts and flags.
//
//     GameDataManager::setVal(G_DataType::Coin_Collection, 5);
//     int coins = GameDataManager::getVali(G_DataType::Coin_Collection);
//
// Every value holds a whole number, a fraction and a text at once, plus a
// list of numbered sub-values. Numbers are kept in memory with a random
// offset added, so the plain number never stands there. Seven values raise an
// event when written (no sender; the listener reads the store), the run's
// distance and score raise their best-ever values, and the level is mirrored
// into the scrambled settings under "last_game_level__".
//
// Memory only, apart from that mirror and the level-mode flag. The first use
// builds the store (`Initialize`), which needs an open save.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/type_fwd.h"
#include "foundation/items/item.h"
#include "foundation/items/item_id.h"

class GameEvent;

/// Kind of the last write of a value.
enum class G_ValueType : int { Int = 0, Float = 1, String = 2, UnKnown = 3 };

/// Slots of the store. Several names share a slot; the store has slots 0 to 150
/// whether named or not.
enum class G_DataType : int {
    Constant_Start = 0,
    Distance_Highest = 0,
    Start = 0,
    Score_Highest = 1,
    Game_Status = 2,
    Get_Pet_Distance = 3,
    Card_Min_Distance = 4,
    Card_Max_Distance = 5,
    Server_CallBack = 6,
    Random_Card_Num = 7,
    PackageList_Data = 8,
    Need_Confirm_Payment = 9,
    Coin_Add_Rate = 10,
    Score_Add_Rate = 11,
    Prop_Add_Time = 12,
    Prop_Add_Rate = 13,
    Activity_ID = 14,
    Game_Mode = 15,
    GAME_CHANNEL = 16,
    GAME_APP_ID = 17,
    Open_Activity = 18,
    Channel_Icon = 19,
    CONFIG_VERSION = 20,
    SKIP_PROP_PAGE = 21,
    CLOSE_GIFT_CONFIRM = 22,
    PUSH_TYPE = 23,
    PROP_PUSH_TIME = 24,
    AdvanceButtonPosition = 25,
    Open_Gift_Reward = 26,
    VIP_Button_Collection = 27,
    Channel_ID = 28,
    Channel_ScriptDefineSymbol = 29,
    Need_Confirm_Currency = 30,
    Constant_End = 34,
    D = 34,
    D_Reset_At_Game_Start_Begine = 35,
    Distance_Game = 35,
    Var_Start = 35,
    Score_Game = 36,
    Game_Star = 37,
    Game_Result = 38,
    Coin_Collection = 39,
    Diamond_Collectdion = 40,
    Kill_NPC_Batter = 41,
    Kill_NPC = 42,
    Collect_Reel = 43,
    Collect_Fragment = 44,
    Collect_Item = 45,
    Miss_NPC = 46,
    Game_Time_Total = 47,
    Game_Time_Remain = 48,
    Game_Time_Start = 49,
    Resurrect_Count = 50,
    Dead_RoadName = 51,
    Card = 52,
    Box = 53,
    Tutorial = 54,
    红包 = 55,    ///< red-packet money; sub-value index = reward id
    话费 = 56,    ///< phone credit
    抽奖券 = 57,  ///< lottery tickets
    Tmp_Data1 = 97,
    Tmp_Data2 = 98,
    Tmp_Data3 = 99,
    D_Reset_At_Game_Start_End = 100,
    Role_Id = 101,
    Weapon_Id = 102,
    Health_Max = 103,
    Health = 104,
    Game_Level = 105,  ///< −1 endless, −9999 until a run is chosen
    Pet_ID = 106,
    Rider_ID = 107,
    ItemDropAdd = 108,
    Role_Attack = 109,
    Role_Defense = 110,
    Weapon_Attack = 112,
    Weapon_Attack_Range = 113,
    Last_Consume_Prop = 114,
    Task_Progress = 115,
    Task_Total = 116,
    Weapon_Index = 117,
    Game_Level_Type = 118,
    Game_Level_Times = 119,
    Car_Blood = 120,
    Skin_Index = 121,  ///< sub-values: 0 skin id, 1 weapon rebirths, 2 pet level
    Snow_Board_Index = 122,
    Status_Code = 123,
    Tmp_Data4 = 124,
    活动类型 = 125,
    挑战选手_ID = 126,
    参赛NPC = 127,  ///< sub-value 0 the number of rivals, then their ids
    挑战分数 = 128,
    游戏难度 = 129,
    Ship_ID = 130,
    背包 = 131,
    Var_End = 149,
    Count = 150,  ///< the in-game flag
};
void describe(Enum<G_DataType>& e);

/// Run pickups; each number is the slot it counts in.
enum class PickUpType : int { 积分 = 36, 金币 = 39, 钻石 = 40, 碎片 = 44, 卡片 = 52, 宝箱 = 53, 抽奖券 = 57 };

/// Seasonal activities.
struct ActivityIdD {
    static constexpr int Normal = 0;
    static constexpr int Activity_Wanshengji = 1;  ///< Halloween
    static constexpr int Activity_Christmas = 2;
};

enum class G_GameStatus : int { Menu = 0, Running = 1, Pause = 2, Die = 3 };

/// Distribution channel.
enum class GameChannel : int {
    NORMAL = 0,
    QIHOO = 1,
    TENCENT = 2,
    TENCENT_SPECIAL = 3,
    BAIDU = 4,
    CM = 5,
    CT = 6,
    CMMM = 7,
    WANDOUJI = 8,
    CU = 9,
    CX = 10,
    BaiDu_Special = 11,
    悠悠村 = 12,
    PPS = 13,
    纯净包 = 14,
    安智包 = 15,
    陌陌包 = 16,
};
void describe(Enum<GameChannel>& e);

/// One game value. The cells hold the real value plus `FLAG`; read them
/// through the getters.
class G_Data {
public:
    /// Draws the offset and resets.
    G_Data();

    void setVal(int val);
    void setVal(float val);
    void setVal(std::string_view val);
    void addVal(int val);
    void addVal(float val);
    /// With `tryParse`, converts from the kind of the last write ("12" -> 12, 2.7 -> 2).
    int getVali(bool tryParse = false) const;
    float getValf(bool tryParse = false) const;
    std::string getValstr(bool tryParse = false) const;
    /// Zero and empty text again, sub-values too (the list keeps its length);
    /// the kind of the last write stays.
    void Reset();
    G_ValueType getValueType() const { return mType; }
    /// Plain access that leaves the kind alone.
    int Ival() const;
    void setIval(int val);
    float Fval() const;
    void setFval(float val);

    /// Sub-value `index`, appending fresh values up to it.
    G_Data& grow(int index);

    int FLAG;                  ///< 124..878, drawn once
    float fVal;                ///< fraction + FLAG
    int iVal;                  ///< whole number + FLAG, wrapping
    std::vector<G_Data> list;  ///< sub-values, index 0 upward
    G_ValueType mType = G_ValueType::Int;
    std::string sVal;  ///< stored as it is
};

/// The 151 values.
struct G_DataInfo {
    std::vector<G_Data> data;
};

class GameDataManager {
public:
    static constexpr int kSlots = 151;

    static void setVal(G_DataType type, int val);
    static void setVal(G_DataType type, float val);
    static void setVal(G_DataType type, std::string_view val);
    static void setVal(G_DataType type, const char* val) { setVal(type, std::string_view(val)); }
    /// Writes sub-value `index` (grown as needed), then the main value; a
    /// negative index writes the main value only.
    static void setVal(G_DataType type, int index, int num);
    static void setVal(G_DataType type, int index, float num);
    static void addVal(G_DataType type, int val);
    static void addVal(G_DataType type, float val);
    /// Adds to sub-value `index` and to the main value, which thus holds the
    /// sum of what its sub-values were given.
    static void addVal(G_DataType type, int index, int num);
    static void addVal(G_DataType type, int index, float num);
    static void resetVal(G_DataType type);

    static int getVali(G_DataType type, bool tryParse = false);
    static float getValf(G_DataType type, bool tryParse = false);
    static std::string getValstr(G_DataType type, bool tryParse = false);
    /// Sub-value `index`; the main value for a negative index; 0 past the end.
    static int getVali(G_DataType type, int index);
    static float getValf(G_DataType type, int index);

    static void setVal(PickUpType type, int val) { setVal(slot(type), val); }
    static void addVal(PickUpType type, int val) { addVal(slot(type), val); }
    static int getVali(PickUpType type) { return getVali(slot(type)); }
    static float getValf(PickUpType type) { return getValf(slot(type)); }

    static G_Data& getData(G_DataType type);
    static bool hasEvent(G_DataType type);

    static void SetGameMode(int model) { setVal(G_DataType::Game_Mode, model); }
    static int GetCurrentGameMode() { return getVali(G_DataType::Game_Mode); }
    static void setCurrentChannel(GameChannel channel) {
        setVal(G_DataType::GAME_CHANNEL, static_cast<int>(channel));
    }
    static GameChannel getCurrentChannel() {
        return static_cast<GameChannel>(getVali(G_DataType::GAME_CHANNEL));
    }

    static int getCurrentRoleId();
    static int getCurrentRoleIndex();
    static int getCurrentPetId();
    static int getCurrentPetIndex();
    static int getCurrentRiderId();
    static int getCurrentRiderIndex();
    static int getCurrentSnowboardId();
    static int getCurrentSnowboardIndex();

    /// The seasonal activity of today's local date.
    static int getActivityId();

    static void SetUnlockSceneIds(std::vector<int> ids) { unlockSceneIds = std::move(ids); }
    static std::vector<int>& GetUnlockSceneIds() { return unlockSceneIds; }
    /// Adds to the run's record of consumed items (copies, never saved).
    static void addCostItem(int id, int nums);
    static void addCostItem(ItemID id, int nums) { addCostItem(static_cast<int>(id), nums); }
    static std::map<int, Item>& getCostItems() { return costItems; }

    /// From the first run on; only `Initialize` and `ResetInGame` write it.
    static bool CurrentGaming();
    static void setCurrentGaming(bool gaming);
    /// Whether the player has ever entered level mode (stored).
    static bool HasEnterLevelMode();
    /// Stores the flag, whatever `value` says.
    static void setHasEnterLevelMode(bool value);

    /// Builds the store; later calls do nothing.
    static void Initialize();
    static bool initialized() { return !mData.data.empty(); }
    /// Bit (slot % 64) of each value that raises an event, set as the slot is
    /// registered by `Initialize`.
    static inline uint64_t eventFlags = 0;
    /// Start of every run: clears the run's values (35 to 99) without events,
    /// the consumed items and the run counters, then raises "G_StartGameEvent".
    static void ResetInGame();
    static void Reset();
    static void StartGame(int roleId, int weaponId, int levelId, int maxHealth);

private:
    static G_DataType slot(PickUpType type) { return static_cast<G_DataType>(static_cast<int>(type)); }
    static G_Data& value(G_DataType type);
    static void raise(G_DataType type);
    static void raiseBest(G_DataType type, bool fraction);
    static void resetRange(int from, int to);

    static inline std::map<int, Item> costItems;
    static inline G_DataInfo mData;
    static inline std::vector<int> unlockSceneIds;
};
