// The outfit-set button of the weapon, hat and pet screens: the set that holds
// the item on display, while that set is incomplete, with a picture of each
// piece and a mark on the pieces not yet owned. Pressing it buys the missing
// pieces in one deal. It listens to nothing: its screen calls `init` again.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class UiImage;
class CollocationConfig;
enum class PayPosCustom : int;

class UICollocationButton : public Component {
public:
    static void describe(Type<UICollocationButton>& type);

    std::vector<Ref<UiImage>> m_spriteListItemSpriteName;  ///< one per piece
    std::vector<Ref<SceneObject>> m_objectNotBuy;          ///< one per piece
    Ref<Text> m_labelName;
    int m_itemID = -1;
    std::shared_ptr<CollocationConfig> m_collocationConfig;

    /// The set holding item `id`; −1 (a package page) finds none and hides the button.
    void init(int id);
    void Refresh();
    void OnClickUnlockColocationEquipment();
    void OnClickUnlockCollocationHat();
    void OnClickUnlockCollocationBackpack();
    void OnClickUnlockCollocationPet();

private:
    void RefreshBuyItem();
    void RefreshItem();
    void collocation(PayPosCustom pay);
};
