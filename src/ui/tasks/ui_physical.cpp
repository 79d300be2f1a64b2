/*
 * Keeps a small stamina readout current while its object is enabled. Enabling starts a routine
 * that rewrites the count and recovery time each second, and disabling stops it. Once stamina is
 * permanent, the routine switches to the fixed display and ends.
 */
#include "ui/tasks/ui_physical.h"

#include "engine/canvas/graphics/text.h"
#include "engine/core/routine.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "meta/levels/physical_system.h"
#include "ui/tasks/ui_model_level_buy_physical_panel.h"

void UI_Physical::describe(Type<UI_Physical>& type) {
    type.field("physicalPoint", &UI_Physical::physicalPoint);
    type.field("remainTime", &UI_Physical::remainTime);
    type.field("button", &UI_Physical::button);
    type.method("OnClickBuyPhysicalButton", &UI_Physical::OnClickBuyPhysicalButton);
}
RIPPLE_TYPE(UI_Physical);

namespace {
constexpr const char* kRefresh = "refresh";
}  // namespace

void UI_Physical::onEnabled() {
    PhysicalSystem& stamina = PhysicalSystem::instance();
    // Permanent stamina skips the routine only when the points are also full; otherwise the
    // routine starts and reaches the same display on its first pass.
    if (stamina.isPermanent() && stamina.getPhysicalPoint() >= stamina.getPhysicalLimit()) {
        stopUpdatePhysicalMessage();
        return;
    }
    start(refresh(), kRefresh);
}

void UI_Physical::onDisabled() { stop(kRefresh); }

Routine UI_Physical::refresh() {
    while (true) {
        PhysicalSystem& stamina = PhysicalSystem::instance();
        const int points = stamina.getPhysicalPoint();
        if (Text* label = physicalPoint.get()) label->setText("x" + std::to_string(points));
        // The countdown is blank at or above the limit, where no point is left to recover.
        if (Text* label = remainTime.get())
            label->setText(points < stamina.getPhysicalLimit()
                               ? PhysicalSystem::timeText(stamina.getPhysicalRecoverRemainTime())
                               : "");
        // Checked after the labels are written, so the permanent text replaces the count from this
        // same pass.
        if (stamina.isPermanent()) {
            stopUpdatePhysicalMessage();
            // Ends the loop here, so no later pass can overwrite the permanent display with a
            // count.
            co_return;
        }
        co_await realSeconds(1);
    }
}

void UI_Physical::stopUpdatePhysicalMessage() {
    if (Text* label = physicalPoint.get()) label->setText(PERMANENT_PHYSICAL);
    if (Text* label = remainTime.get()) label->setText("");
    if (SceneObject* buy = button.get()) buy->setActive(true);
    stop(kRefresh);
}

void UI_Physical::OnClickBuyPhysicalButton() { UI_ModelLeveBuyPhysicalPanel::Show(); }
