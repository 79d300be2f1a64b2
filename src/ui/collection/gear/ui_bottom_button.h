// A gear tab: one item's picture and name image with its chosen, equipped and
// off marks. Its click opens that item's page on the weapon, hat, backpack or
// pet screen, whichever its template binds; that screen must be open.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/items/item.h"

template <class T>
class Type;
class Button;
class UiImage;

class UIBottomButton : public Component {
public:
    static void describe(Type<UIBottomButton>& type);

    Ref<Button> m_button;  ///< its image shows the background
    std::string m_backgroundChoose = "item_bg2";
    std::string m_backgroundChooseNot = "item_bg1";
    Ref<UiImage> m_spriteItem;
    Ref<UiImage> m_labelItem;  ///< an image whose sprite is named by the item's name
    Ref<SceneObject> m_objectOff, m_objectEquiped;
    Item m_item;
    bool m_isChoose = false;

    void init(int itemID, bool isChoose);
    void Refresh();
    void RefreshOff();
    void RefreshEquiped();
    void RefreshChoose();
    void RefreshInfo();
    void OnClickEquipment();
    void OnClickHat();
    void OnClickBackpack();
    void OnClickPet();
    /// The page of the tab's item on its kind's screen: 0 for a package.
    int page() const;
};
