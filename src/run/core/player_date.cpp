/*
 * Keeps what a runner gathers during a run: the combo chain with its rewards, the current buff and
 * the shields used. onStartGame clears the counts, onGotComboObj extends the chain, and updateInfo
 * must be called with the elapsed time for the chain to run out.
 */
#include "run/core/player_date.h"

#include <algorithm>

#include "engine/core/pending.h"
#include "foundation/dynamic_data.h"
#include "run/core/character_control.h"

namespace {
constexpr int kFirstComboReward = 100;
}

void PlayerDate::init(CharacterControl& runner) {
    buffInfo.reset();
    character = runner;
    pending("ObstacleDebuffInfo::Init");
}

void PlayerDate::onStartGame() {
    comboCount = 0;
    useShieldCount = 0;
}

void PlayerDate::updateInfo(float deltaTime) {
    lastComboTime -= deltaTime;
    // The count is tested too, so the end of a chain is handled once and not on each later update.
    if (lastComboTime <= 0 && comboCount > 0) {
        lastComboTime = 0;
        comboCount = 0;
        pending("GameRunUI::HideCombo");
    }
    pending("ObstacleDebuffInfo::Update");
}

int PlayerDate::onGotComboObj(ComboType) {
    if (comboCount == 0) {
        ls1 = 0;
        ls2 = kFirstComboReward;
    }
    lastComboTime = comboCD;
    ++comboCount;
    // Each reward is the sum of the two before it: 100, 200, 300, 500, 800 and so on, held at
    // kMaxComboReward. The chain starts over from 100 once comboCount is back at 0.
    const int reward = std::min(ls1 + ls2, kMaxComboReward);
    ls1 = ls2;
    ls2 = reward;
    DynamicData::setRunScore(DynamicData::RunScore() + float(reward));
    pending("GameRunUI::ShowCombo");
    return reward;
}

void PlayerDate::onGotBuffProp(std::shared_ptr<BuffPropInfo> prop) {
    buffInfo = std::move(prop);
    if (buffInfo) pending("BuffPropInfo::buffCatser");
}

// Asking spends a shield: a true answer has already been counted, so call this only when the
// shield will be used.
bool PlayerDate::isCanUseShield() {
    if (useShieldCount >= kMaxShields) return false;
    ++useShieldCount;
    return true;
}

bool PlayerDate::isCanGoOnWhenDied() {
    if (!driverInfo) return false;
    pending("DriverConfigInfo::isCanUseSkill");
    return false;
}
