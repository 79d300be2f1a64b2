// The rows of the boss tables: the carrot boss's attack schedules, the
// minion throws and summons they point at, the cat boss's throws and its
// schedules, and the carrot boss's speed time line. The throw and summon rows
// are scene objects of the run scene (under "Managers/BossDataManager") that
// the tables reference; the rest are plain records.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
template <class E>
class Enum;

/// What one entry of a carrot-boss schedule does.
enum class BossAttackType : int { 召唤小怪 = 0, 抛出小怪 = 1, 休息 = 2 };
void describe(Enum<BossAttackType>& e);

/// Where a cat boss's throw lands.
enum class ThrowMode : int { 指定 = 0, 随机 = 1, 与主角同道 = 2, 与主角不同道 = 3 };
void describe(Enum<ThrowMode>& e);

/// What a cat boss throws: a detonator hurts the player, a bell goes back to the cat.
enum class CommonBossThrowType : int { 雷管 = 0, 铃铛 = 1 };
void describe(Enum<CommonBossThrowType>& e);

/// One summon or cat throw of a schedule entry, and the wait before it.
struct BossCallInterval {
    static void describe(Type<BossCallInterval>& type);
    int id = 0;          ///< into `callData` for summons, into `commonThrowData` for the cat boss
    float interval = 0;  ///< seconds
};

/// One entry of a carrot-boss schedule.
struct BossAttackData {
    static void describe(Type<BossAttackData>& type);
    BossAttackType attackType = BossAttackType::召唤小怪;
    float interval = 0;                     ///< seconds before a throw or summon starts; a rest's still time
    float subInterval = 0;                  ///< throws: seconds before each throw clip starts
    std::vector<int> ids;                   ///< throws: indexes into `throwData`, one throw each
    std::vector<BossCallInterval> callIds;  ///< summons, in order
};

struct BossAttackDataList {
    static void describe(Type<BossAttackDataList>& type);
    std::vector<BossAttackData> attackData;
};

/// One minion of a throw: where it lands and how it flies.
struct BossThrowTrackData {
    static void describe(Type<BossThrowTrackData>& type);
    int trackType = 0;         ///< landing lane, -1 .. 1
    std::vector<int> enemyId;  ///< one drawn; empty means 1
    float distance = 0;        ///< landing point along the road from the boss; negative is behind
    float startSpeed = 0;      ///< upward speed at the start, units a second
    float runSpeed = 0;
    float duration = 1;  ///< seconds of the flight
};

/// An extra along-road speed of the carrot boss for a while.
struct BossTimeLineData {
    static void describe(Type<BossTimeLineData>& type);
    float time = 0;   ///< seconds
    float speed = 0;  ///< units a second
};

/// One object a cat boss throws.
struct CommonBossThrowTrackData {
    static void describe(Type<CommonBossThrowTrackData>& type);
    ThrowMode throwMode = ThrowMode::指定;
    int trackType = 0;  ///< the lane for 指定
    CommonBossThrowType throwType = CommonBossThrowType::雷管;
    float distance = 0;  ///< landing point along the road from the boss
    float startSpeed = 0;
    float runSpeed = 0;
    float duration = 1;
};

/// One cat-boss schedule: throws named in `commonThrowData`, each after its wait.
struct CommonBossThrowList {
    static void describe(Type<CommonBossThrowList>& type);
    std::vector<BossCallInterval> ids;
};

/// "attackNum_attackCD_recoverTime", as "3_3_3".
struct BossAction {
    explicit BossAction(const std::string& action);
    int attackNum = 0;
    float attackCD = 0;
    float recoverTime = 0;
};

/// One minion summon: it enters along a path to a place beside the boss.
class BossCallData : public Component {
public:
    static void describe(Type<BossCallData>& type);
    int trackType = 0;         ///< lane, -1 .. 1
    int dirType = 0;           ///< 0 runs with the player, 1 faces the player
    std::vector<int> curveId;  ///< path ids of the curve registry, -1 none; one drawn
    std::vector<int> enemyId;  ///< one drawn; empty means 1
    float distance = 0;        ///< first point along the road from the boss; negative is behind
    float shift = 0;           ///< extra sideways offset
    float height = 0;          ///< above the road
    float dis_offset = 0;      ///< from the first point on to the second, where it stands
    float enterSpeed = 0;
    float runSpeed = 0;
};

/// One throw of the carrot boss: its minions leave one hand together.
class BossThrowData : public Component {
public:
    static void describe(Type<BossThrowData>& type);
    int leftProbability = 50;  ///< percent chance the left hand throws
    std::vector<BossThrowTrackData> trackData;
};

/// One throw of the cat boss: its objects fly together.
class CommonBossThrowData : public Component {
public:
    static void describe(Type<CommonBossThrowData>& type);
    std::vector<CommonBossThrowTrackData> trackData;
};
