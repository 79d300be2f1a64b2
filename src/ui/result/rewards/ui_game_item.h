// One item cell: icon, count and three optional effects (the pop's start, its
// after-glow, a first-time badge).
#pragma once

#include <string>

#include "engine/scene/component.h"

template <class T>
class Type;
class Item;
class Text;
class UiImage;

class UIGameItem : public Component {
public:
    static void describe(Type<UIGameItem>& type);

    Ref<Text> itemName;  ///< not used
    Ref<UiImage> itemIcon;
    Ref<Text> itemCount;
    Ref<SceneObject> specialAni, appearAni, firstShow;  ///< each may be empty

    /// `stf` formats the count as {0}.
    void init(const Item& item, const std::string& stf);
    void init(int itemID, int count, const std::string& stf);
    void SetFirstTag(bool first) { showIf(firstShow, first); }
    /// Shows or hides the appear effect; with a sound, item-get clip `index`.
    void SetShowAppearAni(int index, bool show, bool beSound);
    void SetShowSpecialAni(bool show) { showIf(specialAni, show); }

private:
    void onEnabled() override;
    static void showIf(const Ref<SceneObject>& o, bool shown);
};
