// An item's icon with a count.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UiImage;

class ItemShow : public Component {
public:
    static void describe(Type<ItemShow>& type);
    Ref<UiImage> itemIcon;
    Ref<Text> itemCount;

    void Refresh(int itemId, int count);
    /// A sprite by short name and any text.
    void Refresh(const std::string& icon, const std::string& count);
};
