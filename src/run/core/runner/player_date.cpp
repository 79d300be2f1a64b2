/*
 * Keeps one runner's combo chain, held prop and shield count. A combo pays into the run score and
 * opens a timed window, which the per-frame update counts down and closes. `init` comes first,
 * since a prop taken later is stamped with the runner it stored.
 */
#include "run/core/runner/player_date.h"

#include <algorithm>

#include "engine/data/type.h"
#include "foundation/logs/log.h"
#include "foundation/values/dynamic_data.h"
#include "run/core/runner/character_control.h"
#include "run/obstacles/obstacle_debuff_info.h"
#include "run/obstacles/race/buff_prop_info.h"
#include "run/skills/bodies/driver_manager.h"
#include "ui/hud/game_run_ui.h"

namespace {
constexpr int kFirstComboReward = 100;
constexpr int kScoreReward = 1;  ///< A combo pays score.
}  // namespace

// Drops the held prop but keeps and rebinds an existing debuff object; combo and shield counts are
// left to `onStartGame`.
void PlayerDate::init(CharacterControl& runner) {
    buffInfo.reset();
    character = runner;
    if (!debuffInfo) debuffInfo = std::make_shared<ObstacleDebuffInfo>();
    debuffInfo->SetCharacterControl(&runner);
    debuffInfo->Init(false);
}

void PlayerDate::onStartGame() {
    comboCount = 0;
    useShieldCount = 0;
}

void PlayerDate::updateInfo(float deltaTime) {
    lastComboTime -= deltaTime;
    // The count check hides the HUD combo once per chain; with no chain open the timer just runs
    // below zero.
    if (lastComboTime <= 0 && comboCount > 0) {
        lastComboTime = 0;
        comboCount = 0;
        if (GameRunUI* hud = GameRunUI::instance.get()) hud->HideCombo();
    }
    if (debuffInfo) debuffInfo->Update(deltaTime);
}

int PlayerDate::onGotComboObj(ComboType type) {
    if (comboCount == 0) {
        ls1 = 0;
        ls2 = kFirstComboReward;
    }
    lastComboTime = comboCD;
    ++comboCount;
    // The capped reward is what gets stored: after 500 and 800 the sum 1300 pays 1000, and later
    // sums stay within 2000.
    const int reward = std::min(ls1 + ls2, kMaxComboReward);
    ls1 = ls2;
    ls2 = reward;
    DynamicData::setRunScore(DynamicData::RunScore() + float(reward));
    if (GameRunUI* hud = GameRunUI::instance.get())
        hud->ShowCombo(static_cast<int>(type), kScoreReward, comboCount, reward);
    return reward;
}

void PlayerDate::onGotBuffProp(std::shared_ptr<BuffPropInfo> prop) {
    buffInfo = std::move(prop);
    if (!buffInfo) return;
    buffInfo->buffCatser = character;
    const CharacterControl* runner = character.get();
    Log::d(std::string(runner ? runner->object().name() : "") + " got this buff:" +
           std::string(enumInfoOf<BuffPropType>().nameOf(static_cast<int>(buffInfo->type))));
}

// Asking spends a use, so call it once per shield: the 30th call succeeds, the 31st fails.
bool PlayerDate::isCanUseShield() {
    if (useShieldCount >= kMaxShields) return false;
    ++useShieldCount;
    return true;
}

bool PlayerDate::isCanGoOnWhenDied() { return driverInfo && driverInfo->useCarryOn(); }
