/*
 * Registers the content, picture and count of a reward cell as named fields; only the content is
 * marked as required.
 */
#include "ui/tasks/level_drop_item_ui.h"

#include "engine/canvas/graphics/text.h"
#include "engine/canvas/graphics/ui_image.h"
#include "engine/data/type.h"
#include "engine/scene/scene_object.h"

void LevelDropItemUI::describe(Type<LevelDropItemUI>& type) {
    type.field("rlContent", &LevelDropItemUI::rlContent).required();
    type.field("spLogo", &LevelDropItemUI::spLogo);
    type.field("labNums", &LevelDropItemUI::labNums);
}
RIPPLE_TYPE(LevelDropItemUI);
