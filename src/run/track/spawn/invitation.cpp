/*
 * Counts pickup placements and decides which of them become invitations. Init picks the country's
 * settings and draws the first target, then CheckInvitationCreated is asked once per placement and
 * draws a new target after each grant. AddInvitation stands apart and books a collected one.
 */
#include "run/track/spawn/invitation.h"

#include "engine/core/random.h"
#include "engine/data/type.h"
#include "foundation/values/game_data_manager.h"
#include "ui/hud/game_run_ui.h"

void InvitationInfo::describe(Type<InvitationInfo>& type) {
    type.field("id", &InvitationInfo::id);
    type.field("minRange", &InvitationInfo::minRange);
    type.field("maxRange", &InvitationInfo::maxRange);
    type.field("maxCount", &InvitationInfo::maxCount);
}

void Invitation::describe(Type<Invitation>& type) {
    type.field("config", &Invitation::config);
    type.field("countryId", &Invitation::countryId);
    type.method("Init", &Invitation::Init);
    type.method("AddInvitation", &Invitation::AddInvitation);
}
RIPPLE_TYPE(Invitation);

void Invitation::Init(int id) {
    countryId = id;
    curCount = 0;
    // Has to come before Reset, which draws the target from these settings.
    curConfig = GetCurrentInfo(id);
    Reset();
}

std::optional<InvitationInfo> Invitation::GetCurrentInfo(int id) const {
    for (const InvitationInfo& info : config)
        if (info.id == id) return info;
    return std::nullopt;
}

void Invitation::Reset() {
    curRange = 0;
    // An integer range leaves out its top, so one more makes `maxRange` a possible draw.
    targetRange = curConfig ? Random::range(curConfig->minRange, curConfig->maxRange + 1) : 0;
}

bool Invitation::CheckInvitationCreated() {
    if (!curConfig || curCount >= curConfig->maxCount) return false;
    // With a target of 2 the answers run no, no, yes: two calls raise curRange to 2 and the third
    // grants.
    if (curRange < targetRange) {
        ++curRange;
        return false;
    }
    ++curCount;
    Reset();
    return true;
}

void Invitation::AddInvitation() {
    GameDataManager::addVal(G_DataType::红包, 1);
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->ShowEndlessTarget();
}
