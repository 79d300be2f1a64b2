/*
 * Ties each obstacle enumeration to the member names stored in road data. A name's place in its
 * list gives its value, counting from 0, so the lists must keep the order of the enums in the
 * header. In the list of trigger results, for example, 中毒 stands eleventh and so means 10; a name
 * put in before it would shift it.
 */
#include "run/obstacles/obstacle_types.h"

#include "engine/data/type.h"

void describe(Enum<ObstacleType>& e) {
    e.sequence({"静态障碍", "两点移动", "原地漂浮", "曲线移动", "积木动画", "折线移动", "多功能"});
}
void describe(Enum<TriggerType>& e) { e.sequence({"普通", "上跳", "下滑"}); }
void describe(Enum<TriggerResult>& e) {
    e.sequence({"角色受伤", "生成物体", "点击击飞", "碰撞击飞", "加速", "弹跳", "收集", "生成收集物组",
                "不销毁加角色受伤", "复活销毁加角色受伤", "中毒", "道路弯曲", "减速", "打击BOSS",
                "播放屏幕特效", "立即死亡", "滑雪板特技", "切换场景"});
}
void describe(Enum<AIType>& e) { e.sequence({"忽略", "普通", "道具"}); }
void describe(Enum<ResurrectionType>& e) { e.sequence({"原地复活", "自定义点复活"}); }
void describe(Enum<CameraParamType>& e) { e.sequence({"无", "替换相机参数加自动恢复"}); }
void describe(Enum<ObstacleAudioType>& e) {
    e.sequence({"无", "无限循环", "动画触发", "碰撞触发", "距离触发"});
}
void describe(Enum<ObstacleAnimType>& e) {
    e.sequence({"无", "待机循环", "待机循环加距离触发", "播放一次加距离触发", "距离触发加待机循环",
                "待机循环加碰撞触发", "随机动画", "循环抵达目标点触发", "距离触发加循环抵达目标点静止",
                "距离触发加随机动画", "距离触发一个动画", "时间触发连环动画"});
}
void describe(Enum<ParticleType>& e) { e.sequence({"无", "距离触发", "碰撞触发"}); }

void describe(Enum<ActiveType>& e) { e.sequence({"距离激活", "触发器激活", "关键帧激活"}); }
