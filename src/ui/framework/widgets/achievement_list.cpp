/*
 * Eases a list object's local position toward targetPos, which OnDrag shifts and OnPress resets at
 * the limits. While isRegisterHeight is set, an update first moves the object and then runs
 * OnPress(false), so the limits act without a pointer release too. The limits test the eased
 * position, not the target.
 */
#include "ui/framework/widgets/achievement_list.h"

#include "engine/data/type.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"

namespace {
/// Design units the list may rise short of its content's end.
constexpr float kTopSlack = 180;
constexpr float kFollowShare = 0.1f;  ///< Of the way to the target, per frame.
}  // namespace

void AchievementList::describe(Type<AchievementList>& type) {
    type.field("_trans", &AchievementList::_trans);
    type.field("maxHeight", &AchievementList::maxHeight);
    type.field("panelHeight", &AchievementList::panelHeight);
    type.method("OnPress", &AchievementList::OnPress);
    type.method("OnDrag", &AchievementList::OnDrag);
}
RIPPLE_TYPE(AchievementList);

void AchievementList::onCreated() {
    if (!_trans) _trans = object();
}

Routine AchievementList::generalCollider(float height) {
    if (!_trans) _trans = object();
    maxHeight = height;
    if (!getComponent<Collider>()) _trans->addComponent<BoxCollider>();
    co_await nextFrame();
}

void AchievementList::OnPress(bool isPressed) {
    if (isPressed) return;
    float y = _trans->localPosition().y;
    // Content of 2000 in a panel of 680 gives 2000 - 680 - 180 = 1140.
    float top = maxHeight - panelHeight - kTopSlack;
    if (y < 0)
        targetPos.y = 0;
    else if (y > top)
        targetPos.y = maxHeight < panelHeight ? 0 : top;
}

void AchievementList::onUpdate() {
    if (!isRegisterHeight) return;
    glm::vec3 at = _trans->localPosition();
    // The step shrinks with the distance left: from 100 units away it moves 10, then 9.
    _trans->setLocalPosition(at + (targetPos - at) * kFollowShare);
    OnPress(false);
}
