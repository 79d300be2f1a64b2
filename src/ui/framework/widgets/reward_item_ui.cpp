/*
 * Fills one reward cell from an item, skipping whichever of its four parts is not set. The
 * overload taking an id and a count builds an item through ItemManager and passes it to the main
 * init, so both share one path.
 */
#include "ui/framework/widgets/reward_item_ui.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/core/text_format.h"
#include "engine/data/type.h"
#include "foundation/items/item.h"
#include "foundation/items/item_manager.h"
#include "ui/framework/widgets/widget_images.h"

void RewardItemUI::describe(Type<RewardItemUI>& type) {
    type.field("m_labNum", &RewardItemUI::m_labNum);
    type.field("m_icon", &RewardItemUI::m_icon);
    type.field("m_other", &RewardItemUI::m_other);
    type.field("m_image", &RewardItemUI::m_image);
}
RIPPLE_TYPE(RewardItemUI);

void RewardItemUI::init(const Item& item, const std::string& stf, bool isShowOther,
                        const std::string& sprite) {
    if (m_icon) widget_images::setSpriteCustom(m_icon.get(), item.spriteName);
    // The count is the only format argument: "x{0}" with a count of 5 reads "x5".
    if (Text* label = m_labNum.get()) label->setText(text::format(stf, item.Count()));
    if (SceneObject* other = m_other.get()) other->setActive(isShowOther);
    if (m_image) widget_images::setSpriteCustom(m_image.get(), sprite);
}

void RewardItemUI::init(int itemID, int count, const std::string& stf, bool isShowOther) {
    // The cloned item is a temporary that lives until the inner init returns, which is long enough
    // for its const reference.
    init(ItemManager::CloneItem(itemID, count), stf, isShowOther, {});
}
