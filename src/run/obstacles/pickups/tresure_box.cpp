/*
 * Spins and bobs a treasure box while its component is enabled, and pays it out when touched. The
 * bob is rebuilt each frame from the height noted by `Init`, so `Init` has to run after the box is
 * placed. Visibility switches the component on and off, which is what starts and stops the update.
 */
#include "run/obstacles/pickups/tresure_box.h"

#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "foundation/values/dynamic_data.h"
#include "run/core/runner/player_control.h"
#include "ui/hud/game_run_ui.h"
#include "ui/hud/item_drop_mgr.h"

void TresureBox::describe(Type<TresureBox>& type) {
    type.field("Speed", &TresureBox::Speed);
    type.field("WaterClip", &TresureBox::WaterClip);
    type.field("h", &TresureBox::h);
    type.method("Init", &TresureBox::Init);
    type.method("GetCurve", &TresureBox::GetCurve);
}
RIPPLE_TYPE(TresureBox);
RIPPLE_TYPE(GameCoinSoundTest);

void TresureBox::Init() { TempPos = object().localPosition(); }

void TresureBox::GetCurve() {
    WaterClip = Curve({{0, 0}, {0.25f, 0.5f}, {0.75f, -0.5f}, {1, 0}});
    // Ping-pong runs the profile forwards then backwards, a two-second cycle: time 1.25 reads the
    // value at 0.75, which is -0.5.
    WaterClip.before = WaterClip.after = CurveWrap::PingPong;
}

void TresureBox::onUpdate() {
    SceneObject& self = object();
    self.setLocalRotation(self.localRotation() *
                          glm::angleAxis(glm::radians(Speed * Time::delta()), glm::vec3(0, 0, 1)));
    const glm::vec3 at = self.position();
    glm::vec3 local = self.localPosition();
    // World x + z shifts the phase, so boxes at different places bob out of step. At phase 0.25
    // the curve gives 0.5, which lifts the box 0.5 * 0.3 = 0.15 units above `TempPos.y + h`.
    local.y = WaterClip.evaluate(float(Time::now()) + at.z + at.x) * kBobScale + h + TempPos.y;
    self.setLocalPosition(local);
}

void TresureBox::onTriggerEnter(Collider&) {
    ItemDropMgr::AddBox();
    if (GameRunUI* hud = GameRunUI::instance.get()) hud->PlayBoxAni();
    object().setActive(false);
    DynamicData::setRunScore(DynamicData::RunScore() + kScore);
    // Nobody pools a box: once taken it has no further use.
    destroy(object());
}

void TresureBox::onBecameInvisible() {
    setEnabled(false);
    // Out of view behind the runner, the box can never be reached again.
    const PlayerControl* player = PlayerControl::Instance();
    if (!player) return;
    const SceneObject& runner = player->object();
    // A negative dot product means behind the runner: a box 5 units straight back gives -5. One
    // ahead is kept and resumes when seen.
    if (glm::dot(object().position() - runner.position(), runner.forward()) < 0) destroy(object());
}
