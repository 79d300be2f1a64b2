// The enumerations of road obstacles. Road data stores them by member name,
// so the names are part of the stored format.
#pragma once

template <class E>
class Enum;

/// How an obstacle moves.
enum class ObstacleType : int {
    静态障碍 = 0,
    两点移动 = 1,
    原地漂浮 = 2,
    曲线移动 = 3,
    积木动画 = 4,
    折线移动 = 5,
    多功能 = 6
};
void describe(Enum<ObstacleType>& e);

/// How an obstacle's movement starts.
enum class ActiveType : int { 距离激活 = 0, 触发器激活 = 1, 关键帧激活 = 2 };
void describe(Enum<ActiveType>& e);

/// Which runners a contact reaches: always, or unless jumping or rolling over it.
enum class TriggerType : int { 普通 = 0, 上跳 = 1, 下滑 = 2 };
void describe(Enum<TriggerType>& e);

/// What touching an obstacle does.
enum class TriggerResult : int {
    角色受伤 = 0,            ///< hurt; the obstacle goes after the hit
    生成物体 = 1,            ///< put another object in its place
    点击击飞 = 2,            ///< knocked away by a tap
    碰撞击飞 = 3,            ///< knocked away by the contact
    加速 = 4,                ///< speed-up zone
    弹跳 = 5,                ///< bounce pad
    收集 = 6,                ///< collected
    生成收集物组 = 7,        ///< releases pickup groups
    不销毁加角色受伤 = 8,    ///< hurt; the obstacle stays
    复活销毁加角色受伤 = 9,  ///< kills; cleared at the resurrection
    中毒 = 10,               ///< gives a debuff
    道路弯曲 = 11,           ///< bends the curved world
    减速 = 12,               ///< slow-down zone
    打击BOSS = 13,
    播放屏幕特效 = 14,  ///< water on the camera
    立即死亡 = 15,      ///< takes the last life
    滑雪板特技 = 16,    ///< ski stunt
    切换场景 = 17,      ///< changes scene after the current road piece
};
void describe(Enum<TriggerResult>& e);

/// How rival and road-runner AI treats an obstacle.
enum class AIType : int { 忽略 = 0, 普通 = 1, 道具 = 2 };
void describe(Enum<AIType>& e);

/// Where a runner killed at an obstacle comes back.
enum class ResurrectionType : int { 原地复活 = 0, 自定义点复活 = 1 };
void describe(Enum<ResurrectionType>& e);

enum class CameraParamType : int { 无 = 0, 替换相机参数加自动恢复 = 1 };
void describe(Enum<CameraParamType>& e);

/// When an obstacle's sound plays.
enum class ObstacleAudioType : int { 无 = 0, 无限循环 = 1, 动画触发 = 2, 碰撞触发 = 3, 距离触发 = 4 };
void describe(Enum<ObstacleAudioType>& e);

/// How an obstacle animates; 11 is the timed chain.
enum class ObstacleAnimType : int {
    无 = 0,
    待机循环 = 1,
    待机循环加距离触发 = 2,
    播放一次加距离触发 = 3,
    距离触发加待机循环 = 4,
    待机循环加碰撞触发 = 5,
    随机动画 = 6,
    循环抵达目标点触发 = 7,
    距离触发加循环抵达目标点静止 = 8,
    距离触发加随机动画 = 9,
    距离触发一个动画 = 10,
    时间触发连环动画 = 11,
};
void describe(Enum<ObstacleAnimType>& e);

/// When an obstacle's particle plays.
enum class ParticleType : int { 无 = 0, 距离触发 = 1, 碰撞触发 = 2 };
void describe(Enum<ParticleType>& e);
