/*
 * Registers the boss tables' records and enums under the names their data uses, and parses the
 * compact text form of a boss action. The records hold plain values here; the schedules point at
 * table rows by number, and `BossDataManager` looks those up.
 */
#include "run/enemies/bosses/boss_tables.h"

#include "engine/core/text.h"
#include "engine/data/type.h"

// The order ties each name to its value, so a new enumerator must take the same place here as in
// its enum.
void describe(Enum<BossAttackType>& e) { e.sequence({"召唤小怪", "抛出小怪", "休息"}); }
void describe(Enum<ThrowMode>& e) { e.sequence({"指定", "随机", "与主角同道", "与主角不同道"}); }
void describe(Enum<CommonBossThrowType>& e) { e.sequence({"雷管", "铃铛"}); }

void BossCallInterval::describe(Type<BossCallInterval>& type) {
    type.field("id", &BossCallInterval::id);
    type.field("interval", &BossCallInterval::interval);
}
RIPPLE_TYPE(BossCallInterval);

void BossAttackData::describe(Type<BossAttackData>& type) {
    type.field("attackType", &BossAttackData::attackType);
    type.field("interval", &BossAttackData::interval);
    type.field("subInterval", &BossAttackData::subInterval);
    type.field("ids", &BossAttackData::ids);
    type.field("callIds", &BossAttackData::callIds);
}
RIPPLE_TYPE(BossAttackData);

// One schedule. The wrapper lets `BossDataManager` hold a list of schedules, each with its own
// list of attacks.
void BossAttackDataList::describe(Type<BossAttackDataList>& type) {
    type.field("attackData", &BossAttackDataList::attackData);
}
RIPPLE_TYPE(BossAttackDataList);

void BossThrowTrackData::describe(Type<BossThrowTrackData>& type) {
    type.field("trackType", &BossThrowTrackData::trackType);
    type.field("enemyId", &BossThrowTrackData::enemyId);
    type.field("distance", &BossThrowTrackData::distance);
    type.field("startSpeed", &BossThrowTrackData::startSpeed);
    type.field("runSpeed", &BossThrowTrackData::runSpeed);
    type.field("duration", &BossThrowTrackData::duration);
}
RIPPLE_TYPE(BossThrowTrackData);

void BossTimeLineData::describe(Type<BossTimeLineData>& type) {
    type.field("time", &BossTimeLineData::time);
    type.field("speed", &BossTimeLineData::speed);
}
RIPPLE_TYPE(BossTimeLineData);

// Unlike the record for thrown minions, this one names no enemy; it carries a throw mode and a
// throw type instead.
void CommonBossThrowTrackData::describe(Type<CommonBossThrowTrackData>& type) {
    type.field("throwMode", &CommonBossThrowTrackData::throwMode);
    type.field("trackType", &CommonBossThrowTrackData::trackType);
    type.field("throwType", &CommonBossThrowTrackData::throwType);
    type.field("distance", &CommonBossThrowTrackData::distance);
    type.field("startSpeed", &CommonBossThrowTrackData::startSpeed);
    type.field("runSpeed", &CommonBossThrowTrackData::runSpeed);
    type.field("duration", &CommonBossThrowTrackData::duration);
}
RIPPLE_TYPE(CommonBossThrowTrackData);

void CommonBossThrowList::describe(Type<CommonBossThrowList>& type) {
    type.field("ids", &CommonBossThrowList::ids);
}
RIPPLE_TYPE(CommonBossThrowList);

// Reads up to three parts split at underscores: "3_1.5_2" gives 3 attacks, a cooldown of 1.5 and a
// recovery of 2. A part that is present but not a number becomes 0, while a part left out keeps
// the member's initial value, so "3" sets the count alone. Parts after the third are ignored.
BossAction::BossAction(const std::string& action) {
    const auto parts = text::split(action, '_');
    if (parts.size() > 0) attackNum = text::parseInt(parts[0]).value_or(0);
    if (parts.size() > 1) attackCD = text::parseFloat(parts[1]).value_or(0);
    if (parts.size() > 2) recoverTime = text::parseFloat(parts[2]).value_or(0);
}

// Rows are found by their position in the manager's table, so inserting one in the middle shifts
// the numbers of those behind it.
void BossCallData::describe(Type<BossCallData>& type) {
    type.field("trackType", &BossCallData::trackType);
    type.field("dirType", &BossCallData::dirType);
    type.field("curveId", &BossCallData::curveId);
    type.field("enemyId", &BossCallData::enemyId);
    type.field("distance", &BossCallData::distance);
    type.field("shift", &BossCallData::shift);
    type.field("height", &BossCallData::height);
    type.field("dis_offset", &BossCallData::dis_offset);
    type.field("enterSpeed", &BossCallData::enterSpeed);
    type.field("runSpeed", &BossCallData::runSpeed);
}
RIPPLE_TYPE(BossCallData);

void BossThrowData::describe(Type<BossThrowData>& type) {
    type.field("leftProbability", &BossThrowData::leftProbability);
    type.field("trackData", &BossThrowData::trackData);
}
RIPPLE_TYPE(BossThrowData);

// Has no left probability, unlike the other throw record.
void CommonBossThrowData::describe(Type<CommonBossThrowData>& type) {
    type.field("trackData", &CommonBossThrowData::trackData);
}
RIPPLE_TYPE(CommonBossThrowData);
