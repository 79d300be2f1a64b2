/*
 * Lists the kind names in value order, from 0 to 7.
 */
#include "run/obstacles/race/buff_prop_info.h"

#include "engine/data/type.h"

void describe(Enum<BuffPropType>& e) {
    e.sequence({"None", "跟踪导弹", "护盾", "香蕉皮", "加速器", "大水泡", "飞碟", "红包"});
}
