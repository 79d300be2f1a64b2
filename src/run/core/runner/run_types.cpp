/*
 * Registers the names of the enum values; DeathType pairs each name with its value because its
 * values jump from 0 to 11, 21 and 31, while the other enums count up from 0.
 */
#include "run/core/runner/run_types.h"

#include "engine/data/type.h"

void describe(Enum<SwipeDir>& e) { e.sequence({"Up", "Down", "Left", "Right", "Middle", "None"}); }

void describe(Enum<TurnDir>& e) { e.sequence({"None", "Left", "Right"}); }

void describe(Enum<DeathType>& e) {
    e.value("普通陆地死亡", DeathType::Normal)
        .value("掉落死亡", DeathType::Fall)
        .value("贴屏死亡", DeathType::PushedToScreen)
        .value("撞飞死亡", DeathType::KnockedAway);
}

void describe(Enum<CharacterStateType>& e) { e.sequence({"Running", "SplineRun", "PathRun"}); }

void describe(Enum<ComboType>& e) { e.sequence({"MeshRoom", "Hit", "Track", "Star"}); }
