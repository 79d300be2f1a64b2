// A reward cell: an item's icon, its count in a format, an optional marker
// and a second picture.
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class UiImage;
class Text;
class Item;

class RewardItemUI : public Component {
public:
    static void describe(Type<RewardItemUI>& type);

    Ref<Text> m_labNum;  ///< May be empty, like the parts below.
    Ref<UiImage> m_icon;
    Ref<SceneObject> m_other;
    Ref<UiImage> m_image;

    /// `stf` formats the count as {0} ("x{0}"); an empty `sprite` hides the second picture.
    void init(const Item& item, const std::string& stf, bool isShowOther, const std::string& sprite);
    void init(int itemID, int count, const std::string& stf, bool isShowOther);
};
