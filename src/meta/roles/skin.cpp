/*
 * Registers the fields of both skin records under their own names and, in `Init`, gives the player
 * a default skin as an inventory item.
 */
#include "meta/roles/skin.h"

#include "engine/data/type.h"
#include "foundation/items/item_manager.h"
#include "foundation/sorvik/sorvik_log.h"

void Skin::describe(Type<Skin>& type) {
    type.field("id", &Skin::id);
    type.field("skinIndexForRole", &Skin::skinIndexForRole);
    type.field("unlockPayItemId", &Skin::unlockPayItemId);
    type.field("gradeSpriteName", &Skin::gradeSpriteName);
    type.field("smallLogo", &Skin::smallLogo);
    type.field("skillId", &Skin::skillId);
    type.field("isDefault", &Skin::isDefault);
    type.field("additionId", &Skin::additionId);
}
RIPPLE_TYPE(Skin);

void RoleSkin::describe(Type<RoleSkin>& type) {
    type.field("id", &RoleSkin::id);
    type.field("itemId", &RoleSkin::itemId);
}
RIPPLE_TYPE(RoleSkin);

void Skin::Init() {
    if (isDefault < 1) return;
    SorvikLog::Error("is Default : " + std::to_string(id));
    ItemManager* items = ItemManager::instance.get();
    // Skin 3 is item 903. The count check keeps a repeated call from adding a second copy, and
    // without an item manager nothing is granted.
    const int item = kFirstSkinItem + id;
    if (items && items->GetItem(item).Count() < 1) items->AddItem(item, 1);
}
