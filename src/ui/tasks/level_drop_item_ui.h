// A reward cell of the level pages and the online-time rewards: its content
// (shown or hidden), the item's picture and its count.
#pragma once

#include "engine/core/ref.h"
#include "engine/data/type_fwd.h"

class SceneObject;
class Text;
class UiImage;

struct LevelDropItemUI {
    static void describe(Type<LevelDropItemUI>& type);
    Ref<SceneObject> rlContent;
    Ref<UiImage> spLogo;
    Ref<Text> labNums;
};
