/*
 * Puts a named picture from the `kFolder` path on the logo; "a" loads "petegg/a". Without a logo
 * it does nothing, and the pivot is set only when the logo's object has a `RectTransform`.
 */
#include "ui/shop/gifts/gift_controller.h"

#include "engine/canvas/graphics/ui_image.h"
#include "engine/canvas/layout/rect_transform.h"
#include "engine/data/type.h"

void GiftController::describe(Type<GiftController>& type) {
    type.field("spLogo", &GiftController::spLogo);
    type.method("SetSprite", &GiftController::SetSprite);
}
RIPPLE_TYPE(GiftController);

void GiftController::SetSprite(const std::string& name) {
    UiImage* logo = spLogo.get();
    if (!logo) return;
    logo->setSprite(kFolder + name);
    // The whole picture, about its centre.
    if (RectTransform* rect = logo->object().getComponent<RectTransform>()) rect->pivot = glm::vec2(0.5f);
}
