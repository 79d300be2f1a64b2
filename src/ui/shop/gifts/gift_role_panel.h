// The personal role pack: one role sold for money. The opener hears true once
// the role is bought, false when the screen is closed without it.
#pragma once

#include "ui/shop/gifts/gift_pack_panel.h"

class UiImage;
class Text;

class Gift_RolePanel : public GiftPackPanel {
public:
    static void describe(Type<Gift_RolePanel>& type);
    static constexpr const char* PanelName = "5_个人角色礼包_10_15";
    static inline Ref<Gift_RolePanel> Instance;

    int roleId = 0;
    Ref<SceneObject> role107;  ///< the art of role 107; may be empty
    Ref<SceneObject> role108;  ///< the art of role 108; may be empty
    Ref<UiImage> rolePicture;  ///< the sold role's picture; may be empty
    Ref<Text> roleName;        ///< may be empty

    Gift_RolePanel() : GiftPackPanel(0, PanelName) {}
    static void Show(int roleId, CallBack_Void_B clickCall);
    void Refresh();
    /// Buys the role's money price, which grants the role.
    void OnClickToOK();

private:
    void onCreated() override;
    void onDestroyed() override;
};
