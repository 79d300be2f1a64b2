// The toy-card exchange ("ToyExchangePanel"): the four kinds of toy cards the
// player holds and three coupon values. The exchange itself is not
// connected: its button does nothing and the coupons read 0.
#pragma once

#include "engine/data/type_fwd.h"
#include "engine/scene/component.h"

class Text;

class ToyExchangeUI : public Component {
public:
    static void describe(Type<ToyExchangeUI>& type);
    static constexpr const char* c_name = "ToyExchangePanel";
    static constexpr int kFirstToyCard = 201;

    Ref<Text> toyCard1Num, toyCard2Num, toyCard3Num, toyCard4Num;
    Ref<Text> Coupon5, Coupon15, Coupon30;
    Ref<Text> exchangeLabel;
    Ref<SceneObject> exchageButton;

    void OnExchange() {}
    void OnClose();

private:
    void onEnabled() override;
};
