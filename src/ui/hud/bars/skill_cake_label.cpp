/*
 * Switches the cake display between a count and an empty state, and answers a tap with a click
 * sound and a tip. The count comes from the run facade when there is one and from DynamicData
 * otherwise; it is read afresh at each update, so nothing has to notify the label of a change.
 */
#include "ui/hud/bars/skill_cake_label.h"

#include <string>

#include "engine/canvas/graphics/text.h"
#include "engine/data/type.h"
#include "foundation/values/dynamic_data.h"
#include "meta/music_manager.h"
#include "ui/framework/tips/game_tip_manager.h"
#include "ui/front/kq_ui_interface.h"
#include "ui/hud/game_run_ui.h"

void SkillCakeLabel::describe(Type<SkillCakeLabel>& type) {
    type.field("_gameRunUI", &SkillCakeLabel::_gameRunUI);
    type.field("skillCD", &SkillCakeLabel::skillCD);
    type.field("numShow", &SkillCakeLabel::numShow);
    type.field("skillNum", &SkillCakeLabel::skillNum);
    type.method("OnClickToCD", &SkillCakeLabel::OnClickToCD);
}
RIPPLE_TYPE(SkillCakeLabel);

void SkillCakeLabel::onUpdate() {
    KqUIInterface* facade = KqUIInterface::instance.get();
    const int cakes = facade ? facade->GetSkillCake() : DynamicData::FishCake();
    GameRunUI* run = _gameRunUI.get();
    // numShow and skillCD take opposite states. With beTestUseSkill set, the count shows even at 0
    // cakes and reads 0.
    const bool show = cakes >= 1 || (run && run->beTestUseSkill);
    if (SceneObject* count = numShow.get()) count->setActive(show);
    if (SceneObject* empty = skillCD.get()) empty->setActive(!show);
    if (Text* label = skillNum.get(); label && show) label->setText(std::to_string(cakes));
}

// Leaves the cake count untouched; both managers are optional, so without them the tap does
// nothing.
void SkillCakeLabel::OnClickToCD() {
    if (MusicManager* music = MusicManager::instance.get()) music->PlayButtonClick();
    if (GameTipManager* tips = GameTipManager::Instance.get()) tips->ShowTip("技能暂时无法使用");
}
