/*
 * Keeps the shared game values in one table of masked cells and announces writes to them. A write
 * through setVal or addVal finds its cell with value(), which builds the table on first use,
 * changes it, raises the slot's event if it has one, and lifts the best distance or score if a
 * number has passed it. Range resets go straight to the cells and skip those steps. For a new run,
 * StartGame clears and fills the loadout, while ResetInGame clears only the lower run slots,
 * raises the start event and sets the in-game flag.
 */
#include "foundation/values/game_data_manager.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "foundation/events/game_event.h"
#include "foundation/events/game_event_dispatcher.h"
#include "foundation/items/item_manager.h"
#include "foundation/logs/log.h"
#include "foundation/values/dynamic_data.h"
#include "foundation/values/player_utils.h"

namespace {

constexpr int kFlagMin = 124;
constexpr int kFlagEnd = 879;  // left out
constexpr std::string_view kLastGameLevelKey = "last_game_level__";
constexpr std::string_view kEnteredLevelModeKey = "is_user_has_enter_level_mode";

// Masks whole numbers in unsigned arithmetic, as signed overflow is undefined. With FLAG 200,
// 2147483647 is kept as -2147483449, and wrapSub brings the exact number back.
int wrapAdd(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int wrapSub(int a, int b) { return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

/// The event objects, made once and reused: these events carry no value.
struct Events {
    G_GameStatusEvent mGameStatusEvt;
    G_CollectionCoinEvent mCollectionCoinEvt;
    G_KillNpcEvent mKillNpcEvent;
    G_TimeRemainChangeEvent mTimeRemainChangeEvent;
    G_HealthEvent mHealthEvt;
    G_ConsumeEvent mConsumeEVT{0};
    G_TaskProgressChangeEvent mTaskProgressEvent;
    G_StartGameEvent mStartGameEvent{-999};

    /// The values that raise an event when set.
    static constexpr G_DataType kSlots[] = {G_DataType::Game_Status,  G_DataType::Coin_Collection,
                                            G_DataType::Kill_NPC,     G_DataType::Game_Time_Remain,
                                            G_DataType::Health,       G_DataType::Last_Consume_Prop,
                                            G_DataType::Task_Progress};

    // Null for a slot without an event, which raise and hasEvent rely on. A new case here needs
    // its slot in kSlots too, or eventFlags will lack it.
    GameEvent* of(G_DataType type) {
        switch (type) {
            case G_DataType::Game_Status:
                return &mGameStatusEvt;
            case G_DataType::Coin_Collection:
                return &mCollectionCoinEvt;
            case G_DataType::Kill_NPC:
                return &mKillNpcEvent;
            case G_DataType::Game_Time_Remain:
                return &mTimeRemainChangeEvent;
            case G_DataType::Health:
                return &mHealthEvt;
            case G_DataType::Last_Consume_Prop:
                return &mConsumeEVT;
            case G_DataType::Task_Progress:
                return &mTaskProgressEvent;
            default:
                return nullptr;
        }
    }
};

Events& events() {
    static Events e;
    return e;
}

}  // namespace

// ---------------------------------------------------------------- enums

void describe(Enum<G_DataType>& e) {
    using T = G_DataType;
    // Each named number is entered once with value and its further names with alias. Unnamed
    // slots, such as 31 to 33, have no entry although the store holds them.
    e.value("Constant_Start", T::Constant_Start);
    e.alias("Distance_Highest", T::Distance_Highest);
    e.alias("Start", T::Start);
    e.value("Score_Highest", T::Score_Highest);
    e.value("Game_Status", T::Game_Status);
    e.value("Get_Pet_Distance", T::Get_Pet_Distance);
    e.value("Card_Min_Distance", T::Card_Min_Distance);
    e.value("Card_Max_Distance", T::Card_Max_Distance);
    e.value("Server_CallBack", T::Server_CallBack);
    e.value("Random_Card_Num", T::Random_Card_Num);
    e.value("PackageList_Data", T::PackageList_Data);
    e.value("Need_Confirm_Payment", T::Need_Confirm_Payment);
    e.value("Coin_Add_Rate", T::Coin_Add_Rate);
    e.value("Score_Add_Rate", T::Score_Add_Rate);
    e.value("Prop_Add_Time", T::Prop_Add_Time);
    e.value("Prop_Add_Rate", T::Prop_Add_Rate);
    e.value("Activity_ID", T::Activity_ID);
    e.value("Game_Mode", T::Game_Mode);
    e.value("GAME_CHANNEL", T::GAME_CHANNEL);
    e.value("GAME_APP_ID", T::GAME_APP_ID);
    e.value("Open_Activity", T::Open_Activity);
    e.value("Channel_Icon", T::Channel_Icon);
    e.value("CONFIG_VERSION", T::CONFIG_VERSION);
    e.value("SKIP_PROP_PAGE", T::SKIP_PROP_PAGE);
    e.value("CLOSE_GIFT_CONFIRM", T::CLOSE_GIFT_CONFIRM);
    e.value("PUSH_TYPE", T::PUSH_TYPE);
    e.value("PROP_PUSH_TIME", T::PROP_PUSH_TIME);
    e.value("AdvanceButtonPosition", T::AdvanceButtonPosition);
    e.value("Open_Gift_Reward", T::Open_Gift_Reward);
    e.value("VIP_Button_Collection", T::VIP_Button_Collection);
    e.value("Channel_ID", T::Channel_ID);
    e.value("Channel_ScriptDefineSymbol", T::Channel_ScriptDefineSymbol);
    e.value("Need_Confirm_Currency", T::Need_Confirm_Currency);
    e.value("Constant_End", T::Constant_End);
    e.alias("D", T::D);
    e.value("D_Reset_At_Game_Start_Begine", T::D_Reset_At_Game_Start_Begine);
    e.alias("Distance_Game", T::Distance_Game);
    e.alias("Var_Start", T::Var_Start);
    e.value("Score_Game", T::Score_Game);
    e.value("Game_Star", T::Game_Star);
    e.value("Game_Result", T::Game_Result);
    e.value("Coin_Collection", T::Coin_Collection);
    e.value("Diamond_Collectdion", T::Diamond_Collectdion);
    e.value("Kill_NPC_Batter", T::Kill_NPC_Batter);
    e.value("Kill_NPC", T::Kill_NPC);
    e.value("Collect_Reel", T::Collect_Reel);
    e.value("Collect_Fragment", T::Collect_Fragment);
    e.value("Collect_Item", T::Collect_Item);
    e.value("Miss_NPC", T::Miss_NPC);
    e.value("Game_Time_Total", T::Game_Time_Total);
    e.value("Game_Time_Remain", T::Game_Time_Remain);
    e.value("Game_Time_Start", T::Game_Time_Start);
    e.value("Resurrect_Count", T::Resurrect_Count);
    e.value("Dead_RoadName", T::Dead_RoadName);
    e.value("Card", T::Card);
    e.value("Box", T::Box);
    e.value("Tutorial", T::Tutorial);
    e.value("红包", T::红包);
    e.value("话费", T::话费);
    e.value("抽奖券", T::抽奖券);
    e.value("Tmp_Data1", T::Tmp_Data1);
    e.value("Tmp_Data2", T::Tmp_Data2);
    e.value("Tmp_Data3", T::Tmp_Data3);
    e.value("D_Reset_At_Game_Start_End", T::D_Reset_At_Game_Start_End);
    e.value("Role_Id", T::Role_Id);
    e.value("Weapon_Id", T::Weapon_Id);
    e.value("Health_Max", T::Health_Max);
    e.value("Health", T::Health);
    e.value("Game_Level", T::Game_Level);
    e.value("Pet_ID", T::Pet_ID);
    e.value("Rider_ID", T::Rider_ID);
    e.value("ItemDropAdd", T::ItemDropAdd);
    e.value("Role_Attack", T::Role_Attack);
    e.value("Role_Defense", T::Role_Defense);
    e.value("Weapon_Attack", T::Weapon_Attack);
    e.value("Weapon_Attack_Range", T::Weapon_Attack_Range);
    e.value("Last_Consume_Prop", T::Last_Consume_Prop);
    e.value("Task_Progress", T::Task_Progress);
    e.value("Task_Total", T::Task_Total);
    e.value("Weapon_Index", T::Weapon_Index);
    e.value("Game_Level_Type", T::Game_Level_Type);
    e.value("Game_Level_Times", T::Game_Level_Times);
    e.value("Car_Blood", T::Car_Blood);
    e.value("Skin_Index", T::Skin_Index);
    e.value("Snow_Board_Index", T::Snow_Board_Index);
    e.value("Status_Code", T::Status_Code);
    e.value("Tmp_Data4", T::Tmp_Data4);
    e.value("活动类型", T::活动类型);
    e.value("挑战选手_ID", T::挑战选手_ID);
    e.value("参赛NPC", T::参赛NPC);
    e.value("挑战分数", T::挑战分数);
    e.value("游戏难度", T::游戏难度);
    e.value("Ship_ID", T::Ship_ID);
    e.value("背包", T::背包);
    e.value("Var_End", T::Var_End);
    e.value("Count", T::Count);
}

void describe(Enum<GameChannel>& e) {
    using C = GameChannel;
    e.value("NORMAL", C::NORMAL).alias("默认", C::NORMAL);
    e.value("QIHOO", C::QIHOO).alias("奇虎360", C::QIHOO);
    e.value("TENCENT", C::TENCENT).alias("腾讯", C::TENCENT);
    e.value("TENCENT_SPECIAL", C::TENCENT_SPECIAL).alias("腾讯专版", C::TENCENT_SPECIAL);
    e.value("BAIDU", C::BAIDU).alias("百度", C::BAIDU);
    e.value("CM", C::CM).alias("移动", C::CM);
    e.value("CT", C::CT);
    e.value("CMMM", C::CMMM).alias("移动MM", C::CMMM);
    e.value("WANDOUJI", C::WANDOUJI).alias("豌豆荚", C::WANDOUJI);
    e.value("CU", C::CU).alias("联通", C::CU);
    e.value("CX", C::CX).alias("电信", C::CX);
    e.value("BaiDu_Special", C::BaiDu_Special);
    e.value("悠悠村", C::悠悠村);
    e.value("PPS", C::PPS);
    e.value("纯净包", C::纯净包);
    e.value("安智包", C::安智包);
    e.value("陌陌包", C::陌陌包);
}

// ---------------------------------------------------------------- G_Data

G_Data::G_Data() : FLAG(Random::range(kFlagMin, kFlagEnd)), fVal(0), iVal(0) { Reset(); }

// Writes FLAG, not 0, into the number cells, because the getters subtract it: with FLAG 200 a raw
// 0 would read as -200. Sub-values are reset in place, each with its own FLAG.
void G_Data::Reset() {
    iVal = FLAG;
    fVal = static_cast<float>(FLAG);
    sVal.clear();
    for (G_Data& sub : list) sub.Reset();
}

// Changes only the whole-number cell; the fraction and the text keep what they held. After
// setVal(5) on a fresh value, getValf() gives 0, while getValf(true) sees the Int kind and gives
// 5.
void G_Data::setVal(int val) {
    mType = G_ValueType::Int;
    iVal = wrapAdd(val, FLAG);
}

void G_Data::setVal(float val) {
    mType = G_ValueType::Float;
    fVal = static_cast<float>(FLAG) + val;
}

void G_Data::setVal(std::string_view val) {
    mType = G_ValueType::String;
    sVal = std::string(val);
}

// Adds to the masked number directly, as the offset is carried along: with FLAG 200, 5 stands as
// 205, and adding 3 makes 208, read as 8. The sum builds on the whole-number cell even if the last
// write was a fraction.
void G_Data::addVal(int val) {
    mType = G_ValueType::Int;
    iVal = wrapAdd(iVal, val);
}

void G_Data::addVal(float val) {
    mType = G_ValueType::Float;
    const float flag = static_cast<float>(FLAG);
    fVal = ((fVal - flag) + val) + flag;
}

int G_Data::Ival() const { return wrapSub(iVal, FLAG); }
// As the kind stays, a converting read still follows the earlier write: after the text "12" and
// setIval(5), getVali() gives 5 but getVali(true) gives 12.
void G_Data::setIval(int val) { iVal = wrapAdd(val, FLAG); }
float G_Data::Fval() const { return fVal - static_cast<float>(FLAG); }
void G_Data::setFval(float val) { fVal = static_cast<float>(FLAG) + val; }

int G_Data::getVali(bool tryParse) const {
    if (tryParse && mType == G_ValueType::String) return text::parseInt(sVal).value_or(0);
    if (tryParse && mType == G_ValueType::Float) {
        // Cuts toward zero, so -2.7 gives -2. The range check is needed because casting a float
        // outside the int range is undefined; its upper bound is 2 to the power 31, left out,
        // since the largest int has no exact float.
        float f = std::trunc(Fval());
        // Out of range (or NaN) has no whole number; 0 like a text that does not parse.
        if (!(f >= -2147483648.0f && f < 2147483648.0f)) return 0;
        return static_cast<int>(f);
    }
    return Ival();
}

float G_Data::getValf(bool tryParse) const {
    if (tryParse && mType == G_ValueType::Int) return static_cast<float>(Ival());
    if (tryParse && mType == G_ValueType::String) return text::parseFloat(sVal).value_or(0.0f);
    return Fval();
}

std::string G_Data::getValstr(bool tryParse) const {
    if (tryParse && mType == G_ValueType::Int) return std::to_string(Ival());
    if (tryParse && mType == G_ValueType::Float) return PlayerUtils::textOf(Fval());
    return sVal;
}

// The index must not be negative; setVal and addVal test for that first. Adding sub-values can
// move the list, so a reference from an earlier call may no longer be valid.
G_Data& G_Data::grow(int index) {
    while (static_cast<int>(list.size()) <= index) list.emplace_back();
    return list[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------- the store

G_Data& GameDataManager::value(G_DataType type) {
    if (!initialized()) Initialize();
    return mData.data.at(static_cast<size_t>(type));
}

// Hands out the cell itself: writes through it raise no event, lift no best value and do not store
// the level. The reference stays valid, as the table is sized only once.
G_Data& GameDataManager::getData(G_DataType type) { return value(type); }

bool GameDataManager::hasEvent(G_DataType type) { return events().of(type) != nullptr; }

// Called after the cell is written, so a listener that reads the store finds the new value.
void GameDataManager::raise(G_DataType type) {
    if (GameEvent* evt = events().of(type)) GameEventDispatcher::dispatcherEvent(nullptr, evt);
}

// Compares the kind of cell just written, so whole and fractional bests are tracked apart. With a
// best score of 900, setting the score to 950 writes 950 to Score_Highest; that inner setVal comes
// back here with a slot that matches neither case and stops. An equal score changes nothing.
void GameDataManager::raiseBest(G_DataType type, bool fraction) {
    G_DataType best;
    if (type == G_DataType::Distance_Game)
        best = G_DataType::Distance_Highest;
    else if (type == G_DataType::Score_Game)
        best = G_DataType::Score_Highest;
    else
        return;
    if (fraction) {
        float run = value(type).getValf();
        if (value(best).getValf() < run) setVal(best, run);
    } else {
        int run = value(type).getVali();
        if (value(best).getVali() < run) setVal(best, run);
    }
}

void GameDataManager::setVal(G_DataType type, int val) {
    value(type).setVal(val);
    raise(type);
    raiseBest(type, false);
    // Only whole-number setVal calls store the level; a fraction, a text or addVal on Game_Level
    // leaves the stored one alone.
    if (type == G_DataType::Game_Level) PlayerUtils::Save(kLastGameLevelKey, val);
}

void GameDataManager::setVal(G_DataType type, float val) {
    value(type).setVal(val);
    raise(type);
    raiseBest(type, true);
}

void GameDataManager::setVal(G_DataType type, std::string_view val) {
    value(type).setVal(val);
    raise(type);
}

void GameDataManager::addVal(G_DataType type, int val) {
    value(type).addVal(val);
    raise(type);
    raiseBest(type, false);
}

void GameDataManager::addVal(G_DataType type, float val) {
    value(type).addVal(val);
    raise(type);
    raiseBest(type, true);
}

// The sub-value goes first, so it is in place when the main write raises the event. The main value
// becomes the last number written, not a sum.
void GameDataManager::setVal(G_DataType type, int index, int num) {
    if (index >= 0) value(type).grow(index).setVal(num);
    setVal(type, num);
}

void GameDataManager::setVal(G_DataType type, int index, float num) {
    if (index >= 0) value(type).grow(index).setVal(num);
    setVal(type, num);
}

// Adding 5 at index 2 and then 3 at index 0 to an empty value leaves sub-values 3, 0 and 5 and a
// main value of 8.
void GameDataManager::addVal(G_DataType type, int index, int num) {
    if (index >= 0) value(type).grow(index).addVal(num);
    addVal(type, num);
}

void GameDataManager::addVal(G_DataType type, int index, float num) {
    if (index >= 0) value(type).grow(index).addVal(num);
    addVal(type, num);
}

void GameDataManager::resetVal(G_DataType type) { value(type).Reset(); }

int GameDataManager::getVali(G_DataType type, bool tryParse) { return value(type).getVali(tryParse); }
float GameDataManager::getValf(G_DataType type, bool tryParse) { return value(type).getValf(tryParse); }
std::string GameDataManager::getValstr(G_DataType type, bool tryParse) {
    return value(type).getValstr(tryParse);
}

// The type of the second argument picks the overload: getVali(type, 1) reads sub-value 1,
// getVali(type, true) converts the main value. A read past the end does not grow the list.
int GameDataManager::getVali(G_DataType type, int index) {
    G_Data& data = value(type);
    if (index < 0) return data.getVali();
    if (index >= static_cast<int>(data.list.size())) return 0;
    return data.list[static_cast<size_t>(index)].getVali();
}

float GameDataManager::getValf(G_DataType type, int index) {
    G_Data& data = value(type);
    if (index < 0) return data.getValf();
    if (index >= static_cast<int>(data.list.size())) return 0;
    return data.list[static_cast<size_t>(index)].getValf();
}

// ---------------------------------------------------------------- ids of the loadout

namespace {
// First id of each kind. A loadout slot may hold an id or an index counted from 0, told apart by
// these numbers, so an index must stay below its start: 2 and 33 both give pet id 33 and index 2.
constexpr int kRoleStart = 100, kPetStart = 31, kRiderStart = 930, kSnowboardStart = 960;
}

int GameDataManager::getCurrentRoleId() {
    int v = getVali(G_DataType::Role_Id);
    return v < kRoleStart ? v + kRoleStart : v;
}
int GameDataManager::getCurrentRoleIndex() {
    int v = getVali(G_DataType::Role_Id);
    return v > kRoleStart - 1 ? v - kRoleStart : v;
}
int GameDataManager::getCurrentPetId() {
    int v = getVali(G_DataType::Pet_ID);
    // Negative means no pet; without this test -1 would become id 30.
    if (v < 0) return -1;
    return v < kPetStart ? v + kPetStart : v;
}
int GameDataManager::getCurrentPetIndex() {
    int v = getVali(G_DataType::Pet_ID);
    return v > kPetStart - 1 ? v - kPetStart : v;
}
int GameDataManager::getCurrentRiderId() {
    int v = getVali(G_DataType::Rider_ID);
    if (v < 0) return -1;
    return v < kRiderStart ? v + kRiderStart : v;
}
int GameDataManager::getCurrentRiderIndex() {
    int v = getVali(G_DataType::Rider_ID);
    if (v < 0) return -1;
    return v > kRiderStart - 1 ? v - kRiderStart : v;
}
int GameDataManager::getCurrentSnowboardId() {
    int v = getVali(G_DataType::Snow_Board_Index);
    if (v < 0) return -1;
    return v < kSnowboardStart ? v + kSnowboardStart : v;
}
int GameDataManager::getCurrentSnowboardIndex() {
    int v = getVali(G_DataType::Snow_Board_Index);
    if (v < 0) return -1;
    return v > kSnowboardStart - 1 ? v - kSnowboardStart : v;
}

// Halloween crosses a month's end and so takes two tests, 31 October and 1 to 6 November;
// Christmas runs from 19 to 31 December. Initialize copies the answer to Activity_ID, below the
// range resets, so the slot does not follow the date by itself.
int GameDataManager::getActivityId() {
    CalendarTime today = Time::calendar();
    if (today.month == 10 && today.day == 31) return ActivityIdD::Activity_Wanshengji;
    if (today.month == 11 && today.day <= 6) return ActivityIdD::Activity_Wanshengji;
    if (today.month == 12 && today.day >= 19) return ActivityIdD::Activity_Christmas;
    return ActivityIdD::Normal;
}

// ---------------------------------------------------------------- flags and records

bool GameDataManager::CurrentGaming() { return getVali(G_DataType::Count) == 1; }

// The flag lives in slot 150, just past the range that Reset clears, so neither range reset
// touches it.
void GameDataManager::setCurrentGaming(bool gaming) {
    Log::d(std::string("CurrentGaming : ") + (gaming ? "True" : "False"));
    setVal(G_DataType::Count, gaming ? 1 : 0);
}

bool GameDataManager::HasEnterLevelMode() { return PlayerUtils::GetInt(kEnteredLevelModeKey, 0) == 1; }

void GameDataManager::setHasEnterLevelMode(bool) { PlayerUtils::Save(kEnteredLevelModeKey, 1); }

// Keeps one record per id: the first use puts a copy in the map, and later ones add to its count.
void GameDataManager::addCostItem(int id, int nums) {
    auto it = costItems.find(id);
    if (it == costItems.end()) {
        it = costItems.emplace(id, ItemManager::CloneItem(id, 0, 0)).first;
    }
    it->second.setCount(it->second.Count() + nums);
}

// ---------------------------------------------------------------- life cycle

void GameDataManager::Initialize() {
    if (initialized()) return;
    events();
    // A bit alone does not name a slot: Health, 104, sets bit 40, which is also the bit of slot
    // 40. hasEvent answers for the exact slot.
    for (G_DataType type : Events::kSlots) eventFlags |= uint64_t(1) << (static_cast<int>(type) % 64);
    // Must come before the first setVal: value() asks initialized(), which tests whether the table
    // is empty, and would otherwise call Initialize again without end. Each cell draws its own
    // offset here.
    mData.data.resize(kSlots);
    setVal(G_DataType::Activity_ID, getActivityId());
    setVal(G_DataType::Weapon_Id, -1);
    setVal(G_DataType::Pet_ID, -1);
    setVal(G_DataType::Rider_ID, -1);
    setVal(G_DataType::背包, -1);  // no backpack until the loadout names one
    setVal(G_DataType::Snow_Board_Index, -1);
    // Below 0 like endless, so ResetInGame does not take it for level mode. This write also goes
    // to the settings, which is why the save must be open by now.
    setVal(G_DataType::Game_Level, -9999);
    setCurrentGaming(false);
}

void GameDataManager::resetRange(int from, int to) {
    for (int i = from; i < to; ++i) value(static_cast<G_DataType>(i)).Reset();
}

void GameDataManager::ResetInGame() {
    Log::d("ResetInGame");
    // The end slot, 100, is left out, and the role, weapon, health and level from 101 up stay as
    // StartGame set them.
    resetRange(static_cast<int>(G_DataType::D_Reset_At_Game_Start_Begine),
               static_cast<int>(G_DataType::D_Reset_At_Game_Start_End));
    costItems.clear();
    DynamicData::Clear();
    const int levelId = getVali(G_DataType::Game_Level);
    G_StartGameEvent& start = events().mStartGameEvent;
    // The event object is shared between runs, so the level must be filled in before each
    // dispatch. The dispatch itself comes after the clearing and before the in-game flag is set.
    start.curLevelId = levelId;
    GameEventDispatcher::dispatcherEvent(G_StartGameEvent::EVT_TAG, start);
    if (levelId >= 0) setHasEnterLevelMode(true);
    setCurrentGaming(true);
}

void GameDataManager::Reset() {
    // The + 1 takes in Var_End, so 35 to 149 are cleared, the loadout and level with them. The
    // best values, activity and channel lie below 35 and stay.
    resetRange(static_cast<int>(G_DataType::Var_Start), static_cast<int>(G_DataType::Var_End) + 1);
    costItems.clear();
    DynamicData::Clear();
}

void GameDataManager::StartGame(int roleId, int weaponId, int levelId, int maxHealth) {
    // Has to come first, since it clears the slots filled below.
    Reset();
    setVal(G_DataType::Role_Id, roleId);
    setVal(G_DataType::Weapon_Id, weaponId);
    setVal(G_DataType::Game_Level, levelId);
    setVal(G_DataType::Health_Max, maxHealth);
    // Health raises an event and so is written last: a listener then finds the role, level and
    // maximum in place.
    setVal(G_DataType::Health, maxHealth);
}
