// The drop box's page ("DropBoxUI"): coins or a prop to take for free, or a
// diamond or pet gift to buy. Only an opened drop box shows it.
#pragma once

#include "engine/scene/component.h"
#include "meta/game_helper_enums.h"
#include "ui/levels/drop_box_controller.h"

template <class T>
class Type;
class Text;
class UiImage;

class DropBoxUI : public Component {
public:
    static void describe(Type<DropBoxUI>& type);
    static constexpr const char* Name = "DropBoxUI";
    static constexpr int kDepth = 2000;
    static inline Ref<DropBoxUI> instance;

    Ref<SceneObject> rlSingle;
    Ref<UiImage> spSingleLogo;
    Ref<Text> labSingleNum;
    Ref<Text> labDesc;
    Ref<SceneObject> rlDiamondPay, rlPetGift;
    int rewardCount = 0, itemId = 0;
    PayPos mPos = PayPos::None;
    DropType mType = DropType::Coin;

    static void Show(DropType type, PayPos pos);
    void ShowPage(DropType type, PayPos pos);
    /// A prop of the five, or 90 to 110 coins.
    void CalcReward();
    void RefreshPage();
    /// Takes a free reward and closes; a gift is bought instead.
    void GetReward();
    /// A bought pet gift: every pet, each at least at its first level.
    void OnGiftResult(bool result, int param1, int param2);
    void OnPayResult(bool result, int param1, int parma2);
    void OnClose();

private:
    void onCreated() override { instance = this; }
    void onDestroyed() override;
};
