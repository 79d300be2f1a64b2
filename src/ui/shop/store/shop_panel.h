// The main shop: the entries of one tab of the shop table, a tab bar, and the
// count-down until the next free-mall video.
#pragma once

#include <vector>

#include "engine/scene/component.h"

template <class T>
class Type;
class Text;
class ShopItemLabel;
class ShowTypeUILabel;

class ShopPanel : public Component {
public:
    static void describe(Type<ShopPanel>& type);
    static constexpr const char* PanelName = "ShopPanel_new";
    static constexpr int kDepth = 800;
    static inline Ref<ShopPanel> Instance;

    std::vector<Ref<ShopItemLabel>> shopItemList;  ///< the first is the template for more
    Ref<ShowTypeUILabel> showTypeUILabel;
    Ref<SceneObject> tip;  ///< shown on the free-mall tab
    Ref<Text> watchVideoTime;
    Ref<SceneObject> _btnFreeGet;
    int shopType = 0;

    /// Opens on tab `type` when the free mall is switched on, else on tab 0.
    static void Show(int type);
    void Refresh();
    void OnClickToChangeType(int type);
    void OnClickToCancle();
    void OnClose();

private:
    void onCreated() override;
    void onDestroyed() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate() override;
    ShopItemLabel* cell(size_t index);
};
