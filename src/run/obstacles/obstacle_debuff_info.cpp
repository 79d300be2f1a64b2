/*
 * Runs one timed debuff on a runner. HitDebuff copies the record and starts the clock, Update then
 * moves the value and decides when the debuff ends, and HitProp lowers it between updates. These
 * steps are gated by `isDebuff`, so an idle runner costs one test per frame.
 */
#include "run/obstacles/obstacle_debuff_info.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/scene/scene_object.h"
#include "road/format/records/obstacle_placement_data.h"
#include "run/core/runner/character.h"
#include "run/core/runner/character_control.h"
#include "run/core/runner/player_control.h"
#include "run/rivals/pleb_control.h"
#include "run/rivals/pleb_manager.h"

ObstacleDebuffInfo::ObstacleDebuffInfo() : debuffVO(std::make_unique<ObstacleComponentDebuffVO>()) {}
ObstacleDebuffInfo::~ObstacleDebuffInfo() = default;

void ObstacleDebuffInfo::SetCharacterControl(CharacterControl* characterControlVal) {
    characterControl = characterControlVal;
}

// Takes the start value from `debuffVO`, so the record has to be copied in beforehand, as
// HitDebuff does.
void ObstacleDebuffInfo::Init(bool isDebuffVal) {
    isDebuff = isDebuffVal;
    debuffTimeCurr = 0;
    debuffValueCurr = debuffVO->debuffCurr;
}

void ObstacleDebuffInfo::HitDebuff(const ObstacleComponentDebuffVO& debuffVOVal) {
    if (isDebuff) return;
    debuffVO->SetData(debuffVOVal);
    Init(true);
}

void ObstacleDebuffInfo::UpdateSelf(float dt) { debuffValueCurr += debuffVO->debuffAddSpeed * dt; }

void ObstacleDebuffInfo::Update(float dt) {
    if (!isDebuff) return;
    const ObstacleComponentDebuffVO& vo = *debuffVO;
    debuffTimeCurr += dt;
    if (vo.debuffType == ObstacleDebuffType::自己) {
        UpdateSelf(dt);
    } else if (CharacterControl* runner = characterControl.get()) {
        PlayerControl* player = PlayerControl::Instance();
        // A runner farther from the player than this keeps its value unchanged, though its
        // lifetime still runs on.
        if (player && glm::distance(player->object().position(), runner->object().position()) <
                          float(vo.debuffOtherRemoveDistance)) {
            const Character* mine = runner->character.get();
            const Character* theirs = player->character.get();
            if (mine && theirs && mine->trackId == theirs->trackId)
                debuffValueCurr -= vo.debuffRemoveSpeed * dt;
            else
                UpdateSelf(dt);
        }
    }
    // The std::max keeps the clamp's bounds in order when a record has its maximum below its
    // minimum.
    debuffValueCurr = std::clamp(debuffValueCurr, vo.debuffMin, std::max(vo.debuffMin, vo.debuffMax));
    // Tested before the maximum and the lifetime, so a road runner that reaches the minimum in the
    // same frame as its time runs out stays on the road.
    if (debuffValueCurr <= vo.debuffMin) {
        isDebuff = false;
    } else if (debuffValueCurr >= vo.debuffMax || debuffTimeCurr >= vo.debuffLifeTime) {
        if (vo.debuffType == ObstacleDebuffType::NPC) RemovePleb();
        isDebuff = false;
    }
}

void ObstacleDebuffInfo::HitProp(int ind) {
    if (!isDebuff || debuffVO->debuffType != ObstacleDebuffType::自己) return;
    const auto& ids = debuffVO->debuffSeflLiveIdList;
    // Here the remove speed is a flat amount, not scaled by time. The value may drop below the
    // minimum until the next Update: from 3 with a speed of 5 it becomes -2, and is then clamped.
    if (ids && std::find(ids->begin(), ids->end(), ind) != ids->end())
        debuffValueCurr -= debuffVO->debuffRemoveSpeed;
}

void ObstacleDebuffInfo::RemovePleb() {
    // The cast gives null for a runner that is not a PlebControl, and for an empty reference, so
    // nothing is hidden then.
    const auto* pleb = dynamic_cast<const PlebControl*>(characterControl.get());
    PlebManager* manager = PlebManager::Instance();
    if (pleb && manager) manager->HidePleb(pleb->plebId);
}
