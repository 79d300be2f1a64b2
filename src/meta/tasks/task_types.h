// The kinds of task report, the modes a task can be bound to, and the event
// raised when a task completes. The numbers are in the task tables: never
// renumber them.
#pragma once

#include <string_view>

#include "foundation/events/game_event.h"

template <class E>
class Enum;
class MainTaskModel;

enum class TaskType : int {
    开始游戏 = 1,
    角色升级 = 2,
    踢小动物 = 3,
    收集金币 = 4,
    商城消费 = 5,
    升级技能 = 6,
    游戏得分 = 7,
    使用道具 = 8,
    获得指定宠物 = 9,
    宠物升级 = 10,
    完成每日任务数量 = 11,
    击败Boss数量 = 12,
    关卡星星数 = 13,
    参加竞技场 = 14,
    游戏米数 = 15,
    游戏操作 = 16,
    满星关卡数 = 17,
    游戏获得道具 = 18,
    拥有角色数量 = 19,
    拥有指定角色 = 20,
    角色复活次数 = 21,
    击败Boss战小怪次数 = 22,
    获得坐骑数量 = 23,
    获得武器数量 = 24,
    获得宠物数量 = 25,
    获得指定坐骑 = 26,
    游戏中最高COMBO数 = 27,
    获得卡牌 = 28,
    消耗金币 = 29,
    获得双倍金币 = 30,
    获得磁铁道具 = 31,
    获得头盔道具 = 32,
};
void describe(Enum<TaskType>& e);
/// The member's name ("游戏操作"); the number as text for one that is none.
std::string_view taskTypeName(int type);

/// The mode a report comes from; a task of mode 0 takes reports of any mode.
/// Reporters pass 1 (endless run) or 2 (level mode) only.
enum class GameModelTask : int {
    无尽模式 = 1,
    冒险模式 = 2,
    竞技场模式 = 3,
    话费模式 = 4,
    全明星模式 = 5,
    无尽模式特殊入口 = 6,
};
void describe(Enum<GameModelTask>& e);

/// Raised for every completed task but the daily ones; one instance reused.
struct OnTaskCompleteEvent : GameEvent {
    static constexpr std::string_view EVT_TAG = "OnTaskCompleteEvent";
    explicit OnTaskCompleteEvent(MainTaskModel* completed = nullptr)
        : GameEvent(std::string(EVT_TAG)), task(completed) {}
    MainTaskModel* task;  ///< valid during the dispatch
};
