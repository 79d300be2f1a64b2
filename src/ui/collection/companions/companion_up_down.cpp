/*
 * Fills a small display with a base number and an added number, sets an arrow beside the base and
 * starts the animation. Each part is optional.
 */
#include "ui/collection/companions/companion_up_down.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "ui/collection/companions/companion_screens.h"
#include "ui/framework/widgets/ui_number.h"

void CompanionUpDown::describe(Type<CompanionUpDown>& type) {
    type.field("m_animator", &CompanionUpDown::m_animator);
    type.field("m_numberAdd", &CompanionUpDown::m_numberAdd);
    type.field("m_numberBase", &CompanionUpDown::m_numberBase);
    type.field("m_objectLeft", &CompanionUpDown::m_objectLeft);
    type.field("m_vec3Offset", &CompanionUpDown::m_vec3Offset);
}
RIPPLE_TYPE(CompanionUpDown);

// The base number is set before its width is read for the arrow. With the base at x 100, a width
// of 60 and an offset of -10, the arrow lands at x 30.
void CompanionUpDown::init(int numberBase, int numberAdd) {
    UINumber* base = m_numberBase.get();
    if (base) base->init(std::to_string(numberBase), true);
    if (UINumber* add = m_numberAdd.get()) add->init(std::to_string(numberAdd), true);
    if (SceneObject* arrow = m_objectLeft.get(); arrow && base)
        arrow->setLocalPosition(base->object().localPosition() - glm::vec3(base->width(), 0, 0) +
                                m_vec3Offset);
    if (Animator* animator = m_animator.get()) companion_screens::playFirst(*animator);
}
