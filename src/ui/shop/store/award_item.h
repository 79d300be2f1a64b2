// One reward cell: the item's icon and its count.
#pragma once

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UiImage;

class AwardItem : public Component {
public:
    static void describe(Type<AwardItem>& type);
    Ref<UiImage> ItemIcon;
    Ref<Text> ItemCount;

    void Refresh(int id, int count);
};
