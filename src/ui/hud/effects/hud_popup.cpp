/*
 * Enabling the popup arms a named timer of `life` seconds and disabling it disarms the timer, so a
 * pooled popup starts a fresh count at each showing. When the timer fires, end() hands the object
 * to the GameRunTipsUI above it or destroys it.
 */
#include "ui/hud/effects/hud_popup.h"

#include "engine/data/type.h"
#include "ui/hud/effects/game_run_tips_ui.h"

namespace {
constexpr const char* kEnd = "HudPopupEnd";
}

void describe(Enum<HudPopupKind>& e) {
    // The names follow the order of the enumerators, CoinAdd as 0 to Burst as 4.
    e.sequence({"CoinAdd", "EnemyNumber", "CritNumber", "BossNotDamage", "Burst"});
}

void HudPopup::describe(Type<HudPopup>& type) {
    type.field("kind", &HudPopup::kind);
    type.field("life", &HudPopup::life);
}
RIPPLE_TYPE(HudPopup);

void HudPopup::onEnabled() {
    cancelInvoke(kEnd);
    after(
        life, [this] { end(); }, kEnd);
}

void HudPopup::onDisabled() { cancelInvoke(kEnd); }

void HudPopup::end() {
    GameRunTipsUI* tips = object().getComponentInParent<GameRunTipsUI>();
    // With no tips layer above there is no pool to return to, so the popup is destroyed whatever
    // its kind.
    if (kind == HudPopupKind::Burst || !tips) {
        destroy(object());
        return;
    }
    switch (kind) {
        case HudPopupKind::CoinAdd:
            tips->DestroyCoinAdd(&object());
            break;
        case HudPopupKind::EnemyNumber:
            tips->DestroyEnemy(&object());
            break;
        case HudPopupKind::CritNumber:
            tips->DestroyCritFlying(&object());
            break;
        case HudPopupKind::BossNotDamage:
            tips->DestroyBossNotDamage(&object());
            break;
        case HudPopupKind::Burst:
            break;
    }
}
