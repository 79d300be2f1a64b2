/*
 * Updata() compares the real time since creation with lifeTime, swaps the marker's sprite and at
 * last clears isShow, which the owner must read, since nothing here removes the marker by itself.
 */
#include "ui/hud/fights/click_item.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"
#include "ui/framework/sprites/image_util.h"

void ClickItem::describe(Type<ClickItem>& type) {
    type.field("lifeTime", &ClickItem::lifeTime);
    type.field("clickDistance", &ClickItem::clickDistance);
    type.field("id", &ClickItem::id);
}
RIPPLE_TYPE(ClickItem);

void ClickItem::onCreated() { startTime = float(Time::realNow()); }

void ClickItem::Updata() {
    // With lifeTime 3 the marker turns red past 1 second and yellow past 2, and isShow drops past
    // 3. The latest stage is tested first because a late time passes the earlier tests too.
    const float elapsed = float(Time::realNow()) - startTime;
    if (elapsed > lifeTime)
        isShow = false;
    else if (elapsed > lifeTime * 2 / 3)
        SetSprite(kYellowSprite);
    else if (elapsed > lifeTime / 3)
        SetSprite(kRedSprite);
}

void ClickItem::SetSprite(std::string_view spriteName) {
    if (UiImage* image = object().getComponent<UiImage>()) ImageUtil::SetSprite(*image, spriteName);
}

void ClickItem::SetPosition(glm::vec3 setPosition) {
    position = setPosition;
    object().setLocalPosition(setPosition);
}

void ClickItem::Hide() {
    Console::info("this one is destroy  {}", startTime);
    destroy(object());
}

// Unlike Hide(), this removes the component and leaves its object in place.
void ClickItem::ClickDestroy() { destroy(*this, kClickDestroyDelay); }
