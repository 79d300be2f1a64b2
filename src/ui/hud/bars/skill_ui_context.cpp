/*
 * Switches the icons of a strip by effect id and sets their fills from times the caller passes in;
 * nothing counts down here.
 */
#include "ui/hud/bars/skill_ui_context.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"

void SkillUI::describe(Type<SkillUI>& type) {
    type.field("skillID", &SkillUI::skillID);
    type.field("skill", &SkillUI::skill);
    type.field("skillCD", &SkillUI::skillCD);
}
RIPPLE_TYPE(SkillUI);

void SkillUIContext::describe(Type<SkillUIContext>& type) {
    type.field("skillUIList", &SkillUIContext::skillUIList);
    type.method("Init", &SkillUIContext::Init);
}
RIPPLE_TYPE(SkillUIContext);

void SkillUIContext::Init() {
    for (SkillUI& entry : skillUIList)
        if (SceneObject* icon = entry.skill.get()) icon->setActive(false);
}

void SkillUIContext::UpdateSkillTime(int id, float cur, float max) {
    for (SkillUI& entry : skillUIList) {
        // The loop goes on after a match, so entries sharing an id all change.
        if (entry.skillID != id) continue;
        SceneObject* icon = entry.skill.get();
        if (icon) icon->setActive(cur != -1);
        if (cur == -1) continue;
        // A `max` of 0 or less gives an empty fill instead of a division by zero; 3 of 12 gives
        // 0.25.
        if (UiImage* fill = entry.skillCD.get()) fill->fillAmount = max > 0 ? cur / max : 0;
    }
}
