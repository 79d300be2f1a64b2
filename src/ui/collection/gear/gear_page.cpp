/*
 * Small helpers for filling a gear page: they switch objects, write texts and sprites, set up pay
 * buttons and start slides. Widget references may be empty and are then skipped, so a template can
 * leave parts out. The helpers keep no state, so the calling screen decides what is shown and must
 * call again after a change.
 */
#include "ui/collection/gear/gear_page.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/text_format.h"
#include "engine/scene/scene_object.h"
#include "foundation/items/item.h"
#include "meta/collection/addition_manager.h"
#include "meta/collection/collectible_contracts.h"
#include "meta/game_helper.h"
#include "meta/pay/pay_config_table.h"
#include "ui/framework/effects/tween_position.h"
#include "ui/front/button_pay_config.h"

namespace gear_page {

void show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.get()) o->setActive(shown);
}

void showAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& object : objects) show(object, shown);
}

void RefreshObejct(const std::vector<Ref<SceneObject>>& unlock, const std::vector<Ref<SceneObject>>& upgrade,
                   bool isUnlock, bool isUpgrade) {
    showAll(unlock, isUnlock);
    // Set last, so an object listed in both groups ends up as isUpgrade says.
    showAll(upgrade, isUpgrade);
}

void showText(const Ref<Text>& label, bool shown) {
    if (Text* t = label.get()) t->object().setActive(shown);
}

void setText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->setText(text);
}

void setSprite(const Ref<UiImage>& image, const std::string& sprite) {
    if (UiImage* i = image.get()) GameHelper::SetSpriteCustom(i, sprite);
}

// Takes entry 0 of the description list as the name and entry 1 as the value; an entry the row
// lacks leaves its text empty.
Bonus bonus(int additionId) {
    const AdditionItem& row = AdditionManager::instance().GetAddition(additionId);
    Bonus b;
    if (!row.descList.empty()) b.name = row.descList[0];
    if (row.descList.size() > 1) b.value = row.descList[1];
    return b;
}

std::string line(const std::string& format, const Bonus& b) {
    return text::format(format, std::string_view(b.name), std::string_view(":"), std::string_view(b.value));
}

// Wraps at both ends: for pages 1 to 5, a step on from 5 gives 1 and a step back from 1 gives 5.
// An empty range gives the first page.
int step(int page, int stepBy, int first, int last) {
    if (last < first) return first;
    int next = page + stepBy;
    if (next > last) return first;
    if (next < first) return last;
    return next;
}

void pay(const Ref<ButtonPayConfig>& button, int payId, CallBack_Bool_V when, const std::string& caption,
         const std::string& captionNot, TypeButtonPay type, int number) {
    ButtonPayConfig* b = button.get();
    if (!b) return;
    // Undoes an earlier hide(), since the same button is hidden on some pages and used on others.
    b->object().setActive(true);
    // A pay point without a price shows none, rather than the button's last one:
    // its deal charges nothing and grants nothing.
    const PayConfigItem* price = PayConfigTable::find(payId);
    // The price row is copied into the optional, so the button is not handed a pointer into the
    // table.
    b->init(price ? std::optional<PayConfigItem>(*price) : std::nullopt, std::move(when), caption, captionNot,
            type, number);
}

void free(const Ref<ButtonPayConfig>& button, CallBack_Bool_V when, const std::string& caption,
          const std::string& captionNot, TypeButtonPay type, int number) {
    ButtonPayConfig* b = button.get();
    if (!b) return;
    b->object().setActive(true);
    b->init(std::nullopt, std::move(when), caption, captionNot, type, number);
}

void hide(const Ref<ButtonPayConfig>& button) {
    if (ButtonPayConfig* b = button.get()) b->object().setActive(false);
}

// Starts each slide present and tells whether there was one. On false no slide will write the
// page, so the caller has to do it.
bool slideIn(const std::vector<Ref<TweenPosition>>& slides) {
    bool any = false;
    for (const Ref<TweenPosition>& slide : slides)
        if (TweenPosition* t = slide.get()) {
            t->init();
            any = true;
        }
    return any;
}

bool owned(IPayData& data) { return data.Iitem().Count() > 0; }

}  // namespace gear_page
