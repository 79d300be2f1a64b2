/*
 * Ties the task kinds and modes to their names, for lookup by number and for the enum
 * descriptions.
 */
#include "meta/tasks/task_types.h"

#include <array>
#include <string>

#include "engine/data/type.h"

namespace {

// Entry i names the kind numbered i + 1, so the order must follow `TaskType` exactly; a new kind
// needs its name at the end and a larger array size.
constexpr std::array<std::string_view, 32> kNames{
    "开始游戏",         "角色升级",           "踢小动物",     "收集金币",     "商城消费",
    "升级技能",         "游戏得分",           "使用道具",     "获得指定宠物", "宠物升级",
    "完成每日任务数量", "击败Boss数量",       "关卡星星数",   "参加竞技场",   "游戏米数",
    "游戏操作",         "满星关卡数",         "游戏获得道具", "拥有角色数量", "拥有指定角色",
    "角色复活次数",     "击败Boss战小怪次数", "获得坐骑数量", "获得武器数量", "获得宠物数量",
    "获得指定坐骑",     "游戏中最高COMBO数",  "获得卡牌",     "消耗金币",     "获得双倍金币",
    "获得磁铁道具",     "获得头盔道具"};

}  // namespace

std::string_view taskTypeName(int type) {
    if (type >= 1 && type <= static_cast<int>(kNames.size())) return kNames[static_cast<size_t>(type - 1)];
    // Holds the digits the returned view points at, so that view lasts only until the next unnamed
    // number on the same thread.
    static thread_local std::string number;
    number = std::to_string(type);
    return number;
}

void describe(Enum<TaskType>& e) {
    for (size_t i = 0; i < kNames.size(); ++i) e.value(kNames[i], static_cast<TaskType>(i + 1));
}

void describe(Enum<GameModelTask>& e) {
    using G = GameModelTask;
    e.value("无尽模式", G::无尽模式);
    e.value("冒险模式", G::冒险模式);
    e.value("竞技场模式", G::竞技场模式);
    e.value("话费模式", G::话费模式);
    e.value("全明星模式", G::全明星模式);
    e.value("无尽模式特殊入口", G::无尽模式特殊入口);
}
